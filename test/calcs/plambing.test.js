// The plumbing and sanitation catalogue: registration, texts and fields, every formula branch
// against hand-worked figures, the worked steps, the drawings over the inputs' range and bad input.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  catalogue, run, near, assertSvg, layout, values, verdicts, countClass, valuesNear, fieldOf, opts,
  assertIdentity, assertFields, sweepBadInput, PASS, FAIL,
} from '../support/calc.js';

const defs = await catalogue('plambing');

/** Hazen-Williams loss written out independently: Q m³/s, D and L in m. */
const hazenHand = (Q, D, L, C) => (10.67 * L * Math.pow(Q, 1.852)) / (Math.pow(C, 1.852) * Math.pow(D, 4.87));
/** Velocity in m/s of Q m³/s in a bore of d mm. */
const vel = (Q, d) => Q / ((Math.PI * (d / 1000) ** 2) / 4);

test('registers the ten plumbing calculators in order, all under plambing', () => {
  assert.deepEqual(defs.map((d) => d.id), [
    'water-tank', 'water-heater', 'water-pipe', 'pipe-slope', 'roof-drain', 'fixture-units', 'booster-pump',
    'grease-trap', 'rainwater-tank', 'infiltration-well',
  ]);
  for (const d of defs) {
    assert.equal(d.cat, 'plambing', d.id);
    assert.equal(d.tags, undefined, d.id);
    assert.equal(d.theory, undefined, d.id);
    for (const i of d.inputs) {
      assert.ok(i.help.length > 3, `${d.id}.${i.id} has its explanation`);
      assert.equal(i.show, undefined, `${d.id}.${i.id} is always shown`);
    }
  }
});

test('names, standards and descriptions', () => {
  const table = [
    ['water-tank', 'Kebutuhan Air & Kapasitas Tangki (GWT + Roof Tank)', ['SNI 03-7065-2005'],
      'Kebutuhan air harian menurut jenis bangunan dan penghuni, kapasitas ground water tank, roof tank, dan debit pompa transfer.'],
    ['water-heater', 'Kapasitas Water Heater', ['ASHRAE (pendekatan)'],
      'Volume tangki water heater dan daya pemanas dari jumlah pengguna, suhu air masuk, suhu simpan, dan waktu pemulihan.'],
    ['water-pipe', 'Diameter Pipa Air Bersih', ['SNI 8153:2015', 'Hazen-Williams'],
      'Diameter pipa dari debit dan kecepatan rencana, ukuran nominal pasaran, kecepatan aktual, dan kehilangan tekanan Hazen-Williams.'],
    ['pipe-slope', 'Kemiringan (Slooping) Pipa Air Kotor', ['SNI 8153:2015', 'Manning'],
      'Kemiringan minimum pipa air kotor/drainase, penurunan elevasi sepanjang jalur, serta kecepatan dan kapasitas aliran penuh (Manning).'],
    ['roof-drain', 'Jumlah Roof Drain & Pipa Tegak Air Hujan', ['SNI 8153:2015'],
      'Jumlah roof drain dan ukuran pipa tegak air hujan dari luas atap, intensitas hujan rencana, dan faktor penyumbatan.'],
    ['fixture-units', 'Unit Beban Alat Plambing → Debit Puncak', ['SNI 8153:2015', 'Hunter / IPC'],
      'Total unit beban alat plambing (UBAP/WSFU) dari jumlah fixture, dikonversi ke debit puncak dengan kurva Hunter, lalu ukuran pipa utama.'],
    ['booster-pump', 'Pompa Transfer / Booster (Head & Daya)', ['Hidrolika pompa'],
      'Tinggi tekan total pompa dari beda tinggi statis, kehilangan gesek pipa, dan tekanan sisa di titik terjauh, beserta daya motor.'],
    ['grease-trap', 'Kapasitas Grease Trap (Penangkap Lemak)', ['PDI G-101 (pendekatan)'],
      'Debit puncak dari bak cuci dapur dan volume grease trap berdasarkan waktu tinggal, untuk dapur rumah makan atau gedung.'],
    ['rainwater-tank', 'Panen Air Hujan (Rainwater Harvesting)', ['SNI 8456:2017', 'Permen LH 12/2009'],
      'Potensi air hujan dari atap per tahun, kontribusi terhadap kebutuhan air, dan volume tangki penampung untuk musim kemarau.'],
    ['infiltration-well', 'Sumur Resapan Air Hujan', ['SNI 8456:2017'],
      'Kedalaman dan jumlah sumur resapan dari luas atap, intensitas hujan, permeabilitas tanah, dan durasi hujan (metode Sunjoto).'],
  ];
  assertIdentity(table);
});

