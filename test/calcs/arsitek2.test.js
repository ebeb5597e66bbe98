import test from 'node:test';
import assert from 'node:assert/strict';
import { fmt } from '../../core/core.js';
import {
  catalogue, byId, defaults, run, near, assertSvg, verdicts, countClass, opts, shownRows, mainLabels, sweepBadInput,
} from '../support/calc.js';

await catalogue('arsitek'); // registers first: the shadow calculator uses its solar bundle
const defs = await catalogue('arsitek2');

const rd = (d) => (d * Math.PI) / 180;

test('registers the seven practice and permit calculators in order, each with search tags', () => {
  assert.deepEqual(
    defs.map((d) => d.id),
    ['retribusi-pbg', 'klasifikasi-pbg', 'fee-arsitek', 'building-shadow', 'biopori', 'window-opening', 'site-plan-perumahan'],
  );
  assert.deepEqual(
    defs.map((d) => d.tags),
    [
      'perizinan izin imb pbg simbg retribusi',
      'perizinan izin pbg slf simbg tpa tpt dokumen',
      'fee honor arsitek kontrak termin',
      'matahari shadow tetangga',
      'resapan kdh air hujan peresapan',
      'jendela ventilasi bukaan kusen',
      'perumahan kavling psu fasum fasos developer',
    ],
  );
  for (const d of defs) {
    assert.equal(d.cat, 'arsitek', d.id);
    assert.ok(d.std.length >= 1 && d.name && d.desc, d.id);
  }
  assert.deepEqual(defs.filter((d) => d.theory).map((d) => d.id), ['retribusi-pbg']);
  assert.equal(
    byId('retribusi-pbg').theory,
    '<p><code>Retribusi = LLt × (Ilo × SHST) × It × Ibg</code>, dengan <code>It = If × Σ(bp × Ip) × Fm</code>. Bobot parameter: kompleksitas 0,3; permanensi 0,2; ketinggian 0,5. Indeks ketinggian memakai koefisien jumlah lantai/basement.</p><p>Retribusi prasarana: <code>V × I × HSpbg</code>.</p>',
  );
  assert.equal(byId('fee-arsitek').name, 'Imbalan Jasa Arsitek & Termin Pembayaran');
  assert.deepEqual(byId('biopori').std, ['Brata (IPB)', 'Permen LH 12/2009']);
});

test('input ids and defaults of every calculator, in display order', () => {
  const want = {
    'retribusi-pbg': { LL: 150, nL: 2, LB: 0, nB: 0, fn: '0.17', kom: 1, per: 2, Fm: 1, Ibg: 1, SHST: 4100000, Ilo: 0.5, pV: 0, pH: 1100 },
    'klasifikasi-pbg': { fn: 'rt', A: 180, nL: 2, nB: 0, lahan: 200, cb: 0, pub: 0 },
    'fee-arsitek': { A: 250, u: 6000000, pct: 6, scope: 'full', ppn: 11 },
    'building-shadow': { lat: -7.25, lon: 112.75, tz: 7, month: 12, day: 21, hour: 9, H: 12, D: 6, dir: 270 },
    biopori: { lahan: 200, A: 150, I: 50, q: 180, kdh: 20, green: 40 },
    'window-opening': { L: 4, W: 3.5, fn: 0.1, vent: 5, ww: 0.8, wh: 1.4, head: 2.2, eff: 80 },
    'site-plan-perumahan': { A: 20000, psu: 40, rth: 10, jal: 22, kav: 98, kom: 10 },
  };
  for (const d of defs) {
    assert.deepEqual(Object.keys(defaults(d)), Object.keys(want[d.id]), d.id);
    assert.deepEqual(defaults(d), want[d.id], d.id);
  }
});

test('choice lists carry the values their calculations read', () => {
  assert.deepEqual(opts('retribusi-pbg', 'fn').map((o) => o[0]), ['0.15', '0.17', '0.5', '0.7', '0.3', '0', '0.6', '0.8', '1']);
  assert.deepEqual(opts('retribusi-pbg', 'fn')[5], ['0', 'Keagamaan (0 — tidak dipungut)']);
  assert.deepEqual(opts('retribusi-pbg', 'Ibg').map((o) => o[0]), [1, 0.225, 0.325, 0.325, 0.225, 0.15]);
  assert.deepEqual(opts('retribusi-pbg', 'Fm'), [[1, 'Perorangan / badan usaha (1)'], [0, 'Negara (0)']]);
  assert.deepEqual(opts('klasifikasi-pbg', 'cb'), [[0, 'Tidak'], [1, 'Ya']]);
  assert.deepEqual(opts('building-shadow', 'dir'), [[0, 'Utara'], [90, 'Timur'], [180, 'Selatan'], [270, 'Barat']]);
  assert.deepEqual(opts('window-opening', 'fn')[1], [0.15, 'Ruang kerja / kelas (kaca ≥ 15%)']);
  assert.deepEqual(opts('fee-arsitek', 'scope')[2], ['pbg', 'Sampai dokumen PBG (konsep → pengembangan)']);
});

