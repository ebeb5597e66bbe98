import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  catalogue, byId, defaults, run, check, near, assertSvg, layout, verdicts, rowsNear, elements, texts, fieldOf, opts,
  assertIdentity, fieldCodes, sweepBadInput, PASS, FAIL,
} from '../support/calc.js';

const defs = await catalogue('umum');

/** The points of the first polygon of class `cls`. */
const polygon = (svg, cls) =>
  svg.match(new RegExp(`<polygon points="([^"]*)" class="${cls}"`))[1].split(' ').map((p) => p.split(',').map(Number));

test('the catalogue registers its eight calculators in order under umum', () => {
  assert.deepEqual(defs.map((d) => d.id), [
    'tile', 'paint', 'stair', 'roof', 'room-area', 'construction-cost', 'unit-converter', 'ramp',
  ]);
  for (const d of defs) {
    assert.equal(d.cat, 'umum', d.id);
    assert.equal(d.tags, undefined, d.id);
    assert.equal(d.theory, undefined, d.id);
  }
});

test('identity: names, standards and descriptions', () => {
  const want = {
    tile: ['Kebutuhan Keramik', ['Matematika konstruksi'],
      'Jumlah keramik dan dus untuk lantai atau dinding, memperhitungkan nat, pola pemasangan, dan biaya.'],
    paint: ['Kebutuhan Cat Dinding', ['Matematika konstruksi'],
      'Volume cat dan jumlah kaleng dari keliling ruang, tinggi, bukaan, jumlah lapisan, dan daya sebar.'],
    stair: ['Geometri Tangga', ['Permen PUPR 14/2017', 'Blondel 2R + T'],
      'Jumlah anak tangga, tinggi tanjakan (optrede), lebar pijakan (antrede), panjang horizontal, dan sudut tangga lurus.'],
    roof: ['Kemiringan, Luas Atap & Genteng', ['Matematika konstruksi'],
      'Luas bidang atap, panjang kaso, panjang bubungan, dan jumlah genteng untuk atap pelana atau limasan.'],
    'room-area': ['Luas & Volume Ruangan', ['Matematika konstruksi'],
      'Luas lantai, keliling, luas dinding, luas plafon, dan volume ruang persegi, huruf L, trapesium, atau lingkaran.'],
    'construction-cost': ['Biaya Bangun Rumah & Gedung per m²', ['Permen PUPR 22/2018'],
      'Biaya pembangunan dari luas lantai × koefisien jumlah lantai × harga satuan per m², ditambah pekerjaan non-standar dan biaya jasa.'],
    'unit-converter': ['Konverter Satuan Konstruksi', ['SI / Teknis'],
      'Konversi satuan tegangan, gaya, momen, beban garis, berat isi, panjang, luas, volume, massa, dan debit — termasuk kgf dan tonf.'],
    ramp: ['Kemiringan & Ram Aksesibel', ['Permen PUPR 14/2017', 'ADA 2010'],
      'Konversi kemiringan (persen, derajat, rasio) dan perancangan ram kursi roda: panjang, jumlah bordes, dan lebar minimum.'],
  };
  assertIdentity(want);
});

test('inputs: ids, kinds, units, defaults and limits in order', () => {
  const want = {
    tile: 'L:num:m:4:0 W:num:m:3:0 a:num:cm:40:1 b:num:cm:40:1 j:num:mm:3:0 pat:sel::5 box:num:buah:6:1/1 price:num:Rp:65000:0',
    paint: 'P:num:m:14:0 H:num:m:3:0 open:num:m²:4:0 ceil:sel::0 Ac:num:m²:12:0 coat:num:lapis:2:1/1 cov:num:m²/liter/lapis:10:1 can:sel::5 price:num:Rp:180000:0',
    stair: 'H:num:mm:3200:300 rt:num:mm:175:100 step:num:mm:630:550 w:num:mm:1000:500 land:sel::0',
    roof: 'type:sel::gable L:num:m:10:1 W:num:m:8:1 a:num:°:30:1-75 o:num:m:0.8:0 tpm:num:buah/m²:14:0.1 waste:num:%:5:0',
    'room-area': 'shape:sel::rect a:num:m:5:0 b:num:m:4:0 c:num:m:2:0 d:num:m:2:0 H:num:m:3:0',
    'construction-cost': 'A:num:m²:120:1 fl:sel::1.09 u:num:Rp/m²:5000000:0 ns:num:%:15:0 con:num:%:7:0 cad:num:%:5:0',
    'unit-converter': 'x:num::25:undefined u:sel::s|1',
    ramp: 'rise:num:mm:600:1 std:sel::id_in slope:num:%:8:0.5',
  };
  for (const [id, fields] of Object.entries(want)) assert.equal(fieldCodes(id), fields, id);
  for (const d of defs) for (const i of d.inputs) assert.ok(i.label && i.help, `${d.id}.${i.id}`);
  assert.equal(fieldOf('room-area', 'c').help, 'Ukuran bagian yang "dipotong" dari sudut persegi untuk membentuk L.');
  assert.equal(fieldOf('room-area', 'd').label, 'Potongan L — lebar / tinggi trapesium');
  assert.equal(fieldOf('stair', 'step').label, 'Rumus langkah 2R + T');
  assert.equal(fieldOf('ramp', 'std').help, 'Pedoman aksesibilitas Indonesia (Permen PU 30/2006, diteruskan Permen PUPR 14/2017): kemiringan ≤ 7° di dalam dan ≤ 6° di luar bangunan, panjang mendatar satu lajur ≤ 9 m.');
});