test('input fields: ids, kinds, labels, units, defaults and limits in order', () => {
  const table = {
    'water-tank': [
      ['q', 'sel', 'Jenis bangunan (pemakaian air)', undefined, 150], ['n', 'num', 'Jumlah penghuni / unit', 'orang', 60, 1],
      ['leak', 'num', 'Tambahan kebocoran & cadangan', '%', 20, 0], ['T', 'num', 'Jam pemakaian per hari', 'jam', 10, 1],
      ['c1', 'num', 'Faktor jam puncak', '', 2, 1], ['c2', 'num', 'Faktor menit puncak', '', 3, 1],
      ['days', 'num', 'Cadangan GWT', 'hari', 1, 0.1],
    ],
    'water-heater': [
      ['n', 'num', 'Jumlah pengguna', 'orang', 4, 1], ['q', 'num', 'Air panas per orang (pada suhu pakai)', 'L', 40, 1],
      ['peak', 'num', 'Pemakaian bersamaan saat puncak', '%', 70, 1, 100], ['Tu', 'num', 'Suhu air pakai', '°C', 40, 20],
      ['Tin', 'num', 'Suhu air masuk', '°C', 27, 5], ['Ts', 'num', 'Suhu simpan tangki', '°C', 60, 30],
      ['rec', 'num', 'Waktu pemulihan', 'jam', 2, 0.2], ['eff', 'num', 'Efisiensi pemanas', '', 0.95, 0.3],
    ],
    'water-pipe': [
      ['Q', 'num', 'Debit aliran', 'L/detik', 1.5, 0.01], ['v', 'num', 'Kecepatan rencana', 'm/detik', 1.5, 0.2],
      ['L', 'num', 'Panjang pipa (+ ekivalen fitting)', 'm', 50, 0], ['C', 'sel', 'Material pipa (C Hazen-Williams)', undefined, 150],
    ],
    'pipe-slope': [
      ['D', 'sel', 'Diameter pipa', undefined, 100], ['L', 'num', 'Panjang jalur pipa', 'm', 15, 0],
      ['S', 'num', 'Kemiringan rencana', '%', 1, 0.1], ['n', 'num', 'Koefisien Manning n', '', 0.011, 0.005],
    ],
    'roof-drain': [
      ['A', 'num', 'Luas atap (proyeksi horizontal)', 'm²', 400, 1], ['I', 'num', 'Intensitas hujan rencana', 'mm/jam', 150, 10],
      ['C', 'num', 'Koefisien limpasan', '', 0.95, 0.1, 1], ['d', 'sel', 'Ukuran pipa tegak', undefined, 8.5],
      ['blk', 'num', 'Faktor penyumbatan', '%', 50, 0],
    ],
    'fixture-units': [
      ['wc', 'num', 'Kloset (tangki gelontor)', 'buah', 6, 0, undefined, 1], ['lav', 'num', 'Wastafel', 'buah', 6, 0, undefined, 1],
      ['sh', 'num', 'Shower / bak mandi', 'buah', 4, 0, undefined, 1], ['ks', 'num', 'Bak cuci dapur', 'buah', 2, 0, undefined, 1],
      ['ur', 'num', 'Urinal (tangki/flush)', 'buah', 2, 0, undefined, 1], ['wm', 'num', 'Mesin cuci', 'buah', 1, 0, undefined, 1],
      ['hb', 'num', 'Kran taman / kran umum', 'buah', 2, 0, undefined, 1], ['vel', 'num', 'Kecepatan rencana', 'm/detik', 1.5, 0.3],
    ],
    'booster-pump': [
      ['Q', 'num', 'Debit pompa', 'L/menit', 120, 1], ['hs', 'num', 'Tinggi isap (permukaan air ke as pompa)', 'm', 2],
      ['hd', 'num', 'Tinggi tekan statis (as pompa ke titik tertinggi)', 'm', 25, 0], ['L', 'num', 'Panjang pipa total', 'm', 60, 0],
      ['D', 'num', 'Diameter dalam pipa', 'mm', 40, 10], ['fit', 'num', 'Tambahan kerugian fitting', '%', 25, 0],
      ['pr', 'num', 'Tekanan sisa di titik akhir', 'm', 5, 0], ['eta', 'num', 'Efisiensi pompa', '', 0.6, 0.2, 0.95],
    ],
    'grease-trap': [
      ['n', 'num', 'Jumlah bak cuci', 'buah', 2, 1, undefined, 1], ['Lx', 'num', 'Panjang bak', 'cm', 50, 10],
      ['Wx', 'num', 'Lebar bak', 'cm', 40, 10], ['Dx', 'num', 'Kedalaman bak', 'cm', 25, 5],
      ['dr', 'num', 'Waktu pengurasan bak', 'menit', 1, 0.5], ['td', 'num', 'Waktu tinggal di grease trap', 'menit', 30, 5],
    ],
    'rainwater-tank': [
      ['A', 'num', 'Luas atap tangkapan', 'm²', 120, 1], ['R', 'num', 'Curah hujan tahunan', 'mm/tahun', 1800, 100],
      ['C', 'num', 'Koefisien limpasan atap', '', 0.85, 0.1, 1], ['ff', 'num', 'Efisiensi saringan & first flush', '', 0.9, 0.3, 1],
      ['use', 'num', 'Pemakaian air hujan per hari', 'L/hari', 300, 0], ['dry', 'num', 'Lama periode kering', 'hari', 60, 1],
    ],
    'infiltration-well': [
      ['A', 'num', 'Luas bidang kedap (atap)', 'm²', 100, 1], ['I', 'num', 'Intensitas hujan', 'mm/jam', 80, 1],
      ['C', 'num', 'Koefisien limpasan', '', 0.95, 0.1, 1], ['K', 'num', 'Permeabilitas tanah', 'cm/jam', 5, 0.1],
      ['r', 'num', 'Jari-jari sumur', 'm', 0.5, 0.2], ['T', 'num', 'Durasi hujan', 'jam', 2, 0.1],
      ['Hmax', 'num', 'Kedalaman maksimum yang diizinkan', 'm', 3, 0.5],
    ],
  };
  assertFields(table);
  assert.equal(fieldOf('pipe-slope', 'S').help, 'Isi kemiringan yang akan dipakai (SNI: ≤ 3″ min 2%; 4″ min 1%; ≥ 6″ min 0,5%).');
  assert.equal(fieldOf('roof-drain', 'd').help, 'Kapasitas pipa tegak terisi ±⅓ penampang.');
  assert.equal(fieldOf('infiltration-well', 'r').help, 'Sumur bulat Ø 0,8–1,4 m (r = 0,4–0,7 m).');
});

test('choice options carry their values and shown texts', () => {
  // luxury houses and hotels both carry 250
  assert.deepEqual(opts('water-tank', 'q'), [
    [150, 'Rumah biasa (150 L/orang/hari)'], [250, 'Rumah mewah / apartemen (250 L)'], [50, 'Kantor (50 L/pegawai)'],
    [40, 'Sekolah (40 L/siswa)'], [250, 'Hotel (250 L/tamu)'], [500, 'Rumah sakit (500 L/tempat tidur)'],
    [30, 'Masjid (30 L/jemaah)'], [15, 'Restoran (15 L/kursi)'],
  ]);
  assert.deepEqual(opts('water-pipe', 'C'), [
    [150, 'PVC / PPR (C = 150)'], [140, 'HDPE / tembaga (C = 140)'], [120, 'Baja galvanis baru (C = 120)'],
    [100, 'Besi tuang / galvanis lama (C = 100)'],
  ]);
  assert.deepEqual(opts('pipe-slope', 'D'), [
    [40, '1½″ (40 mm)'], [50, '2″ (50 mm)'], [65, '2½″ (65 mm)'], [80, '3″ (80 mm)'],
    [100, '4″ (100 mm)'], [125, '5″ (125 mm)'], [150, '6″ (150 mm)'], [200, '8″ (200 mm)'],
  ]);
  assert.deepEqual(opts('roof-drain', 'd'), [
    [1.4, '2″ (50 mm) ≈ 1,4 L/s'], [2.5, '2½″ (65 mm) ≈ 2,5 L/s'], [4, '3″ (80 mm) ≈ 4,0 L/s'],
    [8.5, '4″ (100 mm) ≈ 8,5 L/s'], [15.5, '5″ (125 mm) ≈ 15,5 L/s'], [25, '6″ (150 mm) ≈ 25 L/s'],
  ]);
});

