// The electrical catalogue: registration, texts and fields, every formula branch against
// hand-worked figures, the worked steps, the drawings over the inputs' range and bad input.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  catalogue, byId, defaults, run, near, assertSvg, layout, values, verdicts, shownIds, countClass, valuesNear,
  fieldOf, opts, assertIdentity, assertFields, sweepBadInput, finiteMainWhilePassing, PASS, FAIL,
} from '../support/calc.js';

const defs = await catalogue('listrik');


test('registers the ten electrical calculators in order, all under listrik', () => {
  assert.deepEqual(defs.map((d) => d.id), [
    'lighting-lumen', 'electrical-current', 'cable-sizing', 'generator', 'solar-pv', 'earthing',
    'pf-correction', 'pln-house', 'ups-battery', 'lightning',
  ]);
  for (const d of defs) {
    assert.equal(d.cat, 'listrik', d.id);
    assert.equal(d.tags, undefined, d.id);
    assert.equal(d.theory, undefined, d.id);
    assert.equal(typeof d.calc, 'function');
    assert.equal(typeof d.svg, 'function');
  }
});

test('names, standards and descriptions', () => {
  const table = [
    ['lighting-lumen', 'Metode Lumen (Jumlah Lampu & Lux)', ['SNI 6197:2020'],
      'Jumlah armatur dan tata letak baris dari luas ruang, target lux SNI, lumen lampu, indeks ruang, faktor pemanfaatan, dan pemeliharaan.'],
    ['electrical-current', 'Arus Listrik (Ampere), kW & kVA', ['PUIL / SNI 0225:2011'],
      'Konversi daya ke arus atau arus ke daya untuk 1 fasa dan 3 fasa, lengkap dengan kVA, kvar, dan usulan rating MCB.'],
    ['cable-sizing', 'Ukuran Kabel (KHA & Drop Tegangan)', ['PUIL 2011 / SNI 0225', 'IEC 60364-5-52'],
      'Luas penampang kabel tembaga dari arus beban, faktor koreksi suhu dan cara pasang, serta pemeriksaan drop tegangan.'],
    ['generator', 'Kapasitas Genset (kVA)', ['ISO 8528'],
      'Kapasitas genset dari total beban, faktor kebersamaan, arus start motor terbesar, cadangan, serta derating ketinggian dan suhu.'],
    ['solar-pv', 'Array PV Surya (kWp & String)', ['IEC 62548'],
      'Ukuran array dari kebutuhan energi harian dan jam matahari puncak, jumlah modul, konfigurasi string terhadap batas inverter, dan luas atap.'],
    ['earthing', 'Tahanan Pembumian (Elektroda Batang)', ['PUIL 2011', 'IEEE 80 (Dwight)'],
      'Tahanan pembumian satu batang elektroda (rumus Dwight), tahanan kelompok, dan jumlah batang untuk mencapai target.'],
    ['pf-correction', 'Perbaikan Faktor Daya (Kapasitor Bank)', ['PUIL 2011', 'IEC 60831'],
      'Kapasitas kapasitor bank (kvar) untuk menaikkan cos φ, penurunan arus, dan ukuran step kapasitor.'],
    ['pln-house', 'Daya Listrik PLN Rumah (VA)', ['PUIL 2011', 'Tarif PLN'],
      'Total daya terpasang peralatan rumah, faktor kebersamaan, golongan daya PLN yang sesuai, dan estimasi pemakaian kWh bulanan.'],
    ['ups-battery', 'UPS & Kapasitas Baterai', ['IEEE 485 (pendekatan)'],
      'Rating UPS/inverter dan kapasitas bank baterai (Ah) dari beban dan lama cadangan, untuk aki VRLA atau LiFePO4.'],
    ['lightning', 'Proteksi Petir Eksternal', ['SNI 03-7015-2014', 'IEC 62305'],
      'Luas ekuivalen penangkapan, frekuensi sambaran per tahun, jumlah konduktor turun, dan panjang konduktor jala (mesh) atap.'],
  ];
  assertIdentity(table);
});

test('input fields: ids, kinds, labels, units, defaults and limits in order', () => {
  const table = {
    'lighting-lumen': [
      ['L', 'num', 'Panjang ruang', 'm', 8, 1], ['W', 'num', 'Lebar ruang', 'm', 6, 1],
      ['H', 'num', 'Tinggi lampu dari lantai', 'm', 3, 1.5], ['wp', 'num', 'Tinggi bidang kerja', 'm', 0.75, 0],
      ['E', 'sel', 'Target iluminansi', undefined, 350], ['lm', 'num', 'Lumen per armatur', 'lm', 3600, 50],
      ['watt', 'num', 'Daya per armatur', 'W', 36, 1], ['refl', 'sel', 'Warna plafon/dinding', undefined, 1],
      ['MF', 'num', 'Faktor pemeliharaan', '', 0.8, 0.3, 1],
    ],
    'electrical-current': [
      ['mode', 'sel', 'Yang dihitung', undefined, 'I'], ['ph', 'sel', 'Sistem', undefined, 1],
      ['V', 'num', 'Tegangan', 'V', 220, 1], ['P', 'num', 'Daya aktif', 'kW', 2.2, 0], ['I', 'num', 'Arus', 'A', 10, 0],
      ['pf', 'num', 'Faktor daya cos φ', '', 0.85, 0.1, 1], ['eta', 'num', 'Efisiensi beban η', '', 1, 0.1, 1],
    ],
    'cable-sizing': [
      ['I', 'num', 'Arus beban', 'A', 32, 0.1], ['ph', 'sel', 'Sistem', undefined, 1], ['V', 'num', 'Tegangan', 'V', 220, 1],
      ['len', 'num', 'Panjang kabel (satu arah)', 'm', 40, 1], ['pf', 'num', 'Faktor daya', '', 0.85, 0.1, 1],
      ['inst', 'sel', 'Cara pemasangan', undefined, 1], ['kt', 'sel', 'Suhu sekitar', undefined, 0.94],
      ['kg', 'sel', 'Jumlah sirkit berkelompok', undefined, 1], ['dv', 'sel', 'Batas drop tegangan', undefined, 3],
    ],
    generator: [
      ['P', 'num', 'Total beban terpasang', 'kW', 120, 1], ['df', 'num', 'Faktor kebersamaan', '', 0.8, 0.1, 1],
      ['pf', 'num', 'Faktor daya', '', 0.8, 0.5, 1], ['Pm', 'num', 'Motor terbesar', 'kW', 15, 0],
      ['st', 'sel', 'Metode start motor', undefined, 2.5], ['gr', 'num', 'Cadangan pengembangan', '%', 20, 0],
      ['alt', 'num', 'Ketinggian lokasi', 'm dpl', 50, 0], ['T', 'num', 'Suhu ruang genset', '°C', 40, 0],
    ],
    'solar-pv': [
      ['E', 'num', 'Kebutuhan energi harian', 'kWh/hari', 15, 0.1], ['psh', 'num', 'Jam matahari puncak (PSH)', 'jam/hari', 4.2, 1],
      ['pr', 'num', 'Performance ratio', '', 0.78, 0.4, 1], ['wp', 'num', 'Daya modul', 'Wp', 550, 50],
      ['voc', 'num', 'Voc modul', 'V', 49.6, 5], ['vmp', 'num', 'Vmp modul', 'V', 41.6, 5],
      ['beta', 'num', 'Koefisien suhu Voc', '%/°C', -0.27], ['area', 'num', 'Luas per modul', 'm²', 2.58, 0.3],
      ['vmax', 'num', 'Tegangan DC maks inverter', 'V', 600, 50], ['vmin', 'num', 'Tegangan MPPT minimum', 'V', 120, 10],
    ],
    earthing: [
      ['rho', 'sel', 'Jenis tanah (resistivitas ρ)', undefined, 100], ['L', 'num', 'Panjang batang', 'm', 3, 0.3],
      ['d', 'num', 'Diameter batang', 'mm', 16, 5], ['target', 'num', 'Target tahanan', 'Ω', 5, 0.1],
    ],
    'pf-correction': [
      ['P', 'num', 'Daya aktif beban', 'kW', 200, 1], ['pf1', 'num', 'cos φ awal', '', 0.75, 0.3, 0.99],
      ['pf2', 'num', 'cos φ target', '', 0.95, 0.5, 1], ['V', 'num', 'Tegangan', 'V', 400, 100],
      ['step', 'sel', 'Ukuran step kapasitor', undefined, 25],
    ],
    'pln-house': [
      ['lamp', 'num', 'Lampu (total watt)', 'W', 200, 0], ['ac', 'num', 'Jumlah AC', 'unit', 2, 0, undefined, 1],
      ['acw', 'num', 'Daya per AC', 'W', 800, 0], ['fridge', 'num', 'Kulkas', 'W', 150, 0],
      ['wh', 'num', 'Water heater listrik', 'W', 350, 0], ['pump', 'num', 'Pompa air', 'W', 250, 0],
      ['cook', 'num', 'Rice cooker, setrika, microwave', 'W', 1200, 0], ['other', 'num', 'Lain-lain (TV, PC, mesin cuci)', 'W', 600, 0],
      ['df', 'num', 'Faktor kebersamaan', '', 0.7, 0.2, 1], ['hrs', 'num', 'Rata-rata jam nyala per hari', 'jam', 6, 0],
    ],
    'ups-battery': [
      ['W', 'num', 'Beban', 'W', 1500, 1], ['h', 'num', 'Lama cadangan', 'jam', 2, 0.05],
      ['V', 'sel', 'Tegangan sistem baterai', undefined, 48], ['chem', 'sel', 'Jenis baterai', undefined, 0.5],
      ['eff', 'num', 'Efisiensi inverter', '', 0.9, 0.5, 1], ['cell', 'num', 'Kapasitas per unit baterai', 'Ah', 100, 1],
      ['cellV', 'num', 'Tegangan per unit baterai', 'V', 12, 1],
    ],
    lightning: [
      ['L', 'num', 'Panjang bangunan', 'm', 40, 1], ['W', 'num', 'Lebar bangunan', 'm', 20, 1],
      ['H', 'num', 'Tinggi bangunan', 'm', 15, 1], ['Td', 'num', 'Hari guruh per tahun', 'hari', 150, 1],
      ['lvl', 'sel', 'Tingkat proteksi (LPL)', undefined, 'III'], ['Cd', 'sel', 'Lokasi relatif', undefined, 1],
    ],
  };
  assertFields(table);
  for (const d of defs) for (const i of d.inputs) assert.ok(i.help.length > 3, `${d.id}.${i.id} has its explanation`);
  // a few explanations carry marks that are easy to lose
  assert.equal(fieldOf('lighting-lumen', 'lm').help, 'LED panel 36 W ≈ 3.600 lm; LED tube 18 W ≈ 1.800 lm; downlight 12 W ≈ 1.000 lm. Lihat kemasan.');
  assert.equal(fieldOf('earthing', 'd').help, 'Batang tembaga/copper bonded 5/8″ (16 mm) atau 3/4″ (19 mm).');
  assert.equal(fieldOf('solar-pv', 'beta').help, 'Datasheet: −0,25 s.d. −0,30 %/°C.');
  assert.equal(fieldOf('pln-house', 'ac').help, '½ PK ±400 W, 1 PK ±800 W, 1½ PK ±1.200 W (inverter lebih hemat).');
});