test('choice lists: values and shown texts', () => {
  assert.deepEqual(opts('tile', 'pat'), [
    [5, 'Lurus / sejajar (sisa 5%)'], [8, 'Selang-seling / bata (sisa 8%)'], [12, 'Diagonal 45° (sisa 12%)'], [15, 'Herringbone (sisa 15%)'],
  ]);
  assert.deepEqual(opts('paint', 'ceil'), [[0, 'Tidak'], [1, 'Ya']]);
  assert.deepEqual(opts('paint', 'can'), [[2.5, 'Galon kecil 2,5 L'], [5, 'Galon 5 L'], [20, 'Pail 20 L']]);
  assert.deepEqual(opts('stair', 'land'), [[0, 'Tanpa bordes (lurus)'], [1, 'Dengan bordes di tengah']]);
  assert.deepEqual(opts('roof', 'type'), [['gable', 'Pelana'], ['hip', 'Limasan']]);
  assert.deepEqual(opts('room-area', 'shape'), [['rect', 'Persegi panjang'], ['L', 'Huruf L'], ['trap', 'Trapesium'], ['circ', 'Lingkaran']]);
  assert.deepEqual(opts('construction-cost', 'fl').map(([v, t]) => `${v}=${t}`), [
    '1=1 lantai (1,000)', '1.09=2 lantai (1,090)', '1.12=3 lantai (1,120)', '1.135=4 lantai (1,135)',
    '1.162=5 lantai (1,162)', '1.197=6 lantai (1,197)', '1.236=7 lantai (1,236)', '1.265=8 lantai (1,265)',
  ]);
  assert.deepEqual(opts('ramp', 'std'), [
    ['id_in', 'Indonesia — dalam bangunan (maks 7°)'], ['id_out', 'Indonesia — luar bangunan (maks 6°)'], ['ada', 'ADA 2010 (maks 1:12)'],
  ]);
});

test('the unit table: 46 units in list order, keys with the factor as written', () => {
  const u = byId('unit-converter').inputs.find((i) => i.id === 'u').options;
  assert.equal(u.length, 46);
  assert.deepEqual(u[0], ['s|1', 'Tegangan — MPa (N/mm²)']);
  const counts = {};
  for (const [key] of u) counts[key[0]] = (counts[key[0]] || 0) + 1;
  assert.deepEqual(counts, { s: 6, F: 6, M: 4, w: 4, g: 4, L: 5, A: 4, V: 5, m: 3, Q: 5 });
  const has = (pair) => assert.ok(u.some((o) => o[0] === pair[0] && o[1] === pair[1]), pair.join(' '));
  for (const pair of [
    ['s|0.0980665', 'Tegangan — kg/cm²'], ['s|6.89476', 'Tegangan — ksi'], ['F|0.00444822', 'Gaya — lbf'],
    ['M|0.0000980665', 'Momen — kg·cm'], ['M|1.35582', 'Momen — kip·ft'], ['w|14.5939', 'Beban garis — kip/ft'],
    ['g|0.157087', 'Berat isi — pcf (lb/ft³)'], ['L|0.3048', 'Panjang — kaki (ft)'], ['A|14', 'Luas — ru (Jawa, ±14 m²)'],
    ['V|0.00378541', 'Volume — US galon'], ['m|0.453592', 'Massa — lb'], ['Q|0.0000166667', 'Debit — L/menit'],
    ['Q|0.0000630902', 'Debit — gpm (US)'],
  ]) has(pair);
  // last unit of each quantity, in list order
  assert.deepEqual(u.at(-1), ['Q|0.0000630902', 'Debit — gpm (US)']);
});

test('show rules: ceiling area with the ceiling, room sizes by plan shape', () => {
  const Ac = byId('paint').inputs.find((i) => i.id === 'Ac');
  assert.equal(Ac.show({ ...defaults(byId('paint')), ceil: 0 }), false);
  assert.equal(Ac.show({ ...defaults(byId('paint')), ceil: 1 }), true);
  const room = byId('room-area');
  const shown = (s) => room.inputs.filter((i) => !i.show || i.show({ ...defaults(room), shape: s })).map((i) => i.id).join(' ');
  assert.equal(shown('rect'), 'shape a b H');
  assert.equal(shown('L'), 'shape a b c d H');
  assert.equal(shown('trap'), 'shape a b d H');
  assert.equal(shown('circ'), 'shape a H');
  for (const d of defs) {
    if (d.id === 'paint' || d.id === 'room-area') continue;
    for (const i of d.inputs) assert.equal(i.show, undefined, `${d.id}.${i.id}`);
  }
});

// ---------------------------------------------------------------- tile

test('tile at the defaults: 40 × 40 with a 3 mm joint', () => {
  const { out, rows, steps } = run('tile');
  // t = 0.403² m²; 12 / t = 73.9 → 74 net, × 1.05 = 77.6 → 78, 13 boxes
  rowsNear(rows, {
    'Luas area': 12, 'Luas efektif per keramik': 0.403 ** 2, 'Keramik bersih': 74, 'Keramik + sisa': 78,
    'Jumlah dus': 13, 'Luas per dus': 0.96, Biaya: 'Rp 845.000',
  });
  assert.deepEqual(layout(out), [
    ['Luas area', 'm²', false, undefined], ['Luas efektif per keramik', 'm²', false, 4], ['Keramik bersih', 'buah', false, undefined],
    ['Keramik + sisa', 'buah', true, undefined], ['Jumlah dus', 'dus', true, undefined], ['Luas per dus', 'm²', false, 2],
    ['Biaya', '', false, undefined],
  ]);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'A = 4 × 3 = 12,00 m²',
    'Luas per keramik termasuk nat = (0.4 + 0.003) × (0.4 + 0.003) = 0,1624 m²',
    'n = 12,00 / 0,1624 = 73,9 → + 5% = 78 buah',
    'Dus = ⌈78 / 6⌉ = 13',
  ]);
});

test('tile: the pattern sets the waste, the sizes the tile area, a zero price no cost', () => {
  let r = run('tile', { pat: 15 });
  assert.equal(r.rows['Keramik + sisa'], 85); // 73.89 × 1.15 = 84.97
  assert.equal(r.rows['Jumlah dus'], 15);
  assert.equal(r.steps[2], 'n = 12,00 / 0,1624 = 73,9 → + 15% = 85 buah');
  r = run('tile', { a: 60, b: 30, j: 2, box: 8, price: 0 });
  near(r.rows['Luas efektif per keramik'], 0.602 * 0.302);
  assert.equal(r.rows['Keramik bersih'], 67); // 66.0
  assert.equal(r.rows['Keramik + sisa'], 70); // 69.3
  assert.equal(r.rows['Jumlah dus'], 9);
  near(r.rows['Luas per dus'], 8 * 0.18);
  assert.equal(r.rows.Biaya, '–');
  assert.equal(r.steps[1], 'Luas per keramik termasuk nat = (0.6 + 0.002) × (0.3 + 0.002) = 0,1818 m²');
});