test('the PVC pipe table: the first bore at or above the need, the largest beyond it', () => {
  // a flow just under 1 m/s through a bore of the listed inner diameter picks that row, at that speed
  const pick = (D, exact = false) => {
    const { rows } = run('water-pipe', { Q: (Math.PI * (D / 1000) ** 2) / 4 * 1000 * 0.999999, v: 1 });
    if (exact) near(rows['Kecepatan aktual'], 0.999999, 1e-9, `${D} mm`);
    return rows['Ukuran nominal'];
  };
  const rows = [[16.6, '½″ (DN15)'], [22, '¾″ (DN20)'], [27.4, '1″ (DN25)'], [35.2, '1¼″ (DN32)'], [40.6, '1½″ (DN40)'],
    [51.4, '2″ (DN50)'], [63.6, '2½″ (DN65)'], [76.4, '3″ (DN80)'], [101, '4″ (DN100)'], [125, '5″ (DN125)'],
    [150, '6″ (DN150)'], [198, '8″ (DN200)']];
  for (const [d, name] of rows) assert.equal(pick(d, true), name, `${d} mm`);
  assert.equal(pick(16.7), '¾″ (DN20)');
  assert.equal(pick(500), '8″ (DN200)');
});

// ---------------------------------------------------------------- water-tank

test('water-tank at its defaults: 10.8 m³ a day, the half-hour floor sets the roof tank', () => {
  const { out, steps, svg } = run('water-tank');
  assert.deepEqual(layout(out), [
    ['Kebutuhan harian Qd', 'm³/hari', true, undefined], ['Qh rata-rata', 'm³/jam', false, undefined],
    ['Qh maks', 'm³/jam', false, undefined], ['Qm maks', 'L/menit', false, 0], ['Volume GWT', 'm³', true, undefined],
    ['Volume roof tank', 'm³', true, undefined], ['Debit pompa transfer', 'L/menit', false, 0],
  ]);
  // Ve = (0.054 − 0.036)·30 + 0.036·10 = 0.90 < 0.5 × 2.16 = 1.08
  valuesNear(values(out), [10.8, 1.08, 2.16, 54, 10.8, 1.08, 36]);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, ['Bila terdapat sistem pemadam (hidran/sprinkler), tambahkan volume cadangan kebakaran pada GWT.']);
  assert.deepEqual(steps, [
    'Qd = 60 × 150 × (1 + 20%) = 10,80 m³/hari',
    'Qh = Qd / T = 1,080 m³/jam; Qh maks = 2 × Qh = 2,160 m³/jam',
    'Qm maks = 3 × Qh / 60 = 54,0 L/menit',
    'Roof tank Ve = (Qm maks − Qh maks/60)·Tp + Qpu·Tpu, Tp = 30 menit, Tpu = 10 menit, Qpu = Qh maks → 1,08 m³',
    'GWT = Qd × 1 hari = 10,80 m³',
  ]);
  assertSvg(svg, 320, 210);
  assert.match(svg, />GWT 10,8 m³</);
  assert.match(svg, />Roof tank 1,1 m³</);
});

test('water-tank: a sharp peak minute sizes the roof tank by the peak method', () => {
  // c2 = 4: Qm maks = 0.072 m³/min; Ve = (0.072 − 0.036)·30 + 0.036·10 = 1.44 > 1.08
  const { out, steps } = run('water-tank', { c2: 4 });
  valuesNear(values(out), [10.8, 1.08, 2.16, 72, 10.8, 1.44, 36]);
  assert.equal(steps[3].slice(-9), '→ 1,44 m³');
});

test('water-tank: the building type, leakage, hours and reserve days', () => {
  // hotels and luxury houses share 250 L: 60 × 250 × 1.2 = 18 m³
  const hotel = run('water-tank', { q: 250, days: 2 });
  valuesNear(values(hotel.out), [18, 1.8, 3.6, 90, 36, 1.8, 60]);
  assert.equal(hotel.steps[4], 'GWT = Qd × 2 hari = 36,00 m³');
  // an office: 200 staff × 50 L, no allowance, 8 hours
  const office = run('water-tank', { q: 50, n: 200, leak: 0, T: 8 });
  valuesNear(values(office.out), [10, 1.25, 2.5, 62.5, 10, 1.25, 2500 / 60]);
  assert.equal(office.steps[0], 'Qd = 200 × 50 × (1 + 0%) = 10,00 m³/hari');
  assertSvg(office.svg, 320, 210);
});

// ---------------------------------------------------------------- water-heater

test('water-heater at its defaults: 59 L needed, an 80 L tank of 1.19 kW', () => {
  const { out, steps, svg } = run('water-heater');
  assert.deepEqual(layout(out), [
    ['Air panas pada suhu pakai', 'L', false, undefined], ['Proporsi air panas tangki', '%', false, 0],
    ['Volume tangki perlu', 'L', false, 0], ['Ukuran standar', 'L', true, undefined],
    ['Daya pemanas', 'kW', true, 2], ['Daya pemanas', 'W', false, 0],
  ]);
  const frac = 13 / 33;
  const Vs = (112 * frac) / 0.75;
  const kW = (Vs * 4.186 * 33) / 3600 / 2 / 0.95;
  valuesNear(values(out), [112, frac * 100, Vs, 80, kW, kW * 1000]);
  near(kW, 1.188, 1e-3);
  assert.deepEqual(steps, [
    'Air pakai = 4 × 40 × 70% = 112 L pada 40 °C',
    'Fraksi panas = (Tu − Tin)/(Ts − Tin) = 0,394',
    'V tangki = 112 × 0,394 / 0,75 (75% dapat diambil sebelum suhu turun) = 59 L',
    'P = V·c·ΔT / (t·η) = 59 × 4,186 × 33 / 3600 / 2 / 0.95 = 1,19 kW',
  ]);
  assertSvg(svg, 320, 210);
  assert.match(svg, />80 L — 1,19 kW</);
  assert.match(svg, />27°C</);
  assert.match(svg, />60°C</);
});

