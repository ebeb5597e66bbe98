// The specialist set one: registration, texts and fields, every formula branch against
// hand-worked figures, the worked steps, the drawings over the inputs' range and bad input.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { catalogue, byId, defaults, run, check, near, assertSvg, layout, values, verdicts, countClass } from '../support/calc.js';
import { CALCS } from '../../core/core.js';

// The steel file loads before this one in the application and publishes the section library.
const steel = await catalogue('baja');
const defs = await catalogue('langka1');

const opts = (id, input) => byId(id).inputs.find((i) => i.id === input).options;
/** The markup of every element of class `cls`, in drawing order. */
const elements = (svg, cls) => svg.match(new RegExp(`<[a-z]+ [^>]*class="${cls}"[^>]*>`, 'g')) || [];
/** The numeric attribute `name` of an element's markup. */
const attr = (el, name) => Number(el.match(new RegExp(` ${name}="([^"]*)"`))[1]);

// ---------------------------------------------------------------- registration and texts

const IDS_84 = ['umur-kuat-beton', 'kontrol-retak', 'base-plate', 'gording-kanal', 'likuifaksi', 'lereng-tak-hingga'];

test('registers its calculators after the steel file, each under its own category', () => {
  assert.deepEqual(defs.slice(0, 6).map((d) => [d.id, d.cat]), [
    ['umur-kuat-beton', 'beton'], ['kontrol-retak', 'beton'], ['base-plate', 'baja'],
    ['gording-kanal', 'baja'], ['likuifaksi', 'geo'], ['lereng-tak-hingga', 'geo'],
  ]);
  assert.equal(CALCS.indexOf(defs[0]), CALCS.indexOf(steel[steel.length - 1]) + 1);
  for (const d of defs) {
    assert.equal(d.tags, undefined, d.id);
    assert.equal(d.theory, undefined, d.id);
    assert.equal(typeof d.calc, 'function');
    assert.equal(typeof d.svg, 'function');
  }
});

test('names, standards and descriptions', () => {
  const table = [
    ['umur-kuat-beton', 'Perkembangan Kuat Tekan Beton & Waktu Bongkar Bekisting', ['ACI 209R-92', 'ACI 347R-14'],
      'Kuat tekan beton pada umur tertentu (3, 7, 14, 28 hari) dan jumlah hari sampai mencapai persentase kuat tekan yang disyaratkan untuk bongkar bekisting atau pembebanan.'],
    ['kontrol-retak', 'Kontrol Retak & Lebar Retak Beton', ['SNI 2847:2019 Ps. 24.3', 'Gergely–Lutz'],
      'Jarak tulangan maksimum untuk mengendalikan retak lentur serta perkiraan lebar retak (Gergely–Lutz) dibandingkan batas lebar retak menurut lingkungan.'],
    ['base-plate', 'Pelat Landasan Kolom Baja (Base Plate)', ['AISC Design Guide 1', 'SNI 1729:2020'],
      'Ukuran dan tebal pelat landasan kolom WF/H akibat beban aksial tekan, dengan kuat tumpu beton pedestal dan jumlah angkur minimum.'],
    ['gording-kanal', 'Gording Kanal C (Lentur Dua Arah)', ['SNI 1729:2020', 'SNI 1727:2020'],
      'Cek gording baja kanal C berlipat pada atap miring: momen dua arah dengan trekstang (sagrod), rasio interaksi, dan lendutan.'],
    ['likuifaksi', 'Potensi Likuifaksi (Metode SPT)', ['Youd et al. 2001 (NCEER)', 'SNI 8460:2017', 'SNI 1726:2019'],
      'Faktor keamanan terhadap likuifaksi pada satu kedalaman: CSR akibat gempa vs CRR dari N-SPT terkoreksi, termasuk koreksi kadar halus dan magnitudo.'],
    ['lereng-tak-hingga', 'Stabilitas Lereng Tak Hingga', ['Mekanika tanah (Taylor/Skempton)', 'SNI 8460:2017'],
      'Faktor keamanan lereng panjang dengan bidang longsor sejajar permukaan (longsoran dangkal), termasuk pengaruh muka air tanah di dalam lapisan.'],
  ];
  for (const [id, name, std, desc] of table) {
    const d = byId(id);
    assert.deepEqual([d.name, d.std, d.desc], [name, std, desc], id);
  }
});

/** [id, kind, label, unit, default, min, max, explanation] of a field; choices have no unit. */
const field = (i) => [i.id, i.type, i.label, i.type === 'num' ? i.unit : undefined, i.def, i.min, i.max, i.help];