// ---------------------------------------------------------------- retribusi-pbg

test('retribusi-pbg at its defaults: a two-storey house', () => {
  const { out, steps, svg } = run('retribusi-pbg');
  assert.deepEqual(shownRows(out), [
    ['Luas total lantai LLt', '150', 'm²'],
    ['Koefisien ketinggian', '1,090', ''],
    ['Σ(bobot × indeks parameter)', '1,245', ''],
    ['Indeks terintegrasi It', '0,2117', ''],
    ['Retribusi bangunan gedung', 'Rp 650.824', ''], // 150 × 0.005 × 4 100 000 × 0.17 × 1.245 = 650 823.75
    ['Retribusi prasarana', 'Rp 0', ''],
    ['TOTAL RETRIBUSI PBG', 'Rp 650.824', ''],
    ['Rata-rata per m²', 'Rp 4.339', '/m²'],
  ]);
  assert.deepEqual(mainLabels(out), ['Retribusi bangunan gedung', 'TOTAL RETRIBUSI PBG']);
  near(out.res[3].value, 0.17 * 1.245);
  assert.deepEqual(out.checks, []);
  assert.equal(out.notes.length, 2);
  assert.match(out.notes[0], /It 0,18 → Rp132\.840\)\.$/);
  assert.deepEqual(steps, [
    'Koef. ketinggian = (LL × 1,090 + LB × 0,000) / (LL + LB) = 1,090',
    'Σ = 0,3 × kompleksitas 1 + 0,2 × permanensi 2 + 0,5 × ketinggian 1,090 = 1,245',
    'It = If × Σ × Fm = 0.17 × 1,245 × 1 = 0,2117',
    'Retribusi = LLt × (Ilo × SHST) × It × Ibg = 150 × (0.5% × Rp 4.100.000) × 0,2117 × 1 = Rp 650.824',
    'Prasarana = V × I × HSpbg = 0 × 1,000 × Rp 1.100 = Rp 0',
  ]);
  assertSvg(svg, 320, 215);
  assert.match(svg, /<rect x="100" y="30" width="120" height="60" class="solid top"\/><rect x="100" y="90" width="120" height="60" class="solid top"\/>/);
  assert.equal(countClass(svg, 'void'), 0);
  assert.match(svg, /<text x="160" y="210" class="lbl" text-anchor="middle">Rp 650\.824<\/text>/);
});

test('retribusi-pbg worked examples', () => {
  // The example of the first note: 36 m², 1 storey, simple house index 0.15.
  const note = run('retribusi-pbg', { LL: 36, nL: 1, fn: '0.15' });
  near(note.out.res[2].value, 1.2);
  near(note.out.res[3].value, 0.18);
  assert.equal(note.rows['Retribusi bangunan gedung'], 'Rp 132.840');

  // 5 storeys over 1000 m², 2 basements of 500 m², shops and offices, not simple, 40 m of fence.
  const big = run('retribusi-pbg', { LL: 1000, nL: 5, LB: 500, nB: 2, fn: '0.7', kom: 2, pV: 40 });
  near(big.out.res[0].value, 1500);
  near(big.out.res[1].value, (1000 * 1.162 + 500 * 1.299) / 1500);
  near(big.out.res[2].value, 0.6 + 0.4 + (0.5 * (1000 * 1.162 + 500 * 1.299)) / 1500);
  assert.equal(fmt(big.out.res[3].value, 4), '1,1227');
  assert.equal(big.rows['Retribusi prasarana'], 'Rp 44.000');
  assert.equal(big.steps[0], 'Koef. ketinggian = (LL × 1,162 + LB × 1,299) / (LL + LB) = 1,208');
  assert.equal(big.steps[4], 'Prasarana = V × I × HSpbg = 40 × 1,000 × Rp 1.100 = Rp 44.000');

  // State ownership and places of worship pay nothing for the building.
  for (const over of [{ Fm: 0 }, { fn: '0' }]) {
    const free = run('retribusi-pbg', { ...over, pV: 10 });
    assert.equal(free.rows['Retribusi bangunan gedung'], 'Rp 0');
    assert.equal(free.rows['TOTAL RETRIBUSI PBG'], 'Rp 11.000');
  }

  // Renovation index scales both levies: 650 823.75 × 0.325 and 40 × 0.325 × 1100.
  const reno = run('retribusi-pbg', { Ibg: 0.325, pV: 40 });
  assert.equal(reno.rows['Retribusi bangunan gedung'], 'Rp 211.518');
  assert.equal(reno.rows['Retribusi prasarana'], 'Rp 14.300');
});

