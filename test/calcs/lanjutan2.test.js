// The advanced set two: registration, texts and fields, every formula branch against hand-worked
// figures, the worked steps, the drawings over the inputs' range and bad input.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  catalogue, byId, defaults, run, check, near, assertSvg, values, verdicts, shownIds, countClass, expectRows,
  elements, opts, assertIdentity, assertFields, FIELD_COLUMNS, sweepBadInput,
} from '../support/calc.js';

const defs = await catalogue('lanjutan2');

// ---------------------------------------------------------------- registration and texts

test('registers the ten calculators in order, each under its own category', () => {
  assert.deepEqual(defs.map((d) => [d.id, d.cat]), [
    ['balancing-tank', 'plambing'],
    ['pipe-support', 'plambing'],
    ['rigid-pavement', 'jalan'],
    ['subgrade-cbr', 'jalan'],
    ['road-earthwork', 'jalan'],
    ['culvert', 'air'],
    ['weir', 'air'],
    ['water-demand-reservoir', 'air'],
    ['wtp-units', 'air'],
    ['aeration-tank', 'air'],
  ]);
  for (const d of defs) {
    assert.equal(d.tags, undefined, d.id);
    assert.equal(d.theory, undefined, d.id);
  }
});

test('names, standards and descriptions', () => {
  const table = [
    ['balancing-tank', 'Balancing Tank Kolam Renang', ['FINA / PWTAG (pendekatan)'],
      'Volume balancing tank kolam overflow dari luas permukaan, tinggi gelombang/limpasan, desakan tubuh perenang, dan kebutuhan backwash filter.'],
    ['pipe-support', 'Jarak Penyangga Pipa & Beban Hanger', ['MSS SP-58', 'SNI 8153:2015'],
      'Jarak penyangga pipa baja maksimum menurut MSS SP-58, beban pipa terisi air per titik gantung, dan kebutuhan jumlah hanger.'],
    ['rigid-pavement', 'Tebal Perkerasan Kaku (AASHTO 93)', ['AASHTO 1993', 'Pd T-14-2003'],
      'Tebal pelat beton dari lalu lintas rencana, kuat lentur beton, modulus reaksi tanah dasar, serta jarak sambungan, dowel, dan batang pengikat.'],
    ['subgrade-cbr', 'CBR & Daya Dukung Tanah Dasar', ['Bina Marga MDP 2017', 'AASHTO 93'],
      'Modulus resilien dari CBR (AASHTO & TRL), kelas tanah dasar, serta tebal perbaikan (capping) dan jumlah lapis pemadatan.'],
    ['road-earthwork', 'Galian & Timbunan (Luas Ujung Rata-rata)', ['Metode average end area'],
      'Volume galian dan timbunan antar stasiun dengan metode luas ujung rata-rata, volume gembur, dan rit truk.'],
    ['culvert', 'Ukuran Gorong-Gorong', ['FHWA HDS-5 (pendekatan)'],
      'Pemilihan diameter gorong-gorong pipa dengan pemeriksaan kendali masuk dan kendali keluar, serta rasio tinggi muka air hulu terhadap diameter.'],
    ['weir', 'Pelimpah & Ambang', ['Hidrolika bangunan air', 'KP-02'],
      'Debit pelimpah ambang tajam, ambang lebar, atau mercu ogee, atau panjang ambang yang diperlukan untuk debit banjir rencana.'],
    ['water-demand-reservoir', 'Kebutuhan Air Kota & Reservoir Distribusi', ['SNI 03-7065-2005', 'Permen PUPR 27/2016'],
      'Kebutuhan air rata-rata, hari maksimum, dan jam puncak dari jumlah penduduk, beserta volume reservoir distribusi.'],
    ['wtp-units', 'Unit Instalasi Pengolahan Air (IPA)', ['SNI 6774:2008'],
      'Ukuran bak sedimentasi dari beban permukaan dan saringan pasir cepat dari laju filtrasi, dengan cek satu sel tidak beroperasi dan air pencucian balik.'],
    ['aeration-tank', 'Bak Aerasi Lumpur Aktif', ['Metcalf & Eddy', 'Permen LHK 68/2016'],
      'Volume bak aerasi dari rasio F/M, waktu tinggal hidrolik, kebutuhan oksigen, produksi lumpur, dan ekuivalen penduduk.'],
  ];
  assertIdentity(table);
});