const FIELDS_84 = {
  'umur-kuat-beton': [
    ['fc', 'num', 'Kuat tekan 28 hari fc′', 'MPa', 25, 5, undefined, 'Mutu beton rencana.'],
    ['type', 'sel', 'Jenis semen & perawatan', undefined, '4|0.85', undefined, undefined, 'Konstanta a dan b ACI 209: fc(t) = t/(a + b·t) × fc′28.'],
    ['t', 'num', 'Umur yang ditinjau', 'hari', 7, 0.5, undefined, 'Umur beton saat ini.'],
    ['req', 'num', 'Persentase kuat tekan yang disyaratkan', '%', 70, 1, 100,
      'Bongkar bekisting samping balok/kolom ±10 MPa atau 50%; bekisting bawah pelat/balok umumnya 70–75% fc′ (dengan perancah ulang).'],
  ],
  'kontrol-retak': [
    ['fy', 'num', 'Mutu baja fy', 'MPa', 420, 240, undefined, 'Tegangan leleh tulangan.'],
    ['fs', 'num', 'Tegangan baja saat layan fs', 'MPa', 0, 0, undefined, 'Isi 0 untuk memakai fs = ⅔fy (diizinkan SNI 2847).'],
    ['cc', 'num', 'Selimut bersih ke tulangan lentur cc', 'mm', 40, 10, undefined, 'Jarak muka tarik ke permukaan tulangan utama.'],
    ['d', 'sel', 'Diameter tulangan', undefined, 16, undefined, undefined, 'Tulangan tarik.'],
    ['s', 'num', 'Jarak tulangan terpasang', 'mm', 150, 25, undefined, 'Jarak as ke as tulangan tarik.'],
    ['beta', 'sel', 'Jenis elemen (β)', undefined, 1.2, undefined, undefined, 'Rasio jarak sumbu netral ke serat tarik terhadap ke tulangan.'],
    ['lim', 'sel', 'Lingkungan (lebar retak izin)', undefined, 0.3, undefined, undefined, 'Acuan ACI 224R.'],
  ],
  'base-plate': [
    ['p', 'sel', 'Profil kolom', undefined, 11, undefined, undefined, 'Profil WF/H kolom.'],
    ['Pu', 'num', 'Beban aksial terfaktor Pu', 'kN', 900, 1, undefined, 'Gaya tekan ultimit.'],
    ['fc', 'num', 'fc′ pedestal / pondasi', 'MPa', 25, 15, undefined, 'Mutu beton di bawah pelat (grouting non-susut di atasnya).'],
    ['Fy', 'num', 'Fy pelat', 'MPa', 240, 200, undefined, 'BJ 37 = 240 MPa.'],
    ['N', 'num', 'Panjang pelat N (arah d)', 'mm', 350, 100, undefined, 'Minimal d + 2×50 mm untuk ruang angkur.'],
    ['B', 'num', 'Lebar pelat B (arah bf)', 'mm', 350, 100, undefined, 'Minimal bf + 2×50 mm.'],
    ['P', 'num', 'Sisi pedestal (bujur sangkar)', 'mm', 500, 100, undefined, 'Menentukan A2 untuk peningkatan kuat tumpu (√(A2/A1) ≤ 2).'],
  ],
  'gording-kanal': [
    ['p', 'sel', 'Profil gording', undefined, 3, undefined, undefined, 'Kanal C berlipat (lip channel).'],
    ['L', 'num', 'Bentang gording (jarak kuda-kuda)', 'm', 6, 1, undefined, 'Jarak antar kuda-kuda/balok.'],
    ['s', 'num', 'Jarak antar gording', 'm', 1.2, 0.3, undefined, 'Jarak miring antar gording.'],
    ['a', 'num', 'Kemiringan atap', '°', 20, 0, 60, 'Sudut atap.'],
    ['D', 'num', 'Beban mati penutup atap', 'kPa', 0.15, 0, undefined,
      'Spandek/metal ±0,05–0,10; genteng metal pasir 0,10; genteng beton ±0,50 kPa (+ plafon bila digantung).'],
    ['Lr', 'num', 'Beban hidup atap', 'kPa', 0.96, 0, undefined, 'SNI 1727: 0,96 kPa (atap datar/landai), dapat direduksi untuk atap miring.'],
    ['sag', 'sel', 'Trekstang (sagrod)', undefined, 2, undefined, undefined, 'Trekstang memperpendek bentang sumbu lemah.'],
    ['Fy', 'num', 'Fy', 'MPa', 240, 200, undefined, 'BJ 37 = 240 MPa (gording C hot/cold formed umumnya 240–275).'],
  ],
  likuifaksi: [
    ['z', 'num', 'Kedalaman titik tinjau', 'm', 6, 0.5, 23, 'Kedalaman lapisan pasir yang dicek (umumnya < 20 m).'],
    ['N', 'num', 'N-SPT lapangan', 'pukulan', 10, 0, undefined, 'Nilai N terukur pada kedalaman tersebut.'],
    ['ER', 'num', 'Efisiensi energi hammer', '%', 60, 30, 100, 'Donut hammer ±45%, safety ±60%, otomatis ±80%.'],
    ['FC', 'num', 'Kadar butir halus (lolos #200)', '%', 10, 0, 100, 'Dari analisis saringan.'],
    ['g', 'num', 'Berat isi tanah rata-rata', 'kN/m³', 18, 10, undefined, 'Rata-rata di atas titik tinjau.'],
    ['gw', 'num', 'Kedalaman muka air tanah', 'm', 1.5, 0, undefined, 'Likuifaksi hanya terjadi di bawah muka air tanah.'],
    ['amax', 'num', 'Percepatan tanah puncak PGAM', 'g', 0.35, 0.01, undefined, 'PGAM = FPGA × PGA dari peta SNI 1726:2019 (contoh Palu ±0,5–0,6 g).'],
    ['Mw', 'num', 'Magnitudo gempa rencana', 'Mw', 7, 5, 9, 'Umumnya 6,5–7,5.'],
  ],
  'lereng-tak-hingga': [
    ['b', 'num', 'Kemiringan lereng β', '°', 30, 1, 80, 'Sudut lereng terhadap horizontal.'],
    ['z', 'num', 'Kedalaman bidang longsor', 'm', 2, 0.1, undefined, 'Tebal lapisan lapuk/tanah di atas batuan atau lapisan keras.'],
    ['c', 'num', 'Kohesi efektif c′', 'kPa', 5, 0, undefined, 'Tanah residual 0–15 kPa.'],
    ['phi', 'num', 'Sudut geser efektif φ′', '°', 32, 0, 50, 'Pasir/lanau 28–36°.'],
    ['g', 'num', 'Berat isi tanah γ', 'kN/m³', 19, 10, undefined, 'Berat isi jenuh bila muka air tinggi.'],
    ['m', 'num', 'Rasio tinggi muka air m = hw/z', '', 0.5, 0, 1, '0 = kering; 1 = muka air di permukaan (hujan lebat).'],
  ],
};

test('input fields: ids, kinds, labels, units, defaults, limits and explanations in order', () => {
  for (const [id, rows] of Object.entries(FIELDS_84)) {
    assert.deepEqual(byId(id).inputs.map(field), rows, id);
    for (const i of byId(id).inputs) assert.equal(i.show, undefined, `${id}.${i.id} is always shown`);
  }
});

test('choice options carry their values and shown texts', () => {
  assert.deepEqual(opts('umur-kuat-beton', 'type'), [
    ['4|0.85', 'Semen tipe I (OPC/PCC), perawatan basah'],
    ['2.3|0.92', 'Semen tipe III (cepat keras), perawatan basah'],
    ['1|0.95', 'Semen tipe I, perawatan uap'],
  ]);
  assert.deepEqual(opts('kontrol-retak', 'd'), [[10, 'Ø10'], [13, 'D13'], [16, 'D16'], [19, 'D19'], [22, 'D22'], [25, 'D25'], [29, 'D29']]);
  assert.deepEqual(opts('kontrol-retak', 'beta'), [[1.2, 'Balok (β ≈ 1,2)'], [1.35, 'Pelat (β ≈ 1,35)']]);
  assert.deepEqual(opts('kontrol-retak', 'lim'), [
    [0.4, 'Kering / interior (0,40 mm)'], [0.3, 'Lembap, tanah (0,30 mm)'],
    [0.2, 'Air laut / percikan (0,15–0,20 mm)'], [0.1, 'Struktur penahan air (0,10 mm)'],
  ]);
  const profiles = opts('base-plate', 'p');
  assert.equal(profiles.length, 15);
  assert.deepEqual(profiles[11], [11, 'H 250×250×9×14']);
  assert.deepEqual(profiles[0], [0, 'WF 150×75×5×7']);
  assert.deepEqual(opts('gording-kanal', 'p'), [
    [0, 'C 100×50×20×2,3'], [1, 'C 125×50×20×2,3'], [2, 'C 150×50×20×2,3'],
    [3, 'C 150×50×20×3,2'], [4, 'C 150×65×20×3,2'], [5, 'C 200×75×20×3,2'],
  ]);
  assert.deepEqual(opts('gording-kanal', 'sag'), [[1, 'Tanpa'], [2, '1 baris di tengah bentang'], [3, '2 baris (sepertiga bentang)']]);
});