test('retribusi-pbg storey and basement coefficients', () => {
  const Kt = (over) => run('retribusi-pbg', over).out.res[1].value;
  // Storeys only: the coefficient is the table entry.
  const storeys = [
    [1, 1],
    [3, 1.12],
    [14, 1.445],
    [20, 1.556],
    [31, 1.686],
    [60, 1.862],
    [61, 1.865],
    [70, 1.892],
    [2.5, 1.12], // a part storey counts as the next whole one
    [0.4, 1],
    [0, 0],
  ];
  for (const [nL, k] of storeys) near(Kt({ nL }), k, 1e-12, `nL ${nL}`);
  // Basement area only: the basement coefficient.
  const basements = [
    [1, 1.197],
    [2, 1.299],
    [3, 1.393],
    [4, 1.493],
    [6, 1.693],
    [0, 0],
    [-1, 0],
  ];
  for (const [nB, k] of basements) near(Kt({ LL: 0, LB: 100, nB }), k, 1e-12, `nB ${nB}`);
  // Basement levels without basement area change nothing.
  near(Kt({ nB: 3 }), 1.09);
});

test('retribusi-pbg elevation over storey and basement counts', () => {
  const tall = run('retribusi-pbg', { nL: 20, nB: 5, LB: 300 }).svg;
  assertSvg(tall, 320, 215);
  assert.equal(countClass(tall, 'solid top'), 8);
  assert.equal(countClass(tall, 'void'), 3);
  // 2.5 storeys are drawn as three of 40 units, filling the 120 above the ground.
  const part = run('retribusi-pbg', { nL: 2.5 }).svg;
  assert.equal(countClass(part, 'solid top'), 3);
  assert.match(part, /<rect x="100" y="110" width="120" height="40" class="solid top"\/>/);
  assertSvg(run('retribusi-pbg', { nL: 1, nB: 1, LB: 50 }).svg, 320, 215);
});

// ---------------------------------------------------------------- klasifikasi-pbg

const BASE_DOCS = [
  'KKPR / KRK (informasi tata ruang: KDB, KLB, KDH, GSB)',
  'Data tanah & identitas pemohon',
  'Gambar arsitektur: situasi, denah, tampak, potongan, detail',
];
const docs = (steps) => steps.map((s) => s.replace(/^Dokumen \d+: /, ''));

test('klasifikasi-pbg at its defaults: a simple two-storey house', () => {
  const { out, steps, svg } = run('klasifikasi-pbg');
  assert.deepEqual(shownRows(out), [
    ['Klasifikasi ketinggian', 'Rendah (≤ 4 lantai)', ''],
    ['Klasifikasi kompleksitas (indikatif)', 'Sederhana', ''],
    ['Penilai dokumen', 'TPT (Tim Penilai Teknis) Dinas', ''],
    ['Masa berlaku SLF', '20 tahun', ''],
    ['Desain', 'Bisa memakai desain prototipe dari Kementerian PUPR di SIMBG', ''],
    ['KDB rencana tapak', '45,0', '% (estimasi)'],
    ['KLB rencana', '0,90', ''],
  ]);
  assert.deepEqual(mainLabels(out), ['Klasifikasi ketinggian', 'Klasifikasi kompleksitas (indikatif)', 'Masa berlaku SLF']);
  assert.deepEqual(out.notes, [
    'Hasil bersifat panduan awal. Persyaratan pasti mengikuti SIMBG dan Perda kabupaten/kota (cek juga KKPR).',
    'SLF wajib dimohonkan setelah bangunan selesai dan sebelum dimanfaatkan. Untuk bangunan selain rumah tinggal, SLF diperpanjang tiap 5 tahun dengan pemeriksaan keandalan bangunan.',
  ]);
  assert.deepEqual(steps, [
    'Dokumen 1: KKPR / KRK (informasi tata ruang: KDB, KLB, KDH, GSB)',
    'Dokumen 2: Data tanah & identitas pemohon',
    'Dokumen 3: Gambar arsitektur: situasi, denah, tampak, potongan, detail',
    'Dokumen 4: Gambar & perhitungan struktur',
    'Dokumen 5: Gambar utilitas: air bersih, air kotor, drainase, listrik',
    'Dokumen 6: Dokumen lingkungan: SPPL atau UKL-UPL sesuai daftar Pemda',
  ]);
  assertSvg(svg, 320, 175);
  assert.match(svg, />Nilai TPT<\/text>/);
  assert.equal(countClass(svg, 'hl'), 2);
  assert.equal(countClass(svg, 'hl2'), 6);
  assert.equal((svg.match(/marker-end="url\(#ar\)"/g) || []).length, 6);
  assert.match(svg, /<rect x="246" y="105" width="66" height="40" class="hl" rx="6"\/>/);
  assert.match(svg, /<path d="M300 65 Q 310 85 300 105 L 18 105 Q 8 105 8 115" class="dash"\/>/);
});

