import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  catalogue, run, check, near, assertSvg, layout, countClass, rowsNear, opts,
  assertIdentity, assertFields, sweepBadInput, finiteMainWhilePassing,
} from '../support/calc.js';

const defs = await catalogue('air');

// The two shared formulas, written out here from their definitions.
const mononobe = (R24, h) => (R24 / 24) * (24 / Math.max(h, 1 / 60)) ** (2 / 3);
const kirpich = (L, S) => 0.0195 * L ** 0.77 * Math.max(S, 1e-6) ** -0.385;

/** Normal depth, critical depth and the rest of a trapezoidal channel, by a bisection of its own. */
function channel({ Q = 1.2, b = 1, z = 1, S = 0.002, n = 0.017 } = {}) {
  const A = (y) => (b + z * y) * y, P = (y) => b + 2 * y * Math.sqrt(1 + z * z), T = (y) => b + 2 * z * y;
  const bisect = (rising, lo, hi) => {
    for (let k = 0; k < 200; k++) {
      const m = (lo + hi) / 2;
      if (rising(m)) hi = m;
      else lo = m;
    }
    return (lo + hi) / 2;
  };
  const y = bisect((d) => A(d) * (A(d) / P(d)) ** (2 / 3) * Math.sqrt(S) / n > Q, 1e-4, 20);
  const yc = bisect((d) => Q * Q * T(d) / (9.81 * A(d) ** 3) < 1, 1e-4, 20);
  const V = Q / A(y);
  return { y, A: A(y), V, R: A(y) / P(y), Fr: V / Math.sqrt(9.81 * A(y) / T(y)), yc, T };
}

// ---------------------------------------------------------------- registration and fields

test('the catalogue registers its five calculators in order under air', () => {
  assert.deepEqual(defs.map((d) => d.id), ['rational-runoff', 'open-channel', 'detention-pond', 'pump-station', 'partial-pipe-flow']);
  const want = {
    'rational-runoff': ['Debit Limpasan (Metode Rasional)', ['SNI 2415:2016', 'Mononobe & Kirpich'],
      'Debit puncak limpasan Q = 0,278·C·I·A dengan intensitas hujan Mononobe dan waktu konsentrasi Kirpich.'],
    'open-channel': ['Saluran Terbuka (Manning)', ['Manning', 'KP-03 Saluran'],
      'Kedalaman normal, kecepatan, bilangan Froude, dan kedalaman kritis saluran trapesium/persegi dengan rumus Manning, plus tinggi jagaan.'],
    'detention-pond': ['Kolam Retensi / Detensi', ['Rasional termodifikasi', 'Permen PUPR 12/2014'],
      'Volume tampungan yang diperlukan agar debit keluar tidak melebihi debit sebelum pembangunan, ukuran kolam, lubang pelepas, dan waktu pengosongan.'],
    'pump-station': ['Stasiun Pompa Drainase / Air Limbah', ['Hidrolika pompa'],
      'Tinggi tekan total, daya poros dan motor, NPSH tersedia untuk cek kavitasi, serta volume sumur pengumpul dari batas start per jam.'],
    'partial-pipe-flow': ['Aliran Pipa Terisi Sebagian', ['Manning', 'SNI 8153:2015'],
      'Debit, kecepatan, dan rasio kedalaman d/D pada pipa bulat terisi sebagian, dengan cek kecepatan swa-bersih dan gerusan.'],
  };
  assert.deepEqual(Object.keys(want), defs.map((d) => d.id));
  assertIdentity(want);
  for (const d of defs) {
    assert.equal(d.cat, 'air', d.id);
    assert.equal(d.tags, undefined, d.id);
    assert.equal(d.theory, undefined, d.id);
  }
});

