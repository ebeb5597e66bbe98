// The advanced set one catalogue: registration across five categories, texts and fields, every
// formula branch against hand-worked figures, the worked steps, the drawings over the inputs'
// range, and bad input.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  catalogue, byId, defaults, run, check, near, assertSvg, layout, values, verdicts, countClass,
} from '../support/calc.js';

const defs = await catalogue('lanjutan1');

/** The attributes of every element `tag` of class `cls`, in drawing order, numbers where they read as one. */
function elements(svg, tag, cls) {
  return [...svg.matchAll(new RegExp(`<${tag} ([^>]*)class="${cls}"[^>]*>`, 'g'))].map((m) =>
    Object.fromEntries([...m[1].matchAll(/([\w-]+)="([^"]*)"/g)].map(([, k, x]) => [k, x !== '' && !Number.isNaN(Number(x)) ? Number(x) : x])));
}

/** The text contents of a drawing, in order. */
const texts = (svg) => [...svg.matchAll(/<text [^>]*>([^<]*)<\/text>/g)].map((m) => m[1]);

/** Asserts every numeric entry of `actual` is near the matching `expected` entry; texts must be equal. */
function rowsNear(actual, expected, tol = 1e-9) {
  assert.equal(actual.length, expected.length, `${actual.length} rows, expected ${expected.length}`);
  expected.forEach((want, i) => {
    if (typeof want === 'number') near(actual[i], want, tol, `row ${i}`);
    else assert.equal(actual[i], want, `row ${i}`);
  });
}

// ---------------------------------------------------------------- registration and texts

test('registers its calculators in order, each under its own category', () => {
  assert.deepEqual(defs.map((d) => [d.id, d.cat]), [
    ['concrete-mix-design', 'beton'], ['member-rebar', 'beton'], ['concrete-bags-cost', 'beton'],
    ['pile-group', 'geo'], ['strip-footing', 'geo'], ['drain-field', 'geo'],
    ['lift-traffic', 'umum'], ['tile-grout', 'umum'], ['pipe-paint', 'umum'],
  ]);
  for (const d of defs) {
    assert.equal(d.tags, undefined, d.id);
    assert.equal(d.theory, undefined, d.id);
    assert.equal(typeof d.calc, 'function', d.id);
    assert.equal(typeof d.svg, 'function', d.id);
  }
});

test('names, standards and descriptions', () => {
  const want = {
    'concrete-mix-design': ['Rancangan Campuran Beton (ACI 211.1)', ['ACI 211.1', 'SNI 7656:2012'],
      'Proporsi campuran dari kuat tekan target, slump, dan ukuran agregat: rasio air-semen, kadar air, semen, kerikil, dan pasir per m³ (metode volume absolut).'],
    'member-rebar': ['Kebutuhan Besi Kolom, Balok & Sloof', ['SNI 2847:2019', 'AHSP'],
      'Panjang potong dan berat tulangan utama serta sengkang, jumlah lonjor 12 m, dan kawat bendrat untuk sekelompok kolom, balok, sloof, atau ring balok.'],
    'concrete-bags-cost': ['Sak Beton Instan vs Ready Mix', ['Matematika konstruksi'],
      'Jumlah sak beton instan untuk volume cor, dibandingkan biaya ready mix termasuk biaya muatan minimum, dan volume titik impas.'],
    'pile-group': ['Kelompok Tiang & Poer', ['SNI 8460:2017', 'Converse-Labarre'],
      'Jumlah tiang, susunan, efisiensi kelompok Converse-Labarre, kapasitas kelompok, dan ukuran poer (pile cap).'],
    'strip-footing': ['Fondasi Menerus Beton Bertulang', ['SNI 2847:2019', 'ACI 318-19'],
      'Lebar fondasi menerus di bawah dinding dari beban dan daya dukung netto, cek geser satu arah, momen, tulangan melintang dan memanjang.'],
    'drain-field': ['Bidang Resapan Efluen Septik', ['SNI 8455:2017', 'US EPA (pembanding)'],
      'Luas bidang resapan, panjang parit, dan volume galian dari jumlah penghuni dan hasil uji perkolasi tanah.'],
    'lift-traffic': ['Lalu Lintas Lift (Round Trip Time)', ['SNI 03-6573-2001', 'CIBSE Guide D'],
      'Waktu perjalanan bolak-balik, interval tunggu, kapasitas angkut 5 menit (% penghuni), dan jumlah lift yang diperlukan.'],
    'tile-grout': ['Nat & Semen Perekat Keramik', ['Matematika konstruksi'],
      'Kebutuhan nat keramik dari ukuran keramik, lebar dan dalam nat, serta semen perekat (thinset) dari ukuran gigi sisir.'],
    'pipe-paint': ['Luas Permukaan & Cat Pipa', ['Matematika konstruksi'],
      'Luas permukaan pipa lurus dan fitting, daya sebar praktis setelah kehilangan, serta volume cat dan jumlah kemasan.'],
  };
  for (const [id, [name, std, desc]] of Object.entries(want)) {
    const d = byId(id);
    assert.equal(d.name, name, id);
    assert.deepEqual(d.std, std, id);
    assert.equal(d.desc, desc, id);
  }
});

/** Every field as [id, kind, label, unit, default, min, max, step, explanation]; choices have no unit. */
const fieldRow = (i) => [i.id, i.type, i.label, i.type === 'num' ? i.unit : undefined, i.def, i.min, i.max, i.step, i.help];
const U = undefined;

test('input fields of the concrete, geotechnics and general construction calculators', () => {
  const want = {
    'concrete-mix-design': [
      ['fc', 'num', 'Kuat tekan rencana fc′', 'MPa', 25, 10, 50, U, 'Kuat tekan silinder umur 28 hari.'],
      ['m', 'num', 'Margin kuat tekan', 'MPa', 8.5, 0, U, U, 'Tanpa data deviasi standar: fc′ 21–35 MPa → +8,3–8,5 MPa (ACI 318 Tabel 26.4.3.1b).'],
      ['slump', 'sel', 'Slump', U, 1, U, U, U, 'Kelecakan beton segar.'],
      ['agg', 'sel', 'Ukuran agregat maks', U, 20, U, U, U, 'Agregat lebih besar = air & semen lebih sedikit.'],
      ['FM', 'num', 'Modulus kehalusan pasir', '', 2.6, 2.2, 3.2, U, 'Pasir halus 2,3–2,5; sedang 2,6–2,8; kasar 3,0.'],
      ['druw', 'num', 'Berat isi kering padat kerikil', 'kg/m³', 1600, 1200, U, U, 'Dari uji, umumnya 1.500–1.700 kg/m³.'],
    ],
    'member-rebar': [
      ['el', 'sel', 'Elemen', U, 'k', U, U, U, 'Jenis elemen beton bertulang.'],
      ['L', 'num', 'Panjang / tinggi per elemen', 'm', 3.5, 0.3, U, U, 'Panjang bersih elemen.'],
      ['cnt', 'num', 'Jumlah elemen', 'buah', 12, 1, U, 1, 'Jumlah elemen identik.'],
      ['b', 'num', 'Lebar penampang', 'mm', 150, 100, U, U, 'Kolom praktis rumah 150 × 150; sloof 150 × 200.'],
      ['h', 'num', 'Tinggi penampang', 'mm', 150, 100, U, U, 'Sisi lainnya.'],
      ['n', 'num', 'Jumlah tulangan utama', 'batang', 4, 2, U, 1, 'Kolom praktis 4 batang.'],
      ['d', 'sel', 'Diameter tulangan utama', U, 10, U, U, U, 'Rumah 1 lantai Ø10–D12; 2 lantai D13–D16.'],
      ['ds', 'sel', 'Diameter sengkang', U, 8, U, U, U, 'Ø6–Ø8 untuk rumah.'],
      ['s', 'num', 'Jarak sengkang', 'mm', 150, 50, U, U, 'Rata-rata jarak sengkang.'],
      ['c', 'num', 'Selimut', 'mm', 25, 15, U, U, 'Selimut beton.'],
      ['anc', 'num', 'Panjang angkur/lewatan tiap ujung', '× d', 40, 0, U, U, 'Penjangkaran ke elemen lain ±40d.'],
    ],
    'concrete-bags-cost': [
      ['V', 'num', 'Volume beton', 'm³', 0.8, 0.01, U, U, 'Volume cor (pelat kecil, kolom, umpak, tiang pagar).'],
      ['bag', 'num', 'Berat per sak', 'kg', 40, 10, U, U, 'Beton instan umumnya 40 kg atau 50 kg.'],
      ['yield', 'num', 'Volume jadi per sak', 'liter', 18, 1, U, U, '40 kg ≈ 17–19 liter beton padat (cek kemasan).'],
      ['pb', 'num', 'Harga per sak', 'Rp', 75000, 0, U, U, 'Harga beton instan di toko.'],
      ['prm', 'num', 'Harga ready mix per m³', 'Rp', 1000000, 0, U, U, 'Mutu setara (mis. fc′ 20) termasuk pengiriman.'],
      ['min', 'num', 'Order minimum ready mix', 'm³', 3, 0, U, U, 'Di bawah ini dikenakan biaya muatan kurang / minimum order.'],
      ['waste', 'num', 'Sisa', '%', 5, 0, U, U, 'Cadangan tumpah.'],
    ],
    'pile-group': [
      ['P', 'num', 'Beban kolom layan', 'kN', 1800, 1, U, U, 'Beban aksial tanpa faktor + perkiraan berat poer.'],
      ['Qa', 'num', 'Daya dukung izin tiang tunggal', 'kN', 400, 1, U, U, 'Dari kalkulator Daya Dukung Tiang Tunggal / uji PDA.'],
      ['D', 'num', 'Diameter / sisi tiang', 'm', 0.4, 0.1, U, U, 'Ukuran tiang.'],
      ['sr', 'num', 'Jarak antar tiang', '× D', 3, 2, U, U, 'SNI 8460: 2,5D–3D minimum (tiang gesek ≥ 3D).'],
      ['h', 'num', 'Tebal poer', 'm', 0.8, 0.3, U, U, 'Tebal pile cap (≈ 2D, min 0,5 m).'],
    ],
    'strip-footing': [
      ['P', 'num', 'Beban dinding layan', 'kN/m', 80, 1, U, U, 'Beban per meter panjang dinding.'],
      ['Pu', 'num', 'Beban terfaktor', 'kN/m', 108, 1, U, U, '≈ 1,35 × beban layan.'],
      ['qa', 'num', 'Daya dukung izin', 'kPa', 120, 10, U, U, 'Daya dukung tanah izin.'],
      ['Df', 'num', 'Kedalaman', 'm', 1, 0, U, U, 'Kedalaman dasar fondasi.'],
      ['t', 'num', 'Tebal dinding', 'mm', 250, 100, U, U, 'Tebal dinding/sloof di atas fondasi.'],
      ['h', 'num', 'Tebal pelat fondasi', 'mm', 250, 150, U, U, 'Min 150 mm efektif.'],
      ['fc', 'num', 'fc′', 'MPa', 25, 15, U, U, 'Mutu beton.'],
      ['fy', 'num', 'fy', 'MPa', 420, 240, U, U, 'Mutu tulangan.'],
      ['d', 'sel', 'Tulangan melintang', U, 13, U, U, U, 'Diameter tulangan utama melintang.'],
    ],
    'drain-field': [
      ['n', 'num', 'Jumlah penghuni', 'orang', 5, 1, U, U, 'Penghuni rumah.'],
      ['q', 'num', 'Efluen per orang', 'L/hari', 100, 10, U, U, 'Air limbah yang keluar dari tangki septik.'],
      ['perc', 'num', 'Laju perkolasi', 'menit/cm', 6, 0.2, U, U, 'Waktu turun air 1 cm di lubang uji: pasir 1–2; lanau 4–12; lempung > 24 menit/cm.'],
      ['w', 'num', 'Lebar parit', 'm', 0.6, 0.3, U, U, 'Lebar parit resapan 0,45–0,9 m.'],
      ['dep', 'num', 'Kedalaman parit', 'm', 0.9, 0.4, U, U, 'Kedalaman galian (kerikil 0,3 m di bawah pipa berlubang).'],
    ],
    'lift-traffic': [
      ['N', 'num', 'Lantai dilayani di atas lobi', 'lantai', 12, 1, U, 1, 'Jumlah lantai tujuan di atas lantai utama.'],
      ['fh', 'num', 'Tinggi antar lantai', 'm', 3.8, 2.5, U, U, 'Tinggi lantai ke lantai.'],
      ['pop', 'num', 'Populasi gedung', 'orang', 1200, 1, U, U, 'Kantor ±1 orang / 10 m² luas bersih.'],
      ['cc', 'sel', 'Kapasitas kereta', U, 17, U, U, U, 'Rating kapasitas lift.'],
      ['v', 'sel', 'Kecepatan', U, 2.5, U, U, U, 'Gedung ≤ 10 lantai 1–1,75 m/s; 10–20 lantai 2,5 m/s.'],
      ['hc', 'num', 'Target kapasitas 5 menit', '%', 12, 1, U, U, 'Kantor multi-penyewa 11–13%; satu penyewa 15–17%; apartemen 5–7%.'],
      ['ts', 'num', 'Waktu per henti (buka-tutup + percepatan)', 'detik', 10, 4, U, U, 'Tipikal 9–12 detik.'],
    ],
    'tile-grout': [
      ['A', 'num', 'Luas pemasangan', 'm²', 30, 0.1, U, U, 'Luas lantai/dinding yang dikeramik.'],
      ['L', 'num', 'Panjang keramik', 'mm', 600, 20, U, U, 'Ukuran keramik.'],
      ['W', 'num', 'Lebar keramik', 'mm', 600, 20, U, U, 'Ukuran keramik.'],
      ['T', 'num', 'Tebal keramik (dalam nat)', 'mm', 9, 3, U, U, 'Keramik 7–9 mm; granit 9–11 mm.'],
      ['J', 'num', 'Lebar nat', 'mm', 3, 1, U, U, 'Granit 2 mm; keramik 3–5 mm.'],
      ['notch', 'sel', 'Gigi sisir perekat', U, 5.5, U, U, U, 'Semakin besar keramik, semakin besar sisir.'],
      ['bag', 'num', 'Isi kemasan perekat', 'kg', 25, 1, U, U, 'Semen instan perekat 25 kg/sak; nat 1–5 kg/kemasan.'],
    ],
    'pipe-paint': [
      ['D', 'num', 'Diameter luar pipa', 'mm', 114.3, 5, U, U, '4″ = 114,3 mm; 2″ = 60,3 mm; 6″ = 168,3 mm.'],
      ['L', 'num', 'Panjang pipa', 'm', 120, 0, U, U, 'Total panjang pipa lurus.'],
      ['fit', 'num', 'Jumlah fitting (elbow/tee/flange)', 'buah', 20, 0, U, 1, 'Setiap fitting dihitung ekivalen ±0,5 m pipa.'],
      ['coat', 'num', 'Jumlah lapisan', 'lapis', 2, 1, U, 1, 'Primer + top coat.'],
      ['cov', 'num', 'Daya sebar teoritis', 'm²/L', 8, 1, U, U, 'Lihat datasheet cat (umumnya 6–10 m²/L per lapis).'],
      ['loss', 'num', 'Kehilangan (overspray)', '%', 30, 0, U, U, 'Kuas 10–15%; spray pipa kecil 30–50%.'],
      ['can', 'num', 'Isi kemasan', 'L', 4, 0.5, U, U, 'Kaleng 1 L, 4 L, 20 L.'],
    ],
  };
  for (const [id, rows] of Object.entries(want)) assert.deepEqual(byId(id).inputs.map(fieldRow), rows, id);
});

test('choice options of the concrete, geotechnics and general construction calculators', () => {
  const opts = (id, input) => byId(id).inputs.find((i) => i.id === input).options;
  assert.deepEqual(opts('concrete-mix-design', 'slump'), [
    [0, '25–50 mm (pelat lantai, jalan)'], [1, '75–100 mm (balok, kolom)'], [2, '150–175 mm (pompa / tulangan rapat)'],
  ]);
  assert.deepEqual(opts('concrete-mix-design', 'agg'), [[10, '10 mm'], [20, '20 mm'], [25, '25 mm'], [40, '40 mm']]);
  assert.deepEqual(opts('member-rebar', 'el'), [['k', 'Kolom'], ['b', 'Balok / ring balok'], ['s', 'Sloof']]);
  assert.deepEqual(opts('member-rebar', 'd'), [[10, 'Ø10'], [12, 'D12'], [13, 'D13'], [16, 'D16'], [19, 'D19']]);
  assert.deepEqual(opts('member-rebar', 'ds'), [[6, 'Ø6'], [8, 'Ø8'], [10, 'Ø10']]);
  assert.deepEqual(opts('strip-footing', 'd'), [[10, 'Ø10'], [12, 'D12'], [13, 'D13'], [16, 'D16']]);
  assert.deepEqual(opts('lift-traffic', 'cc'), [
    [8, '8 orang (630 kg)'], [13, '13 orang (1.000 kg)'], [17, '17 orang (1.275 kg)'], [21, '21 orang (1.600 kg)'],
  ]);
  assert.deepEqual(opts('lift-traffic', 'v'), [[1, '1,0 m/s'], [1.75, '1,75 m/s'], [2.5, '2,5 m/s'], [3.5, '3,5 m/s']]);
  assert.deepEqual(opts('tile-grout', 'notch'), [
    [3.5, '6 mm (keramik ≤ 30 cm) ≈ 3,5 kg/m²'], [4.5, '8 mm (30–40 cm) ≈ 4,5 kg/m²'],
    [5.5, '10 mm (60 cm) ≈ 5,5 kg/m²'], [7, '12 mm (> 60 cm, back-butter) ≈ 7 kg/m²'],
  ]);
  // every field of this file is always shown
  for (const d of defs) for (const i of d.inputs) assert.equal(i.show, undefined, `${d.id}.${i.id}`);
});

// ---------------------------------------------------------------- concrete-mix-design

test('concrete-mix-design: the defaults, 33,5 MPa target with 20 mm aggregate', () => {
  const { out, steps, svg } = run('concrete-mix-design');
  assert.deepEqual(layout(out), [
    ['Kuat tekan target f′cr', 'MPa', false, 1], ['Rasio air–semen', '', true, 2], ['Air', 'kg/m³', false, 0],
    ['Semen', 'kg/m³', true, 0], ['Semen', 'sak/m³', false, 1], ['Kerikil (SSD)', 'kg/m³', true, 0],
    ['Pasir (SSD)', 'kg/m³', true, 0], ['Perbandingan berat', '', false, undefined],
  ]);
  // w/c between 30 MPa (0,54) and 35 MPa (0,47): 0,54 − 0,07 × 3,5/5 = 0,491; cement 205/0,491
  const C = 205 / 0.491;
  const Vf = 1 - 0.205 - C / 3150 - 1024 / 2680 - 0.02;
  rowsNear(values(out), [33.5, 0.491, 205, C, C / 50, 1024, Vf * 2650, '1 : 1,65 : 2,45']);
  near(C, 417.515, 1e-5);
  near(Vf * 2650, 689.97, 1e-5);
  assert.deepEqual(verdicts(out), []);
  assert.deepEqual(out.notes, ['Koreksi terhadap kadar air & penyerapan agregat lapangan, lalu buat campuran uji (trial mix) sebelum produksi.']);
  assert.deepEqual(steps, [
    'f′cr = fc′ + 8.5 = 33,5 MPa → w/c (tanpa air entrain) = 0,49',
    'Air (slump & agregat) = 205 kg/m³ → semen = 205/0,49 = 418 kg/m³',
    'Fraksi volume kerikil = 0,640 → kerikil = 0,640 × 1600 = 1.024 kg',
    'Volume pasir = 1 − air − semen/3150 − kerikil/2680 − udara 2% = 0,260 m³ → 690 kg',
  ]);

  // the proportion bar: water, cement, sand, gravel laid end to end over 280 units from x = 20
  assertSvg(svg, 320, 150);
  const masses = [205, C, Vf * 2650, 1024];
  const total = masses.reduce((a, b) => a + b);
  const bars = ['water', 'steel', 'soilL', 'stone'].map((cls) => elements(svg, 'rect', cls)[0]);
  let x = 20;
  bars.forEach((r, i) => {
    near(r.x, x, 1e-9, `bar ${i} x`);
    near(r.width, (masses[i] / total) * 280, 1e-9, `bar ${i} width`);
    assert.equal(r.y, 50);
    assert.equal(r.height, 50);
    x += r.width;
  });
  near(x, 300);
  assert.deepEqual(texts(svg), ['Air', '205', 'Semen', '418', 'Pasir', '690', 'Kerikil', '1.024']);
});

test('concrete-mix-design: the ratio table holds its end values outside 15–40 MPa', () => {
  const cases = [
    [{ fc: 10, m: 0 }, 0.79], [{ fc: 12, m: 2 }, 0.79], [{ fc: 15, m: 5 }, 0.69], [{ fc: 20, m: 2 }, 0.658],
    [{ fc: 30, m: 10 }, 0.42], [{ fc: 50, m: 8.5 }, 0.42],
  ];
  for (const [over, wc] of cases) {
    const { out } = run('concrete-mix-design', over);
    near(out.res[1].value, wc, 1e-12, JSON.stringify(over));
    near(out.res[3].value, 205 / wc, 1e-9);
  }
});

test('concrete-mix-design: water and coarse fraction tables by aggregate size and slump', () => {
  const table = {
    10: [[207, 228, 243], 0.5], 20: [[190, 205, 216], 0.66], 25: [[179, 193, 202], 0.71], 40: [[166, 181, 190], 0.75],
  };
  for (const [agg, [water, coarse]] of Object.entries(table)) {
    water.forEach((W, slump) => {
      // at FM 2,4 the table fraction stands uncorrected
      const { out } = run('concrete-mix-design', { agg: Number(agg), slump, FM: 2.4 });
      assert.equal(out.res[2].value, W, `${agg} mm, slump ${slump}`);
      near(out.res[5].value, coarse * 1600);
    });
  }
});

test('concrete-mix-design: a coarse sand, 40 mm aggregate, pumped mix at 50 MPa', () => {
  const { out, steps } = run('concrete-mix-design', { fc: 40, m: 10, agg: 40, slump: 2, FM: 3, druw: 1500 });
  // w/c 0,42; water 190; cement 452,4; fraction 0,75 − 0,06 = 0,69 → 1035 kg
  const C = 190 / 0.42;
  const Vf = 1 - 0.19 - C / 3150 - 1035 / 2680 - 0.02;
  rowsNear(values(out), [50, 0.42, 190, C, C / 50, 1035, Vf * 2650, '1 : 1,52 : 2,29']);
  assert.deepEqual(steps, [
    'f′cr = fc′ + 10 = 50,0 MPa → w/c (tanpa air entrain) = 0,42',
    'Air (slump & agregat) = 190 kg/m³ → semen = 190/0,42 = 452 kg/m³',
    'Fraksi volume kerikil = 0,690 → kerikil = 0,690 × 1500 = 1.035 kg',
    'Volume pasir = 1 − air − semen/3150 − kerikil/2680 − udara 2% = 0,260 m³ → 690 kg',
  ]);
});

test('concrete-mix-design: a mix with more than a cubic metre of solids is refused, not given negative sand', () => {
  // 0,64 × 3000 = 1920 kg of gravel fills 0,716 m³: the sand volume would be −0,07 m³
  assert.throws(() => run('concrete-mix-design', { druw: 3000 }), /Volume pasir negatif/);
  // a fineness modulus of 10 makes the coarse fraction negative
  assert.throws(() => run('concrete-mix-design', { FM: 10 }), /Kerikil negatif/);
  assert.throws(() => run('concrete-mix-design', { druw: -1 }), /Kerikil negatif/);
  // the limits of the fields themselves still give a mix
  for (const over of [{ FM: 3.2, druw: 1200 }, { FM: 2.2, druw: 1700, agg: 40, slump: 0 }]) {
    const { out, svg } = run('concrete-mix-design', over);
    assert.ok(out.res[6].value > 0);
    assertSvg(svg, 320, 150);
  }
});

// ---------------------------------------------------------------- member-rebar

test('member-rebar: twelve practical columns, the defaults', () => {
  const { out, steps, svg } = run('member-rebar');
  assert.deepEqual(layout(out), [
    ['Panjang tulangan utama', 'm', false, undefined], ['Lonjor utama 12 m', 'lonjor', true, undefined],
    ['Jumlah sengkang', 'buah', false, undefined], ['Lonjor sengkang 12 m', 'lonjor', true, undefined],
    ['Berat besi utama', 'kg', false, undefined], ['Berat sengkang', 'kg', false, undefined],
    ['Berat total', 'kg', true, undefined], ['Kawat bendrat (15 kg/ton)', 'kg', false, undefined],
  ]);
  // 4 × (3,5 + 2 × 40 × 10/1000) × 12 = 206,4 m; ties (⌊3500/150⌋ + 1) × 12 = 288 of
  // 2·(150 + 150 − 100) + 2·75 = 550 mm, 21 to a bar → 14 bars
  const kg1 = 206.4 * 100 / 162.2;
  const kg2 = 288 * 0.55 * 64 / 162.2;
  rowsNear(values(out), [206.4, 19, 288, 14, kg1, kg2, kg1 + kg2, 0.015 * (kg1 + kg2)]);
  near(kg1 + kg2, 189.75, 1e-4);
  assert.deepEqual(verdicts(out), []);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'Utama = n × (L + 2×40d) × jumlah = 4 × 4,30 × 12 = 206,4 m',
    'Sengkang = (⌊L/s⌋ + 1) × jumlah = 288; potong 550 mm',
    'Berat = 127,3 + 62,5 = 189,8 kg; bendrat AHSP ±0,015 kg/kg besi',
  ]);
  // the section: half the bars (rounded up) at the bottom, the rest at the top
  assertSvg(svg, 280, 260);
  assert.equal(countClass(svg, 'bar'), 4);
  assert.match(svg, />b = 150 mm</);
  assert.match(svg, />selimut 25</);
});

