// The concrete and reinforcement catalogue: registration, texts and fields, every formula branch
// against hand-worked figures, the worked steps, the drawings over the inputs' range and bad input.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  catalogue, byId, defaults, run, near, assertSvg, layout, values, shownIds, countClass, opts,
  assertIdentity, assertFields, sweepBadInput,
} from '../support/calc.js';
import { CALCS } from '../../core/core.js';

const defs = await catalogue('beton');

test('registers the nine concrete calculators first, in order, all under beton', () => {
  assert.deepEqual(defs.map((d) => d.id), [
    'concrete-volume', 'rebar-weight', 'slab-thickness', 'concrete-cover', 'stirrup-count',
    'rebar-lap', 'rebar-grid', 'concrete-mix-ratio', 'wire-mesh',
  ]);
  assert.equal(CALCS.indexOf(defs[0]), 0, 'the concrete file loads first');
  for (const d of defs) {
    assert.equal(d.cat, 'beton', d.id);
    assert.equal(d.tags, undefined, d.id);
    for (const i of d.inputs) assert.ok(i.help.length > 10, `${d.id}.${i.id} has its explanation`);
  }
  assert.deepEqual(defs.filter((d) => d.theory).map((d) => d.id), ['concrete-volume']);
  assert.equal(byId('concrete-volume').theory,
    '<p>Volume dihitung dari geometri elemen. Faktor sisa menambahkan cadangan material. Kebutuhan bahan per m³ memakai indeks SNI 7394:2008 (Tata cara perhitungan harga satuan pekerjaan beton).</p>');
});

test('names, standards and descriptions', () => {
  const table = [
    ['concrete-volume', 'Volume Beton (Pelat, Fondasi & Silinder)', ['SNI 2847:2019', 'SNI 7394:2008'],
      'Volume beton pelat, balok, fondasi persegi atau kolom bundar, lengkap dengan faktor sisa, ready mix, sak semen, pasir, dan kerikil.'],
    ['rebar-weight', 'Berat Besi Tulangan', ['SNI 2052:2017', 'ASTM A615'],
      'Berat besi beton per meter, per batang, dan total tonase untuk diameter Ø6–D40.'],
    ['slab-thickness', 'Tebal Pelat Minimum', ['SNI 2847:2019', 'ACI 318-19'],
      'Tebal minimum pelat satu arah (Tabel 7.3.1.1) atau dua arah dengan balok (Ps. 8.3.1.2) tanpa perlu cek lendutan.'],
    ['concrete-cover', 'Selimut Beton & Jarak Tulangan', ['SNI 2847:2019', 'ACI 318-19'],
      'Selimut beton minimum menurut kondisi paparan dan jenis elemen, serta jarak bersih minimum dan maksimum tulangan.'],
    ['stirrup-count', 'Jumlah & Berat Begel (Sengkang)', ['SNI 2847:2019'],
      'Jumlah sengkang dengan zona rapat di tumpuan, panjang potong per buah, berat total, dan kebutuhan lonjor 12 m.'],
    ['rebar-lap', 'Panjang Penyaluran & Sambungan Lewatan', ['SNI 2847:2019 Ps. 25.4', 'ACI 318-19'],
      'Panjang penyaluran tarik dan tekan, panjang kait standar, serta sambungan lewatan kelas A dan B.'],
    ['rebar-grid', 'Kebutuhan Besi Plat Lantai & Fondasi', ['SNI 2847:2019'],
      'Jumlah batang dua arah untuk pelat/telapak dari ukuran, selimut, dan jarak tulangan, termasuk lonjor 12 m dan kg/m².'],
    ['concrete-mix-ratio', 'Kebutuhan Semen, Pasir & Kerikil per m³', ['SNI 7394:2008', 'Permen PUPR 8/2023'],
      'Kebutuhan material beton mutu K-100 s.d. K-350 menurut SNI 7394, atau campuran volume nominal seperti 1:2:3.'],
    ['wire-mesh', 'Kebutuhan Wiremesh', ['SNI 2847:2019'],
      'Jumlah lembar wiremesh M4–M12 dengan overlap, berat per lembar, berat total, dan kawat bendrat.'],
  ];
  assertIdentity(table);
});