test('inputs: ids, kinds, labels, units, defaults, limits and explanations in order', () => {
  const want = {
    'rational-runoff': [
      ['A', 'num', 'Luas daerah tangkapan', 'ha', 5, 0.01, undefined,
        'Luas DAS/kawasan yang mengalir ke titik tinjau (1 ha = 10.000 m²). Metode rasional valid untuk A < 300–500 ha.'],
      ['C', 'sel', 'Koefisien limpasan C', undefined, 0.6, undefined, undefined, 'Fraksi hujan yang menjadi limpasan permukaan.'],
      ['R24', 'num', 'Curah hujan harian maksimum rencana R24', 'mm', 120, 1, undefined,
        'Hasil analisis frekuensi (Gumbel/Log Pearson III) untuk periode ulang 2–25 tahun.'],
      ['L', 'num', 'Panjang aliran terjauh', 'm', 600, 1, undefined, 'Dari titik terjauh ke titik tinjau.'],
      ['S', 'num', 'Kemiringan rata-rata aliran', 'm/m', 0.01, 0.0001, undefined, 'Beda tinggi ÷ panjang aliran.'],
    ],
    'open-channel': [
      ['Q', 'num', 'Debit rencana', 'm³/detik', 1.2, 0.001, undefined, 'Dari kalkulator limpasan rasional.'],
      ['b', 'num', 'Lebar dasar b', 'm', 1, 0.1, undefined, 'Lebar dasar saluran.'],
      ['z', 'num', 'Kemiringan talud m (H:V)', '', 1, 0, undefined, '0 = persegi; 0,5–1 pasangan batu; 1,5–2 tanah.'],
      ['S', 'num', 'Kemiringan dasar', 'm/m', 0.002, 0.00001, undefined, 'Beda tinggi dasar per panjang.'],
      ['n', 'sel', 'Kekasaran Manning n', undefined, 0.017, undefined, undefined, 'Koefisien kekasaran dinding saluran.'],
    ],
    'detention-pond': [
      ['A', 'num', 'Luas kawasan', 'ha', 3, 0.01, undefined, 'Luas lahan yang dikembangkan.'],
      ['C0', 'num', 'C sebelum pembangunan', '', 0.3, 0.05, 1, 'Lahan kosong/kebun 0,2–0,35.'],
      ['C1', 'num', 'C setelah pembangunan', '', 0.7, 0.05, 1, 'Perumahan/komersial 0,6–0,85.'],
      ['R24', 'num', 'R24 rencana', 'mm', 120, 1, undefined, 'Curah hujan harian maksimum periode ulang rencana.'],
      ['tc', 'num', 'Waktu konsentrasi', 'menit', 20, 1, undefined, 'Dari Kirpich atau estimasi.'],
      ['D', 'num', 'Kedalaman efektif kolam', 'm', 1.5, 0.3, undefined, 'Kedalaman tampungan aktif (1–2,5 m).'],
    ],
    'pump-station': [
      ['Q', 'num', 'Debit pompa', 'L/detik', 50, 0.1, undefined, 'Debit desain per pompa.'],
      ['Hs', 'num', 'Beda tinggi statis', 'm', 8, 0, undefined, 'Muka air minimum sumur ke titik buang.'],
      ['L', 'num', 'Panjang pipa tekan', 'm', 150, 0, undefined, 'Panjang pipa dari pompa ke outlet.'],
      ['D', 'num', 'Diameter dalam pipa', 'mm', 200, 20, undefined, 'Diameter pipa tekan.'],
      ['C', 'num', 'Koefisien Hazen-Williams', '', 130, 60, undefined, 'HDPE/PVC 140–150; baja 120–130; besi tuang lama 100.'],
      ['eta', 'num', 'Efisiensi pompa', '', 0.7, 0.2, 0.95, 'Pompa submersible 0,6–0,8.'],
      ['hsuc', 'num', 'Tinggi isap (permukaan air di bawah pompa)', 'm', -1, undefined, undefined, 'Negatif bila pompa terendam (submersible).'],
      ['npshr', 'num', 'NPSH diperlukan (pabrik)', 'm', 4, 0, undefined, 'Dari kurva pompa.'],
      ['Z', 'num', 'Start maksimum per jam', 'kali', 10, 1, undefined, 'Motor ≤ 15 kW: 10–15; besar: 4–6 kali/jam.'],
    ],
    'partial-pipe-flow': [
      ['D', 'num', 'Diameter dalam pipa', 'mm', 300, 50, undefined, 'Saluran limbah/drainase bulat.'],
      ['S', 'num', 'Kemiringan', '%', 0.5, 0.01, undefined, 'Kemiringan dasar pipa.'],
      ['n', 'num', 'Manning n', '', 0.013, 0.008, undefined, 'Beton 0,013; PVC/HDPE 0,010–0,011.'],
      ['r', 'num', 'Rasio kedalaman d/D', '', 0.6, 0.05, 1, 'Desain air limbah umumnya d/D ≤ 0,6–0,8.'],
    ],
  };
  assert.deepEqual(Object.keys(want), defs.map((d) => d.id));
  assertFields(want, ['id', 'type', 'label', 'unit', 'def', 'min', 'max', 'help']);
  for (const d of defs) {
    for (const i of d.inputs) {
      assert.equal(i.show, undefined, `${d.id}.${i.id}`);
      assert.equal(i.step, undefined, `${d.id}.${i.id}`);
    }
  }
});

test('choice lists carry numbers and their shown texts', () => {
  assert.deepEqual(opts('rational-runoff', 'C'), [
    [0.9, 'Atap & aspal (0,90)'],
    [0.75, 'Kawasan komersial padat (0,75)'],
    [0.6, 'Perumahan padat (0,60)'],
    [0.45, 'Perumahan renggang (0,45)'],
    [0.3, 'Taman / lapangan rumput (0,30)'],
    [0.2, 'Hutan / kebun (0,20)'],
  ]);
  assert.deepEqual(opts('open-channel', 'n'), [
    [0.013, 'Beton (0,013)'],
    [0.017, 'Pasangan batu diplester (0,017)'],
    [0.025, 'Pasangan batu kosong (0,025)'],
    [0.022, 'Tanah bersih lurus (0,022)'],
    [0.03, 'Tanah berumput (0,030)'],
  ]);
});

// ---------------------------------------------------------------- rational-runoff