test('tile and paint count whole tiles, boxes and cans when the quotient is whole on paper', () => {
  const cases = [
    // [id, inputs, row, count]; each quotient lands a hair above the whole number in doubles
    // 3 × 3,6 = 10,8 m² of 30 × 40 tiles without joint: 10,8 / 0,12 = 90 tiles net
    ['tile', { L: 3, W: 3.6, a: 30, b: 40, j: 0 }, 'Keramik bersih', 90],
    // 1 × 3,2 m: 3,2 / 0,12 × 1,05 = 26,67 × 1,05 = 28 tiles, in boxes of 4: 7 boxes
    ['tile', { L: 1, W: 3.2, a: 30, b: 40, j: 0, box: 4 }, 'Keramik + sisa', 28],
    ['tile', { L: 1, W: 3.2, a: 30, b: 40, j: 0, box: 4 }, 'Jumlah dus', 7],
    // 34 × 3 − 2 = 100 m², two coats at 12 m²/L plus 5 %: 100 × 2 / 12 × 1,05 = 17,5 L = 7 cans of 2,5 L
    ['paint', { P: 34, H: 3, open: 2, coat: 2, cov: 12, can: 2.5 }, 'Jumlah kemasan', 7],
  ];
  for (const [id, over, label, count] of cases) {
    assert.equal(run(id, over).rows[label], count, `${id} ${label} ${JSON.stringify(over)}`);
  }
});

test('tile drawing: plan with a tile grid only when a drawn tile exceeds 3 px', () => {
  const { svg } = run('tile');
  // sc = min(230/4, 150/3) = 50: 200 × 150 px plan at x = 60, tiles of 20 px
  assertSvg(svg, 320, 210);
  const [plan] = elements(svg, 'rect', 'solid top');
  assert.deepEqual([plan.x, plan.y, plan.width, plan.height], [60, 20, 200, 150]);
  const grid = elements(svg, 'line', 'ln');
  assert.deepEqual(grid.filter((l) => l.x1 === l.x2).map((l) => l.x1), [60, 80, 100, 120, 140, 160, 180, 200, 220, 240]);
  assert.deepEqual(grid.filter((l) => l.y1 === l.y2).map((l) => l.y1), [20, 40, 60, 80, 100, 120, 140, 160]);
  assert.deepEqual(texts(svg), ['4 m', '3 m']);
  // a 6 cm tile draws exactly 3 px: no grid; so does a large floor of ordinary tiles
  assert.equal(elements(run('tile', { a: 6 }).svg, 'line', 'ln').length, 0);
  assert.equal(elements(run('tile', { L: 40, W: 30 }).svg, 'line', 'ln').length, 0);
  for (const over of [{ L: 0.5, W: 12 }, { L: 25, W: 2 }, { L: 0, W: 0 }, { a: 120, b: 60 }]) {
    const r = run('tile', over);
    const sc = Math.min(230 / Math.max(over.L ?? 4, 1e-9), 150 / Math.max(over.W ?? 3, 1e-9));
    assertSvg(r.svg, 320, (over.W ?? 3) * sc + 60);
  }
});

// ---------------------------------------------------------------- paint

test('paint at the defaults: walls only, 5 L cans', () => {
  const { out, rows, steps } = run('paint');
  // A = 14 × 3 − 4 = 38; 38 × 2 / 10 × 1.05 = 7.98 L
  rowsNear(rows, {
    'Luas dicat': 38, 'Volume cat (+5%)': 7.98, 'Jumlah kemasan': 2, 'Cat dasar (1 lapis)': 3.8, 'Biaya cat akhir': 'Rp 360.000',
  });
  assert.deepEqual(layout(out), [
    ['Luas dicat', 'm²', false, undefined], ['Volume cat (+5%)', 'liter', true, undefined],
    ['Jumlah kemasan', '@ 5 L', true, undefined], ['Cat dasar (1 lapis)', 'liter', false, undefined],
    ['Biaya cat akhir', '', false, undefined],
  ]);
  assert.deepEqual(steps, [
    'A = keliling × tinggi − bukaan  = 38,00 m²',
    'Volume = A × lapis / daya sebar × 1,05 = 38,00 × 2 / 10 × 1,05 = 7,98 L',
    'Kemasan = ⌈7,98 / 5⌉ = 2',
  ]);
});

test('paint: ceiling, can size, openings larger than the walls, no price', () => {
  let r = run('paint', { ceil: 1 });
  rowsNear(r.rows, { 'Luas dicat': 50, 'Volume cat (+5%)': 10.5, 'Jumlah kemasan': 3 });
  assert.equal(r.steps[0], 'A = keliling × tinggi − bukaan + plafon = 50,00 m²');
  // the ceiling area counts only when the ceiling is chosen
  assert.equal(run('paint', { Ac: 40 }).rows['Luas dicat'], 38);
  r = run('paint', { can: 2.5, coat: 3, cov: 12 });
  near(r.rows['Volume cat (+5%)'], 38 * 3 / 12 * 1.05);
  assert.equal(r.rows['Jumlah kemasan'], 4); // 9.975 / 2.5
  assert.equal(r.out.res[2].unit, '@ 2,50 L');
  assert.equal(r.steps[2], 'Kemasan = ⌈9,98 / 2.5⌉ = 4');
  r = run('paint', { open: 50, ceil: 1, price: 0 });
  rowsNear(r.rows, { 'Luas dicat': 12, 'Biaya cat akhir': '–' });
  assert.equal(run('paint', { open: 50 }).rows['Luas dicat'], 0);
});