test('input fields: ids, kinds, labels, units, defaults and limits in order', () => {
  const table = {
    'concrete-volume': [
      ['shape', 'sel', 'Bentuk elemen', undefined, 'box'],
      ['L', 'num', 'Panjang', 'm', 4, 0], ['W', 'num', 'Lebar', 'm', 3, 0], ['T', 'num', 'Tebal / tinggi', 'm', 0.12, 0],
      ['D', 'num', 'Diameter', 'm', 0.4, 0], ['H', 'num', 'Tinggi / kedalaman', 'm', 3, 0],
      ['n', 'num', 'Jumlah elemen', 'buah', 1, 1, undefined, 1], ['waste', 'num', 'Faktor sisa / susut', '%', 5, 0],
      ['grade', 'sel', 'Mutu beton (untuk material)', undefined, 'K-225'],
    ],
    'rebar-weight': [
      ['d', 'sel', 'Diameter tulangan', undefined, 13],
      ['len', 'num', 'Panjang per batang', 'm', 12, 0], ['n', 'num', 'Jumlah batang', 'batang', 50, 0, undefined, 1],
      ['price', 'num', 'Harga besi per kg (opsional)', 'Rp/kg', 14000, 0],
    ],
    'slab-thickness': [
      ['type', 'sel', 'Jenis pelat', undefined, 'one'], ['sup', 'sel', 'Kondisi tumpuan', undefined, 'one'],
      ['ln', 'num', 'Bentang bersih (ℓn)', 'm', 4, 0], ['beta', 'num', 'Rasio bentang β = ly/lx', '', 1.2, 1],
      ['fy', 'num', 'Mutu baja fy', 'MPa', 420, 200],
    ],
    'concrete-cover': [
      ['exp', 'sel', 'Kondisi paparan', undefined, 'in'], ['el', 'sel', 'Jenis elemen', undefined, 'beam'],
      ['d', 'sel', 'Diameter tulangan terbesar', undefined, 16], ['agg', 'num', 'Ukuran agregat maksimum', 'mm', 20, 5],
      ['h', 'num', 'Tebal pelat (untuk jarak maks.)', 'mm', 120, 50],
    ],
    'stirrup-count': [
      ['L', 'num', 'Panjang balok / kolom', 'm', 4, 0], ['b', 'num', 'Lebar penampang b', 'mm', 200, 50],
      ['h', 'num', 'Tinggi penampang h', 'mm', 300, 50], ['c', 'num', 'Selimut beton', 'mm', 25, 10],
      ['d', 'sel', 'Diameter sengkang', undefined, 8], ['s1', 'num', 'Jarak di zona tumpuan', 'mm', 100, 25],
      ['s2', 'num', 'Jarak di zona lapangan', 'mm', 150, 25], ['z', 'num', 'Panjang zona tumpuan (tiap ujung)', 'm', 1, 0],
      ['n', 'num', 'Jumlah elemen identik', 'buah', 1, 1, undefined, 1],
    ],
    'rebar-lap': [
      ['d', 'sel', 'Diameter tulangan', undefined, 16], ['fc', 'num', 'Kuat tekan beton fc′', 'MPa', 25, 10],
      ['fy', 'num', 'Kuat leleh baja fy', 'MPa', 420, 200], ['top', 'sel', 'Posisi tulangan', undefined, 1],
      ['ep', 'sel', 'Pelapis epoksi', undefined, 1], ['lam', 'sel', 'Jenis beton λ', undefined, 1],
    ],
    'rebar-grid': [
      ['Lx', 'num', 'Panjang pelat arah X', 'm', 4, 0], ['Ly', 'num', 'Panjang pelat arah Y', 'm', 3, 0],
      ['c', 'num', 'Selimut beton tepi', 'mm', 25, 0], ['d', 'sel', 'Diameter tulangan', undefined, 10],
      ['s', 'num', 'Jarak tulangan', 'mm', 150, 50], ['layers', 'sel', 'Jumlah lapis', undefined, 1],
      ['hook', 'num', 'Bengkokan ujung per sisi', 'mm', 100, 0],
    ],
    'concrete-mix-ratio': [
      ['mode', 'sel', 'Metode', undefined, 'sni'], ['grade', 'sel', 'Mutu beton', undefined, 'K-225'],
      ['a', 'num', 'Rasio semen', 'bagian', 1, 0.1], ['b', 'num', 'Rasio pasir', 'bagian', 2, 0],
      ['c', 'num', 'Rasio kerikil', 'bagian', 3, 0], ['V', 'num', 'Volume beton', 'm³', 1, 0],
      ['sak', 'num', 'Berat per sak semen', 'kg', 50, 1],
    ],
    'wire-mesh': [
      ['L', 'num', 'Panjang area', 'm', 10, 0], ['W', 'num', 'Lebar area', 'm', 6, 0],
      ['m', 'sel', 'Tipe wiremesh', undefined, 8], ['sheet', 'sel', 'Ukuran lembar', undefined, '2.1x5.4'],
      ['ov', 'num', 'Overlap sambungan', 'mm', 300, 0],
    ],
  };
  assertFields(table);
});

test('choice options carry their values and shown texts', () => {
  const grades = ['K-100', 'K-125', 'K-150', 'K-175', 'K-200', 'K-225', 'K-250', 'K-275', 'K-300', 'K-325', 'K-350'].map((k) => [k, k]);
  assert.deepEqual(opts('concrete-volume', 'shape'), [['box', 'Persegi (pelat / balok / fondasi)'], ['cyl', 'Bundar (kolom / tiang / silinder)']]);
  assert.deepEqual(opts('concrete-volume', 'grade'), grades);
  assert.deepEqual(opts('concrete-mix-ratio', 'grade'), grades);
  assert.equal(opts('rebar-weight', 'd').length, 13);
  assert.deepEqual(opts('rebar-weight', 'd')[0], [6, 'Ø6']);
  assert.deepEqual(opts('rebar-weight', 'd')[12], [40, 'D40']);
  assert.deepEqual(opts('slab-thickness', 'type'), [['one', 'Pelat satu arah (ly/lx > 2)'], ['two', 'Pelat dua arah dengan balok (ly/lx ≤ 2)']]);
  assert.deepEqual(opts('slab-thickness', 'sup'), [
    ['ss', 'Tumpuan sederhana (ℓ/20)'], ['one', 'Satu ujung menerus (ℓ/24)'],
    ['both', 'Kedua ujung menerus (ℓ/28)'], ['cant', 'Kantilever (ℓ/10)'],
  ]);
  assert.deepEqual(opts('concrete-cover', 'exp'), [
    ['earth', 'Dicor langsung di atas tanah'], ['weather', 'Berhubungan dengan tanah / cuaca'],
    ['in', 'Tidak berhubungan dengan cuaca / tanah'],
  ]);
  assert.deepEqual(opts('concrete-cover', 'el'), [['slab', 'Pelat, dinding, pelat rusuk'], ['beam', 'Balok, kolom (tulangan utama, sengkang)']]);
  assert.deepEqual(opts('stirrup-count', 'd'), [[6, 'Ø6'], [8, 'Ø8'], [10, 'Ø10'], [12, 'D12'], [13, 'D13']]);
  assert.deepEqual(opts('rebar-lap', 'd').map((o) => o[0]), [10, 12, 13, 16, 19, 22, 25, 29, 32, 36]);
  assert.deepEqual(opts('rebar-lap', 'top'), [[1, 'Biasa'], [1.3, 'Tulangan atas (beton di bawahnya > 300 mm)']]);
  assert.deepEqual(opts('rebar-lap', 'ep'), [[1, 'Tanpa epoksi'], [1.5, 'Epoksi, selimut < 3db'], [1.2, 'Epoksi lainnya']]);
  assert.deepEqual(opts('rebar-lap', 'lam'), [[1, 'Beton normal'], [0.75, 'Beton ringan']]);
  assert.deepEqual(opts('rebar-grid', 'd'), [[8, 'Ø8'], [10, 'Ø10'], [12, 'D12'], [13, 'D13'], [16, 'D16'], [19, 'D19']]);
  assert.deepEqual(opts('rebar-grid', 'layers'), [[1, '1 lapis (bawah saja)'], [2, '2 lapis (atas & bawah)']]);
  assert.deepEqual(opts('concrete-mix-ratio', 'mode'), [['sni', 'Indeks SNI 7394 (berdasarkan mutu)'], ['vol', 'Perbandingan volume (1:2:3 dst.)']]);
  assert.deepEqual(opts('wire-mesh', 'm'), [
    [4, 'M4 (Ø4 mm @150)'], [5, 'M5 (Ø5 mm @150)'], [6, 'M6 (Ø6 mm @150)'], [7, 'M7 (Ø7 mm @150)'],
    [8, 'M8 (Ø8 mm @150)'], [9, 'M9 (Ø9 mm @150)'], [10, 'M10 (Ø10 mm @150)'], [12, 'M12 (Ø12 mm @150)'],
  ]);
  assert.deepEqual(opts('wire-mesh', 'sheet'), [['2.1x5.4', 'Lembaran 2,1 × 5,4 m'], ['2.1x6', 'Lembaran 2,1 × 6,0 m']]);
});