test('input fields: ids, kinds, labels, units, defaults, limits and explanations in order', () => {
  const u = undefined;
  const area = 'Luas penampang dari gambar potongan melintang stasiun ini.';
  const table = {
    'balancing-tank': [
      ['L', 'num', 'Panjang kolam', 'm', 25, 1, u, u, 'Dimensi permukaan air.'],
      ['W', 'num', 'Lebar kolam', 'm', 12.5, 1, u, u, 'Dimensi permukaan air.'],
      ['hs', 'num', 'Tinggi limpasan/gelombang', 'mm', 50, 0, u, u, 'Air yang tumpah ke saluran overflow saat ramai: 30–75 mm.'],
      ['dens', 'num', 'Kepadatan perenang', 'm²/orang', 2.2, 0.5, u, u, 'Kolam umum ±2,2–3 m² per perenang.'],
      ['disp', 'num', 'Desakan per orang', 'liter', 75, 0, u, u, 'Volume tubuh ±65–80 L.'],
      ['fa', 'num', 'Luas filter total', 'm²', 6, 0, u, u, 'Luas penampang pasir filter.'],
      ['bw', 'num', 'Backwash: laju × durasi', 'm/jam × menit', 30, 0, u, u,
        'Laju backwash (m/jam) dikali durasi (menit) / 60 → isi hasil kali laju 30 m/jam × 5 menit = 2,5 m³/m²: masukkan 30 untuk laju (durasi 5 menit tetap).'],
    ],
    'pipe-support': [
      ['p', 'sel', 'Ukuran pipa baja (sch 40)', u, 4, u, u, u, 'Pipa baja standar berisi air.'],
      ['svc', 'sel', 'Isi pipa', u, 1, u, u, u, 'Pipa air jauh lebih berat.'],
      ['L', 'num', 'Panjang jalur pipa', 'm', 60, 0, u, u, 'Panjang total jalur yang digantung.'],
      ['ins', 'num', 'Berat isolasi / tambahan', 'kg/m', 0, 0, u, u, 'Isolasi, kabel heat-trace, dll.'],
    ],
    'rigid-pavement': [
      ['W18', 'num', 'Lalu lintas rencana W18', 'juta ESA', 10, 0.01, u, u, 'CESA perkerasan kaku (umur rencana 20–40 tahun).'],
      ['R', 'sel', 'Reliabilitas', u, 90, u, u, u, 'Peluang perkerasan bertahan.'],
      ['S0', 'num', 'Deviasi standar S0', '', 0.35, 0.2, u, u, 'Perkerasan kaku 0,30–0,40.'],
      ['Sc', 'num', 'Kuat lentur beton (MR) Sc′', 'MPa', 4.5, 3, u, u, 'Beton K-350 ≈ 4,5 MPa (fs 45).'],
      ['fc', 'num', 'Kuat tekan beton fc′', 'MPa', 30, 20, u, u, 'Untuk modulus elastisitas Ec.'],
      ['k', 'num', 'Modulus reaksi tanah dasar k', 'MPa/m', 50, 5, u, u, 'Tanah dasar + lapis pondasi: 30–100 MPa/m (1 pci = 0,2714 MPa/m).'],
      ['J', 'sel', 'Koefisien transfer beban J', u, 3.2, u, u, u, 'Kemampuan sambungan menyalurkan beban.'],
      ['Cd', 'num', 'Koefisien drainase Cd', '', 1, 0.7, 1.25, u, 'Drainase baik 1,0–1,1.'],
      ['dpsi', 'num', 'ΔPSI', '', 2, 0.5, u, u, 'P0 4,5 − Pt 2,5.'],
    ],
    'subgrade-cbr': [
      ['cbr', 'num', 'CBR rendaman rencana', '%', 4, 0.5, u, u, 'CBR karakteristik (persentil 10%) dari uji lab atau DCP.'],
      ['lay', 'num', 'Tebal lapis pemadatan', 'mm', 200, 50, u, u, 'Tebal padat per lapis 150–200 mm.'],
    ],
    'road-earthwork': [
      ['d', 'num', 'Jarak antar stasiun', 'm', 25, 1, u, u, 'Interval patok (umumnya 25 atau 50 m).'],
      ['c1', 'num', 'Luas galian STA 0', 'm²', 12, 0, u, u, 'Luas penampang galian dari gambar potongan melintang.'],
      ['f1', 'num', 'Luas timbunan STA 0', 'm²', 0, 0, u, u, 'Luas penampang timbunan.'],
      ['c2', 'num', 'Luas galian STA 1', 'm²', 8, 0, u, u, 'Stasiun berikutnya.'],
      ['f2', 'num', 'Luas timbunan STA 1', 'm²', 2, 0, u, u, area],
      ['c3', 'num', 'Luas galian STA 2', 'm²', 3, 0, u, u, area],
      ['f3', 'num', 'Luas timbunan STA 2', 'm²', 6, 0, u, u, area],
      ['c4', 'num', 'Luas galian STA 3', 'm²', 0, 0, u, u, area],
      ['f4', 'num', 'Luas timbunan STA 3', 'm²', 11, 0, u, u, area],
      ['c5', 'num', 'Luas galian STA 4', 'm²', 0, 0, u, u, area],
      ['f5', 'num', 'Luas timbunan STA 4', 'm²', 9, 0, u, u, area],
      ['sw', 'num', 'Faktor pengembangan', '%', 25, 0, u, u, 'Volume gembur galian untuk angkutan.'],
      ['cf', 'num', 'Faktor penyusutan timbunan', '%', 15, 0, u, u, 'Tambahan material untuk mencapai timbunan padat.'],
      ['truck', 'num', 'Kapasitas truk', 'm³', 8, 1, u, u, 'Volume bak truk.'],
    ],
    culvert: [
      ['Q', 'num', 'Debit rencana', 'm³/detik', 1.5, 0.01, u, u, 'Debit banjir rencana (periode ulang 10–25 tahun).'],
      ['L', 'num', 'Panjang gorong-gorong', 'm', 12, 1, u, u, 'Panjang melintang badan jalan.'],
      ['S', 'num', 'Kemiringan', '%', 1, 0, u, u, 'Kemiringan dasar gorong-gorong.'],
      ['n', 'num', 'Manning n', '', 0.013, 0.009, u, u, 'Beton 0,013; pipa baja gelombang 0,024.'],
      ['ke', 'num', 'Koefisien kehilangan masuk ke', '', 0.5, 0, u, u, 'Ujung persegi pada dinding kepala 0,5; ujung dibulatkan 0,2.'],
      ['hwmax', 'num', 'Rasio HW/D maksimum', '', 1.2, 0.5, u, u, 'Umumnya 1,2–1,5.'],
      ['ent', 'sel', 'Bentuk ujung masuk', u, 1, u, u, u,
        'Ujung masuk pipa beton untuk kendali masuk (konstanta FHWA HDS-5 Tabel A.1). Ujung persegi dengan dinding kepala sesuai ke 0,5; ujung beralur ke 0,2.'],
    ],
    weir: [
      ['type', 'sel', 'Tipe ambang', u, 2.15, u, u, u, 'Koefisien debit C dalam Q = C·L·H^1,5 (SI).'],
      ['mode', 'sel', 'Yang dihitung', u, 'Q', u, u, u, 'Pilih arah perhitungan.'],
      ['L', 'num', 'Panjang efektif ambang', 'm', 10, 0.1, u, u, 'Lebar mercu dikurangi kontraksi pilar.'],
      ['Q', 'num', 'Debit rencana', 'm³/detik', 50, 0.01, u, u, 'Debit banjir rencana.'],
      ['H', 'num', 'Tinggi energi di atas mercu', 'm', 1.5, 0.01, u, u, 'Tinggi muka air hulu di atas puncak ambang.'],
    ],
    'water-demand-reservoir': [
      ['pop', 'num', 'Jumlah penduduk terlayani', 'jiwa', 50000, 1, u, u, 'Proyeksi penduduk akhir periode perencanaan.'],
      ['q', 'sel', 'Kategori kota', u, 150, u, u, u, 'Kebutuhan domestik per orang.'],
      ['nd', 'num', 'Kebutuhan non-domestik', '%', 20, 0, u, u, 'Fasilitas umum, niaga, industri: 15–30% dari domestik.'],
      ['nrw', 'num', 'Kehilangan air (NRW)', '%', 20, 0, u, u, 'Target Permen PUPR ≤ 20%.'],
      ['fmd', 'num', 'Faktor hari maksimum', '', 1.15, 1, u, u, '1,1–1,2.'],
      ['fph', 'num', 'Faktor jam puncak', '', 1.75, 1, u, u, '1,5–2,0.'],
      ['res', 'num', 'Volume penyeimbang reservoir', '% Qmd', 20, 0, u, u, '15–25% dari kebutuhan hari maksimum.'],
      ['fire', 'num', 'Cadangan kebakaran', 'm³', 300, 0, u, u, 'Contoh: 2 hidran × 30 L/s × 2 jam ≈ 430 m³.'],
    ],
    'wtp-units': [
      ['Q', 'num', 'Kapasitas IPA', 'L/detik', 100, 1, u, u, 'Kapasitas produksi (≈ kebutuhan hari maksimum).'],
      ['so', 'num', 'Beban permukaan sedimentasi', 'm³/m²/jam', 1.5, 0.3, u, u, 'SNI 6774: 0,8–2,5 (dengan plate/tube settler lebih besar).'],
      ['dep', 'num', 'Kedalaman bak sedimentasi', 'm', 3.5, 1, u, u, '3–5 m.'],
      ['nb', 'num', 'Jumlah bak sedimentasi', 'bak', 2, 1, u, 1, 'Minimal 2 bak.'],
      ['vf', 'num', 'Laju filtrasi', 'm/jam', 8, 2, u, u, 'SNI 6774: saringan pasir cepat 6–11 m/jam.'],
      ['nf', 'num', 'Jumlah sel filter', 'sel', 4, 2, u, 1, 'Minimal 4 sel (sel lain menanggung saat 1 dicuci).'],
      ['bwr', 'num', 'Laju pencucian balik', 'm/jam', 40, 10, u, u, '36–50 m/jam selama 5–10 menit.'],
    ],
    'aeration-tank': [
      ['Q', 'num', 'Debit air limbah', 'm³/hari', 500, 1, u, u, 'Gedung: 80% pemakaian air bersih.'],
      ['S0', 'num', 'BOD influen', 'mg/L', 250, 10, u, u, 'Limbah domestik 200–300 mg/L.'],
      ['Se', 'num', 'BOD efluen target', 'mg/L', 30, 1, u, u, 'Baku mutu Permen LHK 68/2016: 30 mg/L.'],
      ['FM', 'num', 'Rasio F/M', 'kg BOD/kg MLVSS/hari', 0.3, 0.02, u, u, 'Konvensional 0,2–0,4; extended aeration 0,05–0,15.'],
      ['X', 'num', 'MLVSS', 'mg/L', 2500, 500, u, u, 'Konsentrasi biomassa 1.500–3.500 mg/L.'],
    ],
  };
  assertFields(table, [...FIELD_COLUMNS, 'help']);
});

test('choice options carry their values and shown texts', () => {
  assert.deepEqual(opts('pipe-support', 'p'), [
    [0, '1″'], [1, '1½″'], [2, '2″'], [3, '3″'], [4, '4″'], [5, '6″'], [6, '8″'], [7, '10″'], [8, '12″'],
  ]);
  assert.deepEqual(opts('pipe-support', 'svc'), [[1, 'Air'], [0, 'Gas / udara (kosong)']]);
  assert.deepEqual(opts('rigid-pavement', 'R'), [[80, '80%'], [85, '85%'], [90, '90%'], [95, '95%']]);
  assert.deepEqual(opts('rigid-pavement', 'J'), [
    [2.7, 'Dowel + bahu beton terikat (2,7)'],
    [3.2, 'Dowel + bahu aspal (3,2)'],
    [3.8, 'Tanpa dowel, bahu beton (3,8)'],
  ]);
  assert.deepEqual(opts('culvert', 'ent'), [
    [1, 'Ujung persegi dengan dinding kepala'],
    [2, 'Ujung beralur (socket) dengan dinding kepala'],
    [3, 'Ujung beralur (socket) menonjol'],
  ]);
  assert.deepEqual(opts('weir', 'type'), [
    [1.84, 'Ambang tajam (Cd 0,62) → C = 1,84'],
    [1.7, 'Ambang lebar → C = 1,70'],
    [2.15, 'Mercu ogee (bendung) → C = 2,15'],
  ]);
  assert.deepEqual(opts('weir', 'mode'), [['Q', 'Debit dari L dan H'], ['L', 'Panjang ambang perlu dari Q dan H']]);
  assert.deepEqual(opts('water-demand-reservoir', 'q'), [
    [190, 'Metropolitan > 1 juta (190 L/org/hari)'],
    [170, 'Kota besar 500 rb–1 jt (170)'],
    [150, 'Kota sedang 100–500 rb (150)'],
    [130, 'Kota kecil 20–100 rb (130)'],
    [100, 'Ibukota kecamatan (100)'],
    [60, 'Pedesaan (60)'],
  ]);
});

test('only the weir hides fields: the crest length or the flow, by what is computed', () => {
  for (const d of defs.filter((x) => x.id !== 'weir')) {
    assert.deepEqual(shownIds(d, defaults(d)), d.inputs.map((i) => i.id), d.id);
  }
  const weir = byId('weir');
  assert.deepEqual(shownIds(weir, { ...defaults(weir), mode: 'Q' }), ['type', 'mode', 'L', 'H']);
  assert.deepEqual(shownIds(weir, { ...defaults(weir), mode: 'L' }), ['type', 'mode', 'Q', 'H']);
});

// ---------------------------------------------------------------- balancing-tank

test('balancing-tank at its defaults', () => {
  const { out, steps, svg } = run('balancing-tank');
  expectRows(out, [
    ['Luas permukaan', 312.5, 'm²', false, undefined],
    ['Volume limpasan', 15.625, 'm³', false, undefined],
    ['Jumlah perenang maks', 142, 'orang', false, undefined], // 312,5 / 2,2 = 142,05
    ['Volume desakan', 10.65, 'm³', false, undefined],
    ['Volume backwash', 15, 'm³', false, undefined], // 6 × 30 × 5/60
    ['Volume balancing tank (+10%)', 45.4025, 'm³', true, undefined],
  ]);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'Limpasan = 312,5 × 0.05 = 15,63 m³',
    'Desakan = 142 × 75 L = 10,65 m³',
    'Backwash = 6 m² × 30 m/jam × 5/60 jam = 15,00 m³',
    'Total × 1,1 = 45,40 m³',
  ]);
  assertSvg(svg, 320, 160);
  assert.match(svg, />kolam 25 × 12.5 m</);
});