test('water-heater: standard sizes, and beyond 500 L the next hundred', () => {
  // 20 users: 560 L at 40 °C → 294 L → 300 L; 40 users: 588 L → 600 L
  assert.equal(run('water-heater', { n: 20 }).rows['Ukuran standar'], 300);
  const big = run('water-heater', { n: 40 });
  const Vs = (1120 * 13) / 33 / 0.75;
  near(big.rows['Volume tangki perlu'], Vs);
  assert.equal(big.rows['Ukuran standar'], 600);
  near(big.out.res[4].value, (Vs * 4.186 * 33) / 3600 / 2 / 0.95);
  assert.match(big.svg, />600 L — 11,88 kW</);
  // one user, a small draw: 1 × 10 L at 40 % → 4 L at use → 2.1 L → 10 L
  assert.equal(run('water-heater', { n: 1, q: 10, peak: 40 }).rows['Ukuran standar'], 10);
  // a heat pump (COP 3) and a hotter store: the plain temperature difference shows in the step
  const hp = run('water-heater', { eff: 3, Ts: 65, Tin: 25.5 });
  assert.match(hp.steps[3], / × 4,186 × 39\.5 \/ 3600 \/ 2 \/ 3 = /);
  assert.match(hp.svg, />25.5°C</);
});

// ---------------------------------------------------------------- water-pipe

test('water-pipe at its defaults: 35.7 mm theoretical, a 1½″ pipe losing 1.75 m', () => {
  const { out, steps, svg } = run('water-pipe');
  assert.deepEqual(layout(out), [
    ['Diameter teoritis', 'mm', false, 1], ['Ukuran nominal', '', true, undefined], ['Kecepatan aktual', 'm/detik', false, 2],
    ['Kehilangan tinggi tekan', 'm', true, 2], ['Kehilangan per 100 m', 'm/100 m', false, 2], ['Kehilangan tekanan', 'kPa', false, 1],
  ]);
  const hf = hazenHand(0.0015, 0.0406, 50, 150);
  valuesNear(values(out), [Math.sqrt(0.006 / (Math.PI * 1.5)) * 1000, '1½″ (DN40)', vel(0.0015, 40.6), hf, hf * 2, hf * 9.81]);
  near(hf, 1.75, 1e-2);
  assert.deepEqual(verdicts(out), [['Kecepatan 0,6–2,0 m/detik', true, PASS]]);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'D = √(4Q/πv) = √(4 × 0,00150 / (π × 1.5)) = 35,7 mm',
    'Pilih 1½″ (Ø dalam ±40.6 mm) → v = 1,16 m/s',
    'hf = 10,67·L·Q^1,852 / (C^1,852·D^4,87) = 1,75 m',
  ]);
  assertSvg(svg, 320, 140);
  assert.match(svg, />1½″ \(DN40\)</);
  assert.match(svg, />L = 50 m</);
  assert.match(svg, />Q = 1.5 L\/s</);
});

test('water-pipe: rougher pipes, no length, very large and very small flows', () => {
  const rough = run('water-pipe', { C: 100 });
  near(rough.rows['Kehilangan tinggi tekan'], hazenHand(0.0015, 0.0406, 50, 100));
  near(rough.rows['Kehilangan tinggi tekan'] / run('water-pipe').rows['Kehilangan tinggi tekan'], 1.5 ** 1.852);
  const none = run('water-pipe', { L: 0 });
  assert.deepEqual(values(none.out).slice(3), [0, 0, 0]);
  assertSvg(none.svg, 320, 140);
  // 60 L/s needs 225.7 mm: the 8″ pipe at 1.95 m/s still passes; 100 L/s runs at 3.25 m/s and fails
  const big = run('water-pipe', { Q: 60 });
  assert.equal(big.rows['Ukuran nominal'], '8″ (DN200)');
  near(big.rows['Kecepatan aktual'], vel(0.06, 198));
  assert.ok(big.out.checks[0].ok);
  assert.equal(big.steps[1], 'Pilih 8″ (Ø dalam ±198 mm) → v = 1,95 m/s');
  const huge = run('water-pipe', { Q: 100 });
  assert.deepEqual(verdicts(huge.out), [['Kecepatan 0,6–2,0 m/detik', false, FAIL]]);
  // 0.05 L/s at 0.5 m/s: 11.3 mm → ½″ at 0.23 m/s, too slow
  const small = run('water-pipe', { Q: 0.05, v: 0.5 });
  assert.equal(small.rows['Ukuran nominal'], '½″ (DN15)');
  near(small.rows['Kecepatan aktual'], vel(5e-5, 16.6));
  assert.equal(small.out.checks[0].ok, false);
});

// ---------------------------------------------------------------- pipe-slope

test('pipe-slope at its defaults: a 4″ pipe at 1 % drops 15 cm and carries 6.10 L/s full', () => {
  const { out, steps, svg } = run('pipe-slope');
  assert.deepEqual(layout(out), [
    ['Kemiringan minimum', '%', false, 2], ['Rasio', '', false, undefined], ['Penurunan elevasi', 'cm', true, 1],
    ['Kecepatan aliran penuh', 'm/detik', false, 2], ['Kapasitas aliran penuh', 'L/detik', true, 2],
    ['Kapasitas ½ penuh (desain)', 'L/detik', false, 2],
  ]);
  const Vf = (1 / 0.011) * 0.025 ** (2 / 3) * 0.1;
  const Qf = (Vf * Math.PI * 0.01) / 4;
  valuesNear(values(out), [1, '1 : 100', 15, Vf, Qf * 1000, Qf * 500]);
  near(Vf, 0.777, 1e-3);
  assert.deepEqual(verdicts(out), [
    ['S ≥ 1%', true, PASS], ['Kecepatan swa-bersih ≥ 0,6 m/detik', true, PASS], ['Kecepatan ≤ 3 m/detik', true, PASS],
  ]);
  assert.deepEqual(steps, [
    'Penurunan = L × S = 15 × 1% = 15,0 cm',
    'R = D/4 = 0,0250 m; V = (1/n)·R^⅔·S^½ = 0,78 m/s',
    'Q penuh = V × A = 6,10 L/s',
  ]);
  assertSvg(svg, 320, 160);
  assert.match(svg, /<path d="M30 50 L290 58" class="pipe"\/>/);
  assert.match(svg, />15,0 cm</);
  assert.match(svg, />S = 1%</);
});