test('paint drawing: fixed wall with its labels', () => {
  const { svg } = run('paint');
  assertSvg(svg, 320, 190);
  assert.deepEqual(texts(svg), ['pintu', 'jendela', 'keliling 14 m', 'H = 3 m']);
  assert.deepEqual(texts(run('paint', { P: 22.5, H: 2.75 }).svg).slice(2), ['keliling 22,50 m', 'H = 2,75 m']);
});

// ---------------------------------------------------------------- stair

test('stair at the defaults: 18 risers, the tread and riser-count checks fail', () => {
  const { out, rows, steps } = run('stair');
  const r = 3200 / 18, t = 630 - 2 * r;
  rowsNear(rows, {
    'Jumlah tanjakan': 18, 'Tinggi tanjakan R': r, 'Lebar pijakan T': t, 'Jumlah pijakan': 17,
    'Panjang horizontal': 17 * t, 'Sudut tangga': Math.atan(r / t) * 180 / Math.PI, 'Bordes (≥ lebar tangga)': '–',
  });
  near(rows['Sudut tangga'], 32.934, 1e-4);
  assert.deepEqual(layout(out), [
    ['Jumlah tanjakan', 'buah', true, undefined], ['Tinggi tanjakan R', 'mm', true, 1], ['Lebar pijakan T', 'mm', true, 0],
    ['Jumlah pijakan', 'buah', false, undefined], ['Panjang horizontal', 'mm', false, 0], ['Sudut tangga', '°', false, 1],
    ['Bordes (≥ lebar tangga)', 'mm', false, undefined],
  ]);
  assert.deepEqual(verdicts(out), [
    ['Tanjakan 150–180 mm', true, PASS], ['Pijakan ≥ 280 mm', false, FAIL], ['Sudut 25°–40°', true, PASS],
    ['Tanjakan per lajur ≤ 16', false, FAIL],
  ]);
  assert.deepEqual(steps, [
    'n = round(H / R target) = round(3200 / 175) = 18',
    'R = 3200 / 18 = 177,8 mm',
    'T = (2R + T) − 2R = 630 − 355,6 = 274 mm',
    'Panjang = (n − 1) × T = 17 × 274 = 4.666 mm',
    'Sudut = atan(R/T) = 32,9°',
  ]);
});

test('stair: a landing halves the run and the risers per flight', () => {
  const { out, rows } = run('stair', { land: 1 });
  near(rows['Panjang horizontal'], 9 * (630 - 6400 / 18));
  assert.equal(rows['Bordes (≥ lebar tangga)'], '1000 × 2100');
  assert.equal(check(out, 'Tanjakan per lajur ≤ 16').ok, true);
  assert.equal(run('stair', { land: 1, w: 1200 }).rows['Bordes (≥ lebar tangga)'], '1200 × 2500');
  // 34 risers with a landing: 17 per flight is still too many
  assert.equal(check(run('stair', { land: 1, H: 5950 }).out, 'Tanjakan per lajur ≤ 16').ok, false);
});

test('stair: a ratio ending in .5 rounds up; limits of the checks', () => {
  // 3150 / 180 = 17.5 → 18 risers of 175 mm, tread 280 mm exactly
  const { out, rows } = run('stair', { H: 3150, rt: 180 });
  assert.equal(rows['Jumlah tanjakan'], 18);
  near(rows['Tinggi tanjakan R'], 175);
  near(rows['Lebar pijakan T'], 280);
  assert.deepEqual(out.checks.map((c) => c.ok), [true, true, true, false]);
  // 16 risers on one flight pass; riser heights outside 150–180 fail
  assert.equal(check(run('stair', { H: 2800 }).out, 'Tanjakan per lajur ≤ 16').ok, true);
  assert.equal(check(run('stair', { H: 2800, rt: 200 }).out, 'Tanjakan 150–180 mm').ok, false); // 14 × 200
  assert.equal(check(run('stair', { H: 2800, rt: 140 }).out, 'Tanjakan 150–180 mm').ok, false); // 20 × 140
});

test('stair: a target riser above twice the height still gives one riser', () => {
  const { out, rows } = run('stair', { H: 300, rt: 1000 });
  assert.equal(rows['Jumlah tanjakan'], 1);
  assert.equal(rows['Tinggi tanjakan R'], 300);
  assert.equal(rows['Lebar pijakan T'], 30);
  assert.equal(rows['Jumlah pijakan'], 0);
  assert.equal(check(out, 'Tanjakan 150–180 mm').ok, false);
  assertSvg(run('stair', { H: 300, rt: 1000 }).svg, 320, 20 + 300 * Math.min(250 / 100, 170 / 300) + 40);
});

test('stair drawing: a stepped profile sized from the first three results', () => {
  const { svg } = run('stair');
  const r = 3200 / 18, t = 630 - 2 * r;
  const sc = Math.min(250 / (t * 17 + 100), 170 / 3200);
  const y0 = 20 + 3200 * sc;
  assertSvg(svg, 320, y0 + 40);
  const pts = polygon(svg, 'conc');
  assert.equal(pts.length, 1 + 18 + 17 + 3);
  assert.deepEqual(pts[0], [30, y0]);
  const top = pts[pts.length - 4]; // the top of the last riser
  near(top[0], 30 + 17 * t * sc); near(top[1], y0 - 18 * r * sc, 1e-9);
  near(pts[pts.length - 1][0], 50); near(pts[pts.length - 1][1], y0);
  assert.deepEqual(texts(svg), ['17 × 274 mm', 'H = 3200', 'R=178']);
  // more than 24 risers are drawn as 24
  const tall = run('stair', { H: 6000, rt: 200 });
  assert.equal(tall.rows['Jumlah tanjakan'], 30);
  assert.equal(polygon(tall.svg, 'conc').length, 1 + 24 + 23 + 3);
  assert.equal(texts(tall.svg)[0], '23 × 230 mm');
  for (const over of [{ H: 300 }, { H: 12000, rt: 150 }, { step: 550, rt: 200 }, { land: 1 }]) {
    const o = run('stair', over);
    const [n, rr, tt] = o.out.res.map((x) => x.value);
    const s = Math.min(250 / Math.max(tt * (Math.min(n, 24) - 1) + 100, 1e-9), 170 / o.v.H);
    assertSvg(o.svg, 320, 20 + o.v.H * s + 40);
    assert.ok(rr > 0);
  }
});