test('balancing-tank: bathers are whole persons, counted down, and a whole count on paper stays whole', () => {
  // 50 × 21 = 1.050 m² at 2,7 m² each = 388,9 → 388 (not rounded to 389)
  const big = run('balancing-tank', { L: 50, W: 21, hs: 75, dens: 2.7, disp: 80, fa: 10, bw: 40 });
  expectRows(big.out, [
    ['Luas permukaan', 1050, 'm²', false, undefined],
    ['Volume limpasan', 78.75, 'm³', false, undefined],
    ['Jumlah perenang maks', 388, 'orang', false, undefined],
    ['Volume desakan', 31.04, 'm³', false, undefined],
    ['Volume backwash', 33.333333, 'm³', false, undefined], // 10 × 40 × 5/60
    ['Volume balancing tank (+10%)', 157.43567, 'm³', true, undefined], // (78,75 + 31,04 + 33,333) × 1,1
  ]);
  assert.equal(big.steps[0], 'Limpasan = 1.050,0 × 0.075 = 78,75 m³');
  assert.equal(big.steps[2], 'Backwash = 10 m² × 40 m/jam × 5/60 jam = 33,33 m³');

  // 10 × 11 = 110 m² at 2,2 m² each is exactly 50 bathers
  const small = run('balancing-tank', { L: 10, W: 11 });
  assert.equal(small.rows['Jumlah perenang maks'], 50);
  near(small.rows['Volume balancing tank (+10%)'], (5.5 + 3.75 + 15) * 1.1);
  assert.equal(small.steps[1], 'Desakan = 50 × 75 L = 3,75 m³');
});

test('balancing-tank drawing: a fixed pool, pipe and tank; only the pool label follows the values', () => {
  const a = run('balancing-tank').svg;
  const b = run('balancing-tank', { L: 50, W: 21 }).svg;
  assertSvg(b, 320, 160);
  assert.match(b, />kolam 50 × 21 m</);
  assert.equal(a.replace('kolam 25 × 12.5 m', ''), b.replace('kolam 50 × 21 m', ''));
  assert.deepEqual(elements(a, 'rect', 'water'), [
    { x: 20, y: 30, width: 200, height: 60 },
    { x: 230, y: 100, width: 70, height: 50 },
  ]);
  assert.match(a, /<polyline points="222,34 240,34 240,100" class="pipe"/);
  assert.match(a, /<text x="265" y="95" class="sm" text-anchor="middle">balancing</);
});

// ---------------------------------------------------------------- pipe-support

test('pipe-support at its defaults: a 4″ water line of 60 m', () => {
  const { out, steps, svg } = run('pipe-support');
  expectRows(out, [
    ['Jarak penyangga maks', 4.3, 'm', true, undefined],
    ['Berat pipa', 16.1, 'kg/m', false, undefined],
    ['Berat air', 8.22, 'kg/m', false, undefined],
    ['Berat total', 24.32, 'kg/m', false, undefined],
    ['Beban per hanger', 1.02589056, 'kN', true, 2], // 24,32 × 4,3 × 9,81 / 1000
    ['Jumlah hanger', 15, 'buah', true, undefined], // ⌈60 / 4,3⌉ + 1 = 14 + 1
  ]);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, [
    'Tambahkan penyangga di dekat setiap belokan, katup berat, dan percabangan. Pipa PVC memerlukan jarak lebih rapat (±1–2 m).',
  ]);
  assert.deepEqual(steps, [
    'MSS SP-58 (pipa baja berisi air) 4″: jarak maks 4.3 m',
    'w = 16.1 + 8.22 + 0 = 24,32 kg/m',
    'P = w × s × g = 1,03 kN; hanger = ⌈L/s⌉ + 1 = 15',
  ]);
  assertSvg(svg, 320, 145);
});

test('pipe-support: every row of the pipe table', () => {
  // [row, spacing m, pipe kg/m, water kg/m]; 12″ after ASME B36.10M, NPS 12 Sch 40: OD 323,8 mm,
  // wall 10,31 mm: 0,0246615 × (323,8 − 10,31) × 10,31 = 79,7 kg/m; ID 303,18 mm: π/4 × 0,30318² × 1000
  // = 72,2 kg/m of water (73,8 and 73,0 are the standard-weight wall of 9,53 mm)
  const table = [
    [0, 2.1, 2.5, 0.56], [1, 2.7, 4.05, 1.31], [2, 3.0, 5.44, 2.16], [3, 3.7, 11.3, 4.77], [4, 4.3, 16.1, 8.22],
    [5, 5.2, 28.3, 18.6], [6, 5.8, 42.5, 32.3], [7, 6.7, 60.3, 50.9], [8, 7.0, 79.7, 72.2],
  ];
  for (const [p, s, pipe, water] of table) {
    const { out } = run('pipe-support', { p });
    assert.deepEqual(values(out).slice(0, 3), [s, pipe, water], `row ${p}`);
  }
});

test('pipe-support: gas lines carry no water, insulation adds weight, and the count follows the run', () => {
  const gas = run('pipe-support', { svc: 0 });
  assert.equal(gas.rows['Berat air'], 0);
  assert.equal(gas.rows['Berat total'], 16.1);
  near(gas.rows['Beban per hanger'], 0.6791463); // 16,1 × 4,3 × 9,81 / 1000
  assert.equal(gas.steps[1], 'w = 16.1 + 0 + 0 = 16,10 kg/m');

  // 1″ with 1,5 kg/m of insulation over 10 m: w = 2,5 + 0,56 + 1,5 = 4,56; ⌈10/2,1⌉ + 1 = 6
  const small = run('pipe-support', { p: 0, L: 10, ins: 1.5 });
  near(small.rows['Berat total'], 4.56);
  near(small.rows['Beban per hanger'], 0.09394056);
  assert.equal(small.rows['Jumlah hanger'], 6);
  assert.deepEqual(small.steps, [
    'MSS SP-58 (pipa baja berisi air) 1″: jarak maks 2.1 m',
    'w = 2.5 + 0.56 + 1.5 = 4,56 kg/m',
    'P = w × s × g = 0,09 kN; hanger = ⌈L/s⌉ + 1 = 6',
  ]);

  // 12″: a whole 7 m span reads as a plain 7
  const large = run('pipe-support', { p: 8 });
  near(large.rows['Beban per hanger'], 10.430973); // (79,7 + 72,2) × 7 × 9,81 / 1000
  assert.equal(large.rows['Jumlah hanger'], 10); // ⌈8,57⌉ + 1
  assert.equal(large.steps[0], 'MSS SP-58 (pipa baja berisi air) 12″: jarak maks 7 m');

  // 30,1 m is exactly seven 4,3 m spans: eight hangers, not nine
  assert.equal(run('pipe-support', { L: 30.1 }).rows['Jumlah hanger'], 8);
  assert.equal(run('pipe-support', { L: 30.2 }).rows['Jumlah hanger'], 9);
  assert.equal(run('pipe-support', { L: 0 }).rows['Jumlah hanger'], 1);
});

test('pipe-support drawing: slab, pipe, four hangers and the spacing dimension', () => {
  const { svg } = run('pipe-support', { p: 8, L: 500 });
  assertSvg(svg, 320, 145);
  assert.equal(svg, run('pipe-support').svg, 'the drawing is fixed');
  assert.deepEqual(elements(svg, 'circle', 'void').map((c) => [c.cx, c.cy, c.r]), [[40, 90, 6], [120, 90, 6], [200, 90, 6], [280, 90, 6]]);
  assert.match(svg, /<line x1="280" y1="30" x2="280" y2="86" class="ln"/);
  assert.match(svg, /<line x1="20" y1="90" x2="300" y2="90" class="pipe"/);
  assert.match(svg, /<line x1="40" y1="115" x2="120" y2="115" class="dim"[^>]*\/><text [^>]*>jarak maks</);
});

// ---------------------------------------------------------------- rigid-pavement

test('rigid-pavement at its defaults', () => {
  const { out, steps, svg } = run('rigid-pavement');
  expectRows(out, [
    ['Tebal pelat (perhitungan)', 9.8796708, 'inci', false, 2],
    ['Tebal pelat beton', 260, 'mm', true, undefined], // 250,9 mm up to the next 10
    ['Jarak sambungan melintang maks', 5, 'm', true, undefined], // 24 × 0,26 = 6,24, capped at 5
    ['Diameter dowel (≈ D/8)', 36, 'mm', false, undefined], // 32,5 up to a multiple of 4
    ['Dowel', 'Ø36 – 300 mm, panjang 450 mm', '', false, undefined],
    ['Batang pengikat (tie bar)', 'D16 – 750 mm, panjang 700 mm', '', false, undefined],
  ]);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, [
    'Bina Marga (Pd T-14-2003 / MDP 2017) mensyaratkan tebal minimum 150 mm, lapis pondasi beton kurus (LMC) 100 mm, dan fs ≥ 4,0 MPa.',
  ]);
  assert.deepEqual(steps, [
    'Sc = 653 psi; Ec = 57.000√fc′ = 3,76×10⁶ psi; k = 184 pci',
    'log W18 = ZR·S0 + 7,35 log(D+1) − 0,06 + … (persamaan AASHTO 93) → D = 9,88 inci',
    'D = 251 mm → 260 mm; jarak sambungan ≤ 24D = 6,24 m (maks 5 m)',
  ]);
  assertSvg(svg, 320, 170);
});