test('pipe-slope: the minimum slope by diameter', () => {
  const cases = [[40, 2], [50, 2], [65, 2], [80, 2], [100, 1], [125, 1], [150, 0.5], [200, 0.5]];
  for (const [D, Smin] of cases) {
    const { out } = run('pipe-slope', { D });
    assert.equal(out.res[0].value, Smin, `D = ${D}`);
    assert.deepEqual(verdicts(out)[0], [`S ≥ ${Smin}%`, Smin <= 1, Smin <= 1 ? PASS : FAIL], `D = ${D}`);
  }
});

test('pipe-slope: self-cleansing and scouring velocities, ratio and the drawn drop', () => {
  const vf = (D, S) => (1 / 0.011) * (D / 4000) ** (2 / 3) * Math.sqrt(S / 100);
  const steep = run('pipe-slope', { D: 200, S: 20 }); // 5.52 m/s
  near(steep.rows['Kecepatan aliran penuh'], vf(200, 20));
  assert.deepEqual(verdicts(steep.out).map((c) => c[1]), [true, true, false]);
  assert.equal(steep.rows['Rasio'], '1 : 5');
  const flat = run('pipe-slope', { D: 40, S: 0.5 }); // 0.30 m/s
  near(flat.rows['Kecepatan aliran penuh'], vf(40, 0.5));
  assert.deepEqual(verdicts(flat.out).map((c) => c[1]), [false, false, true]);
  assert.equal(flat.rows['Rasio'], '1 : 200');
  assert.equal(run('pipe-slope', { S: 0.3 }).rows['Rasio'], '1 : 333');
  assert.equal(run('pipe-slope', { S: 1.5 }).rows['Rasio'], '1 : 67');
  // concrete pipe, 80 mm at 2 %
  near(run('pipe-slope', { D: 80, S: 2, n: 0.013 }).rows['Kecepatan aliran penuh'], (1 / 0.013) * 0.02 ** (2 / 3) * Math.sqrt(0.02));
  // the drawn drop is 8 px per per cent, kept within 6 and 60 px
  for (const [S, dz] of [[0.5, 6], [0.75, 6], [2, 16], [7.5, 60], [20, 60]]) {
    const { svg } = run('pipe-slope', { S });
    assert.match(svg, new RegExp(`d="M30 50 L290 ${50 + dz}"`), `S = ${S}`);
    assertSvg(svg, 320, 160);
  }
  assert.match(run('pipe-slope', { L: 40, S: 2 }).svg, />80,0 cm</);
});

// ---------------------------------------------------------------- roof-drain

test('roof-drain at its defaults: 23.75 L/s on 4″ downpipes needs 3 drains', () => {
  const { out, steps, svg } = run('roof-drain');
  assert.deepEqual(layout(out), [
    ['Debit air hujan', 'L/detik', false, 2], ['Debit desain (+sumbatan)', 'L/detik', false, 2],
    ['Jumlah roof drain & pipa tegak', 'titik', true, undefined], ['Luas atap per drain', 'm²', false, 0],
  ]);
  const Q = (0.95 * 150 * 400) / 3600;
  valuesNear(values(out), [Q, Q * 1.5, 3, 400 / 3]);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'Q = C × I × A / 3600 = 0.95 × 150 × 400 / 3600 = 15,83 L/s',
    'Qd = Q × (1 + 50%) = 23,75 L/s',
    'n = ⌈Qd / kapasitas⌉ = ⌈23,75 / 8.5⌉ = 3 (min 2 untuk redundansi)',
  ]);
  assertSvg(svg, 320, 190);
  assert.equal(countClass(svg, 'hl2'), 3);
  // drains alternate near the top and the bottom edge, spread over the 260 px roof
  assert.match(svg, new RegExp(`cx="${30 + 260 / 6}" cy="60"`.replace(/\./g, '\\.')));
  assert.match(svg, /cx="160" cy="140"/);
  assert.match(svg, />3 roof drain</);
});

test('roof-drain: never fewer than two drains; a large roof draws at most eight', () => {
  const small = run('roof-drain', { A: 50 }); // 2.97 L/s on 8.5 L/s: one by flow, two for redundancy
  assert.equal(small.rows['Jumlah roof drain & pipa tegak'], 2);
  assert.equal(small.rows['Luas atap per drain'], 25);
  assert.equal(small.steps[2], 'n = ⌈Qd / kapasitas⌉ = ⌈2,97 / 8.5⌉ = 1 (min 2 untuk redundansi)');
  assert.equal(countClass(small.svg, 'hl2'), 2);
  const big = run('roof-drain', { A: 5000, d: 4, blk: 25 }); // 197.9 × 1.25 = 247.4 L/s → 62 drains
  const Qd = ((0.95 * 150 * 5000) / 3600) * 1.25;
  near(big.rows['Debit desain (+sumbatan)'], Qd);
  assert.equal(big.rows['Jumlah roof drain & pipa tegak'], Math.ceil(Qd / 4));
  assert.equal(countClass(big.svg, 'hl2'), 8);
  assert.match(big.svg, />62 roof drain</);
  assertSvg(big.svg, 320, 190);
});