test('member-rebar: the element choice only names the element', () => {
  const base = values(run('member-rebar').out);
  for (const el of ['b', 's']) assert.deepEqual(values(run('member-rebar', { el }).out), base, el);
});

test('member-rebar: four beams of 200 × 400 with six D16 and Ø10 ties', () => {
  const { out, steps, svg } = run('member-rebar', { L: 5, cnt: 4, b: 200, h: 400, n: 6, d: 16, ds: 10, s: 100, c: 30, anc: 50 });
  // 6 × (5 + 1,6) × 4 = 158,4 m; ties 51 × 4 = 204 of 2·(600 − 120) + 150 = 1110 mm, 10 to a bar
  const kg1 = 158.4 * 256 / 162.2;
  const kg2 = 204 * 1.11 * 100 / 162.2;
  rowsNear(values(out), [158.4, 14, 204, 21, kg1, kg2, kg1 + kg2, 0.015 * (kg1 + kg2)]);
  assert.deepEqual(steps, [
    'Utama = n × (L + 2×50d) × jumlah = 6 × 6,60 × 4 = 158,4 m',
    'Sengkang = (⌊L/s⌋ + 1) × jumlah = 204; potong 1.110 mm',
    `Berat = 250,0 + 139,6 = 389,6 kg; bendrat AHSP ±0,015 kg/kg besi`,
  ]);
  assertSvg(svg, 280, 260);
  assert.equal(countClass(svg, 'bar'), 6);
  // an odd count puts the extra bar at the bottom: five bars, three of them in the lower row
  const odd = run('member-rebar', { n: 5 }).svg;
  const ys = elements(odd, 'circle', 'bar').map((c) => c.cy);
  assert.equal(ys.length, 5);
  assert.equal(ys.filter((y) => y === Math.max(...ys)).length, 3);
});