test('rigid-pavement: thickness, joints and dowels with the traffic', () => {
  // [W18, D inches, slab mm, joint m, dowel mm]: D solved independently of the code
  const cases = [
    [1, 6.6306439, 170, 4, 25], // 4,08 m down to 4,0; 21,25 mm → 24, at least 25
    [2, 7.5457321, 200, 4.5, 28], // 4,8 m down to 4,5; 25 mm → 28
    [5, 8.8289544, 230, 5, 32],
    [1000, 19.827505, 510, 5, 64],
  ];
  for (const [W18, D, Dmm, joint, dow] of cases) {
    const { out } = run('rigid-pavement', { W18 });
    near(out.res[0].value, D, 1e-6, `W18 ${W18}`);
    assert.deepEqual(values(out).slice(1, 5), [Dmm, joint, dow, `Ø${dow} – 300 mm, panjang 450 mm`], `W18 ${W18}`);
  }
});

test('rigid-pavement: reliability, load transfer and every material input enter the equation', () => {
  // [inputs, D inches, slab mm]; R picks ZR 80 → −0,841, 85 → −1,037, 95 → −1,645
  const cases = [
    [{ R: 80 }, 9.3307899, 240],
    [{ R: 85 }, 9.5719617, 250],
    [{ R: 95 }, 10.349121, 270],
    [{ J: 2.7 }, 8.9935098, 230],
    [{ J: 3.8 }, 10.840267, 280],
    [{ R: 95, S0: 0.4, Sc: 5, fc: 35, k: 80, J: 2.7, Cd: 1.1, dpsi: 1.7, W18: 30 }, 10.503390, 270],
  ];
  for (const [over, D, Dmm] of cases) {
    const { out } = run('rigid-pavement', over);
    near(out.res[0].value, D, 1e-6, JSON.stringify(over));
    assert.equal(out.res[1].value, Dmm, JSON.stringify(over));
  }
  const { steps } = run('rigid-pavement', cases[5][0]);
  // Sc 5 × 145,04 = 725,2 psi; Ec = 57.000 √(35 × 145,04) = 4,06 × 10⁶; k = 80 / 0,2714 = 294,8
  assert.equal(steps[0], 'Sc = 725 psi; Ec = 57.000√fc′ = 4,06×10⁶ psi; k = 295 pci');
});

test('rigid-pavement: light traffic that 5 in already carries gets 5 in, not the top of the search range', () => {
  for (const W18 of [0.2, 0.01]) {
    const { out, steps, svg } = run('rigid-pavement', { W18 });
    assert.deepEqual(values(out), [5, 130, 3, 25, 'Ø25 – 300 mm, panjang 450 mm', 'D16 – 750 mm, panjang 700 mm'], `W18 ${W18}`);
    assert.equal(steps[1], 'log W18 = ZR·S0 + 7,35 log(D+1) − 0,06 + … (persamaan AASHTO 93) → D = 5,00 inci');
    assert.equal(steps[2], 'D = 127 mm → 130 mm; jarak sambungan ≤ 24D = 3,12 m (maks 5 m)');
    assert.match(svg, />130 mm</);
    assert.match(svg, />sambungan @ 3 m</);
  }
});

test('rigid-pavement: traffic beyond 20 in, or inputs the equation cannot take, give no thickness', () => {
  // 20 in carries about 1.060 million ESA at the other defaults
  assert.throws(() => run('rigid-pavement', { W18: 2000 }), { message: 'Tebal pelat 20 inci (510 mm) pun belum memikul lalu lintas rencana ini' });
  assert.throws(() => run('rigid-pavement', { S0: 5 }), /20 inci/);
  for (const over of [{ k: -5 }, { k: 1e12 }, { Sc: -1 }, { fc: -30 }, { dpsi: -1 }, { W18: -1 }]) {
    assert.throws(() => run('rigid-pavement', over), /Persamaan AASHTO 93 tidak terdefinisi untuk masukan ini/, JSON.stringify(over));
  }
});

test('rigid-pavement drawing: slab, base and subgrade with two doweled joints; labels follow the slab', () => {
  const { svg } = run('rigid-pavement', { W18: 2 });
  assertSvg(svg, 320, 170);
  assert.match(svg, /<rect x="20" y="60" width="280" height="30" class="conc"\/><rect x="20" y="90" width="280" height="15" class="stone"\/><rect x="20" y="105" width="280" height="40" class="soil"\/>/);
  assert.deepEqual(elements(svg, 'rect', 'steel'), [{ x: 80, y: 73, width: 40, height: 4 }, { x: 180, y: 73, width: 40, height: 4 }]);
  assert.equal(countClass(svg, 'thick'), 2);
  assert.match(svg, /<line x1="305" y1="90" x2="305" y2="60" class="dim"[^>]*\/><text [^>]*>200 mm</);
  assert.match(svg, /<text x="150" y="50" class="sm" text-anchor="middle">sambungan @ 4.5 m</);
  assertSvg(run('rigid-pavement', { W18: 1000 }).svg, 320, 170);
});

// ---------------------------------------------------------------- subgrade-cbr

test('subgrade-cbr at CBR 4', () => {
  const { out, steps, svg } = run('subgrade-cbr');
  expectRows(out, [
    ['MR (AASHTO, 1500·CBR psi)', 41.36, 'MPa', true, 1],
    ['MR (TRL, 17,6·CBR^0,64)', 42.739660, 'MPa', false, 1],
    ['Modulus reaksi k (pendekatan)', 29, 'MPa/m', false, 0], // halfway from 24 at CBR 3 to 34 at 5
    ['Kelas tanah dasar', 'SG4', '', false, undefined],
    ['Tebal perbaikan/capping', 150, 'mm', true, undefined],
    ['Jumlah lapis pemadatan', 1, 'lapis', false, undefined],
  ]);
  assert.deepEqual(verdicts(out), [['CBR ≥ 6% tanpa perbaikan', false, 'PERLU PERBAIKAN']]);
  assert.deepEqual(out.notes, [
    'Lapis capping memakai material timbunan pilihan (CBR ≥ 10%) atau stabilisasi semen/kapur. Untuk tanah ekspansif atau gambut ikuti ketentuan khusus MDP.',
  ]);
  assert.deepEqual(steps, [
    'MR = 1500 × CBR psi = 6.000 psi = 41,4 MPa',
    'MR TRL = 17,6 × 4^0,64 = 42,7 MPa',
    'MDP 2017 Bagan Desain 2 (pendekatan lalu lintas berat): capping 150 mm',
  ]);
  assertSvg(svg, 320, 170);
});

test('subgrade-cbr: class, capping and layers by CBR, first match from the top', () => {
  const soft = 'Tanah lunak/gambut – perlu penanganan khusus';
  // [cbr, class, capping mm, layers of 200 mm, passes]
  const cases = [
    [12, 'SG6 – baik', 0, 0, true],
    [6, 'SG6 – baik', 0, 0, true],
    [5.9, 'SG5', 100, 1, false],
    [5, 'SG5', 100, 1, false],
    [3, 'SG3', 200, 1, false],
    [2.5, 'SG2,5', 300, 2, false],
    [2.4, soft, 600, 3, false],
    [0.5, soft, 600, 3, false],
  ];
  for (const [cbr, cls, cap, layers, ok] of cases) {
    const { out } = run('subgrade-cbr', { cbr });
    assert.deepEqual(values(out).slice(3), [cls, cap, layers], `CBR ${cbr}`);
    assert.deepEqual(check(out, 'CBR ≥ 6% tanpa perbaikan'), { label: 'CBR ≥ 6% tanpa perbaikan', ok, text: ok ? 'YA' : 'PERLU PERBAIKAN' });
  }
  // layers round up to whole lifts
  assert.equal(run('subgrade-cbr', { cbr: 2, lay: 150 }).rows['Jumlah lapis pemadatan'], 4);
  assert.equal(run('subgrade-cbr', { cbr: 2.5, lay: 250 }).rows['Jumlah lapis pemadatan'], 2);
  assert.equal(run('subgrade-cbr', { cbr: 3, lay: 50 }).rows['Jumlah lapis pemadatan'], 4);
});

test('subgrade-cbr: both moduli scale with CBR, and k is read from its curve, held at both ends', () => {
  const ten = run('subgrade-cbr', { cbr: 10 });
  near(ten.rows['MR (AASHTO, 1500·CBR psi)'], 103.4);
  near(ten.rows['MR (TRL, 17,6·CBR^0,64)'], 76.826786, 1e-6);
  assert.deepEqual(ten.steps.slice(0, 2), ['MR = 1500 × CBR psi = 15.000 psi = 103,4 MPa', 'MR TRL = 17,6 × 10^0,64 = 76,8 MPa']);
  // [cbr, k]
  for (const [cbr, k] of [[1, 16], [2, 16], [2.5, 20], [7, 42], [15, 67], [50, 135], [80, 135]]) {
    near(run('subgrade-cbr', { cbr }).rows['Modulus reaksi k (pendekatan)'], k, 1e-9, `CBR ${cbr}`);
  }
});