// ---------------------------------------------------------------- umur-kuat-beton

test('umur-kuat-beton: type I cement with wet curing at the defaults', () => {
  const { out, steps, svg } = run('umur-kuat-beton');
  assert.deepEqual(layout(out), [
    ['Kuat tekan umur ditinjau', 'MPa', true, 1], ['Persentase terhadap fc′', '%', false, 0],
    ['Umur 3 hari', 'MPa', false, 1], ['Umur 7 hari', 'MPa', false, 1], ['Umur 14 hari', 'MPa', false, 1],
    ['Umur 28 hari', 'MPa', false, 1], ['Hari untuk mencapai 70%', 'hari', true, 1],
  ]);
  // F(t) = t/(4 + 0,85t): F(7) = 7/9,95, F(3) = 3/6,55, F(14) = 14/15,9, F(28) = 28/27,8
  const [now, pct, d3, d7, d14, d28, days] = values(out);
  near(now, 25 * 7 / 9.95);
  near(pct, 700 / 9.95);
  near(d3, 75 / 6.55);
  near(d7, 25 * 7 / 9.95);
  near(d14, 350 / 15.9);
  near(d28, 700 / 27.8);
  near(days, 2.8 / 0.405); // 4 × 0,7 / (1 − 0,595) = 6,91
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, ['Uji silinder/kubus lapangan tetap menjadi acuan akhir. Suhu tropis (28–32 °C) umumnya mempercepat perkembangan kuat tekan awal.']);
  assert.deepEqual(steps, [
    'fc(t) = fc′ × t/(a + b·t), a = 4, b = 0.85',
    'fc(7) = 25 × 7/(4 + 0.85×7) = 17,59 MPa',
    't perlu = a·r/(1 − b·r) = 4×0.7/(1 − 0.85×0.7) = 6,9 hari',
  ]);
  assertSvg(svg, 320, 200);
});

test('umur-kuat-beton: each cement and curing reaches the requirement on its own day', () => {
  const cases = [
    ['2.3|0.92', 70, 4.522471910112359, 't perlu = a·r/(1 − b·r) = 2.3×0.7/(1 − 0.92×0.7) = 4,5 hari'],
    ['1|0.95', 70, 2.0895522388059695, 't perlu = a·r/(1 − b·r) = 1×0.7/(1 − 0.95×0.7) = 2,1 hari'],
    ['4|0.85', 100, 26.666666666666664, 't perlu = a·r/(1 − b·r) = 4×1/(1 − 0.85×1) = 26,7 hari'],
  ];
  for (const [type, req, days, step] of cases) {
    const { out, steps } = run('umur-kuat-beton', { type, req });
    near(out.res[6].value, days, 1e-9, type);
    assert.equal(out.res[6].label, `Hari untuk mencapai ${req}%`);
    assert.equal(steps[2], step);
  }
  // type III at 14 days for 30 MPa concrete: 14/(2,3 + 12,88) = 92,2 %
  const early = run('umur-kuat-beton', { type: '2.3|0.92', fc: 30, t: 14 });
  near(early.out.res[0].value, 30 * 14 / 15.18);
  near(early.out.res[1].value, 1400 / 15.18);
  assert.equal(early.steps[1], 'fc(14) = 30 × 14/(2.3 + 0.92×14) = 27,67 MPa');
  // the type I curve passes 100 % a little before 28 days
  assert.ok(run('umur-kuat-beton').out.res[5].value > 25);
});

test('umur-kuat-beton: a share the curve never reaches reads "tidak tercapai" with no unit', () => {
  // type I levels off at 1/0,85 = 117,6 %; steam curing at 1/0,95 = 105,3 %
  for (const [type, req] of [['4|0.85', 118], ['4|0.85', 150], ['1|0.95', 106]]) {
    const { out, steps } = run('umur-kuat-beton', { type, req });
    assert.deepEqual(out.res[6], { label: `Hari untuk mencapai ${req}%`, value: 'tidak tercapai', unit: '', main: true, dec: 1 });
    assert.match(steps[2], / = ∞ hari$/);
  }
  // just below the level it is still reached, late
  const late = run('umur-kuat-beton', { req: 117 });
  near(late.out.res[6].value, 4 * 1.17 / (1 - 0.85 * 1.17));
  assert.equal(late.out.res[6].unit, 'hari');
});

test('umur-kuat-beton: the curve, the required level and the age looked at', () => {
  const { svg } = run('umur-kuat-beton');
  const curve = elements(svg, 'diag');
  assert.equal(curve.length, 1);
  assert.equal(curve[0].match(/points="([^"]*)"/)[1].split(' ').length, 112);
  // X(7) = 40 + 7/56 × 260 = 72,5; Y = 170 − 150 × F(7)/1,2 with F(7) = 7/9,95
  const dot = elements(svg, 'bar')[0];
  near(attr(dot, 'cx'), 72.5);
  near(attr(dot, 'cy'), 170 - 125 * 7 / 9.95);
  // Yr = 170 − 150 × 0,7/1,2 = 82,5, then the 28-day marker
  const [level, marker] = elements(svg, 'dash');
  assert.deepEqual([attr(level, 'x1'), attr(level, 'x2')], [40, 300]);
  near(attr(level, 'y1'), 82.5);
  near(attr(level, 'y2'), 82.5);
  assert.equal(marker, '<line x1="170" y1="20" x2="170" y2="170" class="dash"/>');
  const label = svg.match(/<text x="44" y="([^"]*)" class="sm" text-anchor="start">70%<\/text>/);
  near(Number(label[1]), 78.5);
  assert.match(svg, />28 hari</);
  for (const over of [{ t: 0.5 }, { t: 56 }, { t: 400 }, { req: 1 }, { req: 100, type: '1|0.95' }, { fc: 80 }]) {
    assertSvg(run('umur-kuat-beton', over).svg, 320, 200);
  }
});

// ---------------------------------------------------------------- kontrol-retak