test('member-rebar: a tie too long for a 12 m bar, and a cover that leaves no room for one', () => {
  // 2·(6200 − 100) + 150 = 12 350 mm: no tie comes out of a stock bar, the count is unbounded
  const huge = run('member-rebar', { b: 3100, h: 3100 });
  assert.equal(huge.out.res[3].value, Infinity);
  // a cover of half the width leaves a tie of no width: refused instead of a shorter-than-hooks cut
  assert.throws(() => run('member-rebar', { c: 75 }), /Selimut melebihi/);
  assert.throws(() => run('member-rebar', { c: 60, b: 100, h: 400 }), /Selimut melebihi/);
  near(run('member-rebar', { c: 74 }).out.res[2].value, 288);
});

// ---------------------------------------------------------------- concrete-bags-cost

test('concrete-bags-cost: the defaults favour ready mix at its minimum order', () => {
  const { out, steps, svg } = run('concrete-bags-cost');
  assert.deepEqual(layout(out), [
    ['Jumlah sak', 'sak', true, undefined], ['Berat total', 'kg', false, 0], ['Biaya beton instan', '', false, undefined],
    ['Biaya ready mix', '', false, undefined], ['Pilihan lebih murah', '', true, undefined], ['Volume titik impas', 'm³', false, 2],
  ]);
  // 0,84 m³ → ⌈840/18⌉ = 47 bags; the break-even volume 3 × 1 000 000 / (75 000 × 1000/18) = 0,72 m³
  rowsNear(values(out), [47, 1880, 'Rp 3.525.000', 'Rp 3.000.000', 'Ready mix', 0.72]);
  assert.deepEqual(verdicts(out), []);
  assert.deepEqual(steps, [
    'Sak = ⌈0,840 m³ × 1000 / 18 L⌉ = 47',
    'Instan = 47 × Rp 75.000 = Rp 3.525.000',
    'Ready mix = maks(V; 3) × Rp 1.000.000 = Rp 3.000.000',
  ]);
  // forty bags at most, in rows of ten, and the truck
  assertSvg(svg, 320, 150);
  const bags = elements(svg, 'rect', 'soilL');
  assert.equal(bags.length, 40);
  assert.deepEqual([bags[0].x, bags[0].y, bags[0].width, bags[0].height], [20, 30, 15, 22]);
  assert.deepEqual([bags[39].x, bags[39].y], [182, 108]);
  assert.deepEqual(elements(svg, 'rect', 'steel').map((r) => [r.x, r.y, r.width, r.height]), [[220, 50, 80, 50]]);
  assert.deepEqual(elements(svg, 'circle', 'void').map((c) => [c.cx, c.cy, c.r]), [[240, 106, 8], [285, 106, 8]]);
  assert.deepEqual(texts(svg), ['ready mix']);
});