test('subgrade-cbr drawing: the capping at a quarter of its millimetres, none without capping', () => {
  const d4 = run('subgrade-cbr').svg;
  assert.deepEqual(elements(d4, 'rect', 'soilL'), [{ x: 40, y: 80, width: 240, height: 37.5 }]);
  assert.match(d4, /<text x="160" y="102.75" class="sm" text-anchor="middle">capping 150 mm</);
  assert.deepEqual(elements(d4, 'rect', 'soil'), [{ x: 40, y: 117.5, width: 240, height: 50 }]);
  assert.match(d4, /<text x="160" y="147.5" class="sm" text-anchor="middle">CBR 4%</);

  const d8 = run('subgrade-cbr', { cbr: 8 }).svg;
  assertSvg(d8, 320, 170);
  assert.equal(countClass(d8, 'soilL'), 0);
  assert.doesNotMatch(d8, /capping/);
  assert.deepEqual(elements(d8, 'rect', 'soil'), [{ x: 40, y: 80, width: 240, height: 50 }]);
  assert.match(d8, />CBR 8%</);

  const d2 = run('subgrade-cbr', { cbr: 2.4 }).svg;
  assertSvg(d2, 320, 170);
  assert.deepEqual(elements(d2, 'rect', 'soilL'), [{ x: 40, y: 80, width: 240, height: 150 }]);
});

// ---------------------------------------------------------------- road-earthwork

test('road-earthwork at its defaults: a shortfall of fill is brought in', () => {
  const { out, steps, svg } = run('road-earthwork');
  expectRows(out, [
    ['Volume galian (asli)', 425, 'm³', true, undefined],
    ['Volume timbunan (padat)', 587.5, 'm³', true, undefined],
    ['Kebutuhan material timbunan', 675.625, 'm³', false, undefined],
    ['Kekurangan (didatangkan)', 250.625, 'm³', true, undefined],
    ['Rit truk', 32, 'rit', false, undefined], // ⌈250,625 / 8⌉, no bulking for imported fill
  ]);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'V = (A₁ + A₂)/2 × L untuk tiap segmen',
    'STA 0–1: galian 250,0 m³, timbunan 25,0 m³',
    'STA 1–2: galian 137,5 m³, timbunan 100,0 m³',
    'STA 2–3: galian 37,5 m³, timbunan 212,5 m³',
    'STA 3–4: galian 0,0 m³, timbunan 250,0 m³',
    'Timbunan + susut 15% = 675,6 m³; neraca = -250,6 m³',
  ]);
  assertSvg(svg, 320, 200);
});

test('road-earthwork: surplus cut is hauled loose, a balance of exactly 0 counts as surplus', () => {
  // cuts (20+15)/2·20 + (15+10)/2·20 + (10+5)/2·20 + (5+0)/2·20 = 800; fills 0 + 0 + 20 + 60 = 80
  const surplus = run('road-earthwork', {
    d: 20, c1: 20, c2: 15, c3: 10, c4: 5, c5: 0, f1: 0, f2: 0, f3: 0, f4: 2, f5: 4, sw: 25, cf: 10, truck: 6,
  });
  expectRows(surplus.out, [
    ['Volume galian (asli)', 800, 'm³', true, undefined],
    ['Volume timbunan (padat)', 80, 'm³', true, undefined],
    ['Kebutuhan material timbunan', 88, 'm³', false, undefined],
    ['Kelebihan galian (dibuang)', 712, 'm³', true, undefined],
    ['Rit truk', 149, 'rit', false, undefined], // ⌈712 × 1,25 / 6⌉ = ⌈148,3⌉
  ]);
  assert.equal(surplus.steps[5], 'Timbunan + susut 10% = 88,0 m³; neraca = 712,0 m³');

  const even = { c1: 8, c2: 8, c3: 8, c4: 8, c5: 8, f1: 8, f2: 8, f3: 8, f4: 8, f5: 8, cf: 0 };
  const { out } = run('road-earthwork', even);
  assert.deepEqual(out.res.slice(3).map((r) => [r.label, r.value]), [['Kelebihan galian (dibuang)', 0], ['Rit truk', 0]]);
});

test('road-earthwork: a load count that is whole on paper stays whole', () => {
  // fills of 4 m² all along: 400 m³, +10 % = 440 m³ = 55 loads of 8 m³ exactly
  const { rows } = run('road-earthwork', { c1: 0, c2: 0, c3: 0, c4: 0, c5: 0, f1: 4, f2: 4, f3: 4, f4: 4, f5: 4, cf: 10 });
  near(rows['Kekurangan (didatangkan)'], 440);
  assert.equal(rows['Rit truk'], 55);
});

test('road-earthwork drawing: cut bars above and fill bars below the base line, scaled to the largest area', () => {
  const { svg } = run('road-earthwork');
  const cut = elements(svg, 'rect', 'soilL');
  const fill = elements(svg, 'rect', 'hl');
  // largest area 12 m² draws 70 high
  assert.deepEqual(cut.map((r) => [r.x, r.width]), [[25, 24], [83, 24], [141, 24], [199, 24], [257, 24]]);
  assert.deepEqual(cut.map((r) => r.height), [70, (8 / 12) * 70, (3 / 12) * 70, 0, 0]);
  cut.forEach((r) => near(r.y + r.height, 100));
  assert.deepEqual(fill.map((r) => [r.x, r.y]), [[51, 100], [109, 100], [167, 100], [225, 100], [283, 100]]);
  assert.deepEqual(fill.map((r) => r.height), [0, (2 / 12) * 70, (6 / 12) * 70, (11 / 12) * 70, (9 / 12) * 70]);
  assert.match(svg, /<text x="50" y="190" class="sm" text-anchor="middle">STA 0</);
  assert.match(svg, /<text x="282" y="190" class="sm" text-anchor="middle">STA 4</);
  assert.match(svg, /<text x="40" y="20" class="sm" text-anchor="start">galian ▲ {2}timbunan ▼</);
  assert.match(svg, /<line x1="20" y1="100" x2="300" y2="100" class="ln"/);

  // with no earthwork at all the scale rests on 1 m² and every bar is flat
  const zero = Object.fromEntries(['c1', 'c2', 'c3', 'c4', 'c5', 'f1', 'f2', 'f3', 'f4', 'f5'].map((k) => [k, 0]));
  const flat = run('road-earthwork', zero).svg;
  assertSvg(flat, 320, 200);
  assert.ok([...elements(flat, 'rect', 'soilL'), ...elements(flat, 'rect', 'hl')].every((r) => r.height === 0));
  // a huge fill scales everything down
  const huge = run('road-earthwork', { f4: 1e6 }).svg;
  assertSvg(huge, 320, 200);
  assert.equal(elements(huge, 'rect', 'hl')[3].height, 70);
  // an area below zero has no bar: the page shows its placeholder, whatever the size
  const def = byId('road-earthwork');
  for (const bad of [-2, -1e308]) {
    const v = { ...defaults(def), c1: bad };
    assert.throws(() => def.svg(v, def.calc(v)), { message: 'Luas penampang negatif' });
  }
});

// ---------------------------------------------------------------- culvert

test('culvert at its defaults: 0,4 to 1,0 m back up too high, 1200 mm is picked', () => {
  const { out, steps, svg } = run('culvert');
  expectRows(out, [
    ['Diameter dipilih', 1200, 'mm', true, undefined],
    ['HW kendali masuk', 0.99255635, 'm', false, 2], // HDS-5, worked in the inlet-control table below
    ['HW kendali keluar', 1.2322469, 'm', false, 2],
    ['HW menentukan', 1.2322469, 'm', true, 2],
    ['HW/D', 1.0268724, '', false, 2],
    ['Kecepatan dalam pipa', 1.3262912, 'm/detik', false, 2],
  ]);
  assert.deepEqual(verdicts(out), [['HW/D ≤ 1.2', true, 'AMAN / OK'], ['Kecepatan ≤ 4,5 m/detik', true, 'AMAN / OK']]);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'Ujung masuk: Ujung persegi dengan dinding kepala; HDS-5 Tabel A.1: K = 0,0098, M = 2,0, c = 0,0398, Y = 0,67; Ku = 1,811; Ks = −0,5',
    'Kendali masuk (HDS-5, tidak tenggelam, Q/(A·D^0,5) = 1,21 ≤ 1,93): HW/D = Hc/D + K(Ku·Q/(A·D^0,5))^M + Ks·S, Hc = dc + Vc²/2g = 0,942 m → HW = 0,99 m',
    'Kendali keluar (penuh, muka air hilir ≈ D): HW = (1 + ke + 2gn²L/R^4/3)V²/2g + D − L·S = 1,23 m',
    'Dipilih D = 1200 mm',
  ]);
  assertSvg(svg, 320, 180);
});

test('culvert: the candidates are tried smallest first, from 400 to 3000 mm', () => {
  // [Q m³/s, diameter mm picked], each the first size whose HW/D ≤ 1,2
  const cases = [[0.1, 400], [0.3, 600], [0.8, 800], [1.2, 1000], [1.5, 1200], [3, 1500], [4, 1800], [7, 2000], [9, 2400], [15, 3000]];
  for (const [Q, mm] of cases) {
    const { out } = run('culvert', { Q });
    assert.equal(out.res[0].value, mm, `Q ${Q}`);
    assert.ok(check(out, 'HW/D ≤ 1.2').ok, `Q ${Q}`);
  }
});