test('kontrol-retak: the defaults take fs = ⅔fy and fail the damp-soil crack limit', () => {
  const { out, steps, svg } = run('kontrol-retak');
  assert.deepEqual(layout(out), [
    ['Tegangan layan fs', 'MPa', false, 0], ['Jarak maksimum SNI 2847', 'mm', true, 0],
    ['Luas tarik efektif per batang A', 'mm²', false, 0], ['Perkiraan lebar retak', 'mm', true, 3],
    ['Batas lebar retak', 'mm', false, undefined],
  ]);
  // fs = 280; smax = min(380 − 100, 300) = 280; dc = 48; A = 2 × 48 × 150 = 14400
  const [fs, smax, A, w, lim] = values(out);
  near(fs, 280);
  near(smax, 280);
  near(A, 14400);
  near(w, 0.011 * 1.2 * 280 * Math.cbrt(48 * 14400) / 1000); // 0,327 mm
  assert.equal(lim, 0.3);
  assert.deepEqual(verdicts(out), [
    ['s = 150 ≤ 280 mm', true, 'AMAN / OK'],
    ['Lebar retak ≤ batas', false, 'TIDAK MEMENUHI'],
  ]);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    's ≤ 380(280/fs) − 2,5cc = 280; s ≤ 300(280/fs) = 300 mm',
    'dc = 40 + 16/2 = 48 mm; A = 2·dc·s = 14.400 mm²',
    'w = 0,011·β·fs·∛(dc·A) × 10⁻³ = 0,327 mm',
  ]);
  assertSvg(svg, 320, 185);
  assert.match(svg, />w ≈ 0,33 mm</);
  assert.match(svg, />s = 150</);
});

test('kontrol-retak: a given service stress, slab β, a large bar and the other environments', () => {
  // fs 200: 380·1,4 − 125 = 407 and 300·1,4 = 420; dc = 50 + 12,5 = 62,5; A = 2 × 62,5 × 200 = 25000
  const slab = run('kontrol-retak', { fs: 200, cc: 50, d: 25, s: 200, beta: 1.35, lim: 0.4 });
  const [fs, smax, A, w] = values(slab.out);
  assert.equal(fs, 200);
  near(smax, 407);
  near(A, 25000);
  near(w, 0.3446379708957489);
  assert.deepEqual(verdicts(slab.out), [['s = 200 ≤ 407 mm', true, 'AMAN / OK'], ['Lebar retak ≤ batas', true, 'AMAN / OK']]);
  assert.equal(slab.steps[1], 'dc = 50 + 25/2 = 62.5 mm; A = 2·dc·s = 25.000 mm²');
  // the same crack against sea water fails
  assert.equal(check(run('kontrol-retak', { fs: 200, cc: 50, d: 25, s: 200, beta: 1.35, lim: 0.2 }).out, 'Lebar retak ≤ batas').ok, false);
  // a wide spacing fails the spacing check: 300 > 280 (w = 0,412 mm)
  const wide = run('kontrol-retak', { s: 300 });
  assert.deepEqual(verdicts(wide.out)[0], ['s = 300 ≤ 280 mm', false, 'TIDAK MEMENUHI']);
  near(wide.out.res[3].value, 0.4117274958967879);
  // a given stress wins over ⅔fy, whatever fy is
  assert.equal(run('kontrol-retak', { fs: 250, fy: 500 }).out.res[0].value, 250);
  near(run('kontrol-retak', { fy: 240 }).out.res[0].value, 160);
});

test('kontrol-retak: the drawing places the bars at the cover', () => {
  const { svg } = run('kontrol-retak', { cc: 60, s: 125 });
  const bars = elements(svg, 'bar');
  assert.deepEqual(bars.map((b) => attr(b, 'cx')), [50, 90, 130, 170, 210, 250]);
  for (const b of bars) near(attr(b, 'cy'), 104);
  assert.equal(countClass(svg, 'diag2'), 6);
  assert.match(svg, /<path d="M70 130 l2 -18 l-3 -10" class="diag2"\/>/);
  assert.match(svg, />s = 125</);
  for (const over of [{ cc: 10 }, { cc: 300 }, { s: 25 }, { s: 5000 }, { fs: 1 }]) assertSvg(run('kontrol-retak', over).svg, 320, 185);
});

// ---------------------------------------------------------------- base-plate

test('base-plate: H 250×250×9×14 under 900 kN at the defaults', () => {
  const { out, steps, svg } = run('base-plate');
  assert.deepEqual(layout(out), [
    ['Luas pelat A1', 'mm²', false, 0], ['√(A2/A1)', '', false, 2], ['Kuat tumpu φPp', 'kN', true, 0],
    ['m', 'mm', false, 1], ['n', 'mm', false, 1], ['λn′', 'mm', false, 1], ['Tebal perlu', 'mm', false, 1],
    ['Tebal pelat dipakai', 'mm', true, undefined], ['Angkur minimum', '', false, undefined],
  ]);
  const [A1, r, phiPp, m, n, ln, t, used, anchors] = values(out);
  assert.equal(A1, 122500);
  near(r, Math.sqrt(250000 / 122500)); // 1,43
  near(phiPp, 0.5525 * 25 * 122500 * (500 / 350) / 1000); // 2417 kN
  near(m, 56.25);
  near(n, 75);
  near(ln, 62.5);
  near(t, 75 * Math.sqrt(1.8e6 / (0.9 * 240 * 122500))); // 19,6 mm
  assert.equal(used, 20);
  assert.equal(anchors, '4 × M16 (OSHA)');
  assert.deepEqual(verdicts(out), [
    ['Pu ≤ φPp (tumpu beton)', true, 'AMAN / OK'],
    ['Pelat lebih besar dari profil + 2×50 mm', true, 'OK'], // 350 = 250 + 100 exactly
  ]);
  assert.deepEqual(out.notes, ['Untuk kolom dengan momen atau gaya tarik, angkur dan pelat harus didesain terhadap momen (eksentrisitas) — gunakan AISC DG1 Bab 3.']);
  assert.deepEqual(steps, [
    'φPp = 0,65 × 0,85fc′ × A1 × √(A2/A1) = 2.417 kN',
    'm = (N − 0,95d)/2 = 56,3; n = (B − 0,8bf)/2 = 75,0; λn′ = √(d·bf)/4 = 62,5 mm (λ = 1, konservatif)',
    't = ℓ√(2Pu/(0,9·Fy·B·N)) = 75,0 × √(2×900×10³/(0,9×240×350×350)) = 19,6 mm',
  ]);
  assertSvg(svg, 320, 250);
});