test('electrical-current shows the power field or the current field by the direction chosen', () => {
  const d = byId('electrical-current');
  assert.deepEqual(shownIds(d, defaults(d)), ['mode', 'ph', 'V', 'P', 'pf', 'eta']);
  assert.deepEqual(shownIds(d, { ...defaults(d), mode: 'P' }), ['mode', 'ph', 'V', 'I', 'pf', 'eta']);
  for (const other of defs.filter((x) => x !== d)) assert.deepEqual(shownIds(other, defaults(other)), other.inputs.map((i) => i.id));
});

test('choice options carry their values and shown texts', () => {
  const phases = [[1, '1 fasa (220–230 V)'], [3, '3 fasa (380–400 V)']];
  assert.deepEqual(opts('electrical-current', 'ph'), phases);
  assert.deepEqual(opts('cable-sizing', 'ph'), phases);
  assert.deepEqual(opts('lighting-lumen', 'E'), [
    [100, 'Gudang, garasi, koridor rumah (100 lux)'], [150, 'Kamar tidur, ruang tamu (150 lux)'],
    [250, 'Dapur, ruang kelas, kamar mandi (250 lux)'], [300, 'Ruang makan, toko (300 lux)'],
    [350, 'Kantor umum (350 lux)'], [500, 'Ruang gambar, laboratorium (500 lux)'],
    [750, 'Ruang operasi umum, kerja detail (750 lux)'],
  ]);
  assert.deepEqual(opts('lighting-lumen', 'refl'), [[1, 'Terang (putih / krem)'], [0.85, 'Sedang'], [0.7, 'Gelap']]);
  assert.deepEqual(opts('electrical-current', 'mode'), [['I', 'Daya (kW) → Arus (A)'], ['P', 'Arus (A) → Daya (kW)']]);
  assert.deepEqual(opts('cable-sizing', 'inst'), [
    [1, 'Dalam pipa/konduit (NYM/NYA)'], [1.2, 'Di rak/udara terbuka (NYY/NYM)'], [1.1, 'Ditanam langsung di tanah (NYY)'],
  ]);
  assert.deepEqual(opts('cable-sizing', 'kt'), [
    [1, '30 °C (k = 1,00)'], [0.94, '35 °C (k = 0,94)'], [0.87, '40 °C (k = 0,87)'], [0.79, '45 °C (k = 0,79)'],
  ]);
  assert.deepEqual(opts('cable-sizing', 'kg'), [
    [1, '1 sirkit (k = 1,00)'], [0.8, '2 sirkit (k = 0,80)'], [0.7, '3 sirkit (k = 0,70)'],
    [0.65, '4 sirkit (k = 0,65)'], [0.57, '6 sirkit (k = 0,57)'],
  ]);
  assert.deepEqual(opts('cable-sizing', 'dv'), [[3, '3% (penerangan / sirkit akhir)'], [5, '5% (total dari sumber)']]);
  assert.deepEqual(opts('generator', 'st'), [
    [6, 'DOL langsung (6× arus)'], [2.5, 'Star–delta (≈ 2,5×)'], [3, 'Soft starter (≈ 3×)'], [1.5, 'VFD / inverter (≈ 1,5×)'],
  ]);
  assert.deepEqual(opts('earthing', 'rho'), [
    [30, 'Tanah liat basah / rawa (30 Ω·m)'], [100, 'Tanah liat / ladang (100 Ω·m)'], [200, 'Pasir basah (200 Ω·m)'],
    [500, 'Kerikil basah / tanah berbatu (500 Ω·m)'], [1000, 'Pasir & kerikil kering (1000 Ω·m)'],
  ]);
  assert.deepEqual(opts('pf-correction', 'step'), [[5, '5 kvar'], [10, '10 kvar'], [15, '15 kvar'], [25, '25 kvar'], [50, '50 kvar']]);
  assert.deepEqual(opts('ups-battery', 'V'), [[12, '12 V'], [24, '24 V'], [48, '48 V'], [96, '96 V'], [192, '192 V']]);
  assert.deepEqual(opts('ups-battery', 'chem'), [
    [0.5, 'VRLA / aki kering (DoD 50%)'], [0.8, 'Lead-carbon / tubular (DoD 80%)'], [0.9, 'LiFePO4 (DoD 90%)'],
  ]);
  assert.deepEqual(opts('lightning', 'lvl'), [
    ['I', 'Tingkat I – RS, bahan mudah meledak'], ['II', 'Tingkat II – gedung publik, data center'],
    ['III', 'Tingkat III – kantor, rumah, sekolah'], ['IV', 'Tingkat IV – gudang, bangunan sederhana'],
  ]);
  assert.deepEqual(opts('lightning', 'Cd'), [
    [0.5, 'Dikelilingi objek lebih tinggi (0,5)'], [1, 'Terisolasi di antara objek setara (1)'], [2, 'Terisolasi di puncak bukit (2)'],
  ]);
});