test('culvert: a looser limit, inlet control, other pipe data, and a flow no size can pass', () => {
  // 1,0 m passes once HW/D may reach 1,25 (it gives 1,21)
  const loose = run('culvert', { hwmax: 1.25 });
  assert.deepEqual(values(loose.out).slice(0, 1), [1000]);
  near(loose.out.res[4].value, 1.2058353, 1e-6);
  assert.deepEqual(verdicts(loose.out)[0], ['HW/D ≤ 1.25', true, 'AMAN / OK']);

  // a 5 % slope drops the outlet headwater below the inlet one
  const steep = run('culvert', { S: 5 });
  expectRows(steep.out, [
    ['Diameter dipilih', 1000, 'mm', true, undefined],
    ['HW kendali masuk', 1.1246695, 'm', false, 2],
    ['HW kendali keluar', 0.72583530, 'm', false, 2],
    ['HW menentukan', 1.1246695, 'm', true, 2],
    ['HW/D', 1.1246695, '', false, 2],
    ['Kecepatan dalam pipa', 1.9098593, 'm/detik', false, 2],
  ]);

  // corrugated steel, a long barrel, a rounded entrance
  const steel = run('culvert', { Q: 3, n: 0.024, L: 30, ke: 0.2, hwmax: 1.5, S: 2 });
  assert.equal(steel.out.res[0].value, 1200);
  // HDS-5 submerged, square edge: Q/(A·D^0,5) = 3/(1,1310 × 1,0954) = 2,4215 ≥ 2,21, Ku·… = 4,3854;
  // HW/D = 0,0398 × 4,3854² + 0,67 − 0,5 × 0,02 = 1,4254 → 1,7105 m, above the outlet head
  near(steel.out.res[1].value, 1.7104547, 1e-6);
  near(steel.out.res[2].value, 1.6357632, 1e-6);
  near(steel.out.res[4].value, 1.4253789, 1e-6);
  assert.deepEqual(verdicts(steel.out)[0], ['HW/D ≤ 1.5', true, 'AMAN / OK']);

  // 40 m³/s: even 3,0 m backs up to twice its diameter; 3000 mm stays, with failing verdicts
  const flood = run('culvert', { Q: 40 });
  expectRows(flood.out, [
    ['Diameter dipilih', 3000, 'mm', true, undefined],
    // HDS-5 submerged: Q/(A·D^0,5) = 40/(7,0686 × 1,7321) = 3,2671, Ku·… = 5,9168;
    // HW/D = 0,0398 × 5,9168² + 0,67 − 0,005 = 2,0583
    ['HW kendali masuk', 6.1749893, 'm', false, 2],
    ['HW kendali keluar', 5.4235065, 'm', false, 2],
    ['HW menentukan', 6.1749893, 'm', true, 2],
    ['HW/D', 2.0583298, '', false, 2],
    ['Kecepatan dalam pipa', 5.6588424, 'm/detik', false, 2],
  ]);
  assert.deepEqual(verdicts(flood.out), [['HW/D ≤ 1.2', false, 'TIDAK MEMENUHI'], ['Kecepatan ≤ 4,5 m/detik', false, 'TIDAK MEMENUHI']]);
  assert.equal(flood.steps[3], 'Dipilih D = 3000 mm');
});

test('culvert inlet control follows the HDS-5 Appendix A equations of each entrance', () => {
  // FHWA HDS-5 (2012) Appendix A, SI (Ku = 1,811, Ks = −0,5, S in m/m), Table A.1 concrete pipe:
  // square edge + headwall K 0,0098, M 2, c 0,0398, Y 0,67; groove end + headwall K 0,0018, c 0,0292,
  // Y 0,74; groove end projecting K 0,0045, c 0,0317, Y 0,69. x = Q/(A·D^0,5): unsubmerged form 1
  // HW/D = Hc/D + K(Ku·x)^M + Ks·S for x ≤ 1,93; submerged HW/D = c(Ku·x)² + Y + Ks·S for x ≥ 2,21;
  // linear in x between. Hc = dc + Vc²/2g with dc from Ac³/T = Q²/g in the circle.
  // [case, inputs, picked mm, inlet HW m, form]; hwmax 10 keeps the 400 mm pipe.
  const cases = [
    // x = 1,5/0,7854 = 1,9099; dc 0,7067 (Ac 0,5933, T 0,9106, Ac³/T = 0,2294 = Q²/g), Vc 2,528,
    // Hc = 0,7067 + 0,3258 = 1,0324; HW/D = 1,0324 + 0,0098 × 3,4588² − 0,5 × 0,05 = 1,1247
    ['1,5 m³/s, 5 %, square edge (orifice gave 1,016 m)', { S: 5 }, 1000, 1.1247, 'tidak tenggelam'],
    // defaults, D 1,2: x = 1,5/(1,1310 × 1,0954) = 1,2107; dc 0,6698, Vc 2,311, Hc = 0,9420;
    // HW/D = 0,7850 + 0,0098 × 2,1926² − 0,005 = 0,8271 → 0,9926 m (orifice gave 0,849 m)
    ['defaults', {}, 1200, 0.9926, 'tidak tenggelam'],
    // D 0,4: A√D = 0,12566 × 0,63246 = 0,079477; x = 0,6291, Ku·x = 1,1393; dc 0,1586, Vc 1,078,
    // Hc = 0,2178; HW/D = 0,5445 + 0,0018 × 1,2980 − 0,005 = 0,5418 → 0,2167 m (orifice 0,2224)
    ['0,05 m³/s, groove end + headwall', { Q: 0.05, ent: 2, hwmax: 10 }, 400, 0.2167, 'tidak tenggelam'],
    // x = 2,0698, Ku·x = 3,7484, Hc = 0,2943 + 0,1405 = 0,4347; form 1: (1,0868 + 0,0018 × 14,051 − 0,005) × 0,4
    // = 0,4428; submerged: (0,0292 × 14,051 + 0,735) × 0,4 = 0,4581; t = 0,1398/0,28 = 0,4992 → 0,4505 m
    ['0,1645 m³/s, groove end + headwall, between the forms', { Q: 0.1645, ent: 2, hwmax: 10 }, 400, 0.4505, 'peralihan'],
    // form 1: (1,0868 + 0,0045 × 14,051 − 0,005) × 0,4 = 0,4580; submerged (0,0317 × 14,051 + 0,685) × 0,4
    // = 0,4522; halfway → 0,4551 m
    ['0,1645 m³/s, groove end projecting, between the forms', { Q: 0.1645, ent: 3, hwmax: 10 }, 400, 0.4551, 'peralihan'],
    // x = 3,7747, Ku·x = 6,8360, (Ku·x)² = 46,731; (0,0292 × 46,731 + 0,74 − 0,005) × 0,4 = 0,8398 m (orifice 1,0069)
    ['0,3 m³/s, groove end + headwall, submerged', { Q: 0.3, ent: 2, hwmax: 10 }, 400, 0.8398, 'tenggelam'],
    // (0,0317 × 46,731 + 0,69 − 0,005) × 0,4 = 0,8665 m
    ['0,3 m³/s, groove end projecting, submerged', { Q: 0.3, ent: 3, hwmax: 10 }, 400, 0.8665, 'tenggelam'],
    // level barrel: (0,0398 × 46,731 + 0,67) × 0,4 = 1,0120 m
    ['0,3 m³/s, square edge, level', { Q: 0.3, S: 0, hwmax: 10 }, 400, 1.012, 'tenggelam'],
  ];
  for (const [name, over, mm, hw, form] of cases) {
    const { rows, steps } = run('culvert', over);
    assert.equal(rows['Diameter dipilih'], mm, name);
    near(rows['HW kendali masuk'], hw, 5e-4);
    assert.ok(steps[1].startsWith(`Kendali masuk (HDS-5, ${form},`), `${name}: ${steps[1]}`);
  }
});

test('culvert: the entrance sets the inlet head only; the steps name its constants and form', () => {
  // the outlet head keeps its own loss coefficient ke whatever the entrance
  const heads = [1, 2, 3].map((ent) => run('culvert', { Q: 0.3, hwmax: 10, ent }).rows);
  for (const r of heads) assert.equal(r['HW kendali keluar'], heads[0]['HW kendali keluar']);
  assert.equal(new Set(heads.map((r) => r['HW kendali masuk'])).size, 3);
  const between = run('culvert', { Q: 0.1645, ent: 2, hwmax: 10 });
  assert.equal(between.steps[0],
    'Ujung masuk: Ujung beralur (socket) dengan dinding kepala; HDS-5 Tabel A.1: K = 0,0018, M = 2,0, c = 0,0292, Y = 0,74; Ku = 1,811; Ks = −0,5');
  assert.equal(between.steps[1],
    'Kendali masuk (HDS-5, peralihan, 1,93 < Q/(A·D^0,5) = 2,07 < 2,21): interpolasi linear antara tidak tenggelam 0,44 m dan tenggelam 0,46 m → HW = 0,45 m');
  assert.equal(run('culvert', { Q: 0.3, ent: 3, hwmax: 10 }).steps[1],
    'Kendali masuk (HDS-5, tenggelam, Q/(A·D^0,5) = 3,77 ≥ 2,21): HW/D = c(Ku·Q/(A·D^0,5))² + Y + Ks·S → HW = 0,87 m');
});

test('culvert: a flow of zero or less stops the calculation instead of passing the velocity check', () => {
  for (const Q of [0, -40]) assert.throws(() => run('culvert', { Q }), { message: 'Debit rencana harus lebih dari 0' });
});