test('rational-runoff at the defaults: tc 15,8 menit, I 101,2 mm/jam, Q 0,844 m³/detik', () => {
  const { out, rows, steps } = run('rational-runoff');
  const tc = 0.0195 * 600 ** 0.77 * 0.01 ** -0.385;
  const I = 5 * (24 / (tc / 60)) ** (2 / 3);
  const Q = 0.278 * 0.6 * I * 0.05;
  rowsNear(rows, { 'Waktu konsentrasi tc': tc, 'Intensitas hujan I': I, 'Debit puncak Q': Q, 'Debit puncak': Q * 1000 });
  near(tc, 15.82, 1e-3);
  near(I, 101.17, 1e-4);
  near(Q, 0.8438, 1e-4);
  assert.deepEqual(layout(out), [
    ['Waktu konsentrasi tc', 'menit', false, 1],
    ['Intensitas hujan I', 'mm/jam', false, 1],
    ['Debit puncak Q', 'm³/detik', true, 3],
    ['Debit puncak', 'L/detik', false, 0],
  ]);
  assert.deepEqual([out.checks, out.notes], [[], []]);
  assert.deepEqual(steps, [
    'tc = 0,0195·L^0,77·S^−0,385 = 15,8 menit (Kirpich)',
    'I = R24/24 × (24/tc)^⅔ = 120/24 × (24/0,264)^⅔ = 101,2 mm/jam',
    'Q = 0,278·C·I·A = 0,278 × 0.6 × 101,2 × 0,0500 km² = 0,844 m³/s',
  ]);
});

test('rational-runoff: a very short path rains for one minute at least; a flat slope counts as 10⁻⁶', () => {
  let { rows } = run('rational-runoff', { L: 1 }); // tc = 0,115 minutes
  near(rows['Waktu konsentrasi tc'], 0.0195 * 0.01 ** -0.385);
  near(rows['Intensitas hujan I'], 5 * 1440 ** (2 / 3)); // 637,6 mm/jam
  ({ rows } = run('rational-runoff', { L: 0 }));
  near(rows['Intensitas hujan I'], 5 * 1440 ** (2 / 3));
  ({ rows } = run('rational-runoff', { S: 0 }));
  const tc = 0.0195 * 600 ** 0.77 * 1e-6 ** -0.385;
  near(rows['Waktu konsentrasi tc'], tc);
  near(tc, 548.5, 1e-4);
  assert.deepEqual(run('rational-runoff', { S: -0.5 }).rows, rows);
});

test('rational-runoff: the coefficient, the rain and the area scale the flow', () => {
  const { rows, steps } = run('rational-runoff', { C: 0.9, R24: 80, A: 120, L: 1500, S: 0.004 });
  const tc = kirpich(1500, 0.004);
  const I = mononobe(80, tc / 60);
  rowsNear(rows, { 'Waktu konsentrasi tc': tc, 'Intensitas hujan I': I, 'Debit puncak Q': 0.278 * 0.9 * I * 1.2 });
  assert.ok(steps[2].startsWith('Q = 0,278·C·I·A = 0,278 × 0.9 × '));
  assert.ok(steps[2].includes(' × 1,2000 km² = '));
});

test('rational-runoff drawing: catchment sketch labelled with A and Q', () => {
  let { svg } = run('rational-runoff');
  assertSvg(svg, 320, 190);
  assert.ok(svg.includes('<path d="M40 160 C 30 60, 140 20, 220 40 S 300 140, 260 170 Z" class="hl2"/>'));
  assert.ok(svg.includes('<path d="M90 70 Q 160 110 250 165" class="pipe"/>'));
  assert.ok(svg.includes('<circle cx="255" cy="168" r="6" class="bar"/>'));
  assert.ok(svg.includes('<text x="140" y="60" class="lbl" text-anchor="middle">A = 5 ha</text>'));
  assert.ok(svg.includes('<text x="130" y="120" class="sm" text-anchor="middle">Q = 0,844 m³/s</text>'));
  ({ svg } = run('rational-runoff', { A: 0.25 }));
  assertSvg(svg, 320, 190);
  assert.ok(svg.includes('>A = 0.25 ha<') && svg.includes('>Q = 0,042 m³/s<'));
});

// ---------------------------------------------------------------- open-channel

test('open-channel at the defaults: y 0,582 m, V 1,30 m/detik, subcritical', () => {
  const { out, rows, steps } = run('open-channel');
  const c = channel();
  rowsNear(rows, {
    'Kedalaman normal y': c.y,
    'Luas basah A': c.A,
    'Kecepatan V': c.V,
    'Jari-jari hidrolis R': c.R,
    'Bilangan Froude': c.Fr,
    'Kedalaman kritis yc': c.yc,
    'Tinggi jagaan': 0.3,
    'Tinggi saluran total': 0.9,
    'Lebar atas': 2.8,
  }, 1e-12);
  for (const [got, want] of [[c.y, 0.5825], [c.A, 0.9217], [c.V, 1.3019], [c.R, 0.3482], [c.Fr, 0.637], [c.yc, 0.4505]]) {
    near(got, want, 1e-4);
  }
  assert.deepEqual(layout(out), [
    ['Kedalaman normal y', 'm', true, 3],
    ['Luas basah A', 'm²', false, 3],
    ['Kecepatan V', 'm/detik', true, 2],
    ['Jari-jari hidrolis R', 'm', false, 3],
    ['Bilangan Froude', '', false, 2],
    ['Kedalaman kritis yc', 'm', false, 3],
    ['Tinggi jagaan', 'm', false, 2],
    ['Tinggi saluran total', 'm', true, 2],
    ['Lebar atas', 'm', false, 2],
  ]);
  assert.deepEqual(out.checks, [
    { label: 'Aliran subkritis (Fr < 1)', ok: true, text: 'SUBKRITIS' },
    { label: 'Kecepatan 0,6–3 m/detik (tidak mengendap/menggerus)', ok: true, text: 'AMAN / OK' },
  ]);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'Q = (1/n)·A·R^⅔·S^½; A = (b + my)y; P = b + 2y√(1 + m²)',
    'Iterasi → y = 0,582 m; V = Q/A = 1,30 m/s',
    'Fr = V/√(gD) = 0,64; kritis bila Q²T/(gA³) = 1 → yc = 0,451 m',
    'Jagaan = maks(0,3; 0,25y) = 0,30 m',
  ]);
});