// ---------------------------------------------------------------- lighting-lumen

test('lighting-lumen at its defaults: 4 × 3 luminaires give 419 lux', () => {
  const { out, steps } = run('lighting-lumen');
  assert.deepEqual(layout(out), [
    ['Luas', 'm²', false, undefined], ['Indeks ruang k', '', false, 2], ['Faktor pemanfaatan UF', '', false, 2],
    ['Jumlah lampu hitung', 'buah', false, 1], ['Tata letak', 'buah', true, undefined],
    ['Iluminansi tercapai', 'lux', true, 0], ['Jarak antar lampu', 'm', false, undefined], ['Kepadatan daya', 'W/m²', false, 1],
  ]);
  // k = 48/(2.25·14); UF between k 1.5 (0.58) and 2 (0.63); N0 = 350·48/(3600·UF·0.8)
  const k = 48 / 31.5;
  const UF = 0.58 + (0.05 * (k - 1.5)) / 0.5;
  valuesNear(values(out), [48, k, UF, 16800 / (2880 * UF), '4 × 3 = 12', (12 * 2880 * UF) / 48, '2,00 × 2,00', 9]);
  near(out.res[5].value, 419.31, 1e-4);
  assert.deepEqual(verdicts(out), [['E ≥ 350 lux', true, PASS], ['Jarak lampu ≤ 1,5 × hm (merata)', true, PASS]]);
  assert.deepEqual(out.notes, ['SNI 6197:2020 juga membatasi kepadatan daya pencahayaan, mis. kantor ≤ 9 W/m², rumah ≤ 6 W/m² (efisiensi energi).']);
  assert.deepEqual(steps, [
    'hm = 3 − 0.75 = 2,25 m; k = L·W/(hm(L + W)) = 1,52',
    'UF dari tabel tipikal armatur LED terbuka = 0,58',
    'N = E·A/(Φ·UF·MF) = 350 × 48,0 / (3600 × 0,58 × 0.8) = 10,02',
    'Susunan 4 kolom × 3 baris = 12 lampu → E = 419 lux',
  ]);
});

test('lighting-lumen: a dark long room with small tubes', () => {
  // k = 60/(2.7·17) = 1.3072, between 1.25 (0.54) and 1.5 (0.58); times 0.7 for dark surfaces
  const k = 60 / (2.7 * 17);
  const UF = (0.54 + (0.04 * (k - 1.25)) / 0.25) * 0.7;
  const N0 = (500 * 60) / (1800 * UF * 0.7); // 61.94 → √(N0·12/5) = 12.19 → 12 columns, ⌈61.94/12⌉ = 6 rows
  const { out, steps } = run('lighting-lumen', { L: 12, W: 5, H: 3.5, wp: 0.8, E: 500, lm: 1800, watt: 18, refl: 0.7, MF: 0.7 });
  valuesNear(values(out), [60, k, UF, N0, '12 × 6 = 72', (72 * 1800 * UF * 0.7) / 60, '1,00 × 0,83', 21.6]);
  assert.equal(out.checks[0].label, 'E ≥ 500 lux');
  assert.ok(out.checks.every((c) => c.ok));
  assert.equal(steps[3], 'Susunan 12 kolom × 6 baris = 72 lampu → E = 581 lux');
});

test('lighting-lumen: the utilisation table holds flat beyond its ends and scales with the surfaces', () => {
  const cases = [
    [{ L: 2, W: 2, H: 5, wp: 0 }, 0.36], // k = 0.2
    [{ L: 2, W: 2, H: 5, wp: 0, refl: 0.7 }, 0.36 * 0.7],
    [{ L: 100, W: 100 }, 0.75], // k = 22
    [{ L: 100, W: 100, refl: 0.85 }, 0.75 * 0.85],
    [{ L: 4, W: 4, H: 2.75 }, 0.49], // k exactly 1, a breakpoint
    [{ refl: 0.85 }, (0.58 + (0.05 * (48 / 31.5 - 1.5)) / 0.5) * 0.85],
  ];
  for (const [over, UF] of cases) near(run('lighting-lumen', over).rows['Faktor pemanfaatan UF'], UF, 1e-12, JSON.stringify(over));
});

test('lighting-lumen: a working plane at or above the luminaires fails the spacing verdict', () => {
  for (const wp of [3, 4]) {
    const { out } = run('lighting-lumen', { wp });
    assert.deepEqual(out.checks[1].ok, false, `wp = ${wp}`);
    assert.equal(out.checks[1].text, FAIL);
  }
  // below the plane the room index turns negative and the lowest utilisation holds
  near(run('lighting-lumen', { wp: 4 }).rows['Faktor pemanfaatan UF'], 0.36);
});

test('lighting-lumen: few wide-spread luminaires fail the uniformity check', () => {
  // 20000 lm each: N0 = 350·48/(20000·UF·0.8) ≈ 1.8 → 2 × 1; spacing 4 × 6 m against 1.5 × 2.25 = 3.375 m
  const { out } = run('lighting-lumen', { lm: 20000 });
  assert.equal(out.res[4].value, '2 × 1 = 2');
  assert.equal(out.res[6].value, '4,00 × 6,00');
  assert.deepEqual(verdicts(out)[1], ['Jarak lampu ≤ 1,5 × hm (merata)', false, FAIL]);
});

test('lighting-lumen draws the room plan with its luminaire grid', () => {
  const { svg } = run('lighting-lumen');
  // 8 × 6 m fits at 25 px/m: 200 × 150 at x = 60, y = 20; canvas 320 × 210
  assertSvg(svg, 320, 210);
  assert.equal(countClass(svg, 'lamp'), 12);
  assert.match(svg, /<rect x="60" y="20" width="200" height="150" class="solid top"\/>/);
  assert.match(svg, /cx="85" cy="45"/); // first luminaire at (60 + 200·0.5/4, 20 + 150·0.5/3)
  assert.match(svg, />8 m</);
  assert.match(svg, />6 m</);
  // a long narrow room: 20 × 5 m at 12 px/m gives a 60 px high plan
  const long = run('lighting-lumen', { L: 20, W: 5 });
  assertSvg(long.svg, 320, 120);
  assert.match(long.svg, />20 m</);
  assertSvg(run('lighting-lumen', { L: 1, W: 30, lm: 500 }).svg, 320, 210);
  assertSvg(run('lighting-lumen', { L: 2.5, W: 1.5 }).svg, 320, 204); // 96 px/m: 1.5 m is 144 px
});

test('lighting-lumen: luminaires are drawn no closer than their 12-unit circle', () => {
  // a 1200 m square hall at 0,125 units a metre: 150 × 150 units hold 12 columns and 12 rows, 12,5 apart
  const { svg, out } = run('lighting-lumen', { L: 1200, W: 1200, lm: 50 });
  assert.ok(Number(out.res[4].value.split(' × ')[0]) > 12);
  assert.equal(countClass(svg, 'lamp'), 12 * 12);
  assert.match(svg, /<circle cx="91.25" cy="26.25" r="6" class="lamp"\/>/); // 85 + 150·0.5/12, 20 + 150·0.5/12
  assertSvg(svg, 320, 210);
  assert.equal(countClass(run('lighting-lumen', { L: 1e6, W: 1e6, lm: 50 }).svg, 'lamp'), 12 * 12);
  // the dark long room's 12 × 6 in 240 × 100 units (room for 20 × 8) are all drawn
  const long = run('lighting-lumen', { L: 12, W: 5, H: 3.5, wp: 0.8, E: 500, lm: 1800, watt: 18, refl: 0.7, MF: 0.7 });
  assert.equal(countClass(long.svg, 'lamp'), 12 * 6);
});

// ---------------------------------------------------------------- electrical-current