test('roof-drain: a design flow that is a whole number of downpipes needs exactly that many', () => {
  const cases = [
    // [inputs, drains, step]: Q = C·I·A/3600, Qd = Q·(1 + blk), n = ⌈Qd / capacity⌉
    // 0,9 × 120 × 140 / 3600 = 4,2 L/s on 2″ pipes of 1,4 L/s: exactly 3, not 4
    [{ A: 140, I: 120, C: 0.9, d: 1.4, blk: 0 }, 3, '⌈4,20 / 1.4⌉ = 3'],
    // 0,8 × 180 × 210 / 3600 = 8,4 L/s, × 1,5 = 12,6 L/s on 1,4 L/s: exactly 9, not 10
    [{ A: 210, I: 180, C: 0.8, d: 1.4, blk: 50 }, 9, '⌈12,60 / 1.4⌉ = 9'],
    // 0,9 × 120 × 150 / 3600 = 4,5 L/s on 1,4 L/s = 3,21: a part pipe still needs a fourth
    [{ A: 150, I: 120, C: 0.9, d: 1.4, blk: 0 }, 4, '⌈4,50 / 1.4⌉ = 4'],
  ];
  for (const [over, n, step] of cases) {
    const { rows, steps } = run('roof-drain', over);
    assert.equal(rows['Jumlah roof drain & pipa tegak'], n, JSON.stringify(over));
    assert.equal(steps[2], `n = ⌈Qd / kapasitas⌉ = ${step} (min 2 untuk redundansi)`);
  }
});

// ---------------------------------------------------------------- fixture-units

test('fixture-units at its defaults: 48 FU, 28.5 gpm, a 1½″ main', () => {
  const { out, steps, svg } = run('fixture-units');
  assert.deepEqual(layout(out), [
    ['Total unit beban (FU)', 'FU', true, undefined], ['Debit puncak', 'gpm', false, 1], ['Debit puncak', 'L/detik', true, 2],
    ['Debit puncak', 'L/menit', false, 0], ['Pipa utama', '', true, undefined], ['Kecepatan aktual', 'm/detik', false, 2],
  ]);
  const gpm = 26.3 + (2.8 * 8) / 10; // between 40 FU (26.3) and 50 FU (29.1)
  const Ls = gpm * 0.0631;
  valuesNear(values(out), [48, gpm, Ls, Ls * 60, '1½″ (DN40)', vel(Ls / 1000, 40.6)]);
  assert.deepEqual(out.notes, ['Sistem dengan kloset katup gelontor (flush valve) memiliki debit puncak lebih besar; gunakan kurva flush valve.']);
  assert.deepEqual(steps, [
    'FU = 3×6 + 1×6 + 2×4 + 2×2 + 3×2 + 2×1 + 2×2 = 48',
    'Kurva Hunter (sistem tangki gelontor): 48 FU → 28,5 gpm = 1,80 L/s',
    'D = √(4Q/πv) = 39,1 mm → 1½″',
  ]);
  assertSvg(svg, 320, 200);
  // the point at X = 40 + 48/1000·250 = 52, Y = 170 − 28.54/220·150
  const point = svg.match(/<circle cx="([^"]+)" cy="([^"]+)" r="5" class="bar"\/>/);
  near(Number(point[1]), 52);
  near(Number(point[2]), 170 - (gpm / 220) * 150);
  assert.match(svg, /<polyline points="40,170 42\.5,[^ ]+ 52\.5,[^ ]+ 65,[^ ]+ 90,[^ ]+ 165,[^ ]+ 290,[^ ]+" class="diag" fill="none"\/>/);
  assert.match(svg, />Unit beban \(FU\)</);
});

test('fixture-units: the Hunter curve rows, its ends, and each fixture weight', () => {
  const none = { wc: 0, lav: 0, sh: 0, ks: 0, ur: 0, wm: 0, hb: 0 };
  const gpmAt = (FU) => run('fixture-units', { ...none, lav: FU }).out.res[1].value; // three rows share the label
  const rows = [[0, 0], [1, 3], [3, 6.5], [8, 12.8], [15, 17.5], [25, 21.5], [60, 32], [120, 48], [160, 57], [250, 75],
    [400, 105], [750, 170], [1500, 269], [2000, 325], [3000, 433]];
  for (const [FU, gpm] of rows) near(gpmAt(FU), gpm, 1e-12, `${FU} FU`);
  near(gpmAt(1230), 208 + (61 * 230) / 500); // between 1000 and 1500 FU
  near(gpmAt(5000), 433); // held beyond 3000 FU
  // weights 3, 1, 2, 2, 3, 2, 2
  const weights = { wc: 3, lav: 1, sh: 2, ks: 2, ur: 3, wm: 2, hb: 2 };
  for (const [id, w] of Object.entries(weights)) assert.equal(run('fixture-units', { ...none, [id]: 1 }).rows['Total unit beban (FU)'], w, id);
});

test('fixture-units: no fixtures, and a large building whose point stops at the chart corner', () => {
  const none = run('fixture-units', { wc: 0, lav: 0, sh: 0, ks: 0, ur: 0, wm: 0, hb: 0 });
  valuesNear(values(none.out), [0, 0, 0, 0, '½″ (DN15)', 0]);
  assertSvg(none.svg, 320, 200);
  assert.match(none.svg, /<circle cx="40" cy="170" r="5" class="bar"\/>/);
  // 1500 closets: 4530 FU → 433 gpm = 27.3 L/s → 152.3 mm → the 8″ pipe
  const big = run('fixture-units', { wc: 1500 });
  assert.equal(big.rows['Total unit beban (FU)'], 4530);
  assert.equal(big.rows['Pipa utama'], '8″ (DN200)');
  assert.match(big.svg, /<circle cx="290" cy="20" r="5" class="bar"\/>/);
  assert.equal(big.steps[2], 'D = √(4Q/πv) = 152,3 mm → 8″');
});

// ---------------------------------------------------------------- booster-pump