test('base-plate: another profile, the pedestal confinement bounds and thicknesses on offer', () => {
  // WF 400×200×8×13, N 500, B 320, pedestal 600, fc′ 30, Fy 250, Pu 1500
  const wf = run('base-plate', { p: 5, Pu: 1500, fc: 30, Fy: 250, N: 500, B: 320, P: 600 });
  const [A1, r, phiPp, m, n, ln, t, used] = values(wf.out);
  assert.equal(A1, 160000);
  near(r, 1.5);
  near(phiPp, 3978);
  near(m, 60);
  near(n, 80);
  near(ln, Math.sqrt(80000) / 4);
  near(t, 23.09401076758503);
  assert.equal(used, 25);
  assert.deepEqual(verdicts(wf.out), [
    ['Pu ≤ φPp (tumpu beton)', true, 'AMAN / OK'],
    ['Pelat lebih besar dari profil + 2×50 mm', true, 'OK'], // 500 ≥ 500, 320 ≥ 300
  ]);
  // a pedestal no larger than the plate gives no confinement; a very large one stops at 2
  near(run('base-plate', { P: 300 }).out.res[1].value, 1);
  near(run('base-plate', { P: 300 }).out.res[2].value, 1692.03125);
  near(run('base-plate', { P: 2000 }).out.res[1].value, 2);
  near(run('base-plate', { P: 2000 }).out.res[2].value, 3384.0625);
  // a heavy column: the bearing fails, and past 50 mm the thickness rounds up to a whole mm (92,2 → 93)
  const heavy = run('base-plate', { Pu: 20000 });
  near(heavy.out.res[6].value, 92.2138891954147);
  assert.equal(heavy.out.res[7].value, 93);
  assert.equal(check(heavy.out, 'Pu ≤ φPp (tumpu beton)').ok, false);
  // thicknesses exactly on offer are used as they are; the first above when between
  const offered = (t) => run('base-plate', { Pu: 900 * (t / (75 * Math.sqrt(1.8e6 / (0.9 * 240 * 122500)) )) ** 2 }).out.res[7].value;
  assert.equal(offered(12.5), 16);
  assert.equal(offered(45.5), 50);
  assert.equal(offered(9), 10);
  // a plate narrower than the flange plus 2 × 50 mm asks to be enlarged
  assert.deepEqual(verdicts(run('base-plate', { B: 349 }).out)[1], ['Pelat lebih besar dari profil + 2×50 mm', false, 'PERBESAR']);
  assert.equal(check(run('base-plate', { N: 349 }).out, 'Pelat lebih besar dari profil + 2×50 mm').text, 'PERBESAR');
});

test('base-plate: the plan shows pedestal, plate, column and anchors at one scale', () => {
  const { svg } = run('base-plate');
  // sc = 200/500 = 0,4: pedestal 200, plate 140, column 100 deep with 5,6 flanges and a 3,6 web
  assert.match(svg, /<rect x="60" y="10" width="200" height="200" class="conc"\/>/);
  assert.match(svg, /<rect x="90" y="40" width="140" height="140" class="steel"\/>/);
  const column = elements(svg, 'solid top');
  assert.equal(column.length, 3);
  near(attr(column[0], 'y'), 60);
  near(attr(column[1], 'y'), 160 - 5.6);
  near(attr(column[2], 'width'), 3.6);
  near(attr(column[2], 'height'), 100);
  // holes 12 units inside the plate corners: (−,−), (+,−), (−,+), (+,+)
  assert.deepEqual(elements(svg, 'void').map((c) => [attr(c, 'cx'), attr(c, 'cy')]), [[102, 52], [218, 52], [102, 168], [218, 168]]);
  assert.match(svg, />B = 350</);
  assert.match(svg, /<line x1="90" y1="222" x2="230" y2="222" class="dim"/);
  // a plate larger than the pedestal sets the scale; thin parts keep 2 units
  const big = run('base-plate', { N: 800, B: 600, P: 400, p: 0 }).svg;
  assertSvg(big, 320, 250);
  assert.match(big, /<rect x="85" y="10" width="150" height="200" class="steel"\/>/);
  for (const over of [{ P: 100 }, { N: 100, B: 100 }, { N: 20000 }, { p: 14 }, { P: 0 }]) assertSvg(run('base-plate', over).svg, 320, 250);
});

// ---------------------------------------------------------------- gording-kanal

test('gording-kanal: the section table and its properties', () => {
  // rows 0 and 5 worked independently: web over the full depth, flanges beyond it, lips below them
  const cases = [
    [0, 4.167094, 84.03849878666666, 16.807699757333332, 6.370708760953572],
    [3, 6.963264, 294.86495232, 39.315326976, 8.78366976], // 887,04 mm², xc 15,71 mm
    [5, 9.475264, 742.5805789866667, 74.25805789866667, 16.74127894945481],
  ];
  for (const [p, kg, Ix, Sx, Sy] of cases) {
    const [rkg, rIx, rSx, rSy] = values(run('gording-kanal', { p }).out);
    near(rkg, kg, 1e-9, `row ${p}`);
    near(rIx, Ix, 1e-9, `row ${p}`);
    near(rSx, Sx, 1e-9, `row ${p}`);
    near(rSy, Sy, 1e-9, `row ${p}`);
  }
});

test('gording-kanal: C 150×50×20×3,2 over 6 m with one row of sag rods fails both checks', () => {
  const { out, steps, svg } = run('gording-kanal');
  assert.deepEqual(layout(out), [
    ['Berat gording', 'kg/m', false, 2], ['Ix', 'cm⁴', false, 1], ['Sx', 'cm³', false, 2], ['Sy', 'cm³', false, 2],
    ['Mux', 'kN·m', false, 2], ['Muy', 'kN·m', false, 3], ['Rasio interaksi', '', true, 3],
    ['Lendutan layan', 'mm', true, 1], ['Batas L/240', 'mm', false, 1],
  ]);
  const [, , , , Mx, My, ratio, dl, lim] = values(out);
  near(Mx, 9.054193947989171);
  near(My, 0.8238642730853124);
  near(ratio, 1.5004249777429743);
  near(dl, 37.65308106314971);
  near(lim, 25);
  assert.deepEqual(verdicts(out), [
    ['Mux/φMnx + Muy/φMny ≤ 1', false, 'TIDAK MEMENUHI'],
    ['Lendutan ≤ L/240', false, 'TIDAK MEMENUHI'],
  ]);
  assert.deepEqual(out.notes, ['Periksa juga beban angin hisap (uplift) yang dapat membalik arah momen, terutama untuk atap ringan.']);
  assert.deepEqual(steps, [
    'q = 1,2(D·s + bs) + 1,6Lr·s = 2,141 kN/m',
    'qx = q cos α = 2,012; qy = q sin α = 0,732 kN/m',
    'Mx = qx·L²/8 = 9,05; My = qy·(L/2)²/8 = 0,824 kN·m',
    'Rasio = 1,066 + 0,434 = 1,500 (Mn = Fy·S, konservatif tanpa tekuk lokal)',
  ]);
  assertSvg(svg, 320, 200);
});

test('gording-kanal: roof slope and sag rods change the weak-axis share', () => {
  // a flat roof carries everything about the strong axis
  const flat = run('gording-kanal', { a: 0 });
  near(flat.out.res[4].value, 9.635271947136001);
  assert.equal(flat.out.res[5].value, 0);
  near(flat.out.res[6].value, 1.1346145111098975);
  near(flat.out.res[7].value, 40.0695719326376);
  assert.equal(flat.steps[1], 'qx = q cos α = 2,141; qy = q sin α = 0,000 kN/m');
  // without sag rods the weak axis spans the full 6 m
  const free = run('gording-kanal', { sag: 1 });
  near(free.out.res[5].value, 3.2954570923412496);
  near(free.out.res[6].value, 2.803133260392152);
  assert.equal(free.steps[2], 'Mx = qx·L²/8 = 9,05; My = qy·(L/1)²/8 = 3,295 kN·m');
  // C 200×75 over 4 m with two rows at 15°: both checks pass
  const ok = run('gording-kanal', { p: 5, L: 4, sag: 3, a: 15 });
  near(ok.out.res[5].value, 0.12485101792889582);
  near(ok.out.res[6].value, 0.2959739618397183);
  near(ok.out.res[7].value, 3.089223143434797);
  near(ok.out.res[8].value, 4000 / 240);
  assert.deepEqual(verdicts(ok.out).map((c) => c[1]), [true, true]);
  assert.equal(ok.steps[2], 'Mx = qx·L²/8 = 4,19; My = qy·(L/3)²/8 = 0,125 kN·m');
});