// ---------------------------------------------------------------- roof

test('roof at the defaults: gable, 30°', () => {
  const { out, rows, steps } = run('roof');
  const c = Math.cos(Math.PI / 6);
  rowsNear(rows, {
    'Luas denah atap': 11.6 * 9.6, 'Luas bidang atap': 11.6 * 9.6 / c, 'Tinggi bubungan': 4 * Math.tan(Math.PI / 6),
    'Panjang kaso': 4.8 / c, 'Panjang bubungan': 11.6, 'Panjang jurai (per buah)': '–', 'Jumlah genteng': 1891,
    'Nok/bubung (±3 buah/m)': 35,
  });
  assert.deepEqual(layout(out), [
    ['Luas denah atap', 'm²', false, undefined], ['Luas bidang atap', 'm²', true, undefined],
    ['Tinggi bubungan', 'm', false, undefined], ['Panjang kaso', 'm', false, undefined],
    ['Panjang bubungan', 'm', false, undefined], ['Panjang jurai (per buah)', 'm', false, undefined],
    ['Jumlah genteng', 'buah', true, undefined], ['Nok/bubung (±3 buah/m)', 'buah', false, undefined],
  ]);
  assert.deepEqual(steps, [
    'Denah + overstek = 11,60 × 9,60 m',
    'Luas miring = luas denah / cos α = 111,36 / 0,8660 = 128,59 m²  (berlaku untuk semua bidang dengan kemiringan sama)',
    'Tinggi = (W/2)·tan α = 2,31 m; kaso = (Wp/2)/cos α = 5,54 m',
    'Genteng = 128,59 × 14 × (1 + 5%) = 1891',
  ]);
});

test('roof: a hip roof shortens the ridge and adds four hips', () => {
  const { rows, steps } = run('roof', { type: 'hip' });
  // the hip reaches the overhang corner: plan run √2 × 4,8 m, rise 4,8 × tan 30° = 2,771 m
  const hip = Math.sqrt(2 * 4.8 ** 2 + (4.8 * Math.tan(Math.PI / 6)) ** 2);
  rowsNear(rows, {
    'Tinggi bubungan': 4 * Math.tan(Math.PI / 6), 'Panjang bubungan': 2, 'Panjang jurai (per buah)': hip,
    'Nok/bubung (±3 buah/m)': 94, 'Jumlah genteng': 1891,
  });
  near(hip, 7.332, 1e-4);
  assert.equal(steps[4], 'Jurai = √(2·(Wp/2)² + ((Wp/2)·tan α)²) = 7,33 m (sampai sudut overstek)');
  // a square plan meets in a point
  assert.equal(run('roof', { type: 'hip', L: 8 }).rows['Panjang bubungan'], 0);
  // slope and waste change the tile count: 15°, 3 %
  const r = run('roof', { a: 15, waste: 3, tpm: 2.5 });
  assert.equal(r.rows['Jumlah genteng'], Math.ceil(111.36 / Math.cos(15 * Math.PI / 180) * 2.5 * 1.03));
  assert.equal(r.steps[3], `Genteng = 115,29 × 2.5 × (1 + 3%) = ${r.rows['Jumlah genteng']}`);
});

test('roof: the hip rafter rises to the overhang corner', () => {
  // A hip runs on plan from the ridge end to the roof corner, (Wp/2)·√2, and rises (Wp/2)·tan α
  // over it, since the eaves at the corner sit that far below the ridge:
  // hip = (Wp/2)·√(2 + tan² α); ridge tiles = ⌈(ridge + 4·hip)·3⌉ with ridge = Lp − Wp.
  const cases = [
    // [inputs, hip m, ridge tiles]
    // L 12, W 9, 35°, overhang 0,6: Wp/2 = 5,1; 5,1·√(2 + 0,70021²) = 5,1 × 1,57807 = 8,048;
    // ridge 13,2 − 10,2 = 3; (3 + 32,193)·3 = 105,6 → 106
    [{ L: 12, W: 9, a: 35, o: 0.6 }, 8.048, 106],
    // defaults: Wp/2 = 4,8; 4,8·√(2 + 1/3) = 7,332; (2 + 29,328)·3 = 93,98 → 94
    [{}, 7.332, 94],
    // without overhang the wall plate is the corner: 4·√(2 + 1/3) = 6,110; (2 + 24,440)·3 = 79,3 → 80
    [{ o: 0 }, 6.110, 80],
    // 45° on a square 8 m plan with 1 m overhang: Wp/2 = 5; 5·√3 = 8,660; ridge 0; 103,9 → 104
    [{ L: 8, W: 8, a: 45, o: 1 }, 8.660, 104],
  ];
  for (const [over, hip, ridgeTiles] of cases) {
    const { rows } = run('roof', { type: 'hip', ...over });
    near(rows['Panjang jurai (per buah)'], hip, 1e-4, JSON.stringify(over));
    assert.equal(rows['Nok/bubung (±3 buah/m)'], ridgeTiles, JSON.stringify(over));
  }
  // a gable roof has no hips and no hip step
  assert.equal(run('roof', { L: 12, W: 9, a: 35, o: 0.6 }).steps.length, 4);
});