test('electrical-current at its defaults: 2.2 kW on one phase draws 11.76 A', () => {
  const { out, steps, svg } = run('electrical-current');
  assert.deepEqual(layout(out), [
    ['Arus', 'A', true, undefined], ['Daya aktif', 'kW', false, 3], ['Daya semu', 'kVA', true, 3],
    ['Daya reaktif', 'kvar', false, 3], ['Usulan MCB (≥ 1,25 I)', 'A', true, undefined],
  ]);
  const S = 2.2 / 0.85;
  valuesNear(values(out), [2200 / (220 * 0.85), 2.2, S, Math.sqrt(S * S - 2.2 * 2.2), 16]);
  near(out.res[3].value, 1.363, 1e-3);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'I = P / (V · cos φ · η)',
    'I = 2.200 / (220 × 0.85 × 1) = 11,76 A',
    'S = P / (η · cos φ) = 2,588 kVA; Q = √(S² − (P/η)²) = 1,363 kvar',
    'MCB ≥ 1,25 × 11,76 = 14,71 A → 16 A',
  ]);
  assertSvg(svg, 320, 150);
  assert.match(svg, />I = 11,76 A</);
  assert.match(svg, />Panel</);
  assert.match(svg, />Beban</);
});

test('electrical-current: both directions on one and three phases', () => {
  // three phases, power to current: 15 kW at 400 V, cos φ 0.8
  const a = run('electrical-current', { ph: 3, P: 15, V: 400, pf: 0.8 });
  valuesNear(values(a.out), [15000 / (Math.sqrt(3) * 320), 15, 18.75, 11.25, 40]);
  assert.deepEqual(a.steps, [
    'I = P / (√3 · V · cos φ · η)',
    'I = 15.000 / (1,732 × 400 × 0.8 × 1) = 27,06 A',
    'S = P / (η · cos φ) = 18,750 kVA; Q = √(S² − (P/η)²) = 11,250 kvar',
    'MCB ≥ 1,25 × 27,06 = 33,83 A → 40 A',
  ]);
  // one phase, current to power: 10 A at 220 V gives 1.87 kW; the power row becomes the main one
  const b = run('electrical-current', { mode: 'P' });
  valuesNear(values(b.out), [10, 1.87, 2.2, Math.sqrt(2.2 * 2.2 - 1.87 * 1.87), 16]);
  assert.deepEqual(b.out.res.slice(0, 2).map((r) => r.main), [false, true]);
  assert.equal(b.steps[0], 'I = P / (V · cos φ · η)');
  assert.equal(b.steps[1], 'P = 220 × 10 × 0.85 × 1 = 1,870 kW');
  // three phases, current to power: 100 A at 400 V, cos φ 0.9; 125 A is itself a standard rating
  const c = run('electrical-current', { mode: 'P', ph: 3, V: 400, I: 100, pf: 0.9 });
  const P = (Math.sqrt(3) * 400 * 100 * 0.9) / 1000;
  valuesNear(values(c.out), [100, P, P / 0.9, Math.sqrt((P / 0.9) ** 2 - P * P), 125]);
  assert.equal(c.steps[1], 'P = 1,732 × 400 × 100 × 0.9 × 1 = 62,354 kW');
  assert.match(c.svg, />I = 100,00 A</);
});

test('electrical-current: a motor rating is shaft output, so the supply carries P/η', () => {
  // I = P/(k·V·cos φ·η), S = P/(η·cos φ), Q = √(S² − (P/η)²); mode P gives the rating k·V·I·cos φ·η.
  // [case, inputs, I A, P kW, S kVA, Q kvar, breaker A]
  const cases = [
    // 15 kW motor, 400 V 3 fasa: 15000/(1,7321 × 400 × 0,85 × 0,9) = 15000/530,03 = 28,30 A
    // (25,47 A without η); S = 15/(0,9 × 0,85) = 19,608; Q = √(19,608² − 16,667²) = 10,329; 1,25 × 28,30 = 35,4 → 40
    ['15 kW motor, 3 fasa', { ph: 3, V: 400, P: 15, pf: 0.85, eta: 0.9 }, 28.30, 15, 19.608, 10.329, 40],
    // 1,5 kW pump, 230 V 1 fasa, cos φ 0,8, η 0,8: 1500/(230 × 0,64) = 10,19 A; S = 1,5/0,64 = 2,344;
    // Q = √(2,344² − 1,875²) = 1,406; 12,74 → 16
    ['1,5 kW pump, 1 fasa', { V: 230, P: 1.5, pf: 0.8, eta: 0.8 }, 10.19, 1.5, 2.344, 1.406, 16],
    // the 28,30 A back to power: 1,7321 × 400 × 28,30 × 0,85 = 16,666 kW drawn, × 0,9 = 15,0 kW rated
    ['28,30 A to the motor rating', { mode: 'P', ph: 3, V: 400, I: 28.30, pf: 0.85, eta: 0.9 }, 28.30, 15.0, 19.608, 10.329, 40],
    // a heater, η 1: 2200/(220 × 1) = 10 A, S = P, no reactive power
    ['2,2 kW heater', { pf: 1 }, 10, 2.2, 2.2, 0, 16],
  ];
  for (const [name, over, I, P, S, Q, mcb] of cases) {
    const { rows } = run('electrical-current', over);
    near(rows['Arus'], I, 0.01);
    near(rows['Daya aktif'], P, 0.005);
    near(rows['Daya semu'], S, 0.002);
    near(rows['Daya reaktif'], Q, 0.002);
    assert.equal(rows['Usulan MCB (≥ 1,25 I)'], mcb, name);
  }
  const motor = run('electrical-current', { ph: 3, V: 400, P: 15, pf: 0.85, eta: 0.9 });
  assert.equal(motor.steps[1], 'I = 15.000 / (1,732 × 400 × 0.85 × 0.9) = 28,30 A');
  assert.equal(motor.steps[2], 'S = P / (η · cos φ) = 19,608 kVA; Q = √(S² − (P/η)²) = 10,329 kvar');
  assert.equal(run('electrical-current', { mode: 'P', ph: 3, V: 400, I: 28.3, pf: 0.85, eta: 0.9 }).steps[1],
    'P = 1,732 × 400 × 28.3 × 0.85 × 0.9 = 14,999 kW');
});

test('electrical-current: unity power factor has no reactive power; breakers beyond the table go by hundreds', () => {
  assert.equal(run('electrical-current', { pf: 1 }).rows['Daya reaktif'], 0);
  const cases = [[1280, 1600], [1369.6, 1800], [1281, 1700], [8, 10], [0, 2]]; // current → 1.25·I → rating
  for (const [I, mcb] of cases) assert.equal(run('electrical-current', { mode: 'P', I }).rows['Usulan MCB (≥ 1,25 I)'], mcb, `I = ${I}`);
});

// ---------------------------------------------------------------- cable-sizing

test('cable-sizing at its defaults: 6 mm² carries 32 A but drops too much, so 10 mm²', () => {
  const { out, steps, svg } = run('cable-sizing');
  assert.deepEqual(layout(out), [
    ['Rating MCB (In)', 'A', false, undefined], ['Faktor koreksi total', '', false, 3],
    ['Ukuran menurut KHA', 'mm²', false, undefined], ['Ukuran dipakai', 'mm²', true, undefined],
    ['KHA terkoreksi', 'A', false, 1], ['Drop tegangan', 'V', false, 2], ['Drop tegangan', '%', true, 2],
    ['Penghantar proteksi (PE)', 'mm²', false, undefined],
  ]);
  const dV = (2 * 32 * 40 * 0.0225 * 0.85) / 10; // 4.896 V
  valuesNear(values(out), [32, 0.94, 6, 10, 57 * 0.94, dV, (dV / 220) * 100, 10]);
  assert.deepEqual(verdicts(out), [['Ib ≤ In ≤ KHA terkoreksi', true, PASS], ['Drop tegangan ≤ 3%', true, PASS]]);
  assert.deepEqual(out.notes, ['KHA tipikal NYM/NYY tembaga; untuk aluminium kalikan KHA ± 0,78. Rumah tangga: 1,5 mm² sirkit lampu (MCB 10 A), 2,5 mm² stop kontak (MCB 16 A), 4 mm² AC/water heater (MCB 20–25 A).']);
  assert.deepEqual(steps, [
    'In = MCB standar ≥ 32 A → 32 A',
    'k = 1 × 0.94 × 1 = 0,940',
    'KHA dasar tembaga PVC (konduit, 30 °C) → syarat KHA × k ≥ In',
    'ΔV = 2·I·L·ρ·cos φ / A (ρ = 0,0225 Ω·mm²/m)',
    'A = 10 mm² → ΔV = 4,90 V (2,23%)',
  ]);
  assertSvg(svg, 320, 150);
  assert.match(svg, />10 mm² — 40 m</);
});