test('fields show and hide with the choices that govern them', () => {
  const cases = [
    ['concrete-volume', { shape: 'box' }, ['shape', 'L', 'W', 'T', 'n', 'waste', 'grade']],
    ['concrete-volume', { shape: 'cyl' }, ['shape', 'D', 'H', 'n', 'waste', 'grade']],
    ['slab-thickness', { type: 'one' }, ['type', 'sup', 'ln', 'fy']],
    ['slab-thickness', { type: 'two' }, ['type', 'ln', 'beta', 'fy']],
    ['concrete-cover', { el: 'beam' }, ['exp', 'el', 'd', 'agg']],
    ['concrete-cover', { el: 'slab' }, ['exp', 'el', 'd', 'agg', 'h']],
    ['concrete-mix-ratio', { mode: 'sni' }, ['mode', 'grade', 'V', 'sak']],
    ['concrete-mix-ratio', { mode: 'vol' }, ['mode', 'a', 'b', 'c', 'V', 'sak']],
  ];
  for (const [id, over, ids] of cases) {
    const def = byId(id);
    assert.deepEqual(shownIds(def, { ...defaults(def), ...over }), ids, `${id} ${JSON.stringify(over)}`);
  }
});

test('concrete-volume: box at the defaults', () => {
  const { out, steps, svg } = run('concrete-volume');
  assert.deepEqual(layout(out), [
    ['Volume bersih', 'm³', false, undefined], ['Volume + sisa', 'm³', true, undefined],
    ['Truk ready mix 7 m³', 'rit', false, 1], ['Semen (sak 50 kg)', 'sak', false, undefined],
    ['Pasir beton', 'm³', false, undefined], ['Kerikil / split', 'm³', false, undefined], ['Air', 'liter', false, 0],
  ]);
  // 4 × 3 × 0,12 = 1,44 m³; +5% = 1,512; K-225: 371 kg cement, 698 kg sand, 1047 kg gravel, 215 L water.
  const [net, tot, truck, bags, sand, gravel, water] = values(out);
  near(net, 1.44);
  near(tot, 1.512);
  near(truck, 0.3);
  assert.equal(bags, 12);
  near(sand, 1.512 * 698 / 1400);
  near(gravel, 1.512 * 1047 / 1350);
  near(water, 325.08);
  assert.deepEqual(out.notes, ['Berat isi lepas pasir ±1.400 kg/m³ dan kerikil ±1.350 kg/m³ dipakai untuk mengubah kg menjadi m³.']);
  assert.deepEqual(steps, [
    'V₁ = L × W × T = 4 × 3 × 0,120 = 1,4400 m³',
    'V bersih = V₁ × n = 1,4400 × 1 = 1,440 m³',
    'V total = 1,440 × (1 + 5%) = 1,512 m³',
    'Komposisi K-225 (SNI 7394): semen 371 kg, pasir 698 kg, kerikil 1047 kg, air 215 L per m³',
    'Semen = 1,512 × 371 / 50 = 11,2 → 12 sak',
    'Pasir = 1,512 × 698 / 1400 kg/m³ = 0,754 m³',
  ]);
  assertSvg(svg, 320, 230);
  assert.match(svg, />L = 4 m</);
  assert.match(svg, />W = 3 m</);
  assert.match(svg, />T = 0,120 m</);
});

test('concrete-volume: twelve columns of 0,4 m × 3 m in K-300 with 10% waste', () => {
  const { out, steps, svg } = run('concrete-volume', { shape: 'cyl', n: 12, waste: 10, grade: 'K-300', L: 99 });
  const V1 = Math.PI / 4 * 0.16 * 3; // 0,37699 m³; the hidden box sizes play no part
  const tot = V1 * 12 * 1.1;
  const [net, total, truck, bags, sand, gravel, water] = values(out);
  near(net, V1 * 12);
  near(total, tot);
  near(truck, 0.8); // 4,976 / 7 = 0,711 → up to the next tenth
  assert.equal(bags, 42); // 4,976 × 413 / 50 = 41,1
  near(sand, tot * 681 / 1400);
  near(gravel, tot * 1021 / 1350);
  near(water, tot * 215);
  assert.equal(steps[0], 'V₁ = π/4 × D² × H = 0,7854 × 0,400² × 3 = 0,3770 m³');
  assert.equal(steps[1], 'V bersih = V₁ × n = 0,3770 × 12 = 4,524 m³');
  assert.equal(steps[2], 'V total = 4,524 × (1 + 10%) = 4,976 m³');
  assert.equal(steps[3], 'Komposisi K-300 (SNI 7394): semen 413 kg, pasir 681 kg, kerikil 1021 kg, air 215 L per m³');
  assertSvg(svg, 320, 240);
  assert.match(svg, /class="solid top"/);
  assert.match(svg, />D = 0,400 m</);
  assert.match(svg, />H = 3 m</);
});

test('concrete-volume: the material table rows are transcribed right', () => {
  const cases = [['K-100', 247, 869, 999], ['K-175', 326, 760, 1029], ['K-250', 384, 692, 1039], ['K-350', 448, 667, 1000]];
  for (const [grade, sm, ps, kr] of cases) {
    // one cubic metre without waste: the rows give the table itself
    const { out } = run('concrete-volume', { L: 1, W: 1, T: 1, waste: 0, grade });
    assert.equal(out.res[3].value, Math.ceil(sm / 50), grade);
    near(out.res[4].value, ps / 1400);
    near(out.res[5].value, kr / 1350);
    near(out.res[6].value, 215);
  }
});

test('concrete-volume: the drawing follows the sizes, zero included', () => {
  const cases = [
    { L: 0, W: 0, T: 0 }, { L: 40, W: 0.25, T: 0.5 }, { L: 0.3, W: 12, T: 2 }, { L: 1, W: 1, T: 10 },
    { shape: 'cyl', D: 0, H: 0 }, { shape: 'cyl', D: 2, H: 0.5 }, { shape: 'cyl', D: 0.3, H: 40 },
  ];
  for (const over of cases) {
    const { svg } = run('concrete-volume', over);
    assertSvg(svg, 320, over.shape === 'cyl' ? 240 : 230);
  }
  // a very thin slab keeps a visible thickness of at least 10 units
  const thin = run('concrete-volume', { L: 10, W: 10, T: 0.001 }).svg;
  assert.equal(countClass(thin, 'solid front'), 1);
});

