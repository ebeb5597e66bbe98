import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  catalogue, byId, defaults, run, check, near, assertSvg, layout, verdicts, rowsNear, elements, texts, fieldOf, opts,
  assertIdentity, fieldCodes, sweepBadInput, PASS, FAIL,
} from '../support/calc.js';

const defs = await catalogue('geo');

test('the catalogue registers its seven calculators in order under geo', () => {
  assert.deepEqual(defs.map((d) => d.id), [
    'bearing-capacity', 'retaining-wall', 'septic-tank', 'pile-capacity', 'footing-design', 'settlement', 'basement-uplift',
  ]);
  for (const d of defs) {
    assert.equal(d.cat, 'geo', d.id);
    assert.equal(d.tags, undefined, d.id);
    assert.equal(typeof d.calc, 'function');
    assert.equal(typeof d.svg, 'function');
    assert.equal(d.theory === undefined, d.id !== 'bearing-capacity', d.id);
  }
});

test('identity: names, standards and descriptions', () => {
  const want = {
    'bearing-capacity': ['Daya Dukung Tanah (Terzaghi)', ['SNI 8460:2017'],
      'Daya dukung ultimit dan izin fondasi dangkal metode Terzaghi untuk fondasi menerus, bujur sangkar, atau lingkaran.'],
    'retaining-wall': ['Stabilitas Dinding Penahan Tanah', ['SNI 8460:2017', 'Rankine'],
      'Tekanan tanah aktif Rankine serta pemeriksaan guling, geser, eksentrisitas, dan tekanan tanah dasar dinding kantilever.'],
    'septic-tank': ['Ukuran Tangki Septik', ['SNI 2398:2017'],
      'Volume dan dimensi tangki septik rumah tangga dari jumlah penghuni, pemakaian air, dan periode pengurasan.'],
    'pile-capacity': ['Daya Dukung Tiang Tunggal', ['SNI 8460:2017', 'Meyerhof'],
      'Daya dukung ujung dan selimut tiang dari N-SPT (pasir, Meyerhof) atau kuat geser undrained (lempung, metode α).'],
    'footing-design': ['Desain Fondasi Telapak', ['SNI 2847:2019', 'ACI 318-19'],
      'Ukuran fondasi telapak bujur sangkar dari beban layan dan daya dukung, dengan cek geser satu arah, geser pons, dan luas tulangan.'],
    settlement: ['Penurunan Konsolidasi', ['SNI 8460:2017', 'Terzaghi'],
      'Penurunan konsolidasi primer lapisan lempung (NC atau OC) dan waktu penurunannya.'],
    'basement-uplift': ['Gaya Angkat Basemen / Tangki (Flotasi)', ['SNI 8460:2017'],
      'Pemeriksaan basemen, GWT, atau tangki terpendam terhadap gaya angkat air tanah dan kebutuhan pemberat.'],
  };
  assertIdentity(want);
  assert.equal(byId('bearing-capacity').theory,
    '<p>Persamaan Terzaghi: <code>qu = c·Nc·sc + q·Nq + ½γ·B·Nγ·sγ</code>. Suku pertama dari kohesi, kedua dari beban tanah di atas dasar fondasi (overburden), ketiga dari berat tanah di bawah fondasi.</p>');
});

test('inputs: ids, kinds, units, defaults and limits in order', () => {
  const want = {
    'bearing-capacity': 'shape:sel::square B:num:m:1.5:0.1 Df:num:m:1.5:0 c:num:kPa:10:0 phi:num:°:28:0-45 g:num:kN/m³:18:5 FS:num::3:1',
    'retaining-wall': 'H:num:m:4:0.5 B:num:m:2.6:0.3 toe:num:m:0.6:0 ts:num:m:0.3:0.1 tb:num:m:0.4:0.1 g:num:kN/m³:18:5 phi:num:°:30:0-45 q:num:kPa:10:0 mu:num::0.5:0.1 qa:num:kPa:150:10',
    'septic-tank': 'n:num:orang:5:1/1 q:num:L/orang/hari:100:5 td:num:hari:2:0.5 ls:num:L/orang/tahun:40:10 N:num:tahun:3:1 D:num:m:1.5:0.8',
    'pile-capacity': 'soil:sel::sand type:sel::driven sec:sel::sq D:num:m:0.3:0.1 L:num:m:12:1 Nb:num:pukulan:30:0 Ns:num:pukulan:15:0 cub:num:kPa:100:0 cus:num:kPa:50:0 FS:num::2.5:1',
    'footing-design': 'P:num:kN:400:1 Pu:num:kN:540:1 qa:num:kPa:150:10 Df:num:m:1.2:0 c:num:mm:300:100 h:num:mm:350:150 fc:num:MPa:25:15 fy:num:MPa:420:240 d:sel::16',
    settlement: 'H:num:m:4:0.1 e0:num::1.1:0.1 Cc:num::0.35:0 Cs:num::0.05:0 s0:num:kPa:60:1 sp:num:kPa:60:1 ds:num:kPa:40:0 cv:num:m²/tahun:2:0.01 drain:sel::2',
    'basement-uplift': 'L:num:m:10:0.5 W:num:m:8:0.5 hw:num:m:3:0 G:num:kN:3000:0 S:num:kN:0:0 FS:num::1.1:1',
  };
  for (const [id, fields] of Object.entries(want)) assert.equal(fieldCodes(id), fields, id);
  // every field carries its label and explanation
  for (const d of defs) for (const i of d.inputs) assert.ok(i.label && i.help, `${d.id}.${i.id}`);
  assert.equal(fieldOf('bearing-capacity', 'phi').label, 'Sudut geser dalam φ');
  assert.equal(fieldOf('bearing-capacity', 'g').help, 'Umumnya 16–20 kN/m³. Gunakan γ′ (≈ γ − 9,81) bila di bawah muka air tanah.');
  assert.equal(fieldOf('settlement', 's0').label, 'Tegangan efektif awal σ′₀ (tengah lapisan)');
  assert.equal(fieldOf('settlement', 'e0').label, 'Angka pori awal e₀');
  assert.equal(fieldOf('footing-design', 'fc').label, 'Mutu beton fc′');
});