test('klasifikasi-pbg: every document of a large mixed project', () => {
  const { out, steps, svg } = run('klasifikasi-pbg', { fn: 'us', A: 12000, nL: 6, nB: 2, lahan: 3000, cb: 1, pub: 1 });
  assert.deepEqual(out.res.map((r) => r.value).slice(0, 5), ['Sedang (5–8 lantai)', 'Tidak sederhana', 'TPA (Tim Profesi Ahli)', '5 tahun', 'Wajib dokumen rencana teknis dari perencana']);
  near(out.res[5].value, (12000 / 6 / 3000) * 100);
  near(out.res[6].value, 4);
  assert.deepEqual(docs(steps), [
    ...BASE_DOCS,
    'Gambar & perhitungan struktur (disertai data penyelidikan tanah)',
    'Gambar utilitas: air bersih, air kotor, drainase, listrik, proteksi kebakaran, tata udara',
    'Spesifikasi teknis & RAB, laporan perencanaan arsitektur/struktur/MEP bertanda tangan tenaga ahli bersertifikat',
    'Rencana fasilitas aksesibilitas (ram, toilet difabel, parkir difabel)',
    'Kajian dewatering / air tanah & keselamatan galian basement',
    'Dokumen lingkungan: kemungkinan AMDAL (indikasi lahan ≥ 5 ha atau bangunan ≥ 10.000 m²)',
    'Rekomendasi Tim Ahli Cagar Budaya',
    'Kemungkinan Andalalin (cek bangkitan lalu lintas, PP 30/2021)',
  ]);
  assert.equal(steps[10], 'Dokumen 11: Kemungkinan Andalalin (cek bangkitan lalu lintas, PP 30/2021)');
  assertSvg(svg, 320, 175);
  assert.match(svg, />Sidang TPA<\/text>/);
});

test('klasifikasi-pbg classes and document conditions', () => {
  const rows = (over) => run('klasifikasi-pbg', over).out.res.map((r) => r.value);
  // Height class boundaries.
  for (const [nL, cls] of [[4, 'Rendah (≤ 4 lantai)'], [5, 'Sedang (5–8 lantai)'], [8, 'Sedang (5–8 lantai)'], [9, 'Tinggi (> 8 lantai)']]) {
    assert.equal(rows({ nL })[0], cls, `nL ${nL}`);
  }
  // A single-storey simple house: five documents, no structural drawings.
  const one = run('klasifikasi-pbg', { nL: 1 });
  assert.deepEqual(docs(one.steps), [...BASE_DOCS, 'Gambar utilitas: air bersih, air kotor, drainase, listrik', 'Dokumen lingkungan: SPPL atau UKL-UPL sesuai daftar Pemda']);
  // A house in a heritage area is never simple.
  assert.deepEqual(rows({ cb: 1 }).slice(1, 4), ['Tidak sederhana', 'TPA (Tim Profesi Ahli)', '20 tahun']);
  // Each condition of simplicity: three storeys, a basement, more than 500 m².
  assert.equal(rows({ nL: 3 })[1], 'Tidak sederhana');
  assert.equal(rows({ nL: 3 })[4], 'Wajib dokumen rencana teknis dari perencana');
  assert.equal(rows({ nB: 1 })[1], 'Tidak sederhana');
  assert.equal(rows({ A: 500 })[1], 'Sederhana');
  assert.equal(rows({ A: 501 })[1], 'Tidak sederhana');
  // Special function: its own complexity class, the expert team, five years.
  assert.deepEqual(rows({ fn: 'ks' }).slice(1, 4), ['Khusus', 'TPA (Tim Profesi Ahli)', '5 tahun']);
  // The soil investigation suffix comes with a third storey or a basement.
  assert.equal(docs(run('klasifikasi-pbg', { nL: 3 }).steps)[3], 'Gambar & perhitungan struktur (disertai data penyelidikan tanah)');
  assert.equal(docs(run('klasifikasi-pbg', { nB: 1 }).steps)[3], 'Gambar & perhitungan struktur (disertai data penyelidikan tanah)');
  // A public building adds the accessibility plan.
  assert.ok(docs(run('klasifikasi-pbg', { pub: 1 }).steps).includes('Rencana fasilitas aksesibilitas (ram, toilet difabel, parkir difabel)'));
  // Environmental study thresholds: 5 ha of land or 10 000 m² of floor.
  const env = (over) => docs(run('klasifikasi-pbg', over).steps).find((d) => d.startsWith('Dokumen lingkungan'));
  assert.match(env({ lahan: 50000 }), /AMDAL/);
  assert.match(env({ A: 10000 }), /AMDAL/);
  assert.match(env({ lahan: 49999, A: 9999 }), /SPPL/);
  // Traffic study only for non-houses of 2000 m² or more.
  const andalalin = (over) => docs(run('klasifikasi-pbg', over).steps).some((d) => d.startsWith('Kemungkinan Andalalin'));
  assert.equal(andalalin({ fn: 'sb', A: 2000 }), true);
  assert.equal(andalalin({ fn: 'sb', A: 1999 }), false);
  assert.equal(andalalin({ fn: 'rt', A: 2000 }), false);
});

// ---------------------------------------------------------------- fee-arsitek