test('rebar-weight: D13 bars, 12 m, fifty of them', () => {
  const { out, steps, svg } = run('rebar-weight');
  assert.deepEqual(layout(out), [
    ['Berat per meter', 'kg/m', false, 3], ['Berat per batang', 'kg', false, undefined],
    ['Berat total', 'kg', true, undefined], ['Tonase', 'ton', false, 3],
    ['Luas penampang', 'mm²', false, 1], ['Estimasi biaya', '', false, undefined],
  ]);
  const kgm = 169 / 162.2; // 1,042 kg/m
  const [perM, perBar, total, ton, area, cost] = values(out);
  near(perM, kgm);
  near(perBar, kgm * 12);
  near(total, kgm * 600);
  near(ton, kgm * 0.6);
  near(area, Math.PI * 169 / 4);
  assert.equal(cost, 'Rp 8.752.158'); // 625,154 kg × Rp 14.000 = 8.752.157,8
  assert.deepEqual(out.notes, ['SNI 2052 mengizinkan toleransi berat ±4–7% tergantung diameter; besi "banci" di pasaran bisa lebih ringan dari nominal.']);
  assert.deepEqual(steps, [
    'Berat/m = D² / 162 = 13² / 162 = 1,042 kg/m  (dari 7850 kg/m³ × π/4 × D²)',
    'Berat/batang = 1,042 × 12 = 12,50 kg',
    'Total = 12,50 × 50 = 625,2 kg',
  ]);
  assertSvg(svg, 320, 200);
  assert.match(svg, />D13</);
  assert.match(svg, />L = 12 m</);
  assert.equal(countClass(svg, 'ln'), 14, 'ribs at x = 52, 66, … 234');
});

test('rebar-weight: no price gives no cost, and the bar symbol is clamped', () => {
  assert.equal(run('rebar-weight', { price: 0 }).out.res[5].value, '–');
  const big = run('rebar-weight', { d: 40, len: 6, n: 3, price: 9000 });
  near(big.out.res[2].value, 1600 / 162.2 * 18);
  assert.equal(big.out.res[5].value, 'Rp 1.598.027');
  // 1,6 × 40 = 64 is drawn at the 60 cap; 1,6 × 6 = 9,6 stays
  assert.match(big.svg, /<circle cx="275" cy="110" r="30" class="bar"/);
  assert.match(run('rebar-weight', { d: 6 }).svg, /r="4\.80*1?" class="bar"/);
  for (const len of [0, 0.5, 1000]) assertSvg(run('rebar-weight', { len }).svg, 320, 200);
});

test('slab-thickness: one-way divisors by support condition', () => {
  // fy 420 makes the steel modifier 0,4 + 420/700 = 1,0
  const cases = [['ss', 200, 200], ['one', 4000 / 24, 170], ['both', 4000 / 28, 150], ['cant', 400, 400]];
  for (const [sup, h, use] of cases) {
    const { out } = run('slab-thickness', { sup });
    near(out.res[0].value, h, 1e-9, sup);
    assert.equal(out.res[1].value, use, sup);
    near(out.res[2].value, 4000 / use);
  }
  // fy 280: 0,4 + 0,4 = 0,8
  near(run('slab-thickness', { sup: 'ss', fy: 280 }).out.res[0].value, 160);
  // a short span is held at the practical 100 mm
  assert.equal(run('slab-thickness', { ln: 1 }).out.res[1].value, 100);
});

test('slab-thickness: rows and steps at the defaults', () => {
  const { out, steps, svg } = run('slab-thickness');
  assert.deepEqual(layout(out), [['Tebal minimum', 'mm', false, 0], ['Tebal disarankan', 'mm', true, undefined], ['Rasio ℓ/h', '', false, 1]]);
  assert.deepEqual(out.notes, ['Bila tebal yang dipakai lebih kecil dari batas ini, lendutan harus dihitung secara eksplisit (SNI 2847 Ps. 24.2).']);
  assert.deepEqual(steps, [
    'h = ℓ / 24 × (0,4 + fy/700) = 4.000 / 24 × 1,000 = 166,7 mm',
    'Dibulatkan ke atas kelipatan 10 mm (min. 100 mm praktis) → 170 mm',
  ]);
  assertSvg(svg, 320, 160);
  assert.match(svg, />ℓn = 4 m</);
  assert.equal(countClass(svg, 'thick'), 0, 'pin and roller, no clamp');
});

test('slab-thickness: two-way slabs with beams', () => {
  // 4000 × (0,8 + 420/1400) / (36 + 9 × 1,2) = 4400 / 46,8 = 94,0 mm → 100 mm
  const dflt = run('slab-thickness', { type: 'two', sup: 'cant' });
  near(dflt.out.res[0].value, 4400 / 46.8);
  assert.equal(dflt.out.res[1].value, 100);
  assert.deepEqual(dflt.steps, [
    'h = ℓn (0,8 + fy/1400) / (36 + 9β)  (untuk αfm > 2)',
    'h = 4.000 × 1,100 / (36 + 9×1,20) = 94,0 mm ≥ 90 mm',
    'Dibulatkan ke atas kelipatan 10 mm (min. 100 mm praktis) → 100 mm',
  ]);
  // the cantilever choice is hidden for two-way slabs and must not clamp the drawing
  assert.equal(countClass(dflt.svg, 'thick'), 0);
  // a short span stays at the 90 mm floor
  assert.equal(run('slab-thickness', { type: 'two', ln: 2 }).out.res[0].value, 90);
  // 6000 × 1,1 / 45 = 146,7 → 150
  const long = run('slab-thickness', { type: 'two', ln: 6, beta: 1 });
  near(long.out.res[0].value, 6600 / 45);
  assert.equal(long.out.res[1].value, 150);
});

test('slab-thickness: a cantilever is drawn clamped at its left end', () => {
  const { svg } = run('slab-thickness', { sup: 'cant' });
  assertSvg(svg, 320, 160);
  assert.equal(countClass(svg, 'thick'), 1);
  assert.equal(countClass(svg, 'sup'), 0);
});

test('concrete-cover: cover by exposure, element and bar size', () => {
  const cases = [
    ['earth', 'beam', 16, 75], ['earth', 'slab', 40, 75],
    ['weather', 'beam', 16, 40], ['weather', 'beam', 19, 50], ['weather', 'slab', 13, 40],
    ['in', 'slab', 36, 20], ['in', 'slab', 40, 40], ['in', 'beam', 10, 40], ['in', 'beam', 40, 40],
  ];
  for (const [exp, el, d, c] of cases) {
    const { out, steps } = run('concrete-cover', { exp, el, d });
    assert.equal(out.res[0].value, c, `${exp} ${el} D${d}`);
    assert.equal(steps[0], `Tabel 20.6.1.3.1: paparan & elemen → selimut ${c} mm`);
  }
});