test('choice lists: values and shown texts', () => {
  assert.deepEqual(opts('bearing-capacity', 'shape'),
    [['strip', 'Menerus (lajur)'], ['square', 'Bujur sangkar'], ['circle', 'Lingkaran']]);
  assert.deepEqual(opts('pile-capacity', 'soil'), [['sand', 'Pasir (data N-SPT)'], ['clay', 'Lempung (data cu)']]);
  assert.deepEqual(opts('pile-capacity', 'type'), [['driven', 'Tiang pancang'], ['bored', 'Tiang bor']]);
  assert.deepEqual(opts('pile-capacity', 'sec'), [['sq', 'Persegi'], ['ci', 'Bulat']]);
  assert.deepEqual(opts('footing-design', 'd'), [[13, 'D13'], [16, 'D16'], [19, 'D19'], [22, 'D22']]);
  assert.deepEqual(opts('settlement', 'drain'), [[2, 'Dua arah (atas & bawah)'], [1, 'Satu arah']]);
});

test('show rules: pile soil data follows the soil type, every other field is always shown', () => {
  const pile = byId('pile-capacity');
  const base = defaults(pile);
  const shown = (soil) => pile.inputs.filter((i) => !i.show || i.show({ ...base, soil })).map((i) => i.id);
  assert.deepEqual(shown('sand'), ['soil', 'type', 'sec', 'D', 'L', 'Nb', 'Ns', 'FS']);
  assert.deepEqual(shown('clay'), ['soil', 'type', 'sec', 'D', 'L', 'cub', 'cus', 'FS']);
  for (const d of defs) if (d !== pile) for (const i of d.inputs) assert.equal(i.show, undefined, `${d.id}.${i.id}`);
});

// ---------------------------------------------------------------- bearing-capacity

test('bearing-capacity at the defaults: square footing, φ = 28°', () => {
  const { out, rows, steps } = run('bearing-capacity');
  // Terzaghi factors for 28°: Nc ≈ 31.61, Nq ≈ 17.81, Nγ ≈ 20.00
  near(rows.Nc, 31.6117, 1e-5);
  near(rows.Nq, 17.8082, 1e-5);
  near(rows['Nγ'], 20.0010, 1e-5);
  const qu = out.res[3].value;
  near(qu, 1107.79, 1e-5);
  near(out.res[4].value, qu / 3);
  near(out.res[5].value, qu / 3 / 98.1);
  near(out.res[5].value, 3.764, 1e-3);
  near(out.res[6].value, (qu / 3) * 2.25);
  near(out.res[6].value, 830.84, 1e-4);
  assert.deepEqual(layout(out), [
    ['Nc', '', false, 2], ['Nq', '', false, 2], ['Nγ', '', false, 2], ['qu ultimit', 'kPa', false, undefined],
    ['qa izin', 'kPa', true, undefined], ['qa izin', 'kg/cm²', false, 2], ['Beban kolom izin', 'kN', true, undefined],
  ]);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, ['Nγ memakai pendekatan Vesic 2(Nq+1)tanφ. Untuk keruntuhan geser lokal (tanah lepas/lunak), gunakan c′ = ⅔c dan tan φ′ = ⅔ tan φ.']);
  assert.deepEqual(steps, [
    'Faktor Terzaghi untuk φ = 28°: Nc = 31,61, Nq = 17,81, Nγ = 20,00',
    'q = γ·Df = 18 × 1.5 = 27,0 kPa',
    'qu = 1.3·c·Nc + q·Nq + 0.4·γ·B·Nγ = 411,0 + 480,8 + 216,0 = 1.107,8 kPa',
    'qa = qu / FS = 1.107,8 / 3 = 369,3 kPa',
  ]);
});

test('bearing-capacity: the shape sets the factors, the area and the last row', () => {
  // φ = 30° factors: Nc ≈ 37.16, Nq ≈ 22.46, Nγ ≈ 27.08
  const Nc = 37.1624, Nq = 22.4557, Ng = 27.0844;
  const cases = [
    ['strip', 1, 0.5, 2, 'Beban izin per meter', 'kN/m'],
    ['square', 1.3, 0.4, 4, 'Beban kolom izin', 'kN'],
    ['circle', 1.3, 0.3, Math.PI, 'Beban kolom izin', 'kN'],
  ];
  for (const [shapeId, sc, sg, area, label, unit] of cases) {
    const { out, steps } = run('bearing-capacity', { shape: shapeId, phi: 30, B: 2, c: 20, Df: 1, g: 17, FS: 2.5 });
    const qu = sc * 20 * Nc + 17 * Nq + sg * 17 * 2 * Ng;
    near(out.res[3].value, qu, 1e-5, shapeId);
    near(out.res[6].value, (qu / 2.5) * area, 1e-5, shapeId);
    assert.equal(out.res[6].label, label);
    assert.equal(out.res[6].unit, unit);
    assert.match(steps[2], new RegExp(`^qu = ${sc}·c·Nc \\+ q·Nq \\+ ${sg}·γ·B·Nγ = `));
  }
});

test('bearing-capacity: a friction angle of zero (or below 0.01°) uses Nc = 5.7', () => {
  let { out } = run('bearing-capacity', { phi: 0 });
  near(out.res[0].value, 5.7);
  near(out.res[1].value, 1);
  near(out.res[2].value, 0);
  near(out.res[3].value, 1.3 * 10 * 5.7 + 18 * 1.5); // qu = sc·c·5.7 + γ·Df
  ({ out } = run('bearing-capacity', { phi: 0.005 }));
  assert.equal(out.res[0].value, 5.7);
  ({ out } = run('bearing-capacity', { phi: 0.02 }));
  assert.notEqual(out.res[0].value, 5.7);
  near(out.res[0].value, 5.7, 0.01); // (Nq − 1)/tan φ tends to 3π/2 + 1 ≈ 5.71
});