test('gording-kanal: the section outline and the purlins on the slope', () => {
  const { svg } = run('gording-kanal');
  // C 150×50×20 at 0,8 px/mm: 120 deep, 40 wide, 16 lips
  assert.match(svg, /<polyline points="110,56 110,40 70,40 70,160 110,160 110,144" class="thick" fill="none"\/>/);
  assert.match(svg, /<text x="90" y="182" class="sm" text-anchor="middle">C 150×50×20×3,2<\/text>/);
  assert.match(svg, />α = 20°</);
  const purlins = elements(svg, 'steel');
  assert.deepEqual(purlins.map((p) => attr(p, 'x')), [185, 217, 249, 281]);
  const tan = Math.tan(20 * Math.PI / 180);
  purlins.forEach((p, i) => near(attr(p, 'y'), 170 - (15 + 32 * i) * tan - 10));
  assert.match(run('gording-kanal', { a: 0 }).svg, /<line x1="170" y1="170" x2="300" y2="170" class="thick"\/>/);
  for (const over of [{ a: 60 }, { a: 90 }, { p: 0 }, { p: 5 }, { L: 30, s: 3 }]) assertSvg(run('gording-kanal', over).svg, 320, 200);
});

// ---------------------------------------------------------------- likuifaksi

test('likuifaksi: loose silty sand at 6 m under 0,35 g may liquefy', () => {
  const { out, steps, svg } = run('likuifaksi');
  assert.deepEqual(layout(out), [
    ['σv total', 'kPa', false, 1], ['σ′v efektif', 'kPa', false, 1], ['rd', '', false, 3], ['CSR', '', false, 3],
    ['(N1)60', '', false, 1], ['(N1)60cs', '', false, 1], ['CRR7,5', '', false, 3], ['MSF', '', false, 3],
    ['FS likuifaksi', '', true, 2],
  ]);
  // σv = 108; u = 4,5 × 9,81 = 44,145; σ′v = 63,855; rd = 1 − 0,0459
  const [sv, sve, rd, CSR, N60, Ncs, CRR, MSF, FS] = values(out);
  near(sv, 108);
  near(sve, 63.855);
  near(rd, 0.9541);
  near(CSR, 0.36711670190274837);
  near(N60, 11.888475049823233); // 10 × 1,2514 × 1 × 0,95 (6 m is not below 6)
  near(Ncs, 0.8693582353988059 + 1.0216227766016839 * 11.888475049823233);
  near(CRR, 0.14068, 1e-4);
  near(MSF, 1.1927488803791986);
  near(FS, 0.457, 1e-3);
  assert.deepEqual(verdicts(out), [['FS ≥ 1,3 (SNI 8460: aman terhadap likuifaksi)', false, 'BERPOTENSI LIKUIFAKSI']]);
  assert.deepEqual(out.notes, ['Analisis satu titik. Lakukan di setiap interval kedalaman dari data bor untuk mendapatkan profil FS, lalu hitung indeks potensi likuifaksi (LPI) dan penurunan.']);
  assert.deepEqual(steps, [
    'CSR = 0,65 × amax × σv/σ′v × rd = 0,65 × 0.35 × 108,0/63,9 × 0,954 = 0,367',
    '(N1)60 = N × CN × ER/60 × CR = 10 × 1,251 × 1,00 × 0.95 = 11,9',
    'Koreksi kadar halus: α = 0,87, β = 1,022 → (N1)60cs = 13,0',
    'CRR7,5 = 1/(34 − N) + N/135 + 50/(10N + 45)² − 1/200 = 0,141',
    'MSF = 10^2,24 / Mw^2,56 = 1,193; FS = CRR × MSF / CSR = 0,46',
  ]);
  assertSvg(svg, 320, 210);
});

test('likuifaksi: rod length, fines and depth branches', () => {
  const cases = [
    // clean sand at 3 m: CR 0,75, no fines correction
    [{ z: 3, FC: 3 }, { rd: 0.97705, CSR: 0.30553797250859105, N60: 11.965969310295636, Ncs: 11.965969310295636, CRR: 0.13086529883644937, FS: 0.5108675605395507 },
      ['(N1)60 = N × CN × ER/60 × CR = 10 × 1,595 × 1,00 × 0.75 = 12,0', 'Koreksi kadar halus: α = 0,00, β = 1,000 → (N1)60cs = 12,0']],
    // silty sand at 5 m: CR 0,85, fines of 35 % or more give α 5, β 1,2
    [{ z: 5, FC: 40, N: 5 }, { rd: 0.96175, CSR: 0.35375606305578006, N60: 5.696365183578014, Ncs: 11.835638220293617, CRR: 0.12966255771246937, FS: 0.4371794201991251 },
      ['(N1)60 = N × CN × ER/60 × CR = 5 × 1,340 × 1,00 × 0.85 = 5,7', 'Koreksi kadar halus: α = 5,00, β = 1,200 → (N1)60cs = 11,8']],
    // below 9,15 m the deep rd line, below 10 m no rod correction; an automatic hammer at 80 %
    [{ z: 12, N: 15, ER: 80, Mw: 7.5, amax: 0.2 }, { rd: 0.8536, CSR: 0.2121252090800478, N60: 18.814833629657855, Ncs: 20.091020809428603, CRR: 0.21654520993900167, FS: 1.0204681719001538 },
      ['(N1)60 = N × CN × ER/60 × CR = 15 × 0,941 × 1,33 × 1 = 18,8', 'Koreksi kadar halus: α = 0,87, β = 1,022 → (N1)60cs = 20,1']],
  ];
  for (const [over, want, [step2, step3]] of cases) {
    const { out, steps } = run('likuifaksi', over);
    const [, , rd, CSR, N60, Ncs, CRR, , FS] = values(out);
    const tag = JSON.stringify(over);
    near(rd, want.rd, 1e-9, tag);
    near(CSR, want.CSR, 1e-9, tag);
    near(N60, want.N60, 1e-9, tag);
    near(Ncs, want.Ncs, 1e-9, tag);
    near(CRR, want.CRR, 1e-9, tag);
    near(FS, want.FS, 1e-9, tag);
    assert.equal(steps[1], step2);
    assert.equal(steps[2], step3);
  }
  // a shallow point in a saturated profile: σ′v = 9 − 4,905 = 4,095 and CN held at 1,7
  const shallow = run('likuifaksi', { z: 0.5, gw: 0 });
  near(shallow.out.res[1].value, 4.095);
  assert.equal(shallow.steps[1], '(N1)60 = N × CN × ER/60 × CR = 10 × 1,700 × 1,00 × 0.75 = 12,8');
  // an effective stress that would drop below 1 kPa is held at 1
  near(run('likuifaksi', { g: 10, z: 2, gw: 0 }).out.res[1].value, 1);
});