test('concrete-cover: clear spacing and the slab maximum', () => {
  const beam = run('concrete-cover');
  assert.deepEqual(layout(beam.out), [['Selimut minimum', 'mm', true, undefined], ['Jarak bersih minimum', 'mm', false, 0]]);
  near(beam.out.res[1].value, 80 / 3); // 4/3 × 20 governs over 25 and 16
  assert.deepEqual(beam.steps, [
    'Tabel 20.6.1.3.1: paparan & elemen → selimut 40 mm',
    's bersih min = maks(25; db=16; 4/3×20=26,7) = 27 mm',
  ]);
  assert.deepEqual(beam.out.notes, ['Selimut nominal di lapangan biasanya ditambah 5–10 mm sebagai toleransi pelaksanaan (beton decking/tahu beton).']);
  assert.equal(run('concrete-cover', { agg: 15, d: 13 }).out.res[1].value, 25);
  assert.equal(run('concrete-cover', { d: 32 }).out.res[1].value, 32);

  const slab = run('concrete-cover', { el: 'slab' });
  assert.deepEqual(slab.out.res[2], { label: 'Jarak maks. tulangan pelat', value: 360, unit: 'mm', main: false });
  assert.equal(slab.steps[2], 's maks = min(3h; 450) = min(360; 450) = 360 mm');
  assert.equal(run('concrete-cover', { el: 'slab', h: 200 }).out.res[2].value, 450);
});

test('concrete-cover: the section drawing carries the cover and the element size', () => {
  const beam = run('concrete-cover', { exp: 'earth' }).svg;
  assertSvg(beam, 280, 260);
  assert.match(beam, />b = 300 mm</);
  assert.match(beam, />h = 450 mm</);
  assert.match(beam, />selimut 75</);
  assert.equal(countClass(beam, 'bar'), 6);
  const slab = run('concrete-cover', { el: 'slab', d: 40 }).svg;
  assertSvg(slab, 280, 260);
  assert.match(slab, />b = 400 mm</);
  assert.match(slab, />h = 150 mm</);
  assert.match(slab, />selimut 40</);
});

test('stirrup-count: a 4 m beam with dense support zones', () => {
  const { out, steps, svg } = run('stirrup-count');
  assert.deepEqual(layout(out), [
    ['Sengkang per elemen', 'buah', false, undefined], ['Total sengkang', 'buah', true, undefined],
    ['Panjang potong', 'mm', false, 0], ['Panjang total', 'm', false, undefined],
    ['Berat total', 'kg', false, undefined], ['Kebutuhan lonjor 12 m', 'lonjor', false, undefined],
  ]);
  // 2 × ⌈1000/100⌉ = 20; ⌈2000/150⌉ − 1 = 13; + 1 = 34; cut 2·150 + 2·250 + 2·75 = 950 mm
  const [each, tot, cut, len, w, lonjor] = values(out);
  assert.deepEqual([each, tot, cut, lonjor], [34, 34, 950, 3]);
  near(len, 32.3);
  near(w, 32.3 * 64 / 162.2);
  assert.deepEqual(steps, [
    'Zona tumpuan: 2 × ⌈1.000/100⌉ = 20 buah',
    'Zona lapangan: ⌈2.000/150⌉ − 1 = 13 buah (+1 ujung)',
    'Kait 135° = maks(6db; 75) = 75 mm',
    'Potong = 2(200−2×25) + 2(300−2×25) + 2×75 = 950 mm',
    'Per lonjor 12 m = ⌊12000/950⌋ = 12 buah → 3 lonjor',
    'Berat = 32,3 m × 0,395 kg/m = 12,7 kg',
  ]);
  assertSvg(svg, 320, 170);
  assert.match(svg, />@100</);
  assert.match(svg, />@150</);
  assert.match(svg, />L = 4 m</);
  // zones of 61 drawing units (34 to 95) at 6,5 per stirrup: 9 intervals; 130 units of field at 9,75: 13
  assert.equal(countClass(svg, 'stir'), 10 + 14 + 10);
});

test('stirrup-count: zones, hooks, several members and a cut too long for a bar', () => {
  // a 3 m zone on a 4 m beam is cut to the half length: 2 × 20 stirrups and no field zone
  const half = run('stirrup-count', { z: 3 });
  assert.deepEqual(values(half.out).slice(0, 2), [41, 41]);
  assert.equal(half.steps[1], 'Zona lapangan: ⌈0/150⌉ − 1 = 0 buah (+1 ujung)');
  // D13: the hook becomes 6 × 13 = 78 mm
  const d13 = run('stirrup-count', { d: 13, n: 5 });
  assert.equal(d13.out.res[2].value, 956);
  assert.equal(d13.out.res[1].value, 170);
  near(d13.out.res[3].value, 170 * 0.956);
  near(d13.out.res[4].value, 170 * 0.956 * 169 / 162.2);
  assert.equal(d13.steps[2], 'Kait 135° = maks(6db; 75) = 78 mm');
  // 12350 mm cut: no stirrup fits a 12 m bar, the count is unbounded and shows as a dash
  const huge = run('stirrup-count', { b: 3100, h: 3100 });
  assert.equal(huge.out.res[2].value, 12350);
  assert.equal(huge.out.res[5].value, Infinity);
});

test('stirrup-count: the drawing follows the zones over the whole range', () => {
  for (const over of [{ L: 0 }, { L: 0.1 }, { L: 30, s1: 25, s2: 25 }, { z: 0 }, { z: 10 }, { s1: 5000, s2: 5000 }]) {
    assertSvg(run('stirrup-count', over).svg, 320, 170);
  }
  // without a support zone only the field run remains, from one end of the member to the other
  const noZone = run('stirrup-count', { z: 0 }).svg;
  assert.match(noZone, /<line x1="30" y1="75" x2="30" y2="125" class="stir"\/>/);
  assert.match(noZone, /<line x1="290" y1="75" x2="290" y2="125" class="stir"\/>/);
});

test('stirrup-count: a zero or tiny spacing still gives a finite drawing', () => {
  // a zero spacing would ask for unboundedly many lines; a huge beam for millions
  for (const over of [{ s1: 0 }, { s2: 0 }, { s1: 0, s2: 0 }, { L: 1e6, s1: 25, s2: 25 }, { z: -1e6 }]) {
    const { svg } = run('stirrup-count', over);
    assertSvg(svg, 320, 170);
    assert.ok(countClass(svg, 'stir') <= 3 * 261 + 3, JSON.stringify(over));
  }
});