test('bearing-capacity draws the footing in a 320 × 230 section', () => {
  const { svg } = run('bearing-capacity');
  assertSvg(svg, 320, 230);
  // sc = min(240/3.3, 150/3.6); B and Df both draw 62.5 px
  const [pad, stub] = elements(svg, 'rect', 'conc');
  near(pad.x, 160 - 62.5 / 2); near(pad.y, 40 + 62.5 - 22); near(pad.width, 62.5); assert.equal(pad.height, 22);
  assert.equal(stub.x, 146); assert.equal(stub.y, 30); near(stub.height, 60.5);
  assert.deepEqual(texts(svg), ['B = 1,50 m', 'Df = 1,50 m', 'c = 10 kPa, φ = 28°, γ = 18 kN/m³']);
  for (const over of [{ B: 0.1, Df: 10 }, { B: 20, Df: 0 }, { shape: 'strip', B: 0.6, Df: 0.5 }, { c: 2.5, phi: 32.5 }]) {
    const r = run('bearing-capacity', over);
    assertSvg(r.svg, 320, 230);
  }
  assert.match(run('bearing-capacity', { c: 2.5, phi: 32.5, g: 16.5 }).svg, />c = 2.5 kPa, φ = 32.5°, γ = 16.5 kN\/m³</);
});

// ---------------------------------------------------------------- retaining-wall

test('retaining-wall at the defaults: sliding fails, the rest passes', () => {
  const { out, rows, steps } = run('retaining-wall');
  // Ka = 1/3; Pa = 48 + 13.33; Mo = 64 + 26.67; weights 25.92, 24.96, 110.16, 17
  rowsNear(rows, {
    Ka: 1 / 3, 'Gaya aktif Pa': 184 / 3, 'Momen guling Mo': 272 / 3, 'Berat total ΣW': 178.04,
    'Momen penahan Mr': 274.418, 'FS guling': 274.418 / (272 / 3), 'FS geser': (0.5 * 178.04) / (184 / 3),
  });
  const e = 1.3 - (274.418 - 272 / 3) / 178.04;
  near(rows['Eksentrisitas e'], e);
  near(rows['Eksentrisitas e'], 0.268, 1e-3);
  near(rows['q maks'], (178.04 / 2.6) * (1 + (6 * e) / 2.6));
  near(rows['q maks'], 110.81, 1e-4);
  near(rows['q min'], 26.14, 1e-4);
  assert.deepEqual(layout(out), [
    ['Ka', '', false, 3], ['Gaya aktif Pa', 'kN/m', false, undefined], ['Momen guling Mo', 'kN·m/m', false, undefined],
    ['Berat total ΣW', 'kN/m', false, undefined], ['Momen penahan Mr', 'kN·m/m', false, undefined],
    ['FS guling', '', true, 2], ['FS geser', '', true, 2], ['Eksentrisitas e', 'm', false, 3],
    ['q maks', 'kPa', false, undefined], ['q min', 'kPa', false, undefined],
  ]);
  assert.deepEqual(verdicts(out), [
    ['FS guling ≥ 2,0', true, PASS], ['FS geser ≥ 1,5', false, FAIL], ['e ≤ B/6 = 0,433 m', true, PASS],
    ['q maks ≤ qa = 150 kPa', true, PASS],
  ]);
  assert.equal(check(out, 'FS geser ≥ 1,5').text, 'TIDAK MEMENUHI');
  assert.equal(check(out, 'FS guling ≥ 2,0').text, 'AMAN / OK');
  assert.deepEqual(out.notes, ['Tekanan pasif di depan kaki diabaikan (konservatif). Sediakan drainase (weep hole + filter) agar tidak ada tekanan air di belakang dinding.']);
  assert.deepEqual(steps, [
    'Ka = tan²(45° − φ/2) = 0,333',
    'Pa = ½Ka·γ·H² + Ka·q·H = 48,0 + 13,3 = 61,3 kN/m',
    'Mo = 48,0×H/3 + 13,3×H/2 = 90,7 kN·m/m',
    'Dinding: W = 25,9 kN/m, lengan 0,75 m',
    'Pelat dasar: W = 25,0 kN/m, lengan 1,30 m',
    'Tanah di atas tumit: W = 110,2 kN/m, lengan 1,75 m',
    'Surcharge di tumit: W = 17,0 kN/m, lengan 1,75 m',
    'FS guling = Mr/Mo = 274,4/90,7 = 3,03',
    'FS geser = μΣW/Pa = 0.5×178,0/61,3 = 1,45',
    'e = B/2 − (Mr−Mo)/ΣW = 0,268 m',
  ]);
});

test('retaining-wall: beyond B/6 the base pressure turns triangular and q min is 0', () => {
  // q = 50 kPa: Pa2 = 66.67, Mo = 197.33; surcharge on the heel 85 kN/m; ΣW = 246.04, Mr = 393.418
  const { out, rows } = run('retaining-wall', { q: 50 });
  const e = 1.3 - (393.418 - 592 / 3) / 246.04;
  near(rows['Eksentrisitas e'], e);
  assert.ok(e > 2.6 / 6 && e < 1.3);
  near(rows['q maks'], (2 * 246.04) / (3 * (1.3 - e)));
  near(rows['q maks'], 205.81, 1e-4);
  assert.equal(rows['q min'], 0);
  assert.deepEqual(out.checks.map((c) => c.ok), [false, false, false, false]);
});