test('open-channel: a steep bed runs supercritical and too fast', () => {
  const { rows, out } = run('open-channel', { S: 0.05 });
  const c = channel({ S: 0.05 });
  rowsNear(rows, { 'Kedalaman normal y': c.y, 'Kecepatan V': c.V, 'Bilangan Froude': c.Fr, 'Kedalaman kritis yc': c.yc }, 1e-12);
  near(c.Fr, 2.95, 1e-3);
  near(c.V, 4.114, 1e-3);
  assert.deepEqual(out.checks.map((k) => [k.ok, k.text]), [[false, 'SUPERKRITIS'], [false, 'TIDAK MEMENUHI']]);
  near(rows['Tinggi saluran total'], ceil05(c.y + 0.3), 1e-12);
});

/** The next multiple of 0.05 at or above x. */
function ceil05(x) {
  return Math.ceil(x / 0.05) * 0.05;
}

test('open-channel: a rectangular concrete channel and a deep earth one with a quarter-depth freeboard', () => {
  let { rows } = run('open-channel', { z: 0, b: 2, n: 0.013 });
  let c = channel({ z: 0, b: 2, n: 0.013 });
  rowsNear(rows, {
    'Kedalaman normal y': c.y, 'Luas basah A': 2 * c.y, 'Jari-jari hidrolis R': 2 * c.y / (2 + 2 * c.y),
    'Bilangan Froude': c.V / Math.sqrt(9.81 * c.y), 'Kedalaman kritis yc': (1.2 ** 2 / (9.81 * 4)) ** (1 / 3),
    'Tinggi saluran total': 0.75, 'Lebar atas': 2,
  }, 1e-12);
  // 30 m³/s in a 3 m earth channel, 1 : 1,5 sides: y = 2,23 m, so the freeboard is 0,25y
  ({ rows } = run('open-channel', { Q: 30, b: 3, z: 1.5, n: 0.025 }));
  c = channel({ Q: 30, b: 3, z: 1.5, n: 0.025 });
  near(c.y, 2.2349, 1e-4);
  rowsNear(rows, {
    'Kedalaman normal y': c.y, 'Tinggi jagaan': 0.25 * c.y, 'Tinggi saluran total': 2.8, 'Lebar atas': 3 + 3 * 2.8,
  }, 1e-12);
});

test('open-channel: the total height rounds up to the next 0,05 m', () => {
  for (const Q of [0.05, 0.4, 1.2, 2.7, 6]) {
    const { rows } = run('open-channel', { Q });
    const c = channel({ Q });
    const need = c.y + Math.max(0.3, 0.25 * c.y);
    const Ht = rows['Tinggi saluran total'];
    near(Ht / 0.05, Math.round(Ht / 0.05), 1e-9, `${Q}`);
    assert.ok(Ht >= need - 1e-12 && Ht < need + 0.05, `${Q}: ${Ht} for ${need}`);
    near(rows['Lebar atas'], 1 + 2 * Ht, 1e-12, `${Q}`);
  }
});

test('open-channel: no normal or critical depth within 20 m, or no flow or fall, stops with a message', () => {
  // the default section carries 4.156 m³/s at 20 m deep
  assert.throws(() => run('open-channel', { Q: 5000 }), { message: 'Debit melebihi kapasitas saluran sedalam 20 m' });
  // steep and smooth it carries 5.000 m³/s below 20 m, but critical flow would need more than 20 m
  assert.throws(() => run('open-channel', { Q: 5000, S: 0.01, n: 0.013 }), { message: 'Kedalaman kritis melebihi 20 m' });
  assert.throws(() => run('open-channel', { Q: 0 }), { message: 'Debit rencana harus lebih dari 0' });
  assert.throws(() => run('open-channel', { S: 0 }), { message: 'Kemiringan dasar harus lebih dari 0' });
  assert.throws(() => run('open-channel', { S: -0.002 }), { message: 'Kemiringan dasar harus lebih dari 0' });
  assert.throws(() => run('open-channel', { b: -1 }), /tidak boleh negatif/);
  assert.throws(() => run('open-channel', { z: -1 }), /tidak boleh negatif/);
  assert.throws(() => run('open-channel', { b: 0, z: 0 }), /keduanya 0/);
  // a triangular channel has no bed width and still works
  const { rows } = run('open-channel', { b: 0 });
  near(rows['Kedalaman normal y'], channel({ b: 0 }).y, 1e-12);
});