test('cable-sizing: a 5 % limit keeps the 6 mm² cable that drops 3.71 %', () => {
  const { out } = run('cable-sizing', { dv: 5 });
  const dV = (2 * 32 * 40 * 0.0225 * 0.85) / 6;
  valuesNear(values(out), [32, 0.94, 6, 6, 41 * 0.94, dV, (dV / 220) * 100, 6]);
  near(out.res[6].value, 3.709, 1e-3);
  assert.equal(out.checks[1].label, 'Drop tegangan ≤ 5%');
  assert.ok(out.checks[1].ok);
});

test('cable-sizing: three phases, open tray, two grouped circuits', () => {
  // k = 1.2 × 1 × 0.8 = 0.96; 25 mm² carries 96.96 A < 100, 35 mm² 120 A; drop √3·100·50·0.0225·0.85/35
  const { out, steps } = run('cable-sizing', { I: 100, ph: 3, V: 400, len: 50, inst: 1.2, kt: 1, kg: 0.8, dv: 5 });
  const dV = (Math.sqrt(3) * 100 * 50 * 0.0225 * 0.85) / 35;
  valuesNear(values(out), [100, 0.96, 35, 35, 120, dV, dV / 4, 16]);
  assert.equal(steps[1], 'k = 1.2 × 1 × 0.8 = 0,960');
  assert.equal(steps[3], 'ΔV = √3·I·L·ρ·cos φ / A (ρ = 0,0225 Ω·mm²/m)');
  assert.equal(steps[4], 'A = 35 mm² → ΔV = 4,73 V (1,18%)');
});

test('cable-sizing: a long run sizes by voltage drop; beyond the table the 300 mm² row fails', () => {
  // 2 km at 10 A: ΔV% = 2·10·2000·0.0225·0.85/A/220·100 = 347.7/A → 120 mm² is the first at 3 % or less
  const long = run('cable-sizing', { I: 10, len: 2000 });
  assert.equal(long.rows['Ukuran menurut KHA'], 1.5);
  assert.equal(long.rows['Ukuran dipakai'], 120);
  assert.equal(long.rows['Penghantar proteksi (PE)'], 60);
  near(long.out.res[6].value, 6.375 / 2.2, 1e-9);
  // 6 km: even 300 mm² drops 3.48 %, so the last row is used and the drop verdict fails
  const far = run('cable-sizing', { I: 10, len: 6000 });
  assert.equal(far.rows['Ukuran dipakai'], 300);
  near(far.out.res[6].value, 7.65 / 2.2, 1e-9);
  assert.deepEqual(verdicts(far.out), [['Ib ≤ In ≤ KHA terkoreksi', true, PASS], ['Drop tegangan ≤ 3%', false, FAIL]]);
  // 500 A: no cross-section carries it once derated (458 × 0.94 = 430.52 A)
  const big = run('cable-sizing', { I: 500 });
  valuesNear(values(big.out).slice(0, 5), [500, 0.94, 300, 300, 430.52]);
  assert.deepEqual(verdicts(big.out)[0], ['Ib ≤ In ≤ KHA terkoreksi', false, FAIL]);
  assert.equal(big.rows['Penghantar proteksi (PE)'], 150);
});

test('cable-sizing: the protective conductor follows the phase conductor in three bands', () => {
  // one metre of cable, so capacity alone decides; [current, ambient factor, phase mm², PE mm²]
  const cases = [[16, 1, 1.5, 1.5], [63, 1, 16, 16], [100, 1, 25, 16], [125, 1, 35, 16], [125, 0.94, 50, 25], [200, 1, 95, 47.5]];
  for (const [I, kt, A, PE] of cases) {
    const { rows } = run('cable-sizing', { I, kt, len: 1 });
    assert.equal(rows['Ukuran dipakai'], A, `I = ${I}`);
    assert.equal(rows['Penghantar proteksi (PE)'], PE, `I = ${I}`);
  }
});

test('cable-sizing: the breaker is the next standard rating at or above the load', () => {
  for (const [I, In] of [[0.1, 2], [2, 2], [2.5, 4], [33, 40], [1600, 1600], [1712, 1800]]) {
    assert.equal(run('cable-sizing', { I }).rows['Rating MCB (In)'], In, `I = ${I}`);
  }
});

// ---------------------------------------------------------------- generator

test('generator at its defaults: 180 kVA needed, a 200 kVA set', () => {
  const { out, steps, svg } = run('generator');
  assert.deepEqual(layout(out), [
    ['kVA beban berjalan', 'kVA', false, undefined], ['kVA saat start motor', 'kVA', false, undefined],
    ['Faktor derating', '', false, 3], ['Kebutuhan kVA', 'kVA', false, undefined],
    ['Genset standar (prime)', 'kVA', true, undefined], ['Arus nominal 400 V', 'A', false, 0],
  ]);
  const start = (96 - 15) / 0.8 + (15 / 0.765) * 2.5;
  valuesNear(values(out), [120, start, 1, 180, 200, 200000 / (Math.sqrt(3) * 400)]);
  near(out.res[1].value, 150.27, 1e-4);
  assert.deepEqual(out.notes, ['Aturan praktis tahap awal. Konfirmasi dengan software produsen untuk analisis dip tegangan (umumnya ≤ 15–20%).']);
  assert.deepEqual(steps, [
    'kVA berjalan = P × DF / pf = 120 × 0.8 / 0.8 = 120,0 kVA',
    'kVA start = beban lain + motor (15 kW / (η 0,9 × pf 0,85)) × 2.5 = 150,3 kVA',
    'Syarat: pembebanan ≤ 80% setelah cadangan 20% → 180,0 kVA; kVA start ≤ 2,5 × rating → 60,1 kVA',
    'Dibagi derating 1,000 → 180,0 kVA',
  ]);
  assertSvg(svg, 320, 160);
  assert.match(svg, />200 kVA</);
});

test('generator: derating for altitude and heat, never below one half', () => {
  const cases = [
    [{ alt: 1000, T: 40 }, 1], [{ alt: 1300 }, 0.96], [{ alt: 2500, T: 50 }, 0.76], [{ T: 45 }, 0.98],
    [{ alt: 5000 }, 0.5], [{ alt: 20000, T: 200 }, 0.5],
  ];
  for (const [over, der] of cases) near(run('generator', over).rows['Faktor derating'], der, 1e-12, JSON.stringify(over));
  // 180 kVA / 0.76 = 236.8 → a 250 kVA set
  const hot = run('generator', { alt: 2500, T: 50 });
  valuesNear(values(hot.out).slice(3), [180 / 0.76, 250, 250000 / (Math.sqrt(3) * 400)]);
  assert.equal(hot.steps[3], 'Dibagi derating 0,760 → 236,8 kVA');
});

test('generator: a large direct-on-line motor governs through the starting load', () => {
  // 50 kW, 30 kW motor DOL: start = (40 − 30)/0.8 + 30/0.765 × 6 = 247.8 kVA; 247.8/2.5 = 99.1 > 75
  const { out, steps } = run('generator', { P: 50, Pm: 30, st: 6 });
  const start = 12.5 + (30 / 0.765) * 6;
  valuesNear(values(out), [50, start, 1, start / 2.5, 100, 100000 / (Math.sqrt(3) * 400)]);
  assert.equal(steps[2], 'Syarat: pembebanan ≤ 80% setelah cadangan 20% → 75,0 kVA; kVA start ≤ 2,5 × rating → 99,1 kVA');
  assert.equal(run('generator', { Pm: 0 }).rows['kVA saat start motor'], 120);
});