test('likuifaksi: a dense layer or a dry point cannot liquefy', () => {
  // N 25: (N1)60 = 29,7 and with fines 31,2 ≥ 30
  const dense = run('likuifaksi', { N: 25 });
  assert.equal(dense.out.res[6].value, 'tidak berpotensi (N ≥ 30)');
  assert.equal(dense.out.res[8].value, '∞');
  assert.deepEqual(verdicts(dense.out), [['FS ≥ 1,3 (SNI 8460: aman terhadap likuifaksi)', true, 'AMAN']]);
  assert.equal(dense.steps[3], 'CRR7,5 = 1/(34 − N) + N/135 + 50/(10N + 45)² − 1/200 = ∞');
  assert.equal(dense.steps[4], 'MSF = 10^2,24 / Mw^2,56 = 1,193; FS = CRR × MSF / CSR = ∞');
  // above the water table, or exactly at it: FS is infinite whatever CRR is
  for (const gw of [6, 8]) {
    const dry = run('likuifaksi', { gw });
    assert.equal(dry.out.res[8].value, '∞');
    near(dry.out.res[1].value, 108); // no pore pressure at or above the water table
    assert.equal(dry.out.checks[0].ok, true);
    assert.match(dry.steps[4], /FS = CRR × MSF \/ CSR = ∞$/);
  }
  // a finite FS above 1,3 passes too: 22 blows at 12 m give (N1)60cs 29,06 and FS 1,95
  const firm = run('likuifaksi', { z: 12, N: 22, ER: 80, Mw: 7.5, amax: 0.2 });
  near(firm.out.res[5].value, 29.0611300106425);
  near(firm.out.res[8].value, 1.9471416151682244);
  assert.equal(firm.out.checks[0].text, 'AMAN');
});

test('likuifaksi: the soil column marks the water table and the point by its verdict', () => {
  const { svg } = run('likuifaksi');
  // water at 1,5 m → y 39 (6 px/m); the point at 6 m → y 72 (7 px/m)
  assert.match(svg, /<rect x="20" y="39" width="280" height="161" class="water"\/>/);
  assert.match(svg, /<circle cx="160" cy="72" r="8" class="bar"\/>/);
  assert.match(svg, /<text x="175" y="76" class="lbl" text-anchor="start">z = 6 m, FS = 0,46<\/text>/);
  assert.match(svg, /<text x="26" y="35" class="sm" text-anchor="start">▽ MAT<\/text>/);
  assert.equal(countClass(svg, 'diag2'), 3);
  assert.match(svg, /<path d="M220 205 l10 -8 l10 8 l10 -8 l10 8" class="diag2"\/>/);
  // a safe point is highlighted instead, and its FS may be the infinity sign
  const dense = run('likuifaksi', { N: 25 }).svg;
  assert.match(dense, /<circle cx="160" cy="72" r="8" class="hl"\/>/);
  assert.match(dense, />z = 6 m, FS = ∞</);
  // a point below 23 m is held at 23 m in the drawing
  assert.match(run('likuifaksi', { z: 30 }).svg, /<circle cx="160" cy="191" r="8"/);
  for (const over of [{ gw: 0 }, { gw: 40 }, { z: 23 }, { z: 0.5, gw: 10 }, { amax: 1.5 }]) assertSvg(run('likuifaksi', over).svg, 320, 210);
});

// ---------------------------------------------------------------- lereng-tak-hingga

test('lereng-tak-hingga: a half-saturated 30° slope fails both checks', () => {
  const { out, steps, svg } = run('lereng-tak-hingga');
  assert.deepEqual(layout(out), [['FS kondisi rencana', '', true, 2], ['FS kering (m = 0)', '', false, 2], ['FS jenuh penuh (m = 1)', '', false, 2]]);
  const [FS, dry, sat] = values(out);
  near(FS, 1.1067683278696052);
  near(dry, 1.3861740283309736);
  near(sat, 0.8273626274082371);
  assert.deepEqual(verdicts(out), [
    ['FS ≥ 1,5 (statik permanen)', false, 'TIDAK MEMENUHI'],
    ['FS jenuh ≥ 1,1 (kondisi ekstrem)', false, 'TIDAK MEMENUHI'],
  ]);
  assert.deepEqual(out.notes, ['Untuk lereng terbatas (bidang longsor lingkaran) gunakan metode Bishop/Morgenstern-Price dengan software. Perbaikan: drainase horizontal, terasering, vegetasi berakar dalam, dinding penahan.']);
  assert.deepEqual(steps, ['FS = c′/(γ·z·cos²β·tanβ) + (1 − m·γw/γ)·tanφ′/tanβ', '= 0,304 + 0,803 = 1,11']);
  assertSvg(svg, 320, 200);
});

test('lereng-tak-hingga: dry and cohesionless slopes', () => {
  // 20°, c′ 10, dry: 0,819 + 1,717 = 2,54; both checks pass
  const dry = run('lereng-tak-hingga', { b: 20, c: 10, m: 0 });
  near(dry.out.res[0].value, 2.5356164486171804);
  near(dry.out.res[1].value, 2.5356164486171804);
  near(dry.out.res[2].value, 1.6491980484987598);
  assert.deepEqual(verdicts(dry.out).map((c) => c[2]), ['AMAN / OK', 'AMAN / OK']);
  assert.equal(dry.steps[1], '= 0,819 + 1,717 = 2,54');
  // no cohesion: FS = (1 − m·γw/γ)·tanφ′/tanβ alone
  const sand = run('lereng-tak-hingga', { b: 25, c: 0, phi: 38, m: 0.2, g: 20 });
  near(sand.out.res[0].value, 1.5111085872670544);
  near(sand.out.res[1].value, 1.6754724329383017);
  near(sand.out.res[2].value, 0.8536532045820646);
  assert.deepEqual(verdicts(sand.out).map((c) => c[1]), [true, false]);
  assert.equal(sand.steps[1], '= 0,000 + 1,511 = 1,51');
});