test('concrete-bags-cost: small pours, large pours, a tie and a free bag', () => {
  // 0,2 m³: 12 bags at Rp 900.000 against the full minimum order
  const small = run('concrete-bags-cost', { V: 0.2, waste: 0 });
  rowsNear(values(small.out), [12, 480, 'Rp 900.000', 'Rp 3.000.000', 'Beton instan', 0.72]);
  assert.equal(elements(small.svg, 'rect', 'soilL').length, 12);
  assert.deepEqual(elements(small.svg, 'rect', 'soilL').map((r) => [r.x, r.y])[10], [20, 56]);
  // 5 m³ is above the minimum: ready mix is charged for the volume itself
  const big = run('concrete-bags-cost', { V: 5, waste: 0 });
  rowsNear(values(big.out), [278, 11120, 'Rp 20.850.000', 'Rp 5.000.000', 'Ready mix', 0.72]);
  assert.equal(big.steps[2], 'Ready mix = maks(V; 3) × Rp 1.000.000 = Rp 5.000.000');
  // 25 bags of 20 L at Rp 120.000 cost exactly the minimum order: the tie goes to bagged concrete
  const tie = run('concrete-bags-cost', { V: 0.5, waste: 0, yield: 20, pb: 120000 });
  rowsNear(values(tie.out), [25, 1000, 'Rp 3.000.000', 'Rp 3.000.000', 'Beton instan', 0.5]);
  // free bags never break even: the minimum order is shown
  assert.equal(run('concrete-bags-cost', { pb: 0 }).out.res[5].value, 3);
  assert.equal(run('concrete-bags-cost', { pb: 0, min: 1.5 }).out.res[5].value, 1.5);
});