test('roof drawing: gable end with the slope arc', () => {
  const { svg } = run('roof');
  // sc = min(240/9.6, 160/(2.309 + 3)) = 25: wall 200 px from x = 60, overhang 20 px
  assertSvg(svg, 320, 220);
  const [wall] = elements(svg, 'rect', 'brick');
  assert.deepEqual([wall.x, wall.y, wall.width, wall.height], [60, 130, 200, 60]);
  const band = polygon(svg, 'solid');
  const ext = 20 * Math.tan(Math.PI / 6), hd = 100 * Math.tan(Math.PI / 6);
  [[40, 130 + ext], [160, 130 - hd], [280, 130 + ext], [280, 138 + ext], [160, 138 - hd], [40, 138 + ext]]
    .forEach(([x, y], i) => { near(band[i][0], x); near(band[i][1], y); });
  const arc = svg.match(/<path d="M([\d.]+) 130 A40 40 0 0 0 ([\d.]+) ([\d.]+)" class="dim"/);
  assert.ok(arc, 'slope arc');
  near(Number(arc[2]), 260 - 40 * Math.cos(Math.PI / 6)); near(Number(arc[3]), 130 - 20);
  assert.deepEqual(texts(svg), ['W = 8 m', '30°', 'h']);
  for (const over of [{ a: 75, W: 20 }, { a: 1, o: 0 }, { W: 1, o: 2 }, { type: 'hip', a: 45 }]) assertSvg(run('roof', over).svg, 320, 220);
});

// ---------------------------------------------------------------- room-area

test('room-area at the defaults: 5 × 4 rectangle, 3 m high', () => {
  const { out, rows, steps } = run('room-area');
  rowsNear(rows, { 'Luas lantai': 20, Keliling: 18, 'Luas dinding (kotor)': 54, 'Luas plafon': 20, 'Volume ruang': 60 });
  assert.deepEqual(layout(out), [
    ['Luas lantai', 'm²', true, undefined], ['Keliling', 'm', false, undefined], ['Luas dinding (kotor)', 'm²', false, undefined],
    ['Luas plafon', 'm²', false, undefined], ['Volume ruang', 'm³', true, undefined],
  ]);
  assert.deepEqual(steps, [
    'Luas = 20,000 m²',
    'Keliling = 18,000 m',
    'Luas dinding = keliling × tinggi = 54,00 m²',
    'Volume = luas × tinggi = 60,00 m³',
  ]);
});

test('room-area: L, trapezium and circle', () => {
  const cases = [
    ['L', 20 - 4, 18],
    ['trap', 9, 9 + 2 * Math.sqrt(0.25 + 4)],
    ['circ', Math.PI * 25 / 4, Math.PI * 5],
  ];
  for (const [s, A, P] of cases) {
    const { rows } = run('room-area', { shape: s });
    rowsNear(rows, { 'Luas lantai': A, Keliling: P, 'Luas dinding (kotor)': 3 * P, 'Luas plafon': A, 'Volume ruang': 3 * A });
  }
  // a notch larger than the rectangle is not clamped
  assert.equal(run('room-area', { shape: 'L', c: 6, d: 5 }).rows['Luas lantai'], -10);
  // hidden fields do not change the rectangle or the circle
  assert.equal(run('room-area', { c: 4, d: 9 }).rows['Luas lantai'], 20);
  near(run('room-area', { shape: 'circ', b: 40 }).rows['Luas lantai'], Math.PI * 25 / 4);
});

test('room-area drawings per shape', () => {
  let r = run('room-area');
  // plan 5 × 4: sc = min(46, 37.5)
  assertSvg(r.svg, 320, 210);
  assert.deepEqual(texts(r.svg), ['5 m', '4 m']);
  r = run('room-area', { shape: 'L' });
  assertSvg(r.svg, 320, 210);
  const x = 160 - 187.5 / 2;
  assert.deepEqual(polygon(r.svg, 'solid top'), [[x, 20], [x + 112.5, 20], [x + 112.5, 95], [x + 187.5, 95], [x + 187.5, 170], [x, 170]]);
  assert.deepEqual(texts(r.svg), ['a = 5', 'b = 4', 'c']);
  r = run('room-area', { shape: 'trap' });
  assertSvg(r.svg, 320, 75 + 60);
  assert.deepEqual(polygon(r.svg, 'solid top'), [[x, 95], [x + 187.5, 95], [160 + 75, 20], [160 - 75, 20]]);
  assert.deepEqual(texts(r.svg), ['a = 5', 'd = 2']);
  r = run('room-area', { shape: 'circ', a: 7.5 });
  assertSvg(r.svg, 320, 210);
  assert.deepEqual(elements(r.svg, 'circle', 'solid top').map((c) => [c.cx, c.cy, c.r]), [[160, 95, 80]]);
  assert.deepEqual(texts(r.svg), ['Ø 7,50 m']);
  // the trapezium scale also takes its height: d = 8 over a = 5
  r = run('room-area', { shape: 'trap', d: 8 });
  assertSvg(r.svg, 320, 8 * Math.min(220 / 5, 150 / 8) + 60);
  for (const over of [{ shape: 'L', a: 0.5, b: 30 }, { shape: 'trap', b: 12 }, { a: 0, b: 0 }]) {
    r = run('room-area', over);
    assert.ok(r.svg.startsWith('<svg'));
    assert.doesNotMatch(r.svg, /NaN|Infinity|undefined/);
  }
});

// ---------------------------------------------------------------- construction-cost

test('construction-cost at the defaults: two storeys, 120 m²', () => {
  const { out, rows, steps } = run('construction-cost');
  // 120 × 1.09 × 5 000 000 = 654 000 000; +15 % = 752 100 000; +5 % = 37 605 000; fees 7 % of 789 705 000
  rowsNear(rows, {
    'Biaya pekerjaan standar': 'Rp 654.000.000', 'Non-standar': 'Rp 98.100.000', Cadangan: 'Rp 37.605.000',
    'Jasa perencanaan & pengawasan': 'Rp 55.279.350', 'TOTAL BIAYA': 'Rp 844.984.350', 'Biaya rata-rata': 'Rp 7.041.536',
  });
  assert.deepEqual(layout(out), [
    ['Biaya pekerjaan standar', '', false, undefined], ['Non-standar', '', false, undefined], ['Cadangan', '', false, undefined],
    ['Jasa perencanaan & pengawasan', '', false, undefined], ['TOTAL BIAYA', '', true, undefined], ['Biaya rata-rata', '/m²', false, undefined],
  ]);
  assert.deepEqual(out.notes, ['Proporsi komponen adalah tipikal rumah tinggal bertingkat; sesuaikan dengan RAB proyek.']);
  assert.deepEqual(steps, [
    'Standar = luas × koef. lantai × harga = 120 × 1.09 × Rp 5.000.000 = Rp 654.000.000',
    'Non-standar = 15% × standar = Rp 98.100.000',
    'Cadangan = 5% × (standar + non-standar) = Rp 37.605.000',
    'Jasa = 7% × subtotal = Rp 55.279.350',
    '• Fondasi (±7%): Rp 45.780.000',
    '• Struktur (kolom, balok, pelat) (±30%): Rp 196.200.000',
    '• Lantai (±8%): Rp 52.320.000',
    '• Dinding (±9%): Rp 58.860.000',
    '• Plafon (±7%): Rp 45.780.000',
    '• Atap (±9%): Rp 58.860.000',
    '• Utilitas (listrik & air) (±7%): Rp 45.780.000',
    '• Finishing (cat, kusen, sanitair) (±23%): Rp 150.420.000',
  ]);
});