test('booster-pump at its defaults: 37.6 m head, a 1.5 kW motor', () => {
  const { out, steps, svg } = run('booster-pump');
  assert.deepEqual(layout(out), [
    ['Kecepatan dalam pipa', 'm/detik', false, 2], ['Kerugian gesek + fitting', 'm', false, 2], ['Head total (TDH)', 'm', true, 1],
    ['Daya hidrolik', 'kW', false, 3], ['Daya poros', 'kW', false, 3], ['Motor standar (+15%)', 'kW', true, undefined],
  ]);
  const V = vel(0.002, 40);
  const hf = hazenHand(0.002, 0.04, 60, 140) * 1.25;
  const H = 2 + 25 + hf + 5 + (V * V) / 19.62;
  valuesNear(values(out), [V, hf, H, 9.81 * 0.002 * H, (9.81 * 0.002 * H) / 0.6, 1.5]);
  near(H, 37.6, 1e-2);
  assert.deepEqual(verdicts(out), [['Kecepatan pipa ≤ 2 m/detik', true, PASS], ['Tinggi isap ≤ 6 m (pompa permukaan)', true, PASS]]);
  assert.deepEqual(steps, [
    'hf = Hazen-Williams (C = 140) × (1 + 25%) = 5,47 m',
    'TDH = hs + hd + hf + h sisa + v²/2g = 2 + 25 + 5,47 + 5 + 0,13 = 37,6 m',
    'P = ρgQH/η = 9,81 × 0,00200 × 37,6 / 0.6 = 1,230 kW',
  ]);
  assertSvg(svg, 320, 210);
  assert.match(svg, /<text x="160" y="120" class="lbl" text-anchor="middle">TDH 37,6 m<\/text><\/svg>$/);
  assert.match(svg, />sumber</);
  assert.match(svg, />tujuan</);
});

test('booster-pump: flooded suction, a high suction lift, and motors beyond the list', () => {
  const flooded = run('booster-pump', { hs: -2 });
  near(flooded.rows['Head total (TDH)'], run('booster-pump').rows['Head total (TDH)'] - 4);
  assert.match(flooded.steps[1], / = -2 \+ 25 \+ 5,47 \+ 5 \+ 0,13 = 33,6 m$/);
  const lift = run('booster-pump', { hs: 7 });
  assert.deepEqual(verdicts(lift.out)[1], ['Tinggi isap ≤ 6 m (pompa permukaan)', false, FAIL]);
  // 3000 L/min in 150 mm: 2.83 m/s (too fast); shaft power 29.3 kW, × 1.15 = 33.7 kW → 34 kW
  const big = run('booster-pump', { Q: 3000, D: 150 });
  const V = vel(0.05, 150);
  const H = 32 + hazenHand(0.05, 0.15, 60, 140) * 1.25 + (V * V) / 19.62;
  near(big.rows['Head total (TDH)'], H);
  assert.equal(big.rows['Motor standar (+15%)'], 34);
  assert.deepEqual(verdicts(big.out)[0], ['Kecepatan pipa ≤ 2 m/detik', false, FAIL]);
  // standard motors: the first at or above 1.15 × shaft power
  const motor = (eta) => run('booster-pump', { eta }).rows['Motor standar (+15%)'];
  const Pm = (eta) => (1.15 * 9.81 * 0.002 * run('booster-pump').rows['Head total (TDH)']) / eta; // 0.848 / eta
  assert.ok(Pm(0.95) > 0.75 && Pm(0.95) < 1.1);
  assert.equal(motor(0.95), 1.1);
  assert.equal(motor(0.2), 5.5); // 4.24 kW
  assertSvg(big.svg, 320, 210);
});

// ---------------------------------------------------------------- grease-trap

test('grease-trap at its defaults: 75 L/min of sink water, a 2250 L trap', () => {
  const { out, steps, svg } = run('grease-trap');
  assert.deepEqual(layout(out), [
    ['Volume per bak', 'L', false, undefined], ['Debit puncak', 'L/menit', false, 1], ['Volume grease trap', 'L', true, 0],
    ['Kapasitas tangkap lemak (≈ 2× gpm)', 'lb', false, 0], ['Dimensi tipikal (L:W:D = 2:1:1)', 'cm', false, undefined],
  ]);
  valuesNear(values(out), [50, 75, 2250, 150 / 3.785, '208 × 104 × 104']);
  assert.deepEqual(out.notes, ['Bersihkan lemak secara berkala (mingguan). Grease trap ditempatkan sedekat mungkin dengan sink, sebelum masuk saluran pembuangan.']);
  assert.deepEqual(steps, [
    'V bak = 50 × 40 × 25 / 1000 = 50,0 L',
    'Q = n × V bak × 0,75 (isi efektif) / 1 menit = 75,0 L/menit',
    'V trap = Q × 30 menit = 2.250 L',
  ]);
  assertSvg(svg, 320, 170);
  assert.match(svg, />lapisan lemak</);
  assert.match(svg, />sekat-sekat penahan lemak</);
  assert.equal(run('grease-trap', { n: 6, td: 20 }).svg, svg, 'the drawing does not follow the values');
});

test('grease-trap: a slower drain halves the flow; the proportions stay 2 : 1 : 1', () => {
  const { out, steps } = run('grease-trap', { dr: 2 });
  // 1125 L: a = ∛(1125/2000) = 0.8255 m → 165 × 83 × 83 cm
  valuesNear(values(out), [50, 37.5, 1125, 75 / 3.785, '165 × 83 × 83']);
  assert.equal(steps[1], 'Q = n × V bak × 0,75 (isi efektif) / 2 menit = 37,5 L/menit');
  // one 16 L sink: 12 L/min for 10 min = 120 L; ∛(120/2000) = 0.3915 m → 78 × 39 × 39 cm
  assert.equal(run('grease-trap', { n: 1, Lx: 40, Wx: 20, Dx: 20, dr: 1, td: 10 }).rows['Dimensi tipikal (L:W:D = 2:1:1)'], '78 × 39 × 39');
});

// ---------------------------------------------------------------- rainwater-tank

test('rainwater-tank at its defaults: 165 m³ a year covers the whole demand; an 18 m³ tank', () => {
  const { out, steps, svg } = run('rainwater-tank');
  assert.deepEqual(layout(out), [
    ['Potensi air hujan', 'm³/tahun', true, undefined], ['Rata-rata per hari', 'L/hari', false, 0],
    ['Kebutuhan tahunan', 'm³/tahun', false, undefined], ['Pemenuhan kebutuhan', '%', false, 0],
    ['Volume tangki disarankan', 'm³', true, undefined], ['Hujan sekali 50 mm mengisi', 'm³', false, undefined],
  ]);
  const Y = 120 * 1.8 * 0.85 * 0.9;
  valuesNear(values(out), [Y, (Y / 365) * 1000, 109.5, 100, 18, 120 * 0.05 * 0.85 * 0.9]);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'Potensi = A × R × C × η = 120 × 1.8 × 0.85 × 0.9 = 165,2 m³/tahun',
    'Tangki = min(pemakaian × hari kering; ½ potensi tahunan) = 18,00 m³',
  ]);
  assertSvg(svg, 320, 180);
  assert.equal(countClass(svg, 'pipe'), 8); // seven rain streaks and the downpipe
  assert.match(svg, />tangki</);
});