test('rebar-lap: the defaults, D16 in normal concrete', () => {
  const { out, steps, svg } = run('rebar-lap');
  assert.deepEqual(layout(out), [
    ['ℓd tarik', 'mm', true, 0], ['Lewatan kelas A (1,0 ℓd)', 'mm', false, 0], ['Lewatan kelas B (1,3 ℓd)', 'mm', true, 0],
    ['ℓdc tekan', 'mm', false, 0], ['Lewatan tekan', 'mm', false, 0], ['ℓdh kait standar', 'mm', false, 0],
    ['ℓd dalam × db', 'db', false, 0],
  ]);
  // ℓd = 420 / (2,1 × 5) × 16 = 640; ℓdc = 0,24 × 420 / 5 × 16 = 322,56; lap 0,071 × 420 × 16 = 477,12
  const [ld, a, b, ldc, lapc, ldh, ratio] = values(out);
  near(ld, 640);
  near(a, 640);
  near(b, 832);
  near(ldc, 322.56);
  near(lapc, 477.12);
  near(ldh, 322.56);
  near(ratio, 40);
  assert.deepEqual(out.notes, ['Kelas B dipakai bila As terpasang < 2× As perlu, atau > 50% tulangan disambung di lokasi yang sama.']);
  assert.deepEqual(steps, [
    'ψt×ψe = 1 (maks 1,7); √fc′ = 5,00 MPa',
    'Tabel 25.4.2.3 (spasi & selimut ≥ db): ℓd = fy·ψt·ψe / (2.1·λ·√fc′) × db',
    'ℓd = 420×1/(2.1×1×5,00) × 16 = 640 mm (≥ 300)',
    'ℓdc = maks(0,24fy/(λ√fc′)db; 0,043fy·db; 200) = 323 mm',
    'ℓdh = maks(0,24ψe·fy/(λ√fc′)db; 8db; 150) = 323 mm',
  ]);
  assertSvg(svg, 320, 150);
  assert.match(svg, />ℓs = 832 mm</);
  assert.match(svg, />D16</);
});

test('rebar-lap: modification factors, the bar-size divisor and the caps', () => {
  // top bars with epoxy: 1,3 × 1,5 = 1,95 is capped at 1,7
  const capped = run('rebar-lap', { top: 1.3, ep: 1.5 });
  near(capped.out.res[0].value, 420 * 1.7 / 10.5 * 16);
  assert.equal(capped.steps[0], 'ψt×ψe = 1,70 (maks 1,7); √fc′ = 5,00 MPa');
  // epoxy lengthens the hook too: 0,24 × 1,2 × 420 / 5 × 16
  const ep = run('rebar-lap', { ep: 1.2 });
  near(ep.out.res[0].value, 768);
  near(ep.out.res[5].value, 387.072);
  // D25 uses the divisor 1,7
  const d25 = run('rebar-lap', { d: 25 });
  near(d25.out.res[0].value, 420 / (1.7 * 5) * 25);
  near(d25.out.res[2].value, 1.3 * 420 / (1.7 * 5) * 25);
  near(d25.out.res[3].value, 504);
  near(d25.out.res[4].value, 0.071 * 420 * 25);
  assert.equal(d25.steps[2], 'ℓd = 420×1/(1.7×1×5,00) × 25 = 1.235 mm (≥ 300)');
  // √fc′ stops at 8,3 MPa; lightweight concrete λ = 0,75 shows as a plain 0.75
  const light = run('rebar-lap', { fc: 100, lam: 0.75 });
  near(light.out.res[0].value, 420 / (2.1 * 0.75 * 8.3) * 16);
  near(light.out.res[3].value, 0.043 * 420 * 16); // 259 from √fc′ falls below the 0,043·fy·db floor
  assert.equal(light.steps[2], 'ℓd = 420×1/(2.1×0.75×8,30) × 16 = 514 mm (≥ 300)');
  near(run('rebar-lap', { fc: 68.89 }).out.res[0].value, 420 / (2.1 * 8.3) * 16, 1e-3);
  // the floors: ℓd 300, ℓdc 200, lap 300, ℓdh 150 for a small bar in strong concrete
  const small = run('rebar-lap', { d: 10, fc: 80, fy: 200 });
  assert.deepEqual(values(small.out).slice(0, 6).map((x) => Math.round(x * 1000) / 1000), [300, 300, 390, 200, 300, 150]);
});

test('rebar-grid: a 4 × 3 m slab, Ø10 at 150 mm', () => {
  const { out, steps, svg } = run('rebar-grid');
  assert.deepEqual(layout(out), [
    ['Batang arah X', 'batang', false, undefined], ['Batang arah Y', 'batang', false, undefined],
    ['Panjang total', 'm', false, undefined], ['Berat total', 'kg', true, undefined],
    ['Kebutuhan lonjor 12 m', 'lonjor', true, undefined], ['Rasio berat', 'kg/m²', false, undefined],
  ]);
  // ⌊2950/150⌋ + 1 = 20 bars of 4,15 m; ⌊3950/150⌋ + 1 = 27 bars of 3,15 m
  const [nX, nY, len, kg, lonjor, ratio] = values(out);
  assert.deepEqual([nX, nY, lonjor], [20, 27, 15]);
  near(len, 168.05);
  near(kg, 168.05 * 100 / 162.2);
  near(ratio, 168.05 * 100 / 162.2 / 12);
  assert.deepEqual(steps, [
    'n_X = ⌊(3000 − 2×25) / 150⌋ + 1 = 20  (batang sejajar X, panjang 4,15 m)',
    'n_Y = ⌊(4000 − 2×25) / 150⌋ + 1 = 27  (panjang 3,15 m)',
    'Batang > 12 m ditambah lewatan 40db = 400 mm per sambungan',
    'Panjang total × 1 lapis = 168,1 m',
    'Berat = 168,1 × 0,617 = 103,6 kg; lonjor + 3% sisa potong = 15',
  ]);
  // sc = min(230/4, 150/3) = 50: the slab is 200 × 150 and the canvas 210 high
  assertSvg(svg, 320, 210);
  assert.match(svg, />Ø10-150</);
  assert.match(svg, />Lx = 4 m</);
  assert.match(svg, />Ly = 3 m</);
});