test('construction-cost: one storey without extras; the fee also covers the contingency', () => {
  let { rows } = run('construction-cost', { fl: 1, A: 100, u: 4000000, ns: 0, cad: 0, con: 0 });
  assert.equal(rows['TOTAL BIAYA'], 'Rp 400.000.000');
  assert.equal(rows['Biaya rata-rata'], 'Rp 4.000.000');
  // 8 storeys: 1000 × 1.265 × 6 000 000 = 7 590 000 000; contingency 10 %: 759 000 000; fee 5 % of 8 349 000 000
  ({ rows } = run('construction-cost', { fl: 1.265, A: 1000, u: 6000000, ns: 0, cad: 10, con: 5 }));
  assert.equal(rows['Biaya pekerjaan standar'], 'Rp 7.590.000.000');
  assert.equal(rows.Cadangan, 'Rp 759.000.000');
  assert.equal(rows['Jasa perencanaan & pengawasan'], 'Rp 417.450.000');
  assert.equal(rows['TOTAL BIAYA'], 'Rp 8.766.450.000');
});

test('construction-cost drawing: eight share bars', () => {
  const { svg } = run('construction-cost');
  assertSvg(svg, 320, 196);
  const bars = elements(svg, 'rect', 'hl2');
  assert.deepEqual(bars.map((b) => [b.y, b.width]), [
    [14, 45.5], [36, 195], [58, 52], [80, 58.5], [102, 45.5], [124, 58.5], [146, 45.5], [168, 149.5],
  ]);
  assert.deepEqual(texts(svg).filter((_, i) => i % 2 === 0),
    ['Fondasi', 'Struktur', 'Lantai', 'Dinding', 'Plafon', 'Atap', 'Utilitas', 'Finishing']);
  assert.equal(texts(svg)[3], '30%');
});

// ---------------------------------------------------------------- unit-converter

test('unit-converter at the defaults: 25 MPa in all six stress units', () => {
  const { out, steps } = run('unit-converter');
  assert.deepEqual(out.res.map((r) => r.label), ['MPa (N/mm²)', 'kg/cm²', 'kPa (kN/m²)', 't/m²', 'psi', 'ksi']);
  const want = [25, 25 / 0.0980665, 25000, 25 / 0.00980665, 25 / 0.00689476, 25 / 6.89476];
  out.res.forEach((r, i) => near(r.value, want[i], 1e-12, r.label));
  near(out.res[1].value, 254.93, 1e-4);
  assert.deepEqual(out.res.map((r) => [r.unit, r.main, r.dec]), [
    ['', true, undefined], ['', false, undefined], ['', false, undefined], ['', false, undefined], ['', false, undefined], ['', false, undefined],
  ]);
  assert.deepEqual(steps, [
    'Nilai dasar = 25 × 1 = 25.0000 (satuan dasar)',
    'Setiap satuan = nilai dasar ÷ faktor satuan tersebut',
    'g = 9,80665 m/s² (1 kgf = 9,80665 N)',
  ]);
});

test('unit-converter: other quantities, the main row follows the chosen unit', () => {
  let r = run('unit-converter', { u: 'A|10000' });
  assert.deepEqual(r.out.res.map((x) => [x.label, x.main]), [['m²', false], ['hektare', true], ['ft²', false], ['ru (Jawa, ±14 m²)', false]]);
  near(r.out.res[0].value, 250000);
  near(r.out.res[2].value, 250000 / 0.092903);
  near(r.out.res[3].value, 250000 / 14);
  assert.equal(r.steps[0], 'Nilai dasar = 25 × 10000 = 250000 (satuan dasar)');
  r = run('unit-converter', { x: 2, u: 'F|9.80665' });
  assert.deepEqual(r.out.res.map((x) => x.label), ['kN', 'kgf', 'tonf', 'N', 'kip', 'lbf']);
  near(r.out.res[0].value, 19.6133);
  near(r.out.res[1].value, 2000);
  near(r.out.res[3].value, 19613.3);
  // base values of 10⁶ and up, and below 10⁻⁶, are written in exponent form
  assert.equal(run('unit-converter', { x: 1000, u: 'A|10000' }).steps[0], 'Nilai dasar = 1.000 × 10000 = 1.00000e+7 (satuan dasar)');
  assert.equal(run('unit-converter', { x: 0.001, u: 'M|0.0000980665' }).steps[0],
    'Nilai dasar = 0,0010 × 0.0000980665 = 9.80665e-8 (satuan dasar)');
  assert.equal(run('unit-converter', { x: 999999, u: 'L|1' }).steps[0], 'Nilai dasar = 999.999 × 1 = 999999 (satuan dasar)');
  assert.equal(run('unit-converter', { x: 1.234567, u: 'Q|0.001' }).steps[0], 'Nilai dasar = 1,23 × 0.001 = 0.00123457 (satuan dasar)');
});

test('unit-converter drawing: fixed, labelled with the value', () => {
  const { svg } = run('unit-converter', { x: 1.5 });
  assertSvg(svg, 320, 120);
  assert.deepEqual(texts(svg), ['1,50', '?']);
  assertSvg(run('unit-converter', { x: -3e9 }).svg, 320, 120);
});