test('fee-arsitek at its defaults: the full scope', () => {
  const { out, steps, svg } = run('fee-arsitek');
  assert.deepEqual(shownRows(out), [
    ['Nilai biaya konstruksi', 'Rp 1.500.000.000', ''],
    ['Imbalan jasa penuh (100%)', 'Rp 90.000.000', ''],
    ['Porsi lingkup dipilih', '100', '%'],
    ['Imbalan sesuai lingkup', 'Rp 90.000.000', ''],
    ['PPN', 'Rp 9.900.000', ''],
    ['Total tagihan', 'Rp 99.900.000', ''],
    ['Imbalan per m²', 'Rp 360.000', '/m²'],
  ]);
  assert.deepEqual(mainLabels(out), ['Imbalan sesuai lingkup', 'Total tagihan']);
  assert.equal(out.notes.length, 1);
  assert.deepEqual(steps, [
    'Nilai konstruksi = 250 m² × Rp 6.000.000 = Rp 1.500.000.000',
    'Imbalan penuh = 6% × Rp 1.500.000.000 = Rp 90.000.000',
    'Termin Konsep rancangan (10%): Rp 9.000.000',
    'Termin Pra-rancangan (20%): Rp 18.000.000',
    'Termin Pengembangan rancangan (25%): Rp 22.500.000',
    'Termin Gambar kerja / dokumen lelang (25%): Rp 22.500.000',
    'Termin Pelelangan (5%): Rp 4.500.000',
    'Termin Pengawasan berkala (15%): Rp 13.500.000',
  ]);
  assertSvg(svg, 320, 140);
  assert.equal(countClass(svg, 'hl2'), 6);
  // Widths 29, 58, 72.5, 72.5, 14.5, 43.5 from x = 15.
  assert.match(svg, /<rect x="174.5" y="50" width="72.5" height="40" class="hl2"\/>/);
  assert.match(svg, /<text x="29.5" y="75" class="sm" text-anchor="middle">10%<\/text>/);
  assert.match(svg, /<text x="73" y="125" class="sm" text-anchor="middle">Pra<\/text>/);
});

test('fee-arsitek partial scopes bill their share of the full fee', () => {
  const cases = [
    // scope, share, base, VAT, total, per m², stage lines
    ['design', 80, 'Rp 72.000.000', 'Rp 7.920.000', 'Rp 79.920.000', 'Rp 288.000', 4],
    ['pbg', 55, 'Rp 49.500.000', 'Rp 5.445.000', 'Rp 54.945.000', 'Rp 198.000', 3],
  ];
  for (const [scope, share, base, vat, total, perM2, stages] of cases) {
    const { out, steps, svg } = run('fee-arsitek', { scope });
    assert.deepEqual(out.res.map((r) => r.value).slice(1), ['Rp 90.000.000', share, base, vat, total, perM2], scope);
    assert.equal(steps.length, 2 + stages, scope);
    assert.equal(steps.at(-1), stages === 4 ? 'Termin Gambar kerja / dokumen lelang (25%): Rp 22.500.000' : 'Termin Pengembangan rancangan (25%): Rp 22.500.000');
    assert.equal(countClass(svg, 'hl2'), stages, scope);
    assert.equal(countClass(svg, 'void'), 6 - stages, scope);
  }
  const noVat = run('fee-arsitek', { ppn: 0 });
  assert.equal(noVat.rows['PPN'], 'Rp 0');
  assert.equal(noVat.rows['Total tagihan'], 'Rp 90.000.000');
});

// ---------------------------------------------------------------- building-shadow

test('building-shadow at its defaults: Surabaya, 21 December, 9.00, neighbour to the west', () => {
  const { out, steps, svg } = run('building-shadow');
  assert.deepEqual(shownRows(out), [
    ['Altitude matahari', '51,0', '°'],
    ['Arah bayangan (azimut)', '299', '°'],
    ['Panjang bayangan', '9,7', 'm'],
    ['Proyeksi ke arah tetangga', '8,5', 'm'],
    ['Bayangan menutupi tetangga pada jam ini?', 'YA', ''],
    ['Rentang jam tetangga terbayangi', '06.00 – 09.30', ''],
  ]);
  assert.deepEqual(mainLabels(out), ['Panjang bayangan', 'Bayangan menutupi tetangga pada jam ini?']);
  near(out.res[2].value, 12 / Math.tan(rd(out.res[0].value)));
  near(out.res[3].value, out.res[2].value * Math.cos(rd(out.res[1].value - 270)));
  assert.equal(out.notes.length, 1);
  assert.deepEqual(steps, [
    'α = 51,0°, Az = 118,7° → arah bayangan = Az + 180° = 299°',
    'L = H / tan α = 12 / tan 51,0° = 9,72 m',
    'Proyeksi ke arah 270° = L × cos(299° − 270°) = 8,52 m',
  ]);
  assertSvg(svg, 320, 210);
  // Scale 120 / max(12, 9.7, 6 + 5, 1) = 10: the building 120 high, the neighbour at 70 + 60.
  assert.match(svg, /<rect x="40" y="50" width="30" height="120" class="solid top"\/>/);
  assert.match(svg, /<rect x="130" y="140" width="40" height="30" class="void"\/>/);
  assert.equal(countClass(svg, 'bad'), 1);
  assert.equal(countClass(svg, 'sunc'), 1);
  assert.match(svg, />D = 6 m<\/text>/);
  assert.match(svg, />12 m<\/text>/);
});