test('generator: beyond 2500 kVA the set rounds up by hundreds, the current follows the requirement', () => {
  const { out, svg } = run('generator', { P: 3000, df: 1, Pm: 0, gr: 0 });
  // run 3750 kVA, at 80 % loading 4687.5 kVA → a 4700 kVA set; current of 4687.5 kVA at 400 V
  valuesNear(values(out), [3750, 3750, 1, 4687.5, 4700, 4687500 / (Math.sqrt(3) * 400)]);
  assert.match(svg, />4700 kVA</);
  assert.equal(run('generator', { P: 2000, df: 1, Pm: 0, gr: 0, pf: 1 }).rows['Genset standar (prime)'], 2500);
});

// ---------------------------------------------------------------- solar-pv

test('solar-pv at its defaults: nine 550 Wp modules in one string', () => {
  const { out, steps, svg } = run('solar-pv');
  assert.deepEqual(layout(out), [
    ['Kapasitas perlu', 'kWp', false, undefined], ['Jumlah modul', 'modul', true, undefined],
    ['Kapasitas terpasang', 'kWp', true, undefined], ['Voc dingin (15 °C)', 'V', false, 1],
    ['Modul per string (min–maks)', 'modul', false, undefined], ['Konfigurasi', '', true, undefined],
    ['Inverter (DC/AC ≤ 1,2)', 'kW', false, undefined], ['Luas atap (+20%)', 'm²', false, undefined],
    ['Produksi tahunan', 'kWh/tahun', false, 0],
  ]);
  valuesNear(values(out), [15 / 3.276, 9, 4.95, 49.6 * 1.027, '4 – 11', '1 string × 9 modul', 4.95 / 1.15, 9 * 2.58 * 1.2,
    4.95 * 3.276 * 365]);
  assert.deepEqual(verdicts(out), [['Rentang string valid (min ≤ maks)', true, PASS], ['Tegangan string ≤ batas inverter', true, PASS]]);
  assert.deepEqual(out.notes, ['Untuk sistem on-grid PLN (Permen ESDM 2/2024), kapasitas PLTS atap mengikuti kuota dan ketentuan terbaru — konfirmasi ke PLN setempat.']);
  assert.deepEqual(steps, [
    'kWp = E / (PSH × PR) = 15 / (4.2 × 0.78) = 4,58 kWp',
    'N = ⌈4.579 / 550⌉ = 9 modul',
    'Voc pada 15 °C = 49.6 × (1 + -0.27% × (15 − 25)) = 50,9 V → maks 11 modul/string',
    'Vmp pada sel 70 °C = 36,5 V → min 4 modul/string',
  ]);
  assertSvg(svg, 320, 210);
  assert.match(svg, />4.95 kWp</);
  assert.equal(countClass(svg, 'glass'), 9);
});

test('solar-pv: a larger array splits into strings within the inverter window', () => {
  // 60 kWh/day: 18.3 kWp → 34 modules; at most 11 per string → 4 strings of ⌈34/4⌉ = 9
  const { out, svg } = run('solar-pv', { E: 60 });
  assert.equal(out.res[1].value, 34);
  near(out.res[2].value, 18.7);
  assert.equal(out.res[5].value, '4 string × 9 modul');
  assert.ok(out.checks.every((c) => c.ok));
  assert.equal(countClass(svg, 'glass'), 24); // the drawing stops at 24 modules
  assertSvg(svg, 320, 210);
});

test('solar-pv: an inverter window too narrow plans the strings at the minimum and fails both verdicts', () => {
  // vmax 150 V: at most ⌊150/50.94⌋ = 2 per string, yet at least 4 → per = 4, ⌈9/4⌉ = 3 strings of 3
  const { out } = run('solar-pv', { vmax: 150 });
  assert.equal(out.res[4].value, '4 – 2');
  assert.equal(out.res[5].value, '3 string × 3 modul');
  assert.deepEqual(verdicts(out), [['Rentang string valid (min ≤ maks)', false, FAIL], ['Tegangan string ≤ batas inverter', false, FAIL]]);
});

test('solar-pv: the cold and hot module voltages follow the temperature coefficient', () => {
  const { out, steps } = run('solar-pv', { beta: -0.3, voc: 50, vmp: 42 });
  near(out.res[3].value, 50 * 1.03); // 15 °C is 10 K below standard conditions
  assert.equal(out.res[4].value, `${Math.ceil(120 / (42 * (1 - 0.003 * 45)))} – ${Math.floor(600 / 51.5)}`);
  assert.equal(steps[2], 'Voc pada 15 °C = 50 × (1 + -0.3% × (15 − 25)) = 51,5 V → maks 11 modul/string');
  assert.equal(steps[3], 'Vmp pada sel 70 °C = 36,3 V → min 4 modul/string');
});

// ---------------------------------------------------------------- earthing

test('earthing at its defaults: 13 rods bring 33.5 Ω down to 4.71 Ω', () => {
  const { out, steps, svg } = run('earthing');
  assert.deepEqual(layout(out), [
    ['Tahanan 1 batang', 'Ω', true, 2], ['Batang diperlukan', 'batang', true, undefined],
    ['Tahanan kelompok', 'Ω', false, 2], ['Efisiensi kelompok', '%', false, 0],
    ['Jarak antar batang minimum', 'm', false, undefined],
  ]);
  const R1 = (100 / (2 * Math.PI * 3)) * (Math.log(12 / 0.008) - 1);
  const F13 = 1.8 + 0.12 / 4; // between 12 rods (1.80) and 16 (1.92)
  valuesNear(values(out), [R1, 13, (R1 * F13) / 13, 100 / F13, 3]);
  near(R1, 33.49, 1e-3);
  assert.ok((R1 * 1.8) / 12 > 5, 'twelve rods leave 5.02 Ω');
  assert.deepEqual(verdicts(out), [['R ≤ 5 Ω', true, PASS]]);
  assert.deepEqual(out.notes, ['Bila jumlah batang terlalu banyak, pertimbangkan batang lebih dalam, bentonit/ground enhancing material, atau pembumian grid.']);
  assert.deepEqual(steps, [
    'Dwight: R = ρ/(2πL) × [ln(4L/a) − 1] = 100/(2π × 3) × [ln(4 × 3/0.008) − 1] = 33,49 Ω',
    'Kelompok n batang berjarak ≥ L (garis/segi): R = R₁ × F / n',
    'n = 13 → F = 1,83 → R = 4,71 Ω',
  ]);
  assertSvg(svg, 320, 210);
  assert.equal(countClass(svg, 'steel'), 6); // thirteen rods, six drawn
  assert.match(svg, />13 batang, R = 4,71 Ω</);
  assert.match(svg, />L = 3 m</);
});

test('earthing: one rod when it meets the target alone; the count stops at 60', () => {
  const one = run('earthing', { rho: 30, L: 6, target: 10 });
  const R1 = (30 / (12 * Math.PI)) * (Math.log(24 / 0.008) - 1);
  valuesNear(values(one.out), [R1, 1, R1, 100, 6]);
  assert.ok(one.out.checks[0].ok);
  assert.equal(countClass(one.svg, 'steel'), 1);
  assert.match(one.svg, /<line x1="40" y1="46" x2="40" y2="46" class="wire"\/>/);
  // 1000 Ω·m against 0.1 Ω: sixty rods still leave 334.9 × 2.16 / 60 = 12.06 Ω
  const hard = run('earthing', { rho: 1000, target: 0.1 });
  const R1h = (1000 / (6 * Math.PI)) * (Math.log(1500) - 1);
  valuesNear(values(hard.out).slice(0, 4), [R1h, 60, (R1h * 2.16) / 60, 100 / 2.16]);
  assert.deepEqual(verdicts(hard.out), [['R ≤ 0.1 Ω', false, FAIL]]);
  assert.equal(countClass(hard.svg, 'steel'), 6);
  // 10.05 Ω rods against 3 Ω: five rods, F between 4 rods (1.36) and 8 (1.68)
  const four = run('earthing', { rho: 30, L: 3, target: 3 });
  const R1f = (30 / (6 * Math.PI)) * (Math.log(1500) - 1); // 10.05 Ω: 3 rods 4.32, 4 rods 3.42, 5 rods 2.88
  assert.equal(four.rows['Batang diperlukan'], 5);
  near(four.rows['Tahanan kelompok'], (R1f * (1.36 + 0.32 / 4)) / 5);
  assertSvg(four.svg, 320, 210);
});