// ---------------------------------------------------------------- ramp

test('ramp at the defaults: 600 mm at 8 % inside a building', () => {
  const { out, rows, steps } = run('ramp');
  rowsNear(rows, {
    'Kemiringan dipakai': 8, Sudut: Math.atan(0.08) * 180 / Math.PI, Rasio: '1 : 12,5', 'Panjang mendatar ram': 7.5,
    'Jumlah segmen': 1, 'Bordes antara': 0, 'Panjang total + bordes': 7.5, 'Lebar bersih minimum': 950, 'Panjang bordes minimum': 1600,
  });
  assert.deepEqual(layout(out), [
    ['Kemiringan dipakai', '%', false, 2], ['Sudut', '°', false, 2], ['Rasio', '', false, undefined],
    ['Panjang mendatar ram', 'm', true, undefined], ['Jumlah segmen', 'lajur', false, undefined], ['Bordes antara', 'buah', false, undefined],
    ['Panjang total + bordes', 'm', true, undefined], ['Lebar bersih minimum', 'mm', false, undefined], ['Panjang bordes minimum', 'mm', false, undefined],
  ]);
  assert.deepEqual(out.checks, [{ label: 'Kemiringan ≤ 12,28%', ok: true, text: 'OK' }]);
  assert.deepEqual(out.notes, ['Sediakan pegangan rambat (handrail) di kedua sisi pada ketinggian 650–800 mm dengan perpanjangan 300 mm di ujung, serta tepi pengaman (kanstin) 100 mm.']);
  assert.deepEqual(steps, [
    'Batas: 12,28% (7,0°)',
    'Panjang = beda tinggi / kemiringan = 600 / 0,0800 = 7.500 mm',
    'Segmen = 1, bordes 0 × 1600 mm',
  ]);
});

test('ramp: a slope above the limit is held at the limit', () => {
  const lim = 100 * Math.tan(6 * Math.PI / 180); // ≈ 10.51
  const { out, rows, steps } = run('ramp', { std: 'id_out', slope: 15 });
  near(rows['Kemiringan dipakai'], lim);
  near(rows['Panjang mendatar ram'], 0.6 / (lim / 100));
  assert.deepEqual(out.checks, [{ label: 'Kemiringan ≤ 10,51%', ok: false, text: 'dibatasi ke maks.' }]);
  assert.equal(steps[0], 'Batas: 10,51% (6,0°)');
  // the limit itself passes
  assert.equal(run('ramp', { std: 'ada', slope: 100 / 12 }).out.checks[0].ok, true);
  assert.equal(run('ramp', { std: 'ada', slope: 8.34 }).out.checks[0].ok, false);
});

test('ramp: segments by rise for ADA, by run length for the Indonesian rules', () => {
  let r = run('ramp', { std: 'ada', rise: 761 });
  rowsNear(r.rows, {
    'Jumlah segmen': 2, 'Bordes antara': 1, 'Panjang mendatar ram': 9.5125, 'Panjang total + bordes': (9512.5 + 1525) / 1000,
    'Lebar bersih minimum': 915, 'Panjang bordes minimum': 1525,
  });
  assert.equal(r.steps[2], 'Segmen = 2, bordes 1 × 1525 mm');
  // the same rise stays in one segment under the inside rule (9.51 m > 9 m is what splits it)
  r = run('ramp', { rise: 700 });
  assert.equal(r.rows['Jumlah segmen'], 1); // 8.75 m
  r = run('ramp', { rise: 1000 });
  rowsNear(r.rows, { 'Jumlah segmen': 2, 'Bordes antara': 1, 'Panjang total + bordes': 14.1 });
  // ADA: 760 mm rise is one segment however long
  assert.equal(run('ramp', { std: 'ada', rise: 760, slope: 5 }).rows['Jumlah segmen'], 1);
});

test('ramp: a slope of zero or less is refused instead of an endless ramp', () => {
  const def = byId('ramp');
  for (const slope of [0, -4]) assert.throws(() => def.calc({ ...defaults(def), slope }), /kemiringan/);
});

test('ramp drawing: the rise follows the slope, with a minimum of 6 px', () => {
  const { svg } = run('ramp');
  assertSvg(svg, 320, 185);
  const tri = polygon(svg, 'conc');
  assert.deepEqual(tri.slice(0, 2), [[40, 140], [280, 140]]);
  near(tri[2][1], 140 - 240 * 0.08);
  assert.deepEqual(texts(svg), ['7,50 m', '600', '4,6°']);
  assert.match(svg, /translate\(156 [\d.]+\) scale\(0\.9\)/);
  near(Number(svg.match(/translate\(156 ([\d.]+)\)/)[1]), 140 - 96 * 0.08 - 4);
  const flat = run('ramp', { slope: 0.5 }).svg;
  assertSvg(flat, 320, 185);
  near(polygon(flat, 'conc')[2][1], 134);
  for (const over of [{ std: 'ada', rise: 2000 }, { slope: 30 }, { rise: 1, slope: 12 }]) assertSvg(run('ramp', over).svg, 320, 185);
});

// ---------------------------------------------------------------- bad input

test('bad input in any field finishes and never passes a check on a number that is not one', () => {
  sweepBadInput(defs, [0, -1, 1e9]);
  // a stair whose target riser is zero: no riser height, no passing riser check
  const { out } = run('stair', { rt: 0 });
  assert.equal(check(out, 'Tanjakan 150–180 mm').ok, false);
  assert.equal(check(out, 'Tanjakan per lajur ≤ 16').ok, false);
  // A height of -1e308 mm: one riser of -1e308 mm, so the tread 630 − 2R overflows to infinity.
  const sunk = run('stair', { H: -1e308, rt: 175, step: 630, w: 1000, land: 0 });
  assert.equal(sunk.rows['Lebar pijakan T'], Infinity);
  assert.equal(check(sunk.out, 'Pijakan ≥ 280 mm').ok, false);
});