test('rebar-grid: two layers and bars longer than a stock length', () => {
  const two = run('rebar-grid', { layers: 2 });
  assert.deepEqual(values(two.out).slice(0, 2), [40, 54]);
  near(two.out.res[2].value, 336.1);
  assert.equal(two.out.res[4].value, 29); // 336,1 / 12 × 1,03 = 28,8
  assert.equal(two.steps[3], 'Panjang total × 2 lapis = 336,1 m');
  // 30,15 m bars need two 400 mm laps: 30,95 m each; 200 of them run the other way at 3,15 m
  const long = run('rebar-grid', { Lx: 30 });
  assert.equal(long.out.res[1].value, 200);
  near(long.out.res[2].value, 20 * 30.95 + 200 * 3.15);
  near(long.out.res[3].value, 1249 * 100 / 162.2);
  assert.equal(long.out.res[4].value, 108);
  // a bar of exactly 12 m gets no lap; D16 laps are 640 mm
  near(run('rebar-grid', { Lx: 11.85, Ly: 1 }).out.res[2].value, 7 * 12 + 79 * 1.15);
  assert.equal(run('rebar-grid', { d: 16 }).steps[2], 'Batang > 12 m ditambah lewatan 40db = 640 mm per sambungan');
  near(run('rebar-grid', { Lx: 24.05, Ly: 1, s: 1000, hook: 0 }).out.res[2].value, 1 * (24 + 2 * 0.4) + 25 * 0.95);
});

test('rebar-grid: the drawing fits any plan and its height follows the slab', () => {
  const cases = [[{ Lx: 10, Ly: 1 }, 83], [{ Lx: 1, Ly: 10 }, 210], [{ Lx: 0, Ly: 0 }, 60], [{ Lx: 100, Ly: 100, s: 50 }, 210]];
  for (const [over, h] of cases) assertSvg(run('rebar-grid', over).svg, 320, h);
});

test('concrete-mix-ratio: SNI index per grade and the bag size', () => {
  const { out, steps, svg } = run('concrete-mix-ratio');
  assert.deepEqual(layout(out), [
    ['Semen', 'kg', false, undefined], ['Semen', 'sak 50 kg', true, undefined], ['Pasir', 'm³', true, undefined],
    ['Kerikil', 'm³', true, undefined], ['Air', 'liter', false, 0],
  ]);
  const [kg, bags, sand, gravel, water] = values(out);
  assert.deepEqual([kg, bags, water], [371, 8, 215]);
  near(sand, 698 / 1400);
  near(gravel, 1047 / 1350);
  assert.deepEqual(out.notes, ['Tenaga kerja per m³ (SNI 7394): 1,65 pekerja, 0,275 tukang batu, 0,028 kepala tukang, 0,083 mandor (untuk K-225).']);
  assert.deepEqual(steps, [
    'Indeks K-225 per m³: semen 371 kg, pasir 698 kg, kerikil 1047 kg, air 215 L',
    'Untuk 1 m³: semen 371 kg ÷ 50 = 7,42 → 8 sak',
  ]);
  assertSvg(svg, 320, 180);
  // gravel is the largest volume and fills the full 120 units
  assert.match(svg, /<rect x="220" y="30" width="55" height="120" class="stone"\/>/);
  assert.match(svg, />0,78 m³</);

  const k150 = run('concrete-mix-ratio', { grade: 'K-150', V: 3, sak: 40 });
  assert.equal(k150.out.res[0].value, 897);
  assert.equal(k150.out.res[1].value, 23); // 897 / 40 = 22,4
  assert.equal(k150.out.res[1].unit, 'sak 40 kg');
  near(k150.out.res[2].value, 799 * 3 / 1400);
  assert.equal(k150.steps[1], 'Untuk 3 m³: semen 897 kg ÷ 40 = 22,43 → 23 sak');
});

test('concrete-mix-ratio: a nominal 1:2:3 volume mix', () => {
  const { out, steps, svg } = run('concrete-mix-ratio', { mode: 'vol', V: 2 });
  // 1,54 m³ dry per m³: cement 1,54/6 × 1440 = 369,6 kg; sand 0,5133 m³; gravel 0,77 m³; water 184,8 L
  const [kg, bags, sand, gravel, water] = values(out);
  near(kg, 739.2);
  assert.equal(bags, 15);
  near(sand, 1.54 * 2 / 6 * 2);
  near(gravel, 1.54 * 3 / 6 * 2);
  near(water, 369.6);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'Volume kering = 1,54 × volume basah (mengisi rongga)',
    'Semen = 1,54 × 1/6 × 1440 kg/m³ = 370 kg',
    'Pasir = 1,54 × 2/6 = 0,513 m³',
    'Air ≈ 0,5 × berat semen (f.a.s 0,5)',
    'Untuk 2 m³: semen 739 kg ÷ 50 = 14,78 → 15 sak',
  ]);
  assertSvg(svg, 320, 180);
  assert.match(svg, />Semen</);
  // without sand or gravel only the cement bar stands
  const neat = run('concrete-mix-ratio', { mode: 'vol', b: 0, c: 0 });
  near(neat.out.res[0].value, 1.54 * 1440);
  assertSvg(neat.svg, 320, 180);
  assertSvg(run('concrete-mix-ratio', { V: 0 }).svg, 320, 180);
});

test('wire-mesh: M8 sheets over a 10 × 6 m floor', () => {
  const { out, steps, svg } = run('wire-mesh');
  assert.deepEqual(layout(out), [
    ['Jumlah lembar', 'lembar', true, undefined], ['Susunan', 'lembar', false, undefined],
    ['Berat per m²', 'kg/m²', false, undefined], ['Berat per lembar', 'kg', false, undefined],
    ['Berat total', 'kg', false, undefined], ['Kawat bendrat (±0,015 kg/m²)', 'kg', false, undefined],
  ]);
  // width ⌈5,7/1,8⌉ = 4, length ⌈9,7/5,1⌉ = 2
  const kgm2 = 2 * (64 / 162.2) / 0.15;
  const [n, layoutText, perM2, perSheet, total, wire] = values(out);
  assert.equal(n, 8);
  assert.equal(layoutText, '2 × 4');
  near(perM2, kgm2);
  near(perSheet, kgm2 * 2.1 * 5.4);
  near(total, 8 * kgm2 * 2.1 * 5.4);
  near(wire, 0.9);
  assert.deepEqual(steps, [
    'Lembar efektif = (2.1 − 0,300) × (5.4 − 0,300) m',
    'Arah lebar: ⌈(6 − 0,300)/(2.1 − 0,300)⌉ = 4',
    'Arah panjang: ⌈(10 − 0,300)/(5.4 − 0,300)⌉ = 2',
    'Berat/m² = 2 arah × 0,395 kg/m ÷ 0,15 m = 5,26 kg/m²',
  ]);
  // sc = min(240/10, 140/6) = 23,33: the area is 233,3 × 140 and the canvas 200 high
  assertSvg(svg, 320, 200);
  assert.equal(countClass(svg, 'hl2'), 8);
  assert.match(svg, />10 m</);
  assert.match(svg, />6 m</);
});