test('culvert: an outlet head of minus infinity fails the headwater check', () => {
  // a fall L·S of 12 m × 1e308 % is beyond reach: the outlet-control head is −∞, the inlet head governs
  const { rows, out } = run('culvert', { Q: 1.5, L: 12, S: 1e308, n: 0.013, ke: 0.5, hwmax: 1.2 });
  assert.equal(rows['HW kendali keluar'], -Infinity);
  assert.equal(rows['HW menentukan'], rows['HW kendali masuk']);
  assert.ok(Number.isFinite(rows['HW/D']));
  assert.deepEqual(check(out, 'HW/D ≤ 1.2'), { label: 'HW/D ≤ 1.2', ok: false, text: 'TIDAK MEMENUHI' });
});

test('culvert drawing: pipe and headwater share one scale fitted to the larger of the two', () => {
  // defaults: HW 1,232 m > D 1,2 m, so the headwater is drawn 60 high and the pipe 1,2/1,232 of it
  const { svg } = run('culvert');
  const [pipe] = elements(svg, 'circle', 'void');
  assert.deepEqual([pipe.cx, pipe.cy], [160, 130]);
  near(pipe.r, 29.214925, 1e-6);
  const water = elements(svg, 'rect', 'water')[0];
  near(water.y, 90);
  near(water.height, 60);
  assert.match(svg, /<polygon points="20,40 100,40 100,150 20,150" class="soilL"\/>/);
  assert.match(svg, /<text x="160" y="170" class="sm" text-anchor="middle">Ø 1200 mm</);
  assert.match(svg, /<line x1="10" y1="150" x2="10" y2="[^"]*" class="dim"[^>]*\/><text [^>]*>HW</);

  // a small flow: the 0,4 m pipe is larger than its headwater and sets the scale
  const small = run('culvert', { Q: 0.05 }).svg;
  assertSvg(small, 320, 180);
  assert.equal(elements(small, 'circle', 'void')[0].r, 30);
  near(elements(small, 'rect', 'water')[0].height, 44.853091, 1e-6);
  assert.match(small, />Ø 400 mm</);
  assertSvg(run('culvert', { Q: 40 }).svg, 320, 180);
  // a flow so large that the headwater is infinite has no drawing: the page shows its placeholder
  const def = byId('culvert');
  const v = { ...defaults(def), Q: 1e300 };
  const out = def.calc(v);
  assert.equal(out.res[3].value, Infinity);
  assert.equal(check(out, 'HW/D ≤ 1.2').ok, false);
  assert.throws(() => def.svg(v, out));
});

// ---------------------------------------------------------------- weir

test('weir at its defaults: an ogee crest 10 m long under 1,5 m of head', () => {
  const { out, steps, svg } = run('weir');
  expectRows(out, [
    ['Debit Q', 39.498022, 'm³/detik', true, 2], // 2,15 × 10 × 1,5^1,5
    ['Debit per meter', 3.9498022, 'm³/detik/m', false, 2],
  ]);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, ['Q = C·L·H^1,5 = 2.15 × 10 × 1.5^1,5 = 39,50 m³/s']);
  assertSvg(svg, 320, 170);
});

test('weir: each crest type sets C, and the crest length can be solved for instead', () => {
  const sharp = run('weir', { type: 1.84, L: 5, H: 0.5 });
  near(sharp.rows['Debit Q'], 3.2526912, 1e-6); // 1,84 × 5 × 0,5^1,5
  near(sharp.rows['Debit per meter'], 0.65053824, 1e-6);
  assert.deepEqual(sharp.steps, ['Q = C·L·H^1,5 = 1.84 × 5 × 0.5^1,5 = 3,25 m³/s']);
  near(run('weir', { type: 1.7 }).rows['Debit Q'], 31.230994, 1e-6); // 1,70 × 10 × 1,5^1,5

  const ogee = run('weir', { mode: 'L' });
  expectRows(ogee.out, [
    ['Panjang ambang perlu', 12.658862, 'm', true, 2], // 50 / (2,15 × 1,5^1,5)
    ['Debit per meter', 3.9498022, 'm³/detik/m', false, 2],
  ]);
  assert.deepEqual(ogee.steps, ['L = Q / (C·H^1,5) = 50 / (2.15 × 1.5^1,5) = 12,66 m']);
  const broad = run('weir', { mode: 'L', type: 1.7 });
  near(broad.rows['Panjang ambang perlu'], 16.009737, 1e-6);
  near(broad.rows['Debit per meter'], 3.1230994, 1e-6);
});

test('weir: the hidden field keeps its value but does not enter the result', () => {
  assert.deepEqual(values(run('weir', { Q: 999 }).out), values(run('weir').out));
  assert.deepEqual(values(run('weir', { mode: 'L', L: 999 }).out), values(run('weir', { mode: 'L' }).out));
});

test('weir drawing: a fixed section whose head label follows H', () => {
  const { svg } = run('weir', { H: 0.75, mode: 'L' });
  assertSvg(svg, 320, 170);
  assert.match(svg, /<line x1="150" y1="80" x2="150" y2="50" class="dim"[^>]*\/><text [^>]*>H = 0.75 m</);
  assert.equal(svg.replace('H = 0.75 m', ''), run('weir').svg.replace('H = 1.5 m', ''));
  assert.match(svg, /<path d="M140 150 L140 80 Q160 70 180 90 Q200 140 260 150 Z" class="conc"\/>/);
  assert.match(svg, /<path d="M140 70 Q 170 70 190 100 Q 210 140 300 145" class="pipe"\/>/);
  assert.deepEqual(elements(svg, 'rect', 'water'), [{ x: 20, y: 80, width: 120, height: 70 }, { x: 20, y: 50, width: 120, height: 30 }]);
});

// ---------------------------------------------------------------- water-demand-reservoir

test('water-demand-reservoir at its defaults', () => {
  const { out, steps, svg } = run('water-demand-reservoir');
  expectRows(out, [
    ['Kebutuhan domestik', 86.805556, 'L/detik', false, 1],
    ['Kebutuhan rata-rata total', 130.20833, 'L/detik', true, 1],
    ['Hari maksimum Qmd', 149.73958, 'L/detik', true, 1],
    ['Jam puncak Qph', 227.86458, 'L/detik', true, 1],
    ['Volume reservoir', 2887.5, 'm³', true, 0], // 2.587,5 + 300
    ['Kapasitas produksi IPA (≈ Qmd)', 149.73958, 'L/detik', false, 0],
  ]);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'Qd = 50000 × 150 / 86400 = 86,8 L/s',
    'Q rata-rata = Qd × (1 + 20%) / (1 − 20%) = 130,2 L/s',
    'Qmd = 1.15 × Q = 149,7; Qph = 1.75 × Q = 227,9 L/s',
    'Reservoir = 20% × Qmd × 86,4 + kebakaran = 2.888 m³',
  ]);
  assertSvg(svg, 320, 170);
  assert.match(svg, /<text x="235" y="30" class="sm" text-anchor="middle">Reservoir 2.888 m³</);
});

test('water-demand-reservoir: the town category is litres per person per day, and every factor applies', () => {
  // 86.400 people make the domestic demand in L/s equal to the category's litres per day
  for (const q of [190, 170, 150, 130, 100, 60]) near(run('water-demand-reservoir', { pop: 86400, q }).rows['Kebutuhan domestik'], q);

  const metro = run('water-demand-reservoir', { pop: 2e6, q: 190, nd: 30, nrw: 25, fmd: 1.1, fph: 2, res: 25, fire: 500 });
  expectRows(metro.out, [
    ['Kebutuhan domestik', 4398.1481, 'L/detik', false, 1],
    ['Kebutuhan rata-rata total', 7623.4568, 'L/detik', true, 1], // × 1,3 / 0,75
    ['Hari maksimum Qmd', 8385.8025, 'L/detik', true, 1],
    ['Jam puncak Qph', 15246.914, 'L/detik', true, 1],
    ['Volume reservoir', 181633.33, 'm³', true, 0], // 8.385,8 × 86,4 × 0,25 + 500
    ['Kapasitas produksi IPA (≈ Qmd)', 8385.8025, 'L/detik', false, 0],
  ]);
  assert.deepEqual(metro.steps, [
    'Qd = 2000000 × 190 / 86400 = 4.398,1 L/s',
    'Q rata-rata = Qd × (1 + 30%) / (1 − 25%) = 7.623,5 L/s',
    'Qmd = 1.1 × Q = 8.385,8; Qph = 2 × Q = 15.246,9 L/s',
    'Reservoir = 25% × Qmd × 86,4 + kebakaran = 181.633 m³',
  ]);
  assert.match(metro.svg, />Reservoir 181.633 m³</);
});

test('water-demand-reservoir: a loss of 100 % leaves the demands without a finite value, shown as a dash', () => {
  const { out, steps, svg } = run('water-demand-reservoir', { nrw: 100 });
  near(out.res[0].value, 86.805556, 1e-6);
  for (const r of out.res.slice(1)) assert.ok(!Number.isFinite(r.value), r.label);
  assert.equal(steps[1], 'Q rata-rata = Qd × (1 + 20%) / (1 − 100%) = – L/s');
  assertSvg(svg, 320, 170);
  assert.match(svg, />Reservoir – m³</);
});

test('water-demand-reservoir drawing: plant, pipe, reservoir and ground line', () => {
  const { svg } = run('water-demand-reservoir');
  assert.deepEqual(elements(svg, 'rect', 'void'), [{ x: 40, y: 70, width: 100, height: 70 }, { x: 180, y: 40, width: 110, height: 100 }]);
  assert.deepEqual(elements(svg, 'rect', 'water'), [{ x: 42, y: 85, width: 96, height: 53 }, { x: 182, y: 60, width: 106, height: 78 }]);
  assert.match(svg, /<polyline points="140,120 180,120" class="pipe"/);
  assert.match(svg, /<text x="90" y="60" class="sm" text-anchor="middle">IPA</);
  assert.match(svg, /<line x1="20" y1="140" x2="310" y2="140" class="thick"/);
  assert.equal(countClass(svg, 'ln'), 29); // ground hatches every 10 from x 20 to 300
});