test('retaining-wall: a resultant outside the base has no finite q maks and fails the pressure check', () => {
  // H = 8 m: Mr (510.2) < Mo (618.7), so the resultant falls behind the toe edge
  const { out, rows } = run('retaining-wall', { H: 8 });
  assert.ok(rows['Eksentrisitas e'] >= 1.3);
  assert.equal(Number.isFinite(rows['q maks']), false);
  assert.equal(rows['q min'], 0);
  assert.equal(check(out, 'q maks ≤ qa = 150 kPa').ok, false);
  assert.equal(check(out, 'q maks ≤ qa = 150 kPa').text, 'TIDAK MEMENUHI');
  assert.equal(check(out, 'FS guling ≥ 2,0').ok, false);
});

test('retaining-wall: the eccentricity check uses |e|, the pressures keep its sign', () => {
  // a thick stem at the back edge of the base (no heel) under light pressure: e < −B/6
  const { out, rows } = run('retaining-wall', { B: 3, toe: 2.4, ts: 0.6, q: 0, g: 5, phi: 45 });
  // weights 24·0.6·3.6 = 51.84 at 2.7 m and 24·3·0.4 = 28.8 at 1.5 m; Mo = ½·tan²22.5°·5·16·4/3
  const Mo = 0.5 * Math.tan(Math.PI / 8) ** 2 * 5 * 16 * 4 / 3;
  const e = 1.5 - (51.84 * 2.7 + 28.8 * 1.5 - Mo) / 80.64;
  near(rows['Eksentrisitas e'], e);
  assert.ok(e < -0.5, `e = ${e}`);
  assert.equal(check(out, 'e ≤ B/6 = 0,500 m').ok, false);
  near(rows['q maks'], (80.64 / 3) * (1 + (6 * e) / 3));
  near(rows['q min'], (80.64 / 3) * (1 - (6 * e) / 3));
  assert.ok(rows['q maks'] < 0);
});

test('retaining-wall drawing: height follows H, sizes follow the wall', () => {
  const { svg } = run('retaining-wall');
  // sc = min(220/4, 170/4) = 42.5: H draws 170 px
  assertSvg(svg, 320, 220);
  const [stem, slab] = elements(svg, 'rect', 'conc');
  near(stem.x, 50 + 0.6 * 42.5); near(stem.width, 0.3 * 42.5); near(stem.height, 170 - 0.4 * 42.5);
  near(slab.y, 20 + 170 - 17); near(slab.width, 2.6 * 42.5);
  assert.deepEqual(texts(svg), ['Pa', 'B = 2,60 m', 'H = 4 m']);
  for (const [over, h] of [[{ H: 1, B: 3 }, 50 + 50], [{ H: 10, B: 5 }, 220], [{ H: 0.5, B: 0.3 }, 50 + 0.5 * (220 / 1.7)]]) {
    const r = run('retaining-wall', over);
    assertSvg(r.svg, 320, h);
  }
  // a toe far wider than the canvas must not walk the ground hatching out to it
  const far = run('retaining-wall', { toe: 1e9 });
  assert.ok(far.svg.length < 20000);
});

// ---------------------------------------------------------------- septic-tank

test('septic-tank at the defaults: the minimum length governs', () => {
  const { out, rows, steps } = run('septic-tank');
  rowsNear(rows, {
    'Volume cairan': 1, 'Volume lumpur': 0.6, 'Volume efektif total': 1.6, 'Panjang dalam': 1.5, 'Lebar dalam': 0.8,
    'Tinggi total (+jagaan 0,3 m)': 1.8, 'Ruang 1 (⅔ L)': 1, 'Ruang 2 (⅓ L)': 0.5,
  });
  assert.deepEqual(layout(out), [
    ['Volume cairan', 'm³', false, undefined], ['Volume lumpur', 'm³', false, undefined],
    ['Volume efektif total', 'm³', true, undefined], ['Panjang dalam', 'm', true, undefined],
    ['Lebar dalam', 'm', true, undefined], ['Tinggi total (+jagaan 0,3 m)', 'm', false, undefined],
    ['Ruang 1 (⅔ L)', 'm', false, undefined], ['Ruang 2 (⅓ L)', 'm', false, undefined],
  ]);
  assert.deepEqual(out.notes, ['Tangki dibagi dua ruang (⅔ dan ⅓) dengan pipa ventilasi Ø50 mm. Efluen harus dialirkan ke bidang/sumur resapan (SNI 8455:2017) atau IPAL.']);
  assert.deepEqual(steps, [
    'V cairan = n × q × td = 5 × 100 × 2 / 1000 = 1,00 m³',
    'V lumpur = n × 40 × 3 / 1000 = 0,60 m³',
    'V total = 1,60 m³; A = V/D = 1,07 m²',
    'Rasio L : W = 2 : 1 → W = √(A/2) = 0,73 m (min 0,75), L = 1,50 m',
  ]);
});

test('septic-tank: the length comes from the area over the rounded width', () => {
  // 20 people: V = 4 + 2.4 = 6.4 m³, A = 4.267 m², W = 1.461 → 1.5 m, A/1.5 = 2.844 → 2.9 m (not 2 × 1.5)
  const { rows } = run('septic-tank', { n: 20 });
  near(rows['Lebar dalam'], 1.5);
  near(rows['Panjang dalam'], 2.9);
  near(rows['Ruang 1 (⅔ L)'], 2.9 * 2 / 3);
  // a tiny tank is held at 0.75 m × 1.5 m
  const small = run('septic-tank', { n: 1, q: 5, ls: 10, N: 1, D: 3 }).rows;
  near(small['Lebar dalam'], 0.75);
  near(small['Panjang dalam'], 1.5);
});

test('septic-tank drawing follows the length result and the water depth', () => {
  const { svg } = run('septic-tank');
  // sc = min(240/1.5, 130/1.8); h = 130
  assertSvg(svg, 320, 220);
  const [water] = elements(svg, 'rect', 'water');
  const sc = 130 / 1.8;
  near(water.y, 40 + 0.3 * sc); near(water.width, 1.5 * sc); near(water.height, 1.5 * sc);
  assert.deepEqual(texts(svg), ['lumpur', 'L = 1,50 m', '1,50 m']);
  for (const over of [{ n: 200 }, { D: 0.8 }, { D: 4, n: 1 }, { n: 50, D: 1 }]) {
    const r = run('septic-tank', over);
    const L = r.rows['Panjang dalam'], depth = (over.D ?? 1.5) + 0.3;
    assertSvg(r.svg, 320, depth * Math.min(240 / L, 130 / depth) + 90);
  }
});