// ---------------------------------------------------------------- pf-correction

test('pf-correction at its defaults: 110.6 kvar in five 25 kvar steps', () => {
  const { out, steps, svg } = run('pf-correction');
  assert.deepEqual(layout(out), [
    ['Kebutuhan kapasitor Qc', 'kvar', true, 1], ['Jumlah step', '× 25 kvar', true, undefined],
    ['Terpasang', 'kvar', false, undefined], ['kVA sebelum', 'kVA', false, undefined], ['kVA sesudah', 'kVA', false, undefined],
    ['Arus sebelum', 'A', false, 0], ['Arus sesudah', 'A', false, 0], ['Penurunan arus', '%', false, 1],
  ]);
  const t1 = Math.sqrt(1 - 0.75 ** 2) / 0.75;
  const t2 = Math.sqrt(1 - 0.95 ** 2) / 0.95;
  const I1 = 200000 / (Math.sqrt(3) * 400 * 0.75);
  const I2 = 200000 / (Math.sqrt(3) * 400 * 0.95);
  valuesNear(values(out), [200 * (t1 - t2), 5, 125, 200 / 0.75, 200 / 0.95, I1, I2, (1 - 0.75 / 0.95) * 100]);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(steps, [
    'Qc = P × (tan φ₁ − tan φ₂) = 200 × (0,882 − 0,329) = 110,6 kvar',
    'I = P / (√3·V·cos φ): 385 A → 304 A',
  ]);
  assertSvg(svg, 320, 190);
  // the initial triangle's hypotenuse rises 100·tan φ₁ over its 200 px base
  near(Number(svg.match(/y2="([^"]+)" class="diag2"/)[1]), 170 - 100 * t1);
  assert.match(svg, />Qc</);
  assert.match(svg, />φ₁</);
});

test('pf-correction: larger steps and a target below the initial power factor', () => {
  const big = run('pf-correction', { step: 50 });
  assert.deepEqual(values(big.out).slice(1, 3), [3, 150]);
  assert.equal(big.out.res[1].unit, '× 50 kvar');
  // a lower target asks for a negative capacitance and no steps
  const low = run('pf-correction', { pf2: 0.7 });
  const Qc = 200 * (Math.sqrt(1 - 0.5625) / 0.75 - Math.sqrt(1 - 0.49) / 0.7);
  near(low.out.res[0].value, Qc);
  assert.ok(Qc < 0);
  assert.ok(low.out.res[1].value <= 0);
  assertSvg(low.svg, 320, 190);
  assertSvg(run('pf-correction', { pf1: 0.3, pf2: 1 }).svg, 320, 190);
});

// ---------------------------------------------------------------- pln-house

test('pln-house at its defaults: 4350 W asks for the 4400 VA class', () => {
  const { out, steps, svg } = run('pln-house');
  assert.deepEqual(layout(out), [
    ['Total daya terpasang', 'W', false, 0], ['Daya semu (cos φ 0,85)', 'VA', false, 0],
    ['Kebutuhan (DF + cadangan 20%)', 'VA', false, 0], ['Golongan daya PLN', 'VA', true, undefined],
    ['Pembatas MCB', '', true, undefined], ['Estimasi energi', 'kWh/bulan', false, 0],
  ]);
  valuesNear(values(out), [4350, 4350 / 0.85, (4350 / 0.85) * 0.84, 4400, '20 A', 548.1]);
  assert.deepEqual(out.notes, ['Daya ≥ 11.000 VA umumnya disalurkan 3 fasa. Lonjakan start AC/pompa bisa menjatuhkan MCB bila daya terlalu pas.']);
  assert.deepEqual(steps, [
    'ΣW = 4.350 W; VA = W / 0,85 = 5.118 VA',
    'Kebutuhan = VA × DF × 1,2 = 4.299 VA → golongan 4400 VA',
    'kWh/bulan ≈ ΣW × DF × jam × 30 / 1000',
  ]);
  assertSvg(svg, 320, 150);
  assert.match(svg, />4400 VA</);
});

test('pln-house: classes and limiters across the table', () => {
  const none = { lamp: 0, ac: 0, acw: 0, fridge: 0, wh: 0, pump: 0, cook: 0, other: 0 };
  // [connected watts, class, limiter]: need = W / 0.85 × 0.7 × 1.2
  const cases = [
    [200, 900, '4 A'], [1000, 1300, '6 A'], [7000, 7700, '35 A'], [9000, 11000, '16 A 3 fasa'],
    [15000, 16500, '25 A 3 fasa'], [20000, 23000, '35 A 3 fasa'], [33150, 33000, '50 A 3 fasa'], [43150, 33000, '50 A 3 fasa'],
  ];
  for (const [W, cls, lim] of cases) {
    const { out } = run('pln-house', { ...none, other: W });
    assert.deepEqual(values(out).slice(3, 5), [cls, lim], `${W} W`);
  }
  // 33150 W needs 32760 VA, just inside the last class; 43150 W needs 42642 VA and still gets it
  near(run('pln-house', { ...none, other: 43150 }).rows['Kebutuhan (DF + cadangan 20%)'], (43150 / 0.85) * 0.84);
  // every appliance counts once, the air conditioners by number times power
  assert.equal(run('pln-house', { ...none, ac: 3, acw: 1200, lamp: 1, fridge: 2, wh: 3, pump: 4, cook: 5, other: 6 }).rows['Total daya terpasang'], 3621);
  const big = run('pln-house', { ...none, other: 9000 });
  assert.match(big.svg, />11000 VA</);
});

// ---------------------------------------------------------------- ups-battery

test('ups-battery at its defaults: 2400 VA, 153 Ah as 4 in series × 2 in parallel', () => {
  const { out, steps, svg } = run('ups-battery');
  assert.deepEqual(layout(out), [
    ['Rating UPS/inverter', 'VA', true, undefined], ['Energi dari baterai', 'Wh', false, 0],
    ['Kapasitas bank perlu', 'Ah', true, 0], ['Susunan', '', false, undefined],
    ['Jumlah unit baterai', 'unit', true, undefined], ['Arus DC', 'A', false, 1],
  ]);
  valuesNear(values(out), [2400, 3000 / 0.9, (3000 / 0.9 / 24) * 1.1, '4 seri × 2 paralel', 8, 1500 / 43.2]);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'UPS = W / pf 0,8 × 1,25 cadangan = 2.344 VA',
    'Wh = 1500 × 2 / 0.9 = 3.333 Wh',
    'Ah = Wh / (V × DoD) × 1,1 (penuaan) = 153 Ah',
    'Seri = 48/12 = 4; paralel = ⌈153/100⌉ = 2',
  ]);
  assertSvg(svg, 320, 190);
  assert.equal(countClass(svg, 'steel'), 8);
  assert.match(svg, />4 seri × 2 paralel</);
});