test('rainwater-tank: partial coverage, the half-yield cap and no use at all', () => {
  const Y = 120 * 1.8 * 0.85 * 0.9;
  const thirsty = run('rainwater-tank', { use: 1000 });
  valuesNear(values(thirsty.out).slice(2, 5), [365, (Y / 365) * 100, 60]);
  const longDry = run('rainwater-tank', { dry: 365 }); // 109.5 m³ asked, half the yield is 82.6
  near(longDry.rows['Volume tangki disarankan'], Y / 2);
  const none = run('rainwater-tank', { use: 0 });
  assert.deepEqual(values(none.out).slice(2, 5), [0, 100, 0]);
  assert.equal(run('rainwater-tank', { R: 2500 }).steps[0], 'Potensi = A × R × C × η = 120 × 2.5 × 0.85 × 0.9 = 229,5 m³/tahun');
});

// ---------------------------------------------------------------- infiltration-well

test('infiltration-well at its defaults: 16.3 m of well in six wells of 2.72 m', () => {
  const { out, steps, svg } = run('infiltration-well');
  assert.deepEqual(layout(out), [
    ['Debit masuk Q', 'L/detik', false, 3], ['Faktor geometri F', 'm', false, undefined],
    ['Kedalaman total perlu', 'm', true, undefined], ['Jumlah sumur', 'buah', true, undefined],
    ['Kedalaman per sumur', 'm', false, undefined], ['Volume tampung per sumur', 'm³', false, undefined],
  ]);
  const Q = (0.95 * 0.08 * 100) / 3600;
  const K = 5 / 100 / 3600;
  const H = (Q / (2.75 * K)) * (1 - Math.exp((-2.75 * K * 7200) / (Math.PI * 0.25)));
  valuesNear(values(out), [Q * 1000, 2.75, H, 6, H / 6, (Math.PI * 0.25 * H) / 6]);
  near(H, 16.33, 1e-3);
  assert.deepEqual(verdicts(out), [['Permeabilitas ≥ 2 cm/jam', true, PASS]]);
  assert.deepEqual(steps, [
    'Q = C·I·A = 0.95 × 0.08 × 100 / 3600 = 2,111 L/s',
    'F = 5,5r = 2,75 m; K = 13,89×10⁻⁶ m/s',
    'H = Q/(F·K) × [1 − e^(−F·K·T/(πr²))] = 16,33 m',
    'n = ⌈16,33 / 3⌉ = 6 sumur',
  ]);
  // drawn depth: 2.72/3 of 130 px
  assertSvg(svg, 320, 200);
  near(Number(svg.match(/<rect x="130" y="40" width="60" height="([^"]+)" class="stone"\/>/)[1]), (H / 6 / 3) * 130);
  assert.match(svg, />2,72 m</);
  assert.equal(countClass(svg, 'diag'), 3);
});

test('infiltration-well: poor soil fails, a deep allowance needs one well, the drawn depth is bounded', () => {
  const poor = run('infiltration-well', { K: 1.5 });
  assert.deepEqual(verdicts(poor.out), [['Permeabilitas ≥ 2 cm/jam', false, FAIL]]);
  assert.equal(poor.rows['Jumlah sumur'], 7); // 18.4 m of well
  assert.equal(run('infiltration-well', { K: 2 }).out.checks[0].ok, true);
  const deep = run('infiltration-well', { Hmax: 20 });
  assert.equal(deep.rows['Jumlah sumur'], 1);
  assert.equal(deep.steps[3], 'n = ⌈16,33 / 20⌉ = 1 sumur');
  assert.equal(run('infiltration-well', { I: 120 }).steps[0], 'Q = C·I·A = 0.95 × 0.12 × 100 / 3600 = 3,167 L/s');
  // a tiny roof: one shallow well drawn at the 20 % floor of 130 px
  const tiny = run('infiltration-well', { A: 1 });
  assert.equal(tiny.rows['Jumlah sumur'], 1);
  assert.match(tiny.svg, /height="26" class="stone"/);
  assertSvg(tiny.svg, 320, 200);
  assertSvg(run('infiltration-well', { A: 5000, r: 0.7 }).svg, 320, 200);
});

// ---------------------------------------------------------------- input outside the meaningful range

test('input without a meaning yields an error note instead of figures', () => {
  const refused = [
    ['pipe-slope', { n: 0 }], ['pipe-slope', { n: -0.011 }],
    ['booster-pump', { Q: -120 }], ['booster-pump', { D: 0 }], ['booster-pump', { eta: 0 }],
  ];
  for (const [id, over] of refused) {
    assert.throws(() => run(id, over), (e) => e instanceof Error && e.message.length > 10, `${id} ${JSON.stringify(over)}`);
  }
});

test('bad input in any numeric field never hangs and never passes a verdict on a non-finite figure', () => {
  // the result rows each verdict reads; the permeability and suction verdicts read their input alone
  const reads = {
    'Kecepatan 0,6–2,0 m/detik': ['Kecepatan aktual'],
    'Kecepatan swa-bersih ≥ 0,6 m/detik': ['Kecepatan aliran penuh'],
    'Kecepatan ≤ 3 m/detik': ['Kecepatan aliran penuh'],
    'Kecepatan pipa ≤ 2 m/detik': ['Kecepatan dalam pipa'],
    'Tinggi isap ≤ 6 m (pompa permukaan)': [],
    'Permeabilitas ≥ 2 cm/jam': [],
  };
  sweepBadInput(defs, [0, -1, -1e6, 1e-9, 1e9, 1e300], {
    judge({ out, where }) {
      for (const c of out.checks.filter((k) => k.ok)) {
        const rows = c.label.startsWith('S ≥ ') ? ['Kemiringan minimum'] : reads[c.label];
        assert.ok(rows, `${where}: verdict ${c.label} is listed`);
        for (const label of rows) {
          assert.ok(Number.isFinite(out.res.find((r) => r.label === label).value), `${where}: ${c.label} on ${label}`);
        }
      }
    },
  });
});