test('open-channel drawing: the cross-section scaled to its total height', () => {
  let { svg } = run('open-channel');
  assertSvg(svg, 320, 210);
  const c = channel();
  const sc = Math.min(220 / 2.8, 130 / 0.9);
  const bp = sc, Hh = 0.9 * sc, yy = c.y * sc, x = 160 - bp / 2;
  const water = svg.match(/<polygon points="([^"]*)" class="water"\/>/)[1].split(/[ ,]/).map(Number);
  [x - yy, 170 - yy, x, 170, x + bp, 170, x + bp + yy, 170 - yy].forEach((p, i) => near(water[i], p, 1e-9, `water ${i}`));
  const ground = svg.match(/<polygon points="([^"]*)" class="soilL"\/>/)[1].split(/[ ,]/).map(Number);
  assert.deepEqual(ground.length, 16);
  near(ground[2], x - Hh);
  near(ground[3], 170 - Hh);
  assert.ok(svg.includes('>b = 1 m<'));
  assert.ok(svg.includes('>y = 0,58<'));
  assert.ok(svg.includes('>H = 0,90 m<'));
  for (const over of [{ z: 0 }, { z: 2, b: 0.5 }, { b: 0 }, { Q: 0.001, b: 12 }, { Q: 3000, b: 30, z: 0 }]) {
    ({ svg } = run('open-channel', over));
    assertSvg(svg, 320, 210);
    assert.ok(svg.includes(`>b = ${over.b ?? 1} m<`));
  }
});

// ---------------------------------------------------------------- detention-pond

test('detention-pond at the defaults: 374 m³ for a 39-minute storm', () => {
  const { out, rows, steps } = run('detention-pond');
  const Qa = 0.278 * 0.3 * mononobe(120, 20 / 60) * 0.03;
  const Vs = (td) => 0.278 * 0.7 * mononobe(120, td / 60) * 0.03 * td * 60 - Qa * (td + 20) * 30;
  assert.ok(Vs(39) > Vs(38) && Vs(39) > Vs(40));
  const Ao = Qa / (0.6 * Math.sqrt(2 * 9.81 * 1.5));
  rowsNear(rows, {
    'Debit izin (pra-pembangunan)': Qa,
    'Durasi hujan kritis': 39,
    'Volume tampungan perlu': Vs(39),
    'Luas kolam': Vs(39) / 1.5,
    'Sisi kolam bujur sangkar': Math.sqrt(Vs(39) / 1.5),
    'Diameter lubang pelepas': Math.sqrt(4 * Ao / Math.PI) * 1000,
    'Waktu pengosongan (≈ 2V/Q)': 2 * Vs(39) / Qa / 3600,
  }, 1e-12);
  for (const [got, want] of [[Qa, 0.2165], [Vs(39), 374.16], [Vs(39) / 1.5, 249.44], [rows['Diameter lubang pelepas'], 291.02]]) {
    near(got, want, 1e-4);
  }
  assert.deepEqual(layout(out), [
    ['Debit izin (pra-pembangunan)', 'm³/detik', false, 3],
    ['Durasi hujan kritis', 'menit', false, 0],
    ['Volume tampungan perlu', 'm³', true, 0],
    ['Luas kolam', 'm²', true, 0],
    ['Sisi kolam bujur sangkar', 'm', false, 1],
    ['Diameter lubang pelepas', 'mm', true, 0],
    ['Waktu pengosongan (≈ 2V/Q)', 'jam', false, 1],
  ]);
  assert.deepEqual([out.checks, out.notes], [[], []]);
  assert.deepEqual(steps, [
    'Q izin = 0,278 × 0.3 × I(tc) × A = 0,217 m³/s',
    'Untuk durasi td: V = Qin(td)·td − Qizin·(td + tc)/2; dicari maksimum',
    'V maks = 374 m³ pada td = 39 menit',
    'Lubang: Q = Cd·A·√(2gh), Cd = 0,6, h = 1.5 m → Ø 291 mm',
  ]);
});

test('detention-pond: no extra runoff, or a concentration time past six hours, needs no storage', () => {
  // with no area every duration stores exactly 0 m³: the tie keeps the first, tc itself
  for (const over of [{ C1: 0.3 }, { C1: 0.2 }, { tc: 400 }, { tc: 360.5 }, { A: 0 }]) {
    const { rows, steps } = run('detention-pond', over);
    const tc = over.tc ?? 20;
    rowsNear(rows, {
      'Durasi hujan kritis': tc, 'Volume tampungan perlu': 0, 'Luas kolam': 0, 'Sisi kolam bujur sangkar': 0, 'Waktu pengosongan (≈ 2V/Q)': 0,
    });
    assert.equal(steps[2], `V maks = 0 m³ pada td = ${tc} menit`);
  }
});

test('detention-pond: storm durations start at one minute at the least', () => {
  // tc = 0,5: durations 1, 2, 3 … minutes; the allowed flow uses the one-minute intensity
  const Qa = 0.278 * 0.3 * mononobe(120, 1 / 60) * 0.03;
  const Vs = (td) => 0.278 * 0.7 * mononobe(120, td / 60) * 0.03 * td * 60 - Qa * (td + 0.5) * 30;
  assert.ok(Vs(2) > Vs(1) && Vs(2) > Vs(3));
  const { rows, steps } = run('detention-pond', { tc: 0.5 });
  rowsNear(rows, { 'Debit izin (pra-pembangunan)': Qa, 'Durasi hujan kritis': 2, 'Volume tampungan perlu': Vs(2) }, 1e-12);
  near(Vs(2), 161.74, 1e-4);
  assert.equal(steps[2], 'V maks = 162 m³ pada td = 2 menit');
  // a fractional tc steps by whole minutes from itself, and the critical duration keeps its fraction
  assert.equal(run('detention-pond', { tc: 20.5 }).rows['Durasi hujan kritis'], 39.5);
  // a large negative entry still walks at most 360 durations
  const neg = run('detention-pond', { tc: -1e9 });
  assert.ok(neg.rows['Durasi hujan kritis'] >= 1 && neg.rows['Durasi hujan kritis'] <= 360);
});