// ---------------------------------------------------------------- pile-group

test('pile-group: 1800 kN on 400 kN piles, the defaults', () => {
  const { out, steps, svg } = run('pile-group');
  assert.deepEqual(layout(out), [
    ['Jumlah tiang', 'tiang', true, undefined], ['Susunan', '', false, undefined], ['Jarak antar tiang', 'm', false, undefined],
    ['Efisiensi kelompok Eg', '', false, 3], ['Kapasitas kelompok', 'kN', true, 0], ['Ukuran poer', 'm', true, undefined],
    ['Volume beton poer', 'm³', false, undefined],
  ]);
  // 4,5 → 5 piles → 3 × 2; θ = atan(1/3) = 18,435°; Eg = 1 − θ(2·2 + 3·1)/(90·6)
  const theta = Math.atan(1 / 3) * 180 / Math.PI;
  const Eg = 1 - theta * 7 / 540;
  rowsNear(values(out), [6, '3 × 2', 1.2, Eg, Eg * 2400, '3,20 × 2,00 × 0,80', 3.2 * 2 * 0.8]);
  near(Eg, 0.761, 1e-3);
  assert.deepEqual(verdicts(out), [['Kapasitas kelompok ≥ beban', true, 'AMAN / OK']]);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'n awal = P/Qa = 4,50',
    'Converse-Labarre: Eg = 1 − θ[(n−1)m + (m−1)n]/(90mn), θ = atan(D/s) = 18,43°',
    'Eg = 0,761 → Qg = Eg × n × Qa = 1.826 kN',
    'Poer = (n−1)s + 2D (jarak tepi 1D dari as tiang luar)',
  ]);
  // plan: pitch 160/3, the cap 0,7 pitch beyond the outer piles, six piles and the column
  assertSvg(svg, 320, 210);
  const sp = 160 / 3;
  const [cap] = elements(svg, 'rect', 'conc');
  near(cap.x, 160 - sp - 0.7 * sp);
  near(cap.y, 100 - sp / 2 - 0.7 * sp);
  near(cap.width, 3.4 * sp);
  near(cap.height, 2.4 * sp);
  const piles = elements(svg, 'circle', 'void');
  assert.equal(piles.length, 6);
  near(piles[0].cx, 160 - sp);
  near(piles[0].cy, 100 - sp / 2);
  near(piles[0].r, 0.18 * sp);
  near(piles[5].cx, 160 + sp);
  near(piles[5].cy, 100 + sp / 2);
  assert.deepEqual(elements(svg, 'rect', 'steel').map((r) => [r.x, r.y, r.width, r.height]), [[145, 85, 30, 30]]);
});

test('pile-group: a group that falls short grows by one more than the grid just tried', () => {
  // 2000 kN: 5 → 3 × 2 carries 1826 kN, so 7 piles are asked for and the grid becomes 3 × 3
  const theta = Math.atan(1 / 3) * 180 / Math.PI;
  const Eg = 1 - theta * 12 / 810;
  const { out, svg } = run('pile-group', { P: 2000 });
  rowsNear(values(out).slice(0, 5), [9, '3 × 3', 1.2, Eg, Eg * 3600]);
  assert.equal(out.res[5].value, '3,20 × 3,20 × 0,80');
  assert.equal(check(out, 'Kapasitas kelompok ≥ beban').ok, true);
  assert.equal(countClass(svg, 'void'), 9);
  // a light column still takes two piles, side by side
  const two = run('pile-group', { P: 400 });
  const Eg2 = 1 - theta / 180;
  rowsNear(values(two.out), [2, '2 × 1', 1.2, Eg2, Eg2 * 800, '2,00 × 0,80 × 0,80', 2 * 0.8 * 0.8]);
  assertSvg(two.svg, 320, 210);
  // the pitch never exceeds 80 units: a 2 × 1 group is drawn as if in a grid of two
  const [p0, p1] = elements(two.svg, 'circle', 'void');
  assert.deepEqual([p0.cx, p1.cx, p0.cy], [120, 200, 100]);
});

test('pile-group: after thirty rounds without enough capacity the last grid stands and fails', () => {
  // piles at 0,1 D: θ = atan(10) = 84,3°, every group has a negative efficiency
  const { out } = run('pile-group', { sr: 0.1 });
  assert.equal(out.res[1].value, '17 × 17');
  assert.equal(out.res[0].value, 289);
  const theta = Math.atan(10) * 180 / Math.PI;
  near(out.res[3].value, 1 - theta * (2 * 17 * 16) / (90 * 289));
  assert.deepEqual(verdicts(out), [['Kapasitas kelompok ≥ beban', false, 'TIDAK MEMENUHI']]);
});