test('wire-mesh: sheet size, wire size and a side shorter than the overlap', () => {
  const six = run('wire-mesh', { sheet: '2.1x6', m: 12 });
  assert.equal(six.out.res[1].value, '2 × 4'); // ⌈9,7/5,7⌉ = 2
  near(six.out.res[2].value, 2 * (144 / 162.2) / 0.15);
  near(six.out.res[3].value, 2 * (144 / 162.2) / 0.15 * 2.1 * 6);
  // no length: the raw count is 0 but one sheet still lies in that direction, and none is drawn
  const none = run('wire-mesh', { L: 0 });
  assert.equal(none.out.res[0].value, 4);
  assert.equal(none.out.res[1].value, '0 × 4');
  near(none.out.res[5].value, 0);
  assertSvg(none.svg, 320, 200);
  assert.equal(countClass(none.svg, 'hl2'), 0);
  for (const over of [{ L: 3, W: 30 }, { L: 100, W: 0.5 }, { ov: 0 }, { L: 0, W: 0 }]) {
    const { svg } = run('wire-mesh', over);
    assert.ok(svg.startsWith('<svg viewBox="0 0 320 '), JSON.stringify(over));
    assert.doesNotMatch(svg, /NaN|Infinity|undefined/);
  }
});

test('wire-mesh: an overlap as wide as the sheet can never cover a wider side', () => {
  // 2,1 m sheets overlapping 2,1 m gain nothing per joint: the count is unbounded, never a small figure
  const gain0 = run('wire-mesh', { ov: 2100 });
  assert.equal(gain0.out.res[0].value, Infinity);
  assert.equal(gain0.out.res[1].value, '3 × –'); // along the length ⌈7,9/3,3⌉ = 3 still holds
  assert.equal(gain0.out.res[4].value, Infinity);
  assert.equal(gain0.steps[1], 'Arah lebar: ⌈(6 − 2,10)/(2.1 − 2,10)⌉ = –');
  assertSvg(gain0.svg, 320, 200);
  // a larger overlap than the sheet must not turn the count into one sheet (or a negative one)
  assert.equal(run('wire-mesh', { ov: 2500 }).out.res[0].value, Infinity);
  // a side no longer than one sheet is still covered by that sheet alone
  const narrow = run('wire-mesh', { ov: 2500, W: 2 });
  assert.equal(narrow.out.res[1].value, '3 × 1'); // ⌈7,5/2,9⌉ = 3
  assert.equal(narrow.out.res[0].value, 3);
});

test('wire-mesh: a huge area or a near-total overlap draws a bounded number of sheets', () => {
  for (const over of [{ L: 1e7 }, { ov: 2099.9 }, { L: 1e7, W: 1e7 }]) {
    const { svg } = run('wire-mesh', over);
    // sheets no closer than 8 units: at most ⌈240/8⌉ × ⌈140/8⌉
    assert.ok(countClass(svg, 'hl2') <= 30 * 18, JSON.stringify(over));
    assert.doesNotMatch(svg, /NaN|Infinity|undefined/);
  }
});

test('counts of quotients that are whole on paper are that whole number', () => {
  // In floating point these quotients land a hair off the whole number: a ceiling would add a
  // piece and a floor drop one. Each row: calculator, inputs, [result label, count], hand arithmetic.
  const cases = [
    // 2,1 × 3 × 1 = 6,3 m³ is 0,9 of a 7 m³ truck (not 1,0); 4 × 3 × 1 + 5 % = 12,6 m³ is 1,8 (not 1,9)
    ['concrete-volume', { L: 2.1, W: 3, T: 1, waste: 0 }, 'Truk ready mix 7 m³', 0.9],
    ['concrete-volume', { L: 4, W: 3, T: 1 }, 'Truk ready mix 7 m³', 1.8],
    // field zone (4,9 − 2 × 1) m at 100 mm = 29 spaces → 28 inner stirrups: 20 + 28 + 1 = 49 (not 50)
    ['stirrup-count', { L: 4.9, s2: 100 }, 'Sengkang per elemen', 49],
    // support zones 2015 mm at 65 mm = 31 spaces each: 62; field 970 mm at 150 → 7 − 1 = 6; 62 + 6 + 1 = 69 (not 71)
    ['stirrup-count', { L: 5, z: 2.015, s1: 65 }, 'Sengkang per elemen', 69],
    // 2 × 1200/75 = 32, field 600/150 = 4 → 3, total 36 (not 37), which is 36/12 = 3 bars of 12 m (not 4)
    ['stirrup-count', { L: 3, z: 1.2, s1: 75, s2: 150 }, 'Kebutuhan lonjor 12 m', 3],
    // (2010 − 2 × 30)/150 = 13 spaces → 14 bars each way (not 13: one bar short)
    ['rebar-grid', { Lx: 2.01, Ly: 2.01, c: 30 }, 'Batang arah X', 14],
    ['rebar-grid', { Lx: 2.01, Ly: 2.01, c: 30 }, 'Batang arah Y', 14],
    // 1:1,5:3 by volume: 1,54 × 1/5,5 × 1440 = 403,2 kg/m³ × 12,5 m³ = 5040 kg = 126 bags of 40 kg (not 127)
    ['concrete-mix-ratio', { mode: 'vol', b: 1.5, c: 3, V: 12.5, sak: 40 }, null, 126],
    // (32,7 − 0,3)/(2,1 − 0,3) = 18 sheets across and ⌈(10 − 0,3)/(5,4 − 0,3)⌉ = 2 along: 36 (not 38)
    ['wire-mesh', { W: 32.7 }, 'Jumlah lembar', 36],
  ];
  for (const [id, over, label, count] of cases) {
    const { out } = run(id, over);
    // the mix calculator has two rows labelled Semen: the bag count is the second
    const value = label === null ? out.res[1].value : out.res.find((r) => r.label === label).value;
    assert.equal(value, count, `${id} ${JSON.stringify(over)} ${label ?? 'Semen (sak)'}`);
  }
  assert.equal(run('concrete-mix-ratio', { mode: 'vol', b: 1.5, c: 3, V: 12.5, sak: 40 }).steps.at(-1),
    'Untuk 12,50 m³: semen 5.040 kg ÷ 40 = 126,00 → 126 sak');
  assert.equal(run('wire-mesh', { W: 32.7 }).steps[1], 'Arah lebar: ⌈(32,70 − 0,300)/(2.1 − 0,300)⌉ = 18');
});

test('bad input in any numeric field never hangs and leaves no verdict passing', () => {
  sweepBadInput(defs, [0, -1, -1e6, 1e9, 1e300], { judge: ({ out, where }) => assert.deepEqual(out.checks, [], where) });
});