// ---------------------------------------------------------------- pile-capacity

test('pile-capacity at the defaults: driven square pile in sand, tip capped at 400·N', () => {
  const { out, rows, steps } = run('pile-capacity');
  // Ap = 0.09, As = 1.2 × 12 = 14.4; Qp = 400·30·0.09 = 1080; Qs = 2·15·14.4 = 432
  rowsNear(rows, {
    'Luas ujung Ap': 0.09, 'Luas selimut As': 14.4, 'Tahanan ujung Qp': 1080, 'Tahanan selimut Qs': 432,
    'Daya dukung ultimit Qu': 1512, 'Daya dukung izin Qa': 604.8, Qa: 604.8 / 9.81,
  });
  near(rows.Qa, 61.65, 1e-4);
  assert.deepEqual(layout(out), [
    ['Luas ujung Ap', 'm²', false, 4], ['Luas selimut As', 'm²', false, undefined],
    ['Tahanan ujung Qp', 'kN', false, undefined], ['Tahanan selimut Qs', 'kN', false, undefined],
    ['Daya dukung ultimit Qu', 'kN', false, undefined], ['Daya dukung izin Qa', 'kN', true, undefined],
    ['Qa', 'ton', false, 1],
  ]);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'Ap = 0,0900 m², keliling = 1,200 m, As = 14,40 m²',
    'Qp = 40·N·(L/D)·Ap ≤ 400·N·Ap  = 1.080,0 kN',
    'fs = 2·N̄ = 30,0 kPa (≤ 100) → Qs = fs × As = 432,0 kN',
    'Qa = (Qp + Qs)/FS = 1.512,0 / 2.5 = 604,8 kN',
  ]);
});

test('pile-capacity in sand: bored round pile, short piles and the caps', () => {
  // bored, round: Ap = π·0.09/4, perimeter 0.3π; tip a third, friction 1·N̄
  const Ap = Math.PI * 0.09 / 4, As = 0.3 * Math.PI * 12;
  let r = run('pile-capacity', { type: 'bored', sec: 'ci' });
  near(r.rows['Tahanan ujung Qp'], 12000 * Ap / 3);
  near(r.rows['Tahanan selimut Qs'], 15 * As);
  assert.equal(r.steps[1], 'Qp = 40·N·(L/D)·Ap ≤ 400·N·Ap × ⅓ (tiang bor) = 282,7 kN');
  assert.equal(r.steps[2], 'fs = 1·N̄ = 15,0 kPa (≤ 100) → Qs = fs × As = 169,6 kN');
  // L/D below 10: 40·N·L/D governs over 400·N
  r = run('pile-capacity', { L: 2 });
  near(r.rows['Tahanan ujung Qp'], 40 * 30 * (2 / 0.3) * 0.09);
  // N capped at 50, unit friction at 100 kPa while the step shows the uncapped fs
  r = run('pile-capacity', { Nb: 80, Ns: 60 });
  near(r.rows['Tahanan ujung Qp'], 400 * 50 * 0.09);
  near(r.rows['Tahanan selimut Qs'], 100 * 14.4);
  assert.equal(r.steps[2], 'fs = 2·N̄ = 120,0 kPa (≤ 100) → Qs = fs × As = 1.440,0 kN');
});

test('pile-capacity in clay: α from cu, reduced by 0.7 for bored piles', () => {
  const { rows, steps } = run('pile-capacity', { soil: 'clay' });
  // α = 0.8 at 50 kPa; Qp = 9·100·0.09 = 81; Qs = 0.8·50·14.4 = 576
  rowsNear(rows, { 'Tahanan ujung Qp': 81, 'Tahanan selimut Qs': 576, 'Daya dukung izin Qa': 657 / 2.5 });
  assert.deepEqual(steps.slice(1, 3), [
    'Qp = 9·cu·Ap = 9 × 100 × 0,0900 = 81,0 kN',
    'α = 0,80 → Qs = α·cu·As = 0,80 × 50 × 14,40 = 576,0 kN',
  ]);
  const alpha = (over) => run('pile-capacity', { soil: 'clay', ...over }).rows['Tahanan selimut Qs'] / ((over.cus ?? 50) * 14.4);
  for (const [over, want] of [
    [{ cus: 20 }, 1], [{ cus: 25 }, 1], [{ cus: 75 }, 0.65], [{ cus: 150 }, 0.4], [{ cus: 200 }, 0.4],
    [{ cus: 20, type: 'bored' }, 0.7], [{ cus: 200, type: 'bored' }, 0.28], [{ type: 'bored' }, 0.56],
  ]) near(alpha(over), want, 1e-12, JSON.stringify(over));
});

test('pile-capacity drawing: a 170 px pile whose width follows D/L', () => {
  const { svg } = run('pile-capacity');
  assertSvg(svg, 320, 230);
  const [pile] = elements(svg, 'rect', 'conc');
  near(pile.width, 0.3 * (170 / 12) * 3); assert.equal(pile.height, 170); near(pile.x, 160 - pile.width / 2);
  // 7 friction arrows on each side and two at the tip
  assert.equal((svg.match(/marker-end="url\(#ar\)"/g) || []).length, 7 * 2 + 2 + 1);
  assert.deepEqual(texts(svg), ['Qs (selimut)', 'Qp (ujung)', 'L = 12 m']);
  for (const [over, w] of [[{ D: 0.1, L: 40 }, 10], [{ D: 1.2, L: 1 }, 40], [{ soil: 'clay', D: 0.6, L: 25 }, 0.6 * 170 / 25 * 3]]) {
    const r = run('pile-capacity', over);
    assertSvg(r.svg, 320, 230);
    near(elements(r.svg, 'rect', 'conc')[0].width, w);
  }
});