test('detention-pond: a larger, denser site on a deeper pond', () => {
  const over = { A: 10, C1: 0.85, tc: 10, D: 2 };
  const Qa = 0.278 * 0.3 * mononobe(120, 10 / 60) * 0.1;
  const Vs = (td) => 0.278 * 0.85 * mononobe(120, td / 60) * 0.1 * td * 60 - Qa * (td + 10) * 30;
  let best = 10;
  for (let td = 10; td <= 360; td++) if (Vs(td) > Vs(best)) best = td;
  assert.equal(best, 26);
  const { rows } = run('detention-pond', over);
  rowsNear(rows, {
    'Durasi hujan kritis': 26,
    'Volume tampungan perlu': Vs(26),
    'Luas kolam': Vs(26) / 2,
    'Diameter lubang pelepas': Math.sqrt(4 * Qa / (0.6 * Math.sqrt(2 * 9.81 * 2)) / Math.PI) * 1000,
  }, 1e-12);
});

test('detention-pond drawing: fixed shape labelled with the depth and the volume', () => {
  let { svg } = run('detention-pond');
  assertSvg(svg, 320, 170);
  assert.ok(svg.includes('<polygon points="20,40 60,40 90,130 230,130 260,40 300,40 300,160 20,160" class="soilL"/>'));
  assert.ok(svg.includes('<polygon points="70,60 90,130 230,130 250,60" class="water"/>'));
  assert.ok(svg.includes('<line x1="240" y1="125" x2="300" y2="125" class="pipe"/>'));
  assert.ok(svg.includes('>1.5 m<'));
  assert.ok(svg.includes('<text x="160" y="100" class="lbl" text-anchor="middle">374 m³</text>'));
  ({ svg } = run('detention-pond', { A: 40, D: 2.25 }));
  assertSvg(svg, 320, 170);
  assert.ok(svg.includes('>2.25 m<') && /\d\.\d{3} m³</.test(svg));
});

// ---------------------------------------------------------------- pump-station

test('pump-station at the defaults: TDH 10,44 m, 7,31 kW, both checks pass', () => {
  const { out, rows, steps } = run('pump-station');
  const vel = 0.05 / (Math.PI * 0.01);
  const hf = 1.2 * 10.67 * 150 * 0.05 ** 1.852 / (130 ** 1.852 * 0.2 ** 4.87);
  const H = 8 + hf + vel ** 2 / (2 * 9.81);
  const P = 9.81 * 0.05 * H / 0.7;
  rowsNear(rows, {
    'Kecepatan pipa': vel,
    'Kerugian gesek + minor (+20%)': hf,
    'Head total TDH': H,
    'Daya poros': P,
    'Motor (+15%)': 1.15 * P,
    'NPSH tersedia': 10.4,
    'Volume aktif sumur pengumpul': 4.5, // 0,05 × 360 / 4, worked below
  }, 1e-12);
  for (const [got, want] of [[vel, 1.5915], [hf, 2.3062], [H, 10.4353], [P, 7.3121], [1.15 * P, 8.409]]) near(got, want, 1e-4);
  assert.deepEqual(layout(out), [
    ['Kecepatan pipa', 'm/detik', false, 2],
    ['Kerugian gesek + minor (+20%)', 'm', false, 2],
    ['Head total TDH', 'm', true, 2],
    ['Daya poros', 'kW', true, 2],
    ['Motor (+15%)', 'kW', false, 2],
    ['NPSH tersedia', 'm', false, 2],
    ['Volume aktif sumur pengumpul', 'm³', true, 1],
  ]);
  assert.deepEqual(out.checks, [
    { label: 'NPSHa ≥ NPSHr + 0,5 m', ok: true, text: 'AMAN / OK' },
    { label: 'Kecepatan pipa tekan 0,6–2,5 m/detik', ok: true, text: 'AMAN / OK' },
  ]);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'hf (Hazen-Williams) × 1,2 = 2,31 m',
    'TDH = 8 + 2,31 + v²/2g = 10,44 m',
    'P = ρgQH/η = 7,31 kW',
    'NPSHa = Patm − Pvap − hs − hf isap ≈ 10,33 − 0,43 − (-1) − 0,5 = 10,40 m',
    'V sumur = Q × t / 4, t = 3600/Z = 360 detik → 4,5 m³ (Q dalam m³/s)',
  ]);
});

test('pump-station: a 6 m suction lift leaves 3,40 m of NPSH, too little for 4 m', () => {
  const { rows, out, steps } = run('pump-station', { hsuc: 6 });
  near(rows['NPSH tersedia'], 3.4, 1e-12);
  assert.deepEqual(check(out, 'NPSHa ≥ NPSHr + 0,5 m'), { label: 'NPSHa ≥ NPSHr + 0,5 m', ok: false, text: 'TIDAK MEMENUHI' });
  assert.equal(steps[3], 'NPSHa = Patm − Pvap − hs − hf isap ≈ 10,33 − 0,43 − (6) − 0,5 = 3,40 m');
  // the margin is 0,5 m on top of the 10,40 m available
  assert.equal(check(run('pump-station', { npshr: 9.89 }).out, 'NPSHa ≥ NPSHr + 0,5 m').ok, true);
  assert.equal(check(run('pump-station', { npshr: 9.91 }).out, 'NPSHa ≥ NPSHr + 0,5 m').ok, false);
});