// ---------------------------------------------------------------- wtp-units

test('wtp-units at its defaults: both checks pass', () => {
  const { out, steps, svg } = run('wtp-units');
  expectRows(out, [
    ['Debit', 360, 'm³/jam', false, 0],
    ['Luas sedimentasi total', 240, 'm²', false, 1],
    ['Luas per bak', 120, 'm²', true, 1],
    ['Waktu tinggal', 2.3333333, 'jam', false, 2],
    ['Luas filter total', 45, 'm²', false, 1],
    ['Luas per sel filter', 11.25, 'm²', true, 1],
    ['Laju filtrasi 1 sel dicuci', 10.666667, 'm/jam', false, 1],
    ['Air backwash per pencucian (10 mnt)', 75, 'm³', false, 1],
  ]);
  assert.deepEqual(verdicts(out), [
    ['Waktu tinggal sedimentasi 1,5–4 jam', true, 'AMAN / OK'],
    ['Laju filtrasi saat 1 sel dicuci ≤ 11 m/jam', true, 'AMAN / OK'],
  ]);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'As = Q/so = 360/1.5 = 240,0 m²; td = V/Q = 2,33 jam',
    'Af = Q/vf = 45,0 m² → 4 sel @ 11,3 m²',
    'Satu sel cuci: v = Q/((n − 1)·Ac) = 10,7 m/jam',
  ]);
  assertSvg(svg, 320, 160);
});

test('wtp-units: a larger plant, and each check failing on its own side', () => {
  // 250 L/s = 900 m³/h: 450 m² in 3 basins, 2 h; 90 m² of filter in 6 cells, 900/(15 × 5) = 12 m/h
  const big = run('wtp-units', { Q: 250, so: 2, dep: 4, nb: 3, vf: 10, nf: 6, bwr: 50 });
  assert.deepEqual(values(big.out), [900, 450, 150, 2, 90, 15, 12, 125]);
  assert.deepEqual(verdicts(big.out).map((c) => c[1]), [true, false]);
  assert.equal(big.steps[1], 'Af = Q/vf = 90,0 m² → 6 sel @ 15,0 m²');

  const td = (over) => check(run('wtp-units', over).out, 'Waktu tinggal sedimentasi 1,5–4 jam').ok;
  assert.equal(td({ so: 0.8 }), false); // 4,375 h
  assert.equal(td({ so: 2.5 }), false); // 1,4 h
  assert.equal(td({ dep: 6 }), true); // exactly 4 h
  assert.equal(td({ so: 2, dep: 3 }), true); // exactly 1,5 h

  const two = run('wtp-units', { nf: 2 });
  near(two.rows['Laju filtrasi 1 sel dicuci'], 16);
  near(two.rows['Air backwash per pencucian (10 mnt)'], 150); // 22,5 × 40 × 10/60
  assert.equal(check(two.out, 'Laju filtrasi saat 1 sel dicuci ≤ 11 m/jam').ok, false);

  // a single cell leaves nothing filtering while it washes
  const one = run('wtp-units', { nf: 1 });
  assert.equal(one.rows['Laju filtrasi 1 sel dicuci'], Infinity);
  assert.equal(check(one.out, 'Laju filtrasi saat 1 sel dicuci ≤ 11 m/jam').ok, false);
});

test('wtp-units: no filter rate and fewer than one cell stop the calculation instead of passing the check', () => {
  for (const vf of [0, -8]) assert.throws(() => run('wtp-units', { vf }), { message: 'Laju filtrasi harus lebih dari 0' });
  for (const nf of [0.5, 0, -3]) assert.throws(() => run('wtp-units', { nf }), { message: 'Jumlah sel filter minimal 1' });
});

test('wtp-units drawing: up to three basins and six filter cells in rows of three', () => {
  const { svg } = run('wtp-units', { nb: 5, nf: 10 });
  assertSvg(svg, 320, 160);
  assert.deepEqual(elements(svg, 'rect', 'water').map((r) => [r.x, r.y, r.width, r.height]), [[20, 40, 44, 90], [70, 40, 44, 90], [120, 40, 44, 90]]);
  assert.deepEqual(elements(svg, 'rect', 'stone').map((r) => [r.x, r.y, r.width, r.height]), [
    [180, 40, 38, 42], [222, 40, 38, 42], [264, 40, 38, 42],
    [180, 88, 38, 42], [222, 88, 38, 42], [264, 88, 38, 42],
  ]);
  assert.match(svg, /<text x="70" y="150" class="sm" text-anchor="middle">sedimentasi</);
  assert.match(svg, /<text x="245" y="150" class="sm" text-anchor="middle">filter</);
  const small = run('wtp-units', { nb: 1, nf: 2 }).svg;
  assert.equal(countClass(small, 'water'), 1);
  assert.equal(countClass(small, 'stone'), 2);
  assert.equal(countClass(run('wtp-units').svg, 'stone'), 4);
});

// ---------------------------------------------------------------- aeration-tank

test('aeration-tank at its defaults: HRT 8 h passes at the upper bound', () => {
  const { out, steps, svg } = run('aeration-tank');
  expectRows(out, [
    ['Beban BOD', 125, 'kg/hari', false, 1],
    ['Volume bak aerasi', 166.66667, 'm³', true, 0],
    ['Waktu tinggal HRT', 8, 'jam', false, 1],
    ['Kebutuhan oksigen', 132, 'kg O₂/hari', false, 0], // 1,2 × 500 × 0,22
    ['Kebutuhan udara (efisiensi 8%)', 4.1515700, 'm³/menit', true, 1], // 132 / 0,02208 / 1440
    ['Produksi lumpur', 66, 'kg/hari', false, 0],
    ['Ekuivalen penduduk (40 g BOD/org)', 3125, 'orang', false, 0],
    ['Efisiensi penyisihan', 88, '%', false, 0],
  ]);
  assert.deepEqual(verdicts(out), [['HRT 4–8 jam (konvensional)', true, 'OK']]);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'V = Q·S0/(F/M·X) = 500 × 250 / (0.3 × 2500) = 167 m³',
    'HRT = V/Q × 24 = 8,0 jam',
    'O₂ ≈ 1,2 kg/kg BOD tersisih = 132 kg/hari',
    'Udara = O₂ / (0,23 × 1,2 kg/m³ × 8%) = 5.978 m³/hari',
  ]);
  assertSvg(svg, 320, 170);
});

test('aeration-tank: another load, and the HRT check on both sides of its range', () => {
  const other = run('aeration-tank', { Q: 200, S0: 300, Se: 20, FM: 0.4, X: 3000 });
  assert.deepEqual(values(other.out).map((x) => Math.round(x * 1e6) / 1e6), [60, 50, 6, 67.2, 2.113527, 33.6, 1500, 93.333333]);
  assert.equal(other.steps[0], 'V = Q·S0/(F/M·X) = 200 × 300 / (0.4 × 3000) = 50 m³');
  assert.equal(other.steps[3], 'Udara = O₂ / (0,23 × 1,2 kg/m³ × 8%) = 3.043 m³/hari');

  // [F/M, HRT h, verdict text]
  for (const [FM, HRT, text] of [[0.1, 24, 'CEK'], [0.6, 4, 'OK'], [0.8, 3, 'CEK']]) {
    const { out } = run('aeration-tank', { FM });
    near(out.res[2].value, HRT, 1e-12, `F/M ${FM}`);
    assert.equal(check(out, 'HRT 4–8 jam (konvensional)').text, text, `F/M ${FM}`);
  }
});

test('aeration-tank drawing: a basin with eighteen bubbles over the diffuser line', () => {
  const { svg } = run('aeration-tank', { Q: 5000 });
  assertSvg(svg, 320, 170);
  const bubbles = elements(svg, 'circle', 'void').map((c) => [c.cx, c.cy, c.r]);
  assert.equal(bubbles.length, 18);
  assert.deepEqual([bubbles[0], bubbles[1], bubbles[6], bubbles[17]], [[60, 140, 3], [97, 117, 3], [62, 92, 3], [249, 109, 3]]);
  assert.match(svg, /<rect x="40" y="40" width="240" height="110" class="water"\/>/);
  assert.match(svg, /<line x1="40" y1="145" x2="280" y2="145" class="pipe"\/>/);
  assert.match(svg, /<text x="160" y="165" class="sm" text-anchor="middle">difuser udara</);
});

// ---------------------------------------------------------------- bad input

// The result row (by position) that each verdict judges, in verdict order.
const JUDGED = {
  'subgrade-cbr': [0],
  culvert: [4, 5],
  'wtp-units': [3, 6],
  'aeration-tank': [2],
};

test('a zero, negative or huge value in any field neither hangs nor passes a check on a non-finite figure', () => {
  sweepBadInput(defs, [0, -5, 1e12, -1e12, 1e300], {
    clean: /NaN|undefined|Infinity/,
    judge({ def, out, where }) {
      out.checks.forEach((c, i) => {
        if (c.ok) assert.ok(Number.isFinite(out.res[JUDGED[def.id][i]].value), `${where}: "${c.label}" passes on a non-finite figure`);
      });
    },
  });
});