// ---------------------------------------------------------------- footing-design

test('footing-design at the defaults: 1.80 m square, minimum steel, all checks pass', () => {
  const { out, rows, steps } = run('footing-design');
  // qn = 150 − 24 = 126; √(400/126) = 1.782 → 1.80; d = 350 − 75 − 16 = 259; qu = 540/3.24
  const qu = 540 / 3.24;
  rowsNear(rows, {
    'qa netto': 126, 'Ukuran telapak B × B': '1,80 × 1,80', 'Tekanan ultimit qu': qu, 'd efektif': 259,
    'Vu satu arah': qu * 1.8 * 0.491, 'φVc satu arah': 0.75 * 0.17 * 5 * 1800 * 259 / 1000,
    'Vu pons': qu * (3.24 - 0.559 ** 2), 'φVc pons': 0.75 * 0.33 * 5 * 2236 * 259 / 1000,
    Mu: qu * 1.8 * 0.75 ** 2 / 2, 'As perlu': 0.0018 * 1800 * 350, 'Tulangan tiap arah': '6 D16 @ 330',
  }, 1e-9);
  assert.deepEqual(layout(out), [
    ['qa netto', 'kPa', false, undefined], ['Ukuran telapak B × B', 'm', true, undefined],
    ['Tekanan ultimit qu', 'kPa', false, undefined], ['d efektif', 'mm', false, 0],
    ['Vu satu arah', 'kN', false, undefined], ['φVc satu arah', 'kN', false, undefined],
    ['Vu pons', 'kN', false, undefined], ['φVc pons', 'kN', false, undefined], ['Mu', 'kN·m', false, undefined],
    ['As perlu', 'mm²', false, 0], ['Tulangan tiap arah', 'mm', true, undefined],
  ]);
  assert.deepEqual(verdicts(out), [['Geser satu arah', true, PASS], ['Geser pons (dua arah)', true, PASS], ['Jarak tulangan ≤ 450 mm', true, PASS]]);
  assert.deepEqual(steps, [
    'qn = qa − γ·Df ≈ 150 − 20×1.2 = 126,0 kPa',
    'B = √(P/qn) = √(400/126,0) = 1,782 → 1,80 m',
    'qu = Pu/B² = 166,7 kPa; d = 350 − 75 − 16 = 259 mm',
    'Geser 1 arah: Vu = qu·B·((B−c)/2 − d) = 147,3 kN; φVc = 0,75·0,17√fc′·B·d = 297,2 kN',
    'Geser pons: bo = 4(c + d) = 2236 mm; Vu = 487,9 kN; φVc = 0,75·0,33√fc′·bo·d = 716,7 kN',
    'Mu = qu·B·((B−c)/2)²/2 = 84,4 kN·m; ρ = 0,00188',
    'As = maks(ρBd; 0,0018Bh) = 1.134 mm² → 6 D16 (ρmin 0,0020 bila fy < 420 MPa, 0,0018 bila fy ≥ 420 MPa)',
  ]);
});

test('footing-design: the strength steel governs a heavily loaded thin footing', () => {
  // Pu = 1500 kN on the 1.80 m footing, h = 300, D19: d = 206
  const { rows } = run('footing-design', { Pu: 1500, h: 300, d: 19 });
  const qu = 1500 / 3.24, d = 206;
  const Mu = qu * 1.8 * 0.75 ** 2 / 2;
  const Rn = Mu * 1e6 / (0.9 * 1800 * d * d);
  const rho = 0.85 * 25 / 420 * (1 - Math.sqrt(1 - 2 * Rn / (0.85 * 25)));
  const As = rho * 1800 * d;
  assert.ok(As > 0.0018 * 1800 * 300);
  near(rows['As perlu'], As);
  const n = Math.ceil(As / (Math.PI * 19 * 19 / 4));
  assert.equal(rows['Tulangan tiap arah'], `${n} D19 @ ${Math.floor(1650 / (n - 1) / 5) * 5}`);
});

test('footing-design: minimum steel 0,0020Bh below fy 420 MPa, 0,0018Bh from 420', () => {
  // SNI 2847:2019 = ACI 318-14 Tables 7.6.1.1 / 24.4.3.2: 0,0020 for fy < 420 MPa; ACI 318-19:
  // 0,0018 for every grade; the stricter holds both. Pu = 100 kN on the 1.80 m, 350 mm footing needs
  // less steel for strength (ρBd ≈ 0.0007 × 1800 × 259) than either minimum. D16 = 201.06 mm².
  const cases = [
    // [fy, As mm², bars, As as the step prints it]
    [240, 1260, '7 D16 @ 275', '1.260'], // 0.0020 × 1800 × 350 = 1260; 1260/201.06 = 6.27 → 7; 1650/6 = 275
    [280, 1260, '7 D16 @ 275', '1.260'],
    [419, 1260, '7 D16 @ 275', '1.260'],
    [420, 1134, '6 D16 @ 330', '1.134'], // 0.0018 × 1800 × 350 = 1134 → 5.64 → 6; 1650/5 = 330
    [500, 1134, '6 D16 @ 330', '1.134'],
  ];
  for (const [fy, As, bars, shown] of cases) {
    const { rows, steps } = run('footing-design', { fy, Pu: 100 });
    near(rows['As perlu'], As, 1e-9, `fy = ${fy}`);
    assert.equal(rows['Tulangan tiap arah'], bars, `fy = ${fy}`);
    const coef = fy < 420 ? '0,0020' : '0,0018';
    assert.equal(steps[6], `As = maks(ρBd; ${coef}Bh) = ${shown} mm² → ${bars.split(' @')[0]} (ρmin 0,0020 bila fy < 420 MPa, 0,0018 bila fy ≥ 420 MPa)`);
  }
});