test('building-shadow by neighbour direction, hour and distance', () => {
  // The east neighbour is shaded in the afternoon only.
  const east = run('building-shadow', { dir: 90 });
  assert.equal(east.rows['Bayangan menutupi tetangga pada jam ini?'], 'TIDAK');
  assert.ok(east.rows['Proyeksi ke arah tetangga'] < 0);
  assert.equal(east.rows['Rentang jam tetangga terbayangi'], '13.30 – 17.30');
  assert.equal(countClass(east.svg, 'bad'), 0); // the shadow falls away from the neighbour
  const eastPm = run('building-shadow', { dir: 90, hour: 15 });
  assert.equal(eastPm.rows['Bayangan menutupi tetangga pada jam ini?'], 'YA');
  assert.equal(fmt(eastPm.rows['Arah bayangan (azimut)'], 0), '66');
  assert.equal(fmt(eastPm.rows['Panjang bayangan'], 1), '16,1');

  // A December sun stands south of Surabaya at this hour: the south neighbour never gets the shadow.
  assert.equal(run('building-shadow', { dir: 180 }).rows['Rentang jam tetangga terbayangi'], 'tidak terbayangi');
  // Far enough away, no sample reaches.
  assert.equal(run('building-shadow', { D: 1000 }).rows['Rentang jam tetangga terbayangi'], 'tidak terbayangi');
});

test('building-shadow at night', () => {
  const { out, steps, svg } = run('building-shadow', { hour: 20 });
  assert.deepEqual(out.res.slice(1).map((r) => [r.value, r.unit]), [
    ['–', '°'],
    ['malam', ''],
    [0, 'm'],
    ['TIDAK', ''],
    ['06.00 – 09.30', ''],
  ]);
  assert.deepEqual(steps, [
    'α = -30,7°, Az = 237,2° → arah bayangan = Az + 180° = 57°',
    'L = H / tan α = 12 / tan -30,7° = – m',
    'Proyeksi ke arah 270° = L × cos(57° − 270°) = 0,00 m',
  ]);
  assertSvg(svg, 320, 210);
  assert.equal(countClass(svg, 'sunc'), 0);
  assert.equal(countClass(svg, 'bad'), 0);
});

test('building-shadow keeps its December and 9.00 defaults to itself', () => {
  const loc = byId('sun-position').inputs;
  assert.equal(loc.find((i) => i.id === 'month').def, 6);
  assert.equal(loc.find((i) => i.id === 'hour').def, 15);
});

test('building-shadow drawing over the input range', () => {
  for (const over of [{ H: 1 }, { H: 200, D: 0 }, { D: 300 }, { hour: 6.2 }, { hour: 17.9, dir: 90 }, { lat: 66, month: 6, dir: 0 }, { lat: -66, month: 6, hour: 12 }]) {
    assertSvg(run('building-shadow', over).svg, 320, 210);
  }
});

// ---------------------------------------------------------------- biopori

test('biopori at its defaults', () => {
  const { out, steps, svg } = run('biopori');
  assert.deepEqual(shownRows(out), [
    ['Volume hujan per jam', '7.500', 'liter/jam'],
    ['Jumlah lubang biopori', '42', 'lubang'],
    ['Jarak antar lubang (di area hijau)', '0,98', 'm'],
    ['RTH minimum (KDH)', '40', 'm²'],
    ['Kompos per tahun (±3 L/lubang/2 mgg)', '3.276', 'liter'],
  ]);
  near(out.res[2].value, Math.sqrt(40 / 42));
  assert.deepEqual(mainLabels(out), ['Jumlah lubang biopori']);
  assert.deepEqual(verdicts(out), [
    ['Ruang hijau ≥ KDH (40 m²)', true, 'AMAN / OK'],
    ['Jarak lubang ≥ 0,5 m', true, 'OK'],
  ]);
  assert.equal(out.notes.length, 1);
  assert.deepEqual(steps, ['N = I × A / q = 50 × 150 / 180 = 41,7 → 42 lubang', 'RTH min = 200 × 20% = 40,0 m²']);
  assertSvg(svg, 320, 185);
  assert.equal(countClass(svg, 'stone'), 10);
  assert.match(svg, />42 lubang Ø10 cm × 100 cm<\/text>/);
});