test('pump-station: the velocity window, pipe material and start frequency', () => {
  const vel = (D) => run('pump-station', { D }).rows['Kecepatan pipa'];
  const ok = (D) => check(run('pump-station', { D }).out, 'Kecepatan pipa tekan 0,6–2,5 m/detik').ok;
  near(vel(150), 0.05 / (Math.PI * 0.075 ** 2), 1e-12); // 2,83 m/s
  assert.equal(ok(150), false);
  near(vel(350), 0.05 / (Math.PI * 0.175 ** 2), 1e-12); // 0,52 m/s
  assert.equal(ok(350), false);
  assert.equal(ok(300), true); // 0,71 m/s
  const { rows } = run('pump-station', { C: 100, L: 400, Z: 4, eta: 0.55 });
  const hf = 1.2 * 10.67 * 400 * 0.05 ** 1.852 / (100 ** 1.852 * 0.2 ** 4.87);
  const H = 8 + hf + (0.05 / (Math.PI * 0.01)) ** 2 / 19.62;
  rowsNear(rows, {
    'Kerugian gesek + minor (+20%)': hf, 'Head total TDH': H, 'Daya poros': 9.81 * 0.05 * H / 0.55,
    'Volume aktif sumur pengumpul': 0.05 * 900 / 4,
  }, 1e-12);
});

test('pump-station: the active sump volume is the minimum-cycle volume t·q/4 with t = 3600/Z', () => {
  // USACE EI 11C201: for a cycle time t the least active volume is V = t·q/4 (the inflow q/2 is the
  // worst case), t = 3600/Z s with Z starts per hour. [Q L/s, Z, V m³]
  const cases = [
    [50, 10, 4.5], // 0,05 × 360 / 4 (a factor 0,9 on top gave 4,05)
    [50, 4, 11.25], // 0,05 × 900 / 4
    [100, 6, 15], // 0,1 × 600 / 4
    [20, 15, 1.2], // 0,02 × 240 / 4
  ];
  for (const [Q, Z, V] of cases) near(run('pump-station', { Q, Z }).rows['Volume aktif sumur pengumpul'], V, 1e-9);
  assert.equal(run('pump-station', { Q: 20, Z: 15 }).steps[4], 'V sumur = Q × t / 4, t = 3600/Z = 240 detik → 1,2 m³ (Q dalam m³/s)');
});

test('pump-station: flow, pipe, coefficient, efficiency or starts of zero or less stop with a message', () => {
  const cases = [['Q', 'Debit pompa'], ['D', 'Diameter dalam pipa'], ['C', 'Koefisien Hazen-Williams'], ['eta', 'Efisiensi pompa'], ['Z', 'Start maksimum per jam']];
  for (const [id, label] of cases) {
    for (const bad of [0, -1]) assert.throws(() => run('pump-station', { [id]: bad }), { message: `${label} harus lebih dari 0` }, `${id}=${bad}`);
  }
  // a flooded suction and no static lift are ordinary
  assert.equal(run('pump-station', { Hs: 0, hsuc: -3 }).rows['NPSH tersedia'], 10.33 - 0.43 + 3 - 0.5);
});

test('pump-station drawing: wet well, rising main and the head', () => {
  let { svg } = run('pump-station');
  assertSvg(svg, 320, 210);
  assert.ok(svg.includes('<polyline points="81,150 81,40 250,40 250,20" class="pipe" fill="none"/>'));
  assert.ok(svg.includes('>Hs 8 m<'));
  assert.ok(svg.includes('<text x="160" y="34" class="sm" text-anchor="middle">TDH 10,4 m</text>'));
  assert.deepEqual([countClass(svg, 'water'), countClass(svg, 'void'), countClass(svg, 'steel'), countClass(svg, 'soil')], [2, 1, 1, 1]);
  ({ svg } = run('pump-station', { Hs: 12.5, Q: 300 }));
  assertSvg(svg, 320, 210);
  assert.ok(svg.includes('>Hs 12.5 m<'));
});

// ---------------------------------------------------------------- partial-pipe-flow

test('partial-pipe-flow at the defaults: 300 mm at 0,5 %, six tenths full', () => {
  const { out, rows, steps } = run('partial-pipe-flow');
  const th = 2 * Math.acos(-0.2);
  const A = 0.09 / 8 * (th - Math.sin(th));
  const P = 0.3 * th / 2;
  const V = (A / P) ** (2 / 3) * Math.sqrt(0.005) / 0.013;
  const Vf = 0.075 ** (2 / 3) * Math.sqrt(0.005) / 0.013;
  const Qf = Vf * Math.PI * 0.09 / 4;
  rowsNear(rows, {
    'Sudut basah θ': th * 180 / Math.PI,
    'Luas basah': A,
    'Jari-jari hidrolis': A / P,
    Kecepatan: V,
    Debit: V * A * 1000,
    'Debit penuh': Qf * 1000,
    'Q/Qpenuh': V * A / Qf,
    'V/Vpenuh': V / Vf,
  }, 1e-12);
  for (const [got, want] of [[th * 180 / Math.PI, 203.07], [A, 0.04428], [A / P, 0.08329], [V, 1.0374], [V * A * 1000, 45.939], [Qf * 1000, 68.378]]) {
    near(got, want, 1e-4);
  }
  assert.deepEqual(layout(out), [
    ['Sudut basah θ', '°', false, 1],
    ['Luas basah', 'm²', false, 4],
    ['Jari-jari hidrolis', 'm', false, 4],
    ['Kecepatan', 'm/detik', true, 2],
    ['Debit', 'L/detik', true, 1],
    ['Debit penuh', 'L/detik', false, 1],
    ['Q/Qpenuh', '', false, 3],
    ['V/Vpenuh', '', false, 3],
  ]);
  assert.deepEqual(out.checks, [
    { label: 'Kecepatan swa-bersih ≥ 0,6 m/detik', ok: true, text: 'AMAN / OK' },
    { label: 'Kecepatan ≤ 3 m/detik (gerusan)', ok: true, text: 'AMAN / OK' },
  ]);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'θ = 2 arccos(1 − 2d/D) = 203,1°',
    'A = D²/8 (θ − sin θ) = 0,0443 m²; P = Dθ/2 = 0,5316 m',
    'V = (1/n)R^⅔S^½ = 1,04 m/s; Q = V·A = 45,9 L/s',
  ]);
});