test('pile-group: no capacity or no spacing is refused; a huge group is drawn without its piles', () => {
  assert.throws(() => run('pile-group', { Qa: 0 }), /Daya dukung izin tiang tunggal harus lebih dari 0/);
  assert.throws(() => run('pile-group', { Qa: -400 }), /Daya dukung izin tiang tunggal/);
  // a negative spacing would turn the efficiency above one and pass the check
  assert.throws(() => run('pile-group', { sr: -3 }), /Jarak antar tiang harus lebih dari 0/);
  assert.throws(() => run('pile-group', { sr: 0 }), /Jarak antar tiang/);
  const huge = run('pile-group', { P: 1e8 });
  assertSvg(huge.svg, 320, 210);
  assert.equal(countClass(huge.svg, 'void'), 0);
  assert.equal(countClass(huge.svg, 'conc'), 1);
  // 300 000 kN grows from 28 × 27 to 36 × 35 piles in seventeen rounds: still drawn pile by pile
  const large = run('pile-group', { P: 300000 });
  assert.equal(large.out.res[1].value, '36 × 35');
  assert.equal(countClass(large.svg, 'void'), 1260);
});

// ---------------------------------------------------------------- strip-footing

test('strip-footing: 80 kN/m on 120 kPa soil, the defaults', () => {
  const { out, steps, svg } = run('strip-footing');
  assert.deepEqual(layout(out), [
    ['qa netto', 'kPa', false, undefined], ['Lebar fondasi B', 'm', true, undefined], ['qu', 'kPa', false, undefined],
    ['Vu', 'kN/m', false, undefined], ['φVc', 'kN/m', false, undefined], ['Mu', 'kN·m/m', false, undefined],
    ['Tulangan melintang', 'mm', true, undefined], ['Tulangan memanjang', '', true, undefined],
  ]);
  // qn = 100, B = 0,80, qu = 135, d = 250 − 75 − 6,5 = 168,5, c = 0,275; the minimum 450 mm²/m governs
  rowsNear(values(out), [100, 0.8, 135, 135 * 0.1065, 0.75 * 0.17 * 5 * 168.5, 135 * 0.275 ** 2 / 2, 'D13 – 290', '5 Ø10']);
  assert.deepEqual(verdicts(out), [['Geser satu arah', true, 'AMAN / OK']]);
  assert.deepEqual(steps, [
    'B = P / qn = 80 / 100,0 = 0,800 → 0,80 m',
    'qu = Pu/B = 135,0 kPa; d = 169 mm; kantilever = 0,275 m',
    'Vu = qu(c − d) = 14,4; φVc = 0,75·0,17√fc′·b·d = 107,4 kN/m',
    'Mu = qu·c²/2 = 5,10 kN·m/m → As = 450 mm²/m',
  ]);
  // 110 units per metre: footing 88 wide, wall 27,5 wide
  assertSvg(svg, 320, 190);
  assert.deepEqual(elements(svg, 'rect', 'soil').map((r) => [r.x, r.y, r.width, r.height]), [[20, 40, 280, 140]]);
  const [foot] = elements(svg, 'rect', 'conc');
  near(foot.x, 116);
  near(foot.width, 88);
  assert.deepEqual([foot.y, foot.height], [120, 30]);
  const [wall] = elements(svg, 'rect', 'brick');
  near(wall.x, 146.25);
  near(wall.width, 27.5);
  assert.deepEqual([wall.y, wall.height], [20, 100]);
  assert.deepEqual(texts(svg), ['B = 0,80 m']);
});

test('strip-footing: moment steel, shear failure, the spacing cap and bar sizes', () => {
  // 200 kN/m: B = 2,0, c = 0,875, Mu = 51,68; As = 854 mm²/m → D13 at 150; 12 longitudinal bars
  const Rn = 51.6796875e6 / (900 * 168.5 ** 2);
  const As = 0.85 * 25 / 420 * (1 - Math.sqrt(1 - 2 * Rn / 21.25)) * 1000 * 168.5;
  near(As, 854.18, 1e-4);
  const mid = run('strip-footing', { P: 200, Pu: 270 });
  rowsNear(values(mid.out), [100, 2, 135, 135 * (0.875 - 0.1685), 107.41875, 51.6796875, 'D13 – 150', '12 Ø10']);
  assert.equal(mid.steps[3], 'Mu = qu·c²/2 = 51,68 kN·m/m → As = 854 mm²/m');
  assert.equal(check(mid.out, 'Geser satu arah').ok, true);
  // 300 kN/m: B = 3,0, Vu = 162,9 > 107,4
  const wide = run('strip-footing', { P: 300, Pu: 405 });
  near(wide.out.res[3].value, 135 * (1.375 - 0.1685));
  assert.deepEqual(verdicts(wide.out), [['Geser satu arah', false, 'TIDAK MEMENUHI']]);
  // a 0,81 m need rounds up to the next 0,05 m
  near(run('strip-footing', { P: 81 }).out.res[1].value, 0.85);
  assert.equal(run('strip-footing', { P: 81 }).steps[0], 'B = P / qn = 81 / 100,0 = 0,810 → 0,85 m');
  // D16 in a 150 mm slab: 201 062/270 = 744 → capped at 450; 0,0018 × 800 × 150 = 216 mm² → 3 bars minimum
  const thin = run('strip-footing', { h: 150, d: 16 });
  assert.deepEqual(values(thin.out).slice(6), ['D16 – 450', '3 Ø10']);
  near(thin.out.res[4].value, 0.75 * 0.17 * 5 * 67);
  // the Ø10 option still reads "D10" in the bar text
  assert.equal(run('strip-footing', { d: 10 }).out.res[6].value, 'D10 – 170');
  // a deeper footing loses net capacity: qn = 120 − 40 = 80, B = 1,0
  rowsNear(values(run('strip-footing', { Df: 2 }).out).slice(0, 3), [80, 1, 108]);
});

test('strip-footing: no net capacity or no wall load is refused; a wide footing still fits the drawing', () => {
  assert.throws(() => run('strip-footing', { Df: 6 }), /Daya dukung netto/);
  assert.throws(() => run('strip-footing', { qa: 20 }), /Daya dukung netto/);
  // a negative load would give a negative width that passes the shear check
  assert.throws(() => run('strip-footing', { P: -80 }), /Beban dinding layan harus lebih dari 0/);
  assert.throws(() => run('strip-footing', { P: 0 }), /Beban dinding layan/);
  // B = 3,0 m would be 330 units at 110 per metre: it is drawn across 260 units instead
  const { svg } = run('strip-footing', { P: 300, Pu: 405 });
  assertSvg(svg, 320, 190);
  const [foot] = elements(svg, 'rect', 'conc');
  near(foot.x, 30);
  near(foot.width, 260);
  near(elements(svg, 'rect', 'brick')[0].width, 0.25 * 260 / 3);
  for (const over of [{ P: 5000 }, { t: 5000 }, { P: 1 }, { t: 100 }]) assertSvg(run('strip-footing', over).svg, 320, 190);
});

// ---------------------------------------------------------------- drain-field