test('biopori branches: no sealed area, no garden, crowded holes, whole counts', () => {
  const none = run('biopori', { A: 0 });
  assert.equal(none.rows['Jumlah lubang biopori'], 0);
  assert.equal(fmt(none.out.res[2].value, 2), '–');
  assert.equal(none.rows['Kompos per tahun (±3 L/lubang/2 mgg)'], 0);
  assert.equal(verdicts(none.out)[1][1], true);
  assert.equal(countClass(none.svg, 'stone'), 0);
  assert.match(none.svg, />0 lubang/);

  const bare = run('biopori', { green: 0 });
  assert.equal(bare.rows['Jarak antar lubang (di area hijau)'], '–');
  assert.deepEqual(verdicts(bare.out), [
    ['Ruang hijau ≥ KDH (40 m²)', false, 'TIDAK MEMENUHI'],
    ['Jarak lubang ≥ 0,5 m', true, 'OK'],
  ]);

  const crowded = run('biopori', { green: 5 }); // √(5/42) ≈ 0.35 m
  assert.deepEqual(verdicts(crowded.out)[1], ['Jarak lubang ≥ 0,5 m', false, 'tambah area / pakai sumur resapan']);

  // 50 × 68.4 / 180 is 19 holes, however the product rounds in floating point.
  assert.equal(run('biopori', { A: 68.4 }).rows['Jumlah lubang biopori'], 19);
  assert.equal(run('biopori', { A: 3.6 }).rows['Jumlah lubang biopori'], 1);
  assert.equal(verdicts(run('biopori', { kdh: 35 }).out)[0][0], 'Ruang hijau ≥ KDH (70 m²)');
  assert.equal(countClass(run('biopori', { A: 20 }).svg, 'stone'), 6); // ⌈1000/180⌉
});

test('biopori refuses a hole that soaks up nothing', () => {
  assert.throws(() => run('biopori', { q: 0 }), /Laju resapan/);
});

// ---------------------------------------------------------------- window-opening

test('window-opening at its defaults', () => {
  const { out, steps, svg } = run('window-opening');
  assert.deepEqual(shownRows(out), [
    ['Luas lantai', '14', 'm²'],
    ['Luas kaca minimum', '1,40', 'm²'],
    ['Luas ventilasi minimum', '0,700', 'm²'],
    ['Jumlah unit jendela', '2', 'unit'],
    ['Lebar total jendela', '1,60', 'm'],
    ['Kedalaman efektif cahaya (2,5 × ambang atas)', '5,50', 'm'],
  ]);
  assert.deepEqual(mainLabels(out), ['Luas kaca minimum', 'Luas ventilasi minimum', 'Jumlah unit jendela']);
  assert.deepEqual(verdicts(out), [
    ['Lebar jendela muat di dinding', true, 'AMAN / OK'],
    ['Kedalaman ruang ≤ 2,5 × tinggi ambang atas', true, 'AMAN / OK'],
  ]);
  assert.deepEqual(steps, [
    'Kaca min = 14,00 × 10% = 1,40 m²',
    'Per unit = 0.8 × 1.4 × 80% = 0,896 m² → 2 unit',
    'Ventilasi = 5% × 14,00 = 0,70 m² (bisa berupa jendela yang dibuka + roster/jalusi)',
  ]);
  assertSvg(svg, 320, 190);
  assert.equal(countClass(svg, 'glass'), 2);
  // 200/3.5 per metre across: two windows of 0.8 m centred; heads at 2.2 × 50 above the floor line 160.
  const wwp = 0.8 * (200 / 3.5);
  assert.match(svg, new RegExp(`<rect x="${60 + (200 - 2 * wwp) / 2}" y="${160 - 2.2 * 50}" width="${wwp - 3}" height="${1.4 * 50}" class="glass"/>`));
  assert.match(svg, />2 unit jendela 0.8 × 1.4 m<\/text>/);
});

test('window-opening functions, failing checks and whole counts', () => {
  // Studio in a 6 × 3.5 room: 21 × 0.2 = 4.2 m² of glass / 0.896 = 4.69 → 5 units, 4 m of window.
  const studio = run('window-opening', { L: 6, fn: 0.2 });
  assert.equal(studio.rows['Jumlah unit jendela'], 5);
  near(studio.rows['Lebar total jendela'], 4);
  assert.deepEqual(studio.out.checks.map((c) => c.ok), [false, false]);
  assert.equal(studio.steps[0], 'Kaca min = 21,00 × 20% = 4,20 m²');

  const office = run('window-opening', { fn: 0.15 });
  near(office.rows['Luas kaca minimum'], 2.1);
  assert.equal(office.rows['Jumlah unit jendela'], 3); // 2.1 / 0.896 = 2.34
  assert.equal(office.steps[0], 'Kaca min = 14,00 × 15% = 2,10 m²');

  // 1.4 m² of glass in 0.7 m² units is 2 windows, though 14 × 0.1 / 0.7 comes out a hair above 2.
  assert.equal(run('window-opening', { ww: 0.7, wh: 1, eff: 100 }).rows['Jumlah unit jendela'], 2);
  // Exactly at the depth limit passes.
  assert.equal(run('window-opening', { L: 5.5 }).out.checks[1].ok, true);
});