test('footing-design: no positive net pressure leaves the size undefined and every check failing', () => {
  for (const over of [{ qa: 20, Df: 1.2 }, { qa: 24, Df: 1.2 }]) {
    const { out, rows, svg } = run('footing-design', over);
    assert.equal(rows['Ukuran telapak B × B'], '– × –');
    assert.equal(Number.isFinite(rows['Tekanan ultimit qu']) && Number.isFinite(rows.Mu), false);
    assert.equal(rows['Tulangan tiap arah'], '– D16 @ –');
    assert.deepEqual(out.checks.map((c) => c.ok), [false, false, false], JSON.stringify(over));
    assertSvg(svg, 320, 230);
    assert.match(svg, />B = – m</);
  }
});

test('footing-design: spacing checks for a single bar and for bars that do not fit', () => {
  // P = 30, Pu = 40, Df = 0, h = 150: B = 0.45 m and 0.0018·450·150 = 121.5 mm² is one D16; no spacing
  let r = run('footing-design', { P: 30, Pu: 40, Df: 0, h: 150 });
  assert.equal(r.rows['Ukuran telapak B × B'], '0,45 × 0,45');
  assert.equal(r.rows['Tulangan tiap arah'], '1 D16 @ –');
  assert.equal(check(r.out, 'Jarak tulangan ≤ 450 mm').ok, false);
  assertSvg(r.svg, 320, 230);
  // P = 1: B = 0.10 m is narrower than the two 75 mm covers; 270 mm² needs 2 bars at a negative spacing
  r = run('footing-design', { P: 1, Df: 0, h: 1500 });
  assert.equal(r.rows['Tulangan tiap arah'], '2 D16 @ -50');
  assert.equal(check(r.out, 'Jarak tulangan ≤ 450 mm').ok, false);
  // a wide, lightly loaded footing: B = √20 → 4.50 m, 0.0018·4500·200 = 1620 mm² is 5 D22 at 1085 mm
  r = run('footing-design', { P: 2000, Pu: 10, qa: 100, Df: 0, h: 200, d: 22 });
  assert.equal(r.rows['Tulangan tiap arah'], '5 D22 @ 1085');
  assert.equal(check(r.out, 'Jarak tulangan ≤ 450 mm').ok, false);
});

test('footing-design drawing: the footing side and the bar label', () => {
  const { svg } = run('footing-design');
  assertSvg(svg, 320, 230);
  assert.deepEqual(texts(svg), ['B = 1,80 m', 'Df = 1,20 m', '6 D16 @ 330 (dua arah)']);
  // sc = min(240/3.96, 150/(1.2 + 2.52))
  const sc = Math.min(240 / 3.96, 150 / 3.72);
  near(elements(svg, 'rect', 'conc')[0].width, 1.8 * sc);
  for (const over of [{ Df: 0 }, { Df: 3, qa: 400 }, { P: 3000, qa: 80, Df: 0.5 }]) assertSvg(run('footing-design', over).svg, 320, 230);
});

// ---------------------------------------------------------------- settlement

test('settlement at the defaults: normally consolidated, two-way drainage', () => {
  const { out, rows, steps } = run('settlement');
  // Sc = 0.35 · 4/2.1 · log(100/60)
  const Sc = 0.35 * (4 / 2.1) * Math.log10(100 / 60);
  rowsNear(rows, {
    'Penurunan konsolidasi Sc': Sc * 1000, 'σ′₁ akhir': 100, 'Panjang drainase Hdr': 2,
    'Waktu U = 50%': 0.197 * 4 / 2, 'Waktu U = 90%': 0.848 * 4 / 2,
  });
  near(rows['Penurunan konsolidasi Sc'], 147.9, 1e-3);
  assert.deepEqual(layout(out), [
    ['Penurunan konsolidasi Sc', 'mm', true, 0], ['σ′₁ akhir', 'kPa', false, undefined],
    ['Panjang drainase Hdr', 'm', false, undefined], ['Waktu U = 50%', 'tahun', false, undefined],
    ['Waktu U = 90%', 'tahun', true, undefined],
  ]);
  assert.deepEqual(out.notes, ['Penurunan izin bangunan umumnya ≤ 25 mm (fondasi telapak) dan ≤ 50 mm (rakit), dengan beda penurunan ≤ L/300.']);
  assert.deepEqual(steps, [
    'NC: Sc = Cc·H/(1+e₀)·log(σ′₁/σ′₀)',
    'Sc = 147,9 mm',
    't = Tv·Hdr²/cv; Tv₅₀ = 0,197, Tv₉₀ = 0,848',
    't₉₀ = 0,848 × 2² / 2 = 1,70 tahun',
  ]);
});

test('settlement: the three consolidation branches and the 0.01 % margin', () => {
  const k = 4 / 2.1;
  const cases = [
    // σ′p below σ′₀ and up to 0.01 % above it count as normally consolidated
    [{ sp: 30 }, 0.35 * k * Math.log10(100 / 60), 'NC: Sc = Cc·H/(1+e₀)·log(σ′₁/σ′₀)'],
    [{ sp: 60.006 }, 0.35 * k * Math.log10(100 / 60), 'NC: Sc = Cc·H/(1+e₀)·log(σ′₁/σ′₀)'],
    [{ sp: 120 }, 0.05 * k * Math.log10(100 / 60), 'OC (σ′₁ ≤ σ′p): Sc = Cs·H/(1+e₀)·log(σ′₁/σ′₀)'],
    [{ sp: 100 }, 0.05 * k * Math.log10(100 / 60), 'OC (σ′₁ ≤ σ′p): Sc = Cs·H/(1+e₀)·log(σ′₁/σ′₀)'],
    [{ sp: 80 }, 0.05 * k * Math.log10(80 / 60) + 0.35 * k * Math.log10(100 / 80),
      'OC (σ′₁ > σ′p): Sc = Cs·H/(1+e₀)·log(σ′p/σ′₀) + Cc·H/(1+e₀)·log(σ′₁/σ′p)'],
    [{ sp: 60.01 }, 0.05 * k * Math.log10(60.01 / 60) + 0.35 * k * Math.log10(100 / 60.01),
      'OC (σ′₁ > σ′p): Sc = Cs·H/(1+e₀)·log(σ′p/σ′₀) + Cc·H/(1+e₀)·log(σ′₁/σ′p)'],
  ];
  for (const [over, Sc, formula] of cases) {
    const { rows, steps } = run('settlement', over);
    near(rows['Penurunan konsolidasi Sc'], Sc * 1000, 1e-9, JSON.stringify(over));
    assert.equal(steps[0], formula, JSON.stringify(over));
  }
  near(run('settlement', { sp: 80 }).rows['Penurunan konsolidasi Sc'], 76.5, 1e-3);
});