test('ups-battery: a LiFePO4 bank at 24 V and a big bank whose rack drawing is capped', () => {
  const li = run('ups-battery', { W: 1000, h: 3, V: 24, chem: 0.9, cellV: 12.8 });
  // 1000/0.8 × 1.25 = 1562.5 → 1600 VA; 3333 Wh / (24 × 0.9) × 1.1 = 169.8 Ah; ⌈24/12.8⌉ = 2 in series
  valuesNear(values(li.out), [1600, 1000 * 3 / 0.9, (1000 * 3 / 0.9 / 21.6) * 1.1, '2 seri × 2 paralel', 4, 1000 / 21.6]);
  assert.equal(li.steps[3], 'Seri = 24/12.8 = 2; paralel = ⌈170/100⌉ = 2');
  // 192 V of 12 V units is 16 in series; 20 kW for 4 h is 1018.5 Ah → 11 strings: drawn 8 × 4
  const big = run('ups-battery', { W: 20000, h: 4, V: 192 });
  assert.equal(big.out.res[3].value, '16 seri × 11 paralel');
  assert.equal(big.out.res[4].value, 176);
  assert.equal(big.out.res[0].value, 31300);
  assert.equal(countClass(big.svg, 'steel'), 32);
  assertSvg(big.svg, 320, 190);
});

// ---------------------------------------------------------------- lightning

test('lightning at its defaults: 0.188 strikes a year, 8 down conductors', () => {
  const { out, steps, svg } = run('lightning');
  assert.deepEqual(layout(out), [
    ['Kerapatan sambaran Ng', 'sambaran/km²/thn', false, 1], ['Luas ekuivalen Ad', 'm²', false, 0],
    ['Sambaran langsung Nd', 'kali/tahun', true, 3], ['Satu sambaran setiap', 'tahun', false, 1],
    ['Radius bola bergulir', 'm', false, undefined], ['Ukuran mesh', 'm', false, undefined],
    ['Konduktor turun', 'buah', true, undefined], ['Panjang konduktor mesh atap', 'm', true, undefined],
    ['Panjang konduktor turun', 'm', false, undefined],
  ]);
  const Ad = 800 + 6 * 15 * 60 + Math.PI * 45 * 45;
  valuesNear(values(out), [15, Ad, 15 * Ad * 1e-6, 1 / (15 * Ad * 1e-6), 45, '15 × 15', 8, 200, 120]);
  assert.deepEqual(out.notes, ['Tahanan pembumian sistem proteksi petir ≤ 10 Ω (disarankan ≤ 5 Ω). Gunakan juga SPD pada panel listrik untuk proteksi internal.']);
  assert.deepEqual(steps, [
    'Ng ≈ 0,1 × Td = 15,0 sambaran/km²/tahun',
    'Ad = L·W + 6H(L + W) + 9πH² = 12.562 m²',
    'Nd = Ng × Ad × Cd × 10⁻⁶ = 0,188 kali/tahun',
    'Konduktor turun = keliling / 15 m = 8,0 → 8 (min 2)',
  ]);
  // scale min(200/40, 140/35) = 4: building 160 × 60 at (80, 130); sphere radius 180 about (−28, 94)
  assertSvg(svg, 320, 210);
  assert.match(svg, /<rect x="80" y="130" width="160" height="60" class="void"\/>/);
  assert.match(svg, /<circle cx="-28" cy="94" r="180" class="dash"\/>/);
  assert.match(svg, />bola r = 45 m</);
});

test('lightning: protection levels, location factor and the two-conductor minimum', () => {
  const one = run('lightning', { lvl: 'I' });
  // mesh 5 m: 40 × (4 + 1) + 20 × (8 + 1) = 380 m; down conductors every 10 m over 120 m
  assert.deepEqual(values(one.out).slice(4), [20, '5 × 5', 12, 380, 180]);
  assert.equal(one.steps[3], 'Konduktor turun = keliling / 10 m = 12,0 → 12 (min 2)');
  assert.deepEqual(values(run('lightning', { lvl: 'II' }).out).slice(4, 8), [30, '10 × 10', 12, 40 * 3 + 20 * 5]);
  assert.deepEqual(values(run('lightning', { lvl: 'IV' }).out).slice(4, 8), [60, '20 × 20', 6, 40 * 2 + 20 * 3]);
  const hill = run('lightning', { Cd: 2 });
  near(hill.rows['Sambaran langsung Nd'], 2 * 15 * (800 + 5400 + Math.PI * 2025) * 1e-6);
  // a 4 × 3 m hut at level IV: perimeter 14 m / 20 m = 0.7 → still 2 conductors
  const hut = run('lightning', { L: 4, W: 3, H: 3, lvl: 'IV' });
  assert.equal(hut.rows['Konduktor turun'], 2);
  assert.equal(hut.steps[3], 'Konduktor turun = keliling / 20 m = 0,7 → 2 (min 2)');
  near(hut.rows['Luas ekuivalen Ad'], 12 + 18 * 7 + Math.PI * 81);
  assertSvg(hut.svg, 320, 210);
  assertSvg(run('lightning', { L: 200, H: 100, lvl: 'I' }).svg, 320, 210);
});

// ---------------------------------------------------------------- whole counts

test('a count whose quotient is whole on paper is that whole number, not one more', () => {
  // each quotient is an exact integer by hand but comes out a hair above it in floating point
  // [calculator, inputs, result row, count]
  const cases = [
    // k = 12/(2,25 × 7) = 16/21; UF = 0,36 + (16/21 − 0,6)/0,2 × 0,07 = 5/12; N0 = 300 × 12/(1800 × 5/12 × 0,8) = 6;
    // nx = round(√(6 × 4/3)) = 3; ny = ⌈6/3⌉ = 2 (a hair above 2 gave 3 rows, 9 lamps)
    ['lighting-lumen', { L: 4, W: 3, H: 3, wp: 0.75, E: 300, lm: 1800, refl: 1, MF: 0.8 }, 'Tata letak', '3 × 2 = 6'],
    // kWp = 57/(3,8 × 0,75) = 20; N = 20 000/500 = 40 modules (not 41)
    ['solar-pv', { E: 57, psh: 3.8, pr: 0.75, wp: 500 }, 'Jumlah modul', 40],
    // tan φ₁ = 0,8/0,6 = 4/3, tan φ₂ = 0; Qc = 150 × 4/3 = 200 kvar = 8 steps of 25 (not 9)
    ['pf-correction', { P: 150, pf1: 0.6, pf2: 1, step: 25 }, 'Jumlah step', 8],
    // Qc = 300 × (4/3 − 3/4) = 175 kvar = 7 steps of 25 (not 8)
    ['pf-correction', { P: 300, pf1: 0.6, pf2: 0.8, step: 25 }, 'Jumlah step', 7],
    // Ah = 1200 × 2/1/(24 × 0,5) × 1,1 = 220 Ah = 2 strings of 110 Ah (not 3)
    ['ups-battery', { W: 1200, h: 2, V: 24, chem: 0.5, eff: 1, cell: 110 }, 'Susunan', '2 seri × 2 paralel'],
  ];
  for (const [id, over, label, count] of cases) assert.equal(run(id, over).rows[label], count, `${id} ${JSON.stringify(over)}`);
});

// ---------------------------------------------------------------- input outside the meaningful range

test('input without a meaning yields an error note instead of figures', () => {
  const refused = [
    ['lighting-lumen', { L: 0 }], ['lighting-lumen', { W: -6 }],
    ['cable-sizing', { I: -32 }], ['cable-sizing', { V: 0 }], ['cable-sizing', { len: -1 }], ['cable-sizing', { pf: -0.85 }],
    ['solar-pv', { beta: 20 }], ['solar-pv', { beta: -3 }], ['solar-pv', { voc: 0 }], ['solar-pv', { vmin: -5 }],
    ['solar-pv', { wp: 0 }], ['solar-pv', { E: -15 }],
    ['earthing', { L: 0.003 }], ['earthing', { d: 1e6 }], ['earthing', { L: -3 }],
  ];
  for (const [id, over] of refused) {
    assert.throws(() => run(id, over), (e) => e instanceof Error && e.message.length > 10, `${id} ${JSON.stringify(over)}`);
  }
});

test('bad input in any numeric field never hangs and never passes a verdict on a non-number', () => {
  sweepBadInput(defs, [0, -1, -1e6, 1e-9, 1e9, 1e300], { judge: finiteMainWhilePassing });
});