test('window-opening drawing over the input range', () => {
  const many = run('window-opening', { L: 10, W: 8, fn: 0.2 }).svg; // 80 × 0.2 = 16 m² / 0.896 → 18 units, 6 drawn
  assertSvg(many, 320, 190);
  assert.equal(countClass(many, 'glass'), 6);
  // A very wide room draws narrow windows without negative widths.
  for (const over of [{ W: 60 }, { W: 1 }, { ww: 0.3, wh: 0.3, head: 1 }, { W: 200, L: 200 }]) {
    const { svg } = run('window-opening', over);
    assertSvg(svg, 320, 190);
    assert.doesNotMatch(svg, /(width|height)="-/, JSON.stringify(over));
  }
});

test('window-opening refuses windows without glass', () => {
  assert.throws(() => run('window-opening', { ww: 0 }), /Luas kaca per unit/);
});

// ---------------------------------------------------------------- site-plan-perumahan

test('site-plan-perumahan at its defaults', () => {
  const { out, steps, svg } = run('site-plan-perumahan');
  assert.deepEqual(shownRows(out), [
    ['Lahan efektif (kavling)', '12.000', 'm²'],
    ['Lahan kavling hunian', '10.800', 'm²'],
    ['Jumlah kavling hunian', '110', 'unit'],
    ['Kepadatan', '55,0', 'unit/ha'],
    ['Luas RTH', '2.000', 'm²'],
    ['Luas jalan', '4.400', 'm²'],
    ['Fasum/fasos & utilitas lain', '1.600', 'm²'],
    ['Lahan komersial', '1.200', 'm²'],
  ]);
  assert.deepEqual(mainLabels(out), ['Jumlah kavling hunian', 'Kepadatan']);
  assert.deepEqual(verdicts(out), [
    ['RTH + jalan ≤ PSU', true, 'AMAN / OK'],
    ['PSU ≥ 30%', true, 'OK'],
  ]);
  assert.equal(out.notes.length, 1);
  assert.deepEqual(steps, ['Lahan efektif = 20000 × (1 − 40%) = 12.000 m²', 'Hunian = efektif × (1 − 10%) = 10.800 m² → 110 kavling @ 98 m²']);
  assertSvg(svg, 320, 195);
  // Effective share 0.6 of 280 = 168.
  assert.match(svg, /<rect x="20" y="20" width="168" height="150" class="solid top"\/>/);
  assert.match(svg, /<line x1="20" y1="95" x2="188" y2="95" class="thick"\/>/);
  assert.match(svg, /<text x="104" y="188" class="sm" text-anchor="middle">kavling<\/text>/);
  assert.equal(countClass(svg, 'ln'), 7);
});

test('site-plan-perumahan shares and checks', () => {
  const over = run('site-plan-perumahan', { rth: 20, jal: 25 }); // 45 % > 40 %
  assert.equal(over.rows['Fasum/fasos & utilitas lain'], -1000);
  assert.deepEqual(verdicts(over.out)[0], ['RTH + jalan ≤ PSU', false, 'TIDAK MEMENUHI']);
  assert.deepEqual(verdicts(run('site-plan-perumahan', { psu: 25, rth: 5, jal: 15 }).out)[1], ['PSU ≥ 30%', false, 'cek Perda']);

  // 10000 × 0.69 / 100 is 69 plots, however the product rounds in floating point.
  const exact = run('site-plan-perumahan', { A: 10000, psu: 31, kom: 0, kav: 100 });
  assert.equal(exact.rows['Jumlah kavling hunian'], 69);
  near(exact.rows['Kepadatan'], 69);
  // Part plots are dropped: 10800 / 120 = 90, 10800 / 121 = 89.3.
  assert.equal(run('site-plan-perumahan', { kav: 121 }).rows['Jumlah kavling hunian'], 89);

  for (const psu of [0, 90]) assertSvg(run('site-plan-perumahan', { psu }).svg, 320, 195);
  assert.throws(() => run('site-plan-perumahan', { kav: 0 }), /Luas kavling/);
});

// ---------------------------------------------------------------- bad input

test('zero, negative and huge inputs never hang, break the drawing or pass on NaN', () => {
  sweepBadInput(defs, [0, -1, -1e6, 1e9, 1e300], { clean: /NaN|undefined|Infinity/ });
});

test('window-opening: the wall-width verdict fails rather than pass on a width of minus infinity', () => {
  // A room -1e308 m long: floor area, glass, unit count and total width are all minus infinity.
  const { out, rows } = run('window-opening', { L: -1e308 });
  assert.equal(rows['Lebar total jendela'], -Infinity);
  assert.deepEqual(verdicts(out)[0], ['Lebar jendela muat di dinding', false, 'TIDAK MEMENUHI']);
});