test('partial-pipe-flow: half full runs at full-pipe velocity, 0,94 carries more than full', () => {
  let { rows } = run('partial-pipe-flow', { r: 0.5 });
  near(rows['Sudut basah θ'], 180, 1e-12);
  near(rows['V/Vpenuh'], 1, 1e-12);
  near(rows['Q/Qpenuh'], 0.5, 1e-12);
  ({ rows } = run('partial-pipe-flow', { r: 0.94 }));
  const th = 2 * Math.acos(1 - 1.88);
  const A = (th - Math.sin(th)) / 8, P = th / 2; // for D = 1
  near(rows['Q/Qpenuh'], (A / P / 0.25) ** (2 / 3) * A / (Math.PI / 4), 1e-12);
  near(rows['Q/Qpenuh'], 1.0757, 1e-4);
  ({ rows } = run('partial-pipe-flow', { r: 1 }));
  near(rows['Sudut basah θ'], 360, 1e-12);
  near(rows['Q/Qpenuh'], 1, 1e-12);
  near(rows['V/Vpenuh'], 1, 1e-12);
});

test('partial-pipe-flow: velocity checks for self-cleaning and scour', () => {
  const at = (over) => run('partial-pipe-flow', over).out.checks.map((k) => k.ok);
  assert.deepEqual(at({ S: 0.1 }), [false, true]); // 0,46 m/s
  assert.deepEqual(at({ S: 5 }), [true, false]); // 3,28 m/s
  assert.deepEqual(at({ S: 0 }), [false, true]); // standing water
  near(run('partial-pipe-flow', { S: 5 }).rows.Kecepatan, 1.0374047 * Math.sqrt(10), 1e-6);
  // a smoother pipe runs faster in proportion
  near(run('partial-pipe-flow', { n: 0.01 }).rows.Kecepatan, run('partial-pipe-flow').rows.Kecepatan * 1.3, 1e-12);
});

test('partial-pipe-flow: a roughness of zero or less stops with a message; impossible depths fail both checks', () => {
  for (const n of [0, -0.013]) assert.throws(() => run('partial-pipe-flow', { n }), { message: 'Manning n harus lebih dari 0' });
  for (const r of [0, 1.5, -0.2]) {
    const { out } = run('partial-pipe-flow', { r });
    assert.deepEqual(out.checks.map((k) => k.ok), [false, false], `${r}`);
  }
});

test('partial-pipe-flow drawing: the water segment below the surface', () => {
  let { svg } = run('partial-pipe-flow');
  assertSvg(svg, 320, 200);
  const yw = 170 - 84; // 86
  const dx = Math.sqrt(70 ** 2 - 14 ** 2);
  assert.ok(svg.includes(`<path d="M${160 - dx} ${yw} A70 70 0 1 0 ${160 + dx} ${yw} Z" class="water"/>`));
  assert.ok(svg.includes('>d/D = 0.6<') && svg.includes('>Ø 300 mm<'));
  assert.ok(svg.includes('<circle cx="160" cy="100" r="76" class="conc"/><circle cx="160" cy="100" r="70" class="void"/>'));
  // below half the smaller arc
  ({ svg } = run('partial-pipe-flow', { r: 0.25 }));
  const dx25 = Math.sqrt(70 ** 2 - 35 ** 2);
  assert.ok(svg.includes(`<path d="M${160 - dx25} 135 A70 70 0 0 0 ${160 + dx25} 135 Z" class="water"/>`));
  // exactly half: the smaller-arc flag
  ({ svg } = run('partial-pipe-flow', { r: 0.5 }));
  assert.ok(svg.includes('<path d="M90 100 A70 70 0 0 0 230 100 Z" class="water"/>'));
  // full: both ends of the arc meet at the crown, so no segment is drawn
  ({ svg } = run('partial-pipe-flow', { r: 1 }));
  assertSvg(svg, 320, 200);
  assert.ok(svg.includes('<path d="M160 30 A70 70 0 1 0 160 30 Z" class="water"/>'));
  for (const r of [0.05, 0.5, 0.99, 3, -1]) assertSvg(run('partial-pipe-flow', { r }).svg, 320, 200);
});

// ---------------------------------------------------------------- bad input

test('bad input in any field never passes a verdict on a non-number and never hangs', () => {
  sweepBadInput(defs, [0, -5, 1e12, -1e12], { judge: finiteMainWhilePassing });
});