test('lereng-tak-hingga: the slope, its sliding layer and the label', () => {
  const { svg } = run('lereng-tak-hingga');
  // crest at (50 + 200 cos 30°, 180 − 200 sin 30°) = (223,2, 80); layer 20 thick
  const body = elements(svg, 'soilL')[0].match(/points="([^"]*)"/)[1].split(' ').map((p) => p.split(',').map(Number));
  near(body[1][0], 50 + 100 * Math.sqrt(3));
  near(body[1][1], 80);
  assert.deepEqual(body[2].map((x) => Math.round(x * 1e6) / 1e6), [310, 80]);
  const layer = elements(svg, 'bad')[0].match(/points="([^"]*)"/)[1].split(' ').map((p) => p.split(',').map(Number));
  near(layer[3][0], 60);
  near(layer[3][1], 180 + 10 * Math.sqrt(3));
  assert.match(svg, /<text x="80" y="175" class="dimt" text-anchor="middle">β = 30°<\/text>/);
  assert.equal(countClass(svg, 'load'), 1);
  // the layer thickness is held between 8 and 40 drawing units
  const thin = elements(run('lereng-tak-hingga', { z: 0.1 }).svg, 'bad')[0].match(/points="([^"]*)"/)[1].split(' ').map((p) => p.split(',').map(Number));
  near(thin[3][0], 50 + 8 * 0.5);
  const thick = elements(run('lereng-tak-hingga', { z: 10 }).svg, 'bad')[0].match(/points="([^"]*)"/)[1].split(' ').map((p) => p.split(',').map(Number));
  near(thick[3][0], 50 + 40 * 0.5);
  for (const over of [{ b: 1 }, { b: 80 }, { z: 100 }, { m: 1, c: 0 }]) assertSvg(run('lereng-tak-hingga', over).svg, 320, 200);
});

// ---------------------------------------------------------------- bad input

test('inputs that would turn a check into a pass on a meaningless figure stop with a message', () => {
  const cases = [
    // no service stress: the spacing limit becomes infinite and the crack width zero
    ['kontrol-retak', { fy: 0 }, /Tegangan layan fs harus lebih dari 0/],
    ['kontrol-retak', { fy: -300 }, /Tegangan layan fs/],
    ['kontrol-retak', { s: 0 }, /Jarak tulangan harus lebih dari 0/],
    ['kontrol-retak', { s: -150 }, /Jarak tulangan/],
    ['kontrol-retak', { cc: -5 }, /Selimut bersih cc tidak boleh negatif/],
    // two negative plate sides multiply into a positive area that passes the bearing check
    ['base-plate', { N: -350, B: -350 }, /Ukuran pelat N dan B harus lebih dari 0/],
    ['base-plate', { N: 0 }, /Ukuran pelat/],
    ['base-plate', { Fy: 0 }, /Fy pelat harus lebih dari 0/],
    ['base-plate', { Pu: -100 }, /Pu harus gaya tekan/],
    // a negative capacity or weak-axis moment would pull the interaction ratio under 1
    ['gording-kanal', { Fy: -240 }, /Fy harus lebih dari 0/],
    ['gording-kanal', { a: -20 }, /Kemiringan atap harus antara 0° dan 90°/],
    ['gording-kanal', { a: 120 }, /Kemiringan atap/],
    ['gording-kanal', { D: -1 }, /Beban atap tidak boleh negatif/],
    ['gording-kanal', { Lr: -0.5 }, /Beban atap/],
    ['gording-kanal', { L: 0 }, /Bentang gording harus lebih dari 0/],
    ['gording-kanal', { s: 0 }, /Jarak antar gording harus lebih dari 0/],
    // no shaking, no magnitude or weightless soil would give an infinite FS that reads "AMAN"
    ['likuifaksi', { amax: 0 }, /Percepatan tanah puncak harus lebih dari 0/],
    ['likuifaksi', { Mw: 0 }, /Magnitudo gempa harus lebih dari 0/],
    ['likuifaksi', { Mw: -7 }, /Magnitudo/],
    ['likuifaksi', { g: 0 }, /Berat isi tanah harus lebih dari 0/],
    ['likuifaksi', { z: 0 }, /Kedalaman titik tinjau harus lebih dari 0/],
    ['likuifaksi', { N: -5 }, /N-SPT tidak boleh negatif/],
    ['likuifaksi', { ER: -60 }, /Efisiensi energi hammer tidak boleh negatif/],
    ['likuifaksi', { z: 50, gw: 0 }, /faktor reduksi rd/],
    // flat ground or a layer of no depth makes FS infinite
    ['lereng-tak-hingga', { b: 0 }, /Kemiringan lereng β harus antara 0° dan 90°/],
    ['lereng-tak-hingga', { b: 90 }, /Kemiringan lereng/],
    ['lereng-tak-hingga', { z: 0 }, /Kedalaman bidang longsor harus lebih dari 0/],
    ['lereng-tak-hingga', { g: 0 }, /Berat isi tanah harus lebih dari 0/],
  ];
  for (const [id, over, message] of cases) assert.throws(() => run(id, over), message, `${id} ${JSON.stringify(over)}`);
  // a column without load still gets the thinnest plate on offer
  assert.equal(run('base-plate', { Pu: 0 }).out.res[7].value, 10);
});

/** Canvas of each drawing; the ceiling plan grows with the room's drawn depth. */
const CANVAS = {
  'umur-kuat-beton': [320, 200], 'kontrol-retak': [320, 185], 'base-plate': [320, 250], 'gording-kanal': [320, 200],
  likuifaksi: [320, 210], 'lereng-tak-hingga': [320, 200],
};
/** The choices that switch a calculator between formulas; each is swept separately. */
const BRANCHES = {};

test('bad input in any numeric field never hangs, never passes a check on a figure that is not a number, and draws cleanly', () => {
  const errorOutcome = { res: [], checks: [], notes: ['Terjadi kesalahan hitung: x'], steps: [] };
  for (const def of defs) {
    for (const base of BRANCHES[def.id] || [{}]) {
      for (const input of def.inputs.filter((i) => i.type === 'num')) {
        for (const x of [0, -1, -1e6, 1e9, 1e300]) {
          const over = { ...base, [input.id]: x };
          const tag = `${def.id} ${JSON.stringify(over)}`;
          let r;
          try {
            r = run(def.id, over);
          } catch (err) {
            assert.ok(err instanceof Error && err.message, tag);
            // the page still asks for the drawing with the error outcome: it draws or shows its placeholder
            let svg;
            try {
              svg = def.svg({ ...defaults(def), ...over }, errorOutcome);
            } catch {
              continue;
            }
            assert.doesNotMatch(svg, /NaN|undefined/, tag);
            continue;
          }
          const broken = r.out.res.some((row) => typeof row.value === 'number' && !Number.isFinite(row.value));
          if (broken) assert.ok(r.out.checks.every((c) => !c.ok), `${tag} passes a check beside a figure that is not a number`);
          for (const row of r.out.res) assert.notEqual(row.value, undefined, tag);
          const [w, h] = CANVAS[def.id];
          assertSvg(r.svg, w, typeof h === 'function' ? h(r.v) : h);
        }
      }
    }
  }
});