test('drain-field: five people on silty soil, the defaults', () => {
  const { out, steps, svg } = run('drain-field');
  assert.deepEqual(layout(out), [
    ['Debit efluen', 'L/hari', false, undefined], ['Laju beban hidrolik', 'L/m²/hari', false, undefined],
    ['Luas bidang resapan', 'm²', true, undefined], ['Panjang parit total', 'm', true, undefined],
    ['Volume galian', 'm³', false, undefined],
  ]);
  // 6 min/cm = 15,24 min/inch → 24 L/m²/day; 500/24 = 20,83 m²; /0,6 = 34,72 m; × 0,6 × 0,9 = 18,75 m³
  rowsNear(values(out), [500, 24, 500 / 24, 500 / 24 / 0.6, 18.75]);
  assert.deepEqual(verdicts(out), [['Tanah layak resapan (≤ 24 menit/cm)', true, 'AMAN / OK']]);
  assert.deepEqual(out.notes, ['Jarak minimum bidang resapan ke sumur air bersih 10 m dan dasar parit ≥ 1,2 m di atas muka air tanah tertinggi.']);
  assert.deepEqual(steps, [
    'Perkolasi 6 menit/cm = 15,2 menit/inci → beban 24 L/m²/hari',
    'A = Q / beban = 500 / 24 = 20,8 m²',
    'Panjang = A / lebar parit',
  ]);
  assertSvg(svg, 320, 190);
  assert.deepEqual(elements(svg, 'rect', 'stone').map((r) => [r.x, r.y, r.width, r.height]),
    [[40, 50, 240, 20], [40, 90, 240, 20], [40, 130, 240, 20]]);
  assert.deepEqual(elements(svg, 'line', 'pipe').map((l) => [l.x1, l.y1, l.x2, l.y2]),
    [[40, 60, 280, 60], [40, 100, 280, 100], [40, 140, 280, 140]]);
  assert.deepEqual(elements(svg, 'rect', 'void').map((r) => [r.x, r.y, r.width, r.height]), [[5, 45, 30, 40]]);
  assert.deepEqual(texts(svg), ['septik']);
});

test('drain-field: the loading rate by percolation class', () => {
  // min/cm × 2,54 = min/inch: ≤ 5 → 49, ≤ 15 → 33, ≤ 30 → 24, ≤ 60 → 18
  const cases = [[0.2, 49], [1.9, 49], [2, 33], [5.9, 33], [6, 24], [11.8, 24], [11.9, 18], [23.6, 18]];
  for (const [perc, rate] of cases) {
    const { out } = run('drain-field', { perc });
    assert.equal(out.res[1].value, rate, `${perc} menit/cm`);
    near(out.res[2].value, 500 / rate);
    assert.equal(check(out, 'Tanah layak resapan (≤ 24 menit/cm)').ok, true);
  }
  const sand = run('drain-field', { perc: 1, n: 8, q: 120, w: 0.9, dep: 1.2 });
  rowsNear(values(sand.out), [960, 49, 960 / 49, 960 / 49 / 0.9, 960 / 49 * 1.2]);
  assert.deepEqual(sand.steps.slice(0, 2), [
    'Perkolasi 1 menit/cm = 2,5 menit/inci → beban 49 L/m²/hari',
    'A = Q / beban = 960 / 49 = 19,6 m²',
  ]);
});

test('drain-field: soil slower than 60 min/inch takes no effluent', () => {
  const { out, steps, svg } = run('drain-field', { perc: 23.7 });
  assert.deepEqual(out.res.map((r) => [r.label, r.value, r.unit]), [
    ['Debit efluen', 500, 'L/hari'], ['Laju beban hidrolik', 'tanah tidak layak', ''],
    ['Luas bidang resapan', '–', 'm²'], ['Panjang parit total', '–', 'm'], ['Volume galian', '–', 'm³'],
  ]);
  assert.deepEqual(verdicts(out), [['Tanah layak resapan (≤ 24 menit/cm)', false, 'TIDAK MEMENUHI']]);
  assert.deepEqual(steps, [
    'Perkolasi 23.7 menit/cm = 60,2 menit/inci → beban 0 L/m²/hari',
    'A = Q / beban = 500 / 0 = – m²',
    'Panjang = A / lebar parit',
  ]);
  assertSvg(svg, 320, 190);
});

// ---------------------------------------------------------------- lift-traffic

test('lift-traffic: a twelve-floor office, the defaults', () => {
  const { out, steps, svg } = run('lift-traffic');
  assert.deepEqual(layout(out), [
    ['Penumpang rata-rata P', 'orang', false, 1], ['Perhentian probabel S', '', false, 2],
    ['Lantai balik tertinggi H', '', false, 2], ['RTT', 'detik', false, 1], ['Kapasitas 5 menit per lift', 'orang', false, 1],
    ['Jumlah lift', 'unit', true, undefined], ['Interval tunggu', 'detik', true, 1], ['Kapasitas 5 menit tercapai', '%', false, 1],
  ]);
  // P = 13,6; S = 12(1 − (11/12)^13,6); H = 12 − Σ(i/12)^13,6; RTT = 2H·3,8/2,5 + (S + 1)·10 + 2·13,6·1,2
  const P = 0.8 * 17;
  const S = 12 * (1 - (11 / 12) ** P);
  let sum = 0;
  for (let i = 1; i <= 11; i++) sum += (i / 12) ** P;
  const H = 12 - sum;
  const RTT = 2 * H * 3.8 / 2.5 + (S + 1) * 10 + 2 * P * 1.2;
  const HC = 300 * P / RTT;
  rowsNear(values(out), [P, S, H, RTT, HC, 6, RTT / 6, HC * 6 / 1200 * 100]);
  near(S, 8.33, 1e-3);
  near(H, 11.59, 1e-3);
  near(RTT, 161.1, 1e-3);
  assert.deepEqual(verdicts(out), [['Interval ≤ 30 detik (kantor)', true, 'BAIK']]);
  assert.deepEqual(steps, [
    'P = 0,8 × CC = 13,6; S = N[1 − (1 − 1/N)^P] = 8,33',
    'H = N − Σ(i/N)^P = 11,59',
    'RTT = 2H·tv + (S + 1)ts + 2P·tp = 161,1 s',
    'HC5 per lift = 300P/RTT = 25,3 orang',
    'Lift = ⌈144 / 25,3⌉ = 6; interval = RTT/L = 26,9 s',
  ]);
  assertSvg(svg, 320, 200);
  assert.deepEqual(elements(svg, 'rect', 'void').map((r) => [r.x, r.width, r.height]),
    [30, 64, 98, 132, 166, 200].map((x) => [x, 28, 160]));
  assert.deepEqual(elements(svg, 'rect', 'hl2').map((r) => [r.x, r.y]),
    [[34, 40], [68, 77], [102, 114], [136, 151], [170, 68], [204, 105]]);
  assert.deepEqual(texts(svg), ['6 lift, interval 27 s']);
});

test('lift-traffic: one floor, a long interval, and many cars drawn as eight shafts', () => {
  // one floor: S = 1 and H = 1 (nothing to sum); RTT = 2·3,8/2,5 + 20 + 32,64 = 55,68 s
  const one = run('lift-traffic', { N: 1 });
  rowsNear(values(one.out).slice(1, 4), [1, 1, 55.68]);
  assert.equal(one.out.res[5].value, 2);
  near(one.out.res[6].value, 27.84);
  // a small building with one slow car: a single lift with an interval of a full round trip
  const slow = run('lift-traffic', { N: 6, fh: 3.5, pop: 100, cc: 13, v: 1.75 });
  const P = 10.4;
  const S = 6 * (1 - (5 / 6) ** P);
  let sum = 0;
  for (let i = 1; i <= 5; i++) sum += (i / 6) ** P;
  const RTT = 2 * (6 - sum) * 3.5 / 1.75 + (S + 1) * 10 + 2 * P * 1.2;
  rowsNear(values(slow.out), [P, S, 6 - sum, RTT, 300 * P / RTT, 1, RTT, 300 * P / RTT]);
  assert.deepEqual(verdicts(slow.out), [['Interval ≤ 30 detik (kantor)', false, 'PANJANG']]);
  // 3000 people in eight-person cars at 1 m/s: 47 cars, of which eight are drawn
  const many = run('lift-traffic', { N: 20, fh: 3.5, pop: 3000, cc: 8, v: 1, hc: 15, ts: 9 });
  assert.equal(many.out.res[5].value, 47);
  assert.equal(countClass(many.svg, 'void'), 8);
  assert.equal(countClass(many.svg, 'hl2'), 8);
  assert.match(texts(many.svg)[0], /^47 lift, interval 4 s$/);
});