test('settlement: one-way drainage doubles the path and quadruples the times', () => {
  const { rows, steps } = run('settlement', { drain: 1 });
  rowsNear(rows, { 'Panjang drainase Hdr': 4, 'Waktu U = 50%': 0.197 * 16 / 2, 'Waktu U = 90%': 0.848 * 16 / 2 });
  assert.equal(steps[3], 't₉₀ = 0,848 × 4² / 2 = 6,78 tahun');
  assert.equal(run('settlement', { H: 5, cv: 0.5 }).steps[3], 't₉₀ = 0,848 × 2,50² / 0.5 = 10,60 tahun');
});

test('settlement drawing: fixed section, the lower drainage mark only for two-way drainage', () => {
  const { svg } = run('settlement');
  assertSvg(svg, 320, 210);
  assert.deepEqual(texts(svg), ['Lempung, H = 4 m', 'Δσ = 40 kPa', '↑ drainase', '↓ drainase']);
  const one = run('settlement', { drain: 1, H: 2.5, ds: 12.5 }).svg;
  assertSvg(one, 320, 210);
  assert.deepEqual(texts(one), ['Lempung, H = 2,50 m', 'Δσ = 12.5 kPa', '↑ drainase']);
});

// ---------------------------------------------------------------- basement-uplift

test('basement-uplift at the defaults: heavy enough, no ballast', () => {
  const { out, rows, steps } = run('basement-uplift');
  // U = 9.81 · 80 · 3 = 2354.4 kN
  rowsNear(rows, {
    'Gaya angkat U': 2354.4, 'Berat penahan': 3000, 'FS terhadap angkat': 3000 / 2354.4,
    'Tambahan pemberat perlu': 0, '≈ tebal beton tambahan': 0,
  });
  assert.deepEqual(layout(out), [
    ['Gaya angkat U', 'kN', false, undefined], ['Berat penahan', 'kN', false, undefined],
    ['FS terhadap angkat', '', true, 2], ['Tambahan pemberat perlu', 'kN', true, undefined],
    ['≈ tebal beton tambahan', 'm', false, 3],
  ]);
  assert.deepEqual(verdicts(out), [['FS ≥ 1.1', true, PASS]]);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'U = γw × A × hw = 9,81 × 10 × 8 × 3 = 2.354 kN',
    'FS = ΣW / U = 3.000 / 2.354 = 1,27',
    'Pemberat = FS·U − ΣW = 0 kN',
  ]);
});

test('basement-uplift: a light structure needs ballast; no water means no uplift', () => {
  let r = run('basement-uplift', { G: 1000, S: 200, FS: 1.25 });
  // 1.25 · 2354.4 − 1200 = 1743 kN over 24 · 80
  rowsNear(r.rows, { 'Tambahan pemberat perlu': 1743, '≈ tebal beton tambahan': 1743 / 1920, 'FS terhadap angkat': 1200 / 2354.4 });
  assert.deepEqual(verdicts(r.out), [['FS ≥ 1.25', false, FAIL]]);
  r = run('basement-uplift', { hw: 0 });
  assert.equal(r.rows['Gaya angkat U'], 0);
  assert.equal(Number.isFinite(r.rows['FS terhadap angkat']), false);
  assert.equal(r.out.checks[0].ok, true);
  assert.equal(r.rows['Tambahan pemberat perlu'], 0);
  // nothing resisting and nothing lifting is no pass
  r = run('basement-uplift', { hw: 0, G: 0, S: 0 });
  assert.equal(r.out.checks[0].ok, false);
});

test('basement-uplift drawing: fixed layout labelled with hw', () => {
  const { svg } = run('basement-uplift');
  assertSvg(svg, 320, 210);
  assert.deepEqual(texts(svg), ['U', 'W', 'hw = 3 m', '▽ MAT']);
  assertSvg(run('basement-uplift', { hw: 0 }).svg, 320, 210);
});

// ---------------------------------------------------------------- bad input

test('bad input in any field finishes and never passes a check on a number that is not one', () => {
  sweepBadInput(defs, [0, -1, 1e9], {
    judge({ out, where }) {
      for (const c of out.checks) assert.equal(c.text, c.ok ? PASS : FAIL, `${where}: ${c.label}`);
    },
  });
  // verdicts that must not pass on a NaN or infinite demand
  assert.equal(check(run('retaining-wall', { B: 0 }).out, 'q maks ≤ qa = 150 kPa').ok, false);
  assert.deepEqual(run('footing-design', { P: 0 }).out.checks.map((c) => c.ok), [false, false, false]);
  // A surcharge of -1e308 kPa over a base shorter than toe and stem: Pa·H/2 overflows, so Mo and
  // then e are minus infinity, and so is q maks.
  const suction = run('retaining-wall', { B: 0.2, q: -1e308 });
  assert.equal(suction.rows['Momen guling Mo'], -Infinity);
  assert.equal(suction.rows['q maks'], -Infinity);
  assert.equal(check(suction.out, 'q maks ≤ qa = 150 kPa').ok, false);
});