test('lift-traffic: floors outside 1–1000 and a round trip of no time are refused', () => {
  // a negative floor count would otherwise report a short interval as good; a huge one would
  // sum floor by floor for ever
  for (const N of [0, 0.5, -3, 1001, 1e9]) assert.throws(() => run('lift-traffic', { N }), /Jumlah lantai harus antara 1 dan 1.000/, `N = ${N}`);
  assert.equal(run('lift-traffic', { N: 1000 }).out.res[5].value > 0, true);
  assert.throws(() => run('lift-traffic', { ts: -1e6 }), /Waktu perjalanan bolak-balik/);
  // nobody to carry: no lift, no interval to pass
  const empty = run('lift-traffic', { pop: 0 });
  assert.equal(empty.out.res[5].value, 0);
  assert.equal(check(empty.out, 'Interval ≤ 30 detik (kantor)').ok, false);
  assertSvg(empty.svg, 320, 200);
});

// ---------------------------------------------------------------- tile-grout

test('tile-grout: 30 m² of 60 × 60 tiles, the defaults', () => {
  const { out, steps, svg } = run('tile-grout');
  assert.deepEqual(layout(out), [
    ['Nat per m²', 'kg/m²', false, 3], ['Kebutuhan nat', 'kg', true, 1], ['Perekat per m²', 'kg/m²', false, undefined],
    ['Kebutuhan perekat', 'kg', false, 0], ['Sak perekat', 'sak 25 kg', true, undefined],
  ]);
  // 1200/360 000 × 3 × 9 × 1,6 × 1,1 = 0,1584 kg/m²
  rowsNear(values(out), [0.1584, 4.752, 5.5, 165, 7]);
  assert.deepEqual(steps, [
    'Nat = (L + W)/(L·W) × J × T × 1,6 × 1,1 = 0,158 kg/m²',
    'Total nat = 0,158 × 30 = 4,8 kg',
    'Perekat = 5.5 × 30 = 165 kg → 7 sak',
  ]);
  assertSvg(svg, 320, 180);
  const tiles = elements(svg, 'rect', 'solid top');
  assert.equal(tiles.length, 12);
  assert.deepEqual([tiles[0].x, tiles[0].y, tiles[0].width, tiles[0].height], [40, 20, 58, 46]);
  assert.deepEqual(tiles.map((t) => [t.x, t.y]).at(-1), [226, 120]);
  assert.deepEqual(texts(svg), ['nat 3 mm']);
});

test('tile-grout: small oblong wall tiles with a wide joint', () => {
  const { out, steps, svg } = run('tile-grout', { A: 12, L: 300, W: 150, T: 7, J: 5, notch: 3.5, bag: 20 });
  // 450/45 000 × 5 × 7 × 1,76 = 0,616 kg/m²; 42 kg of adhesive in 3 bags of 20 kg
  rowsNear(values(out), [0.616, 7.392, 3.5, 42, 3]);
  assert.equal(out.res[4].unit, 'sak 20 kg');
  assert.equal(steps[2], 'Perekat = 3.5 × 12 = 42 kg → 3 sak');
  assert.deepEqual(texts(svg), ['nat 5 mm']);
});

// ---------------------------------------------------------------- pipe-paint

test('pipe-paint: 120 m of 4″ pipe with twenty fittings, the defaults', () => {
  const { out, steps, svg } = run('pipe-paint');
  assert.deepEqual(layout(out), [
    ['Luas permukaan', 'm²', true, undefined], ['Daya sebar praktis', 'm²/L', false, undefined],
    ['Volume cat', 'liter', true, undefined], ['Jumlah kemasan', '@ 4 L', true, undefined],
  ]);
  // π × 0,1143 × (120 + 10) = 46,68 m²; 8 × 0,7 = 5,6 m²/L; 46,68 × 2 / 5,6 = 16,67 L → 5 cans
  const A = Math.PI * 0.1143 * 130;
  rowsNear(values(out), [A, 5.6, A * 2 / 5.6, 5]);
  assert.deepEqual(steps, [
    'A = π × D × (L + 0,5 × fitting) = π × 0.1143 × 130 = 46,68 m²',
    'Daya sebar praktis = 8 × (1 − 30%) = 5,60 m²/L',
    'V = A × lapis / daya sebar = 16,67 L',
  ]);
  assertSvg(svg, 320, 140);
  assert.deepEqual(elements(svg, 'rect', 'steel').map((r) => [r.x, r.y, r.width, r.height]), [[30, 55, 260, 30]]);
  assert.deepEqual(elements(svg, 'ellipse', 'solid top').map((e) => [e.cx, e.cy, e.rx, e.ry]), [[290, 70, 8, 15]]);
  assert.deepEqual(texts(svg), ['L = 120 m', 'Ø 114.3 mm']);
});

test('pipe-paint: one coat by brush on 2″ pipe in 1 L cans', () => {
  const { out, steps } = run('pipe-paint', { D: 60.3, L: 35, fit: 5, coat: 1, cov: 10, loss: 12.5, can: 1 });
  const A = Math.PI * 0.0603 * 37.5;
  rowsNear(values(out), [A, 8.75, A / 8.75, Math.ceil(A / 8.75)]);
  assert.equal(out.res[3].unit, '@ 1 L');
  assert.equal(steps[0], `A = π × D × (L + 0,5 × fitting) = π × 0.0603 × 37,50 = 7,10 m²`);
  assert.equal(steps[1], 'Daya sebar praktis = 10 × (1 − 12.5%) = 8,75 m²/L');
});

test('pipe-paint: losses of 100 % or more leave no coverage, never a negative volume', () => {
  for (const loss of [100, 150]) {
    const { out, steps, svg } = run('pipe-paint', { loss });
    assert.equal(out.res[1].value, 0, `${loss}%`);
    assert.equal(out.res[2].value, Infinity);
    assert.equal(out.res[3].value, Infinity);
    assert.equal(steps[2], 'V = A × lapis / daya sebar = – L');
    assertSvg(svg, 320, 140);
  }
});

// ---------------------------------------------------------------- bad input

test('bad input in any numeric field finishes, with a message or a finite drawing', () => {
  for (const def of defs) {
    for (const input of def.inputs.filter((i) => i.type === 'num')) {
      for (const x of [0, -1, -1e6, 1e9, 1e300]) {
        const where = `${def.id}.${input.id} = ${x}`;
        const v = { ...defaults(def), [input.id]: x };
        let out;
        try {
          out = def.calc(v);
        } catch (e) {
          assert.ok(e instanceof Error && e.message.length > 0, where); // the page shows the message
          continue;
        }
        for (const c of out.checks || []) assert.equal(typeof c.ok, 'boolean', where);
        const svg = def.svg(v, { res: [], checks: [], notes: [], steps: [], ...out });
        const [, w, h] = svg.match(/viewBox="0 0 (\S+) (\S+)"/);
        assertSvg(svg, w, h);
      }
    }
  }
});
