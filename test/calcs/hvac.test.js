import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  catalogue, byId, run, check, near, assertSvg, defaults, expectRows, countOf, sweepBadInput,
} from '../support/calc.js';

const defs = await catalogue('hvac');

/** Height of the room-plan canvas for an L × W room: the plan fits 230 × 140, plus 60. */
const roomCanvas = (L, W) => W * Math.min(230 / L, 140 / W) + 60;

test('the catalogue registers eleven hvac calculators in order', () => {
  assert.deepEqual(
    defs.map((d) => d.id),
    [
      'ac-capacity',
      'exhaust-fan',
      'duct-sizing',
      'sprinkler-count',
      'sprinkler-pipe',
      'hydrant-pump',
      'egress',
      'apar',
      'fresh-air',
      'chiller',
      'stair-pressurization',
    ],
  );
  for (const d of defs) {
    assert.equal(d.cat, 'hvac', d.id);
    assert.ok(d.std.length >= 1, d.id);
    assert.equal(d.tags, undefined, d.id);
    assert.equal(d.theory, undefined, d.id);
  }
});

// ---------------------------------------------------------------- ac-capacity

test('ac-capacity at its defaults: loads, conversions and the 1,5 PK class', () => {
  const { out, steps } = run('ac-capacity');
  expectRows(out, [
    ['Beban dasar', 7200, 'BTU/h', false, 0],
    ['Penghuni', 1000, 'BTU/h', false, 0],
    ['Peralatan', 682.4, 'BTU/h', false, 0],
    ['Kaca', 800, 'BTU/h', false, 0],
    ['Total beban', 9682.4, 'BTU/h', true, 0],
    ['Total beban', 2.837749, 'kW', false, 2],
    ['Dalam TR (ton refrigerasi)', 0.8068667, 'TR', false, 2],
    ['Rekomendasi AC', '1,5 PK (12.000 BTU/h)', '', true, undefined],
  ]);
  assert.deepEqual(steps, [
    'Dasar = 16,0 m² × 450 × (H/3) = 7.200 BTU/h',
    'Penghuni = 2 × 500 = 1000; peralatan = 200 × 3,412 = 682',
    'Kaca = 2 × 400 = 800 BTU/h',
    'Total × faktor posisi 1 = 9.682 BTU/h',
    '1 PK ≈ 9.000 BTU/h (kapasitas pendinginan nominal AC split)',
  ]);
  assert.deepEqual(out.checks, []);
  assert.equal(out.notes.length, 1);
});

test('ac-capacity recommends the first class within 5 % and beyond 10 PK as many PK as needed', () => {
  const bare = { p: 0, eq: 0, gl: 0, H: 3 };
  const cases = [
    // [inputs, total BTU/h, recommendation]
    [{ L: 1, W: 1, use: 450 }, 450, '0,5 PK (5.000 BTU/h)'],
    [{ L: 3, W: 4, use: 500 }, 6000, '0,75 PK (7.000 BTU/h)'],
    [{ L: 7, W: 4, use: 450 }, 12600, '1,5 PK (12.000 BTU/h)'], // 0,95 × 12.600 = 11.970
    [{ L: 8, W: 4, use: 450 }, 14400, '2 PK (18.000 BTU/h)'],
    [{ L: 8, W: 5, use: 500 }, 20000, '2,5 PK (22.000 BTU/h)'],
    [{ L: 20, W: 10, use: 500 }, 100000, '12 PK (100.000 BTU/h)'],
  ];
  for (const [over, Q, rec] of cases) {
    const { out } = run('ac-capacity', { ...bare, ...over });
    near(out.res[4].value, Q, 1e-9, JSON.stringify(over));
    assert.equal(out.res[7].value, rec, JSON.stringify(over));
  }
});

test('ac-capacity scales the base load with the ceiling and applies the roof factor to the total', () => {
  const { out, steps } = run('ac-capacity', { L: 5, W: 4, H: 3.6, use: 600, p: 3, eq: 500, gl: 4, ori: 550, roof: 1.15 });
  near(out.res[0].value, 14400); // 20 × 600 × 1,2
  near(out.res[2].value, 1706);
  near(out.res[3].value, 2200);
  near(out.res[4].value, 22776.9); // (14.400 + 1.500 + 1.706 + 2.200) × 1,15
  assert.equal(out.res[7].value, '2,5 PK (22.000 BTU/h)');
  assert.equal(steps[3], 'Total × faktor posisi 1.15 = 22.777 BTU/h');
});

test('ac-capacity draws the room plan at its size', () => {
  for (const [L, W] of [[4, 4], [46, 2], [1, 20], [200, 3]]) {
    const { svg } = run('ac-capacity', { L, W });
    assertSvg(svg, 320, roomCanvas(L, W));
  }
  assert.match(run('ac-capacity').svg, />4 m</);
});

// ---------------------------------------------------------------- exhaust-fan

test('exhaust-fan at its defaults', () => {
  const { out, steps } = run('exhaust-fan');
  expectRows(out, [
    ['Volume ruang', 16.8, 'm³', false, undefined],
    ['Debit dari ACH', 168, 'm³/jam', false, 0],
    ['Debit dari udara segar', 18, 'm³/jam', false, 0],
    ['Debit exhaust', 168, 'm³/jam', true, 0],
    ['Debit', 98.8848, 'CFM', true, 0],
    ['Debit', 46.66667, 'L/detik', false, 0],
    ['Ukuran kipas (pendekatan)', '8″ (20 cm)', '', false, undefined],
  ]);
  assert.deepEqual(steps, [
    'V = 3 × 2 × 2.8 = 16,80 m³',
    'Q = V × ACH = 16,80 × 10 = 168 m³/jam',
    'Q min orang = 1 × 18 = 18 m³/jam → dipakai 168 m³/jam',
    '1 m³/jam = 0,5886 CFM',
  ]);
});

test('exhaust-fan: fresh air governs a crowded room, and fan sizes change above each limit', () => {
  const crowded = run('exhaust-fan', { p: 20, fa: 30 });
  assert.equal(crowded.out.res[3].value, 600);
  assert.equal(crowded.rows['Ukuran kipas (pendekatan)'], '10″ (25 cm)');
  assert.equal(crowded.steps[2], 'Q min orang = 20 × 30 = 600 m³/jam → dipakai 600 m³/jam');

  // A tiny room so that the occupants' air sets the flow exactly.
  const tiny = { L: 0.5, W: 0.5, H: 1.5, ach: 4, p: 1 };
  for (const [fa, size] of [
    [150, '6″ (15 cm)'],
    [151, '8″ (20 cm)'],
    [300, '8″ (20 cm)'],
    [600, '10″ (25 cm)'],
    [1000, '12″ (30 cm)'],
    [1001, 'Kipas sentrifugal / inline'],
  ]) {
    assert.equal(run('exhaust-fan', { ...tiny, fa }).rows['Ukuran kipas (pendekatan)'], size, `fa ${fa}`);
  }
});

test('exhaust-fan: a public toilet exhausts 90 m³/jam per water closet or urinal', () => {
  // ASHRAE 62.1 Table 6.5, public toilets: 25 L/s per water closet or urinal = 25 × 3.6 = 90 m³/h.
  // The default room (3 × 2 × 2.8 m at 10 ACH) moves 168 m³/h by air changes.
  const cases = [
    // [fixtures, exhaust m³/h, as shown, fan size, fixtures govern]
    [0, 168, '168', '8″ (20 cm)', false],
    [1, 168, '168', '8″ (20 cm)', false], // 90 < 168: the air changes still govern
    [2, 180, '180', '8″ (20 cm)', true], // 2 × 90 = 180
    [4, 360, '360', '10″ (25 cm)', true], // 4 × 90 = 360, twice the 10 ACH figure
    [12, 1080, '1.080', 'Kipas sentrifugal / inline', true], // 12 × 90 = 1080
  ];
  for (const [wc, Q, shown, size, governs] of cases) {
    const { out, rows, steps } = run('exhaust-fan', { wc });
    near(out.res[3].value, Q, 1e-12, `${wc} fixtures`);
    near(out.res[4].value, Q * 0.5886, 1e-12);
    near(out.res[5].value, Q / 3.6, 1e-12);
    assert.equal(rows['Ukuran kipas (pendekatan)'], size, `${wc} fixtures`);
    near(rows['Debit dari ACH'], 168, 1e-12);
    const line = `Q toilet umum = ${wc} × 90 m³/jam (25 L/detik per kloset/urinoir, ASHRAE 62.1) = ${shown} m³/jam → menentukan`;
    assert.deepEqual(steps.includes(line), governs, `${wc} fixtures`);
    assert.equal(steps.length, governs ? 5 : 4);
    assert.equal(steps[2], `Q min orang = 1 × 18 = 18 m³/jam → dipakai ${shown} m³/jam`);
  }
  // a crowd beyond the fixture rate still sets the flow: 20 × 30 = 600 > 2 × 90
  const crowded = run('exhaust-fan', { p: 20, fa: 30, wc: 2 });
  assert.equal(crowded.out.res[3].value, 600);
  assert.equal(crowded.steps.length, 4);
  // the field is always shown, counts whole fixtures and starts at 0
  const wcField = byId('exhaust-fan').inputs.at(-1);
  assert.deepEqual([wcField.id, wcField.label, wcField.def, wcField.min, wcField.step, wcField.show],
    ['wc', 'Jumlah kloset/urinoir (toilet umum)', 0, 0, 1, undefined]);
});

test('exhaust-fan offers the duplicated air-change values and draws its fixed scene', () => {
  const ach = byId('exhaust-fan').inputs.find((i) => i.id === 'ach');
  assert.deepEqual(ach.options.map((o) => o[0]), [10, 15, 30, 6, 4, 10, 20, 6]);
  for (const over of [{}, { ach: 30 }, { L: 40, W: 30, H: 6 }]) {
    const { svg } = run('exhaust-fan', over);
    assertSvg(svg, 320, 180);
  }
  assert.match(run('exhaust-fan', { ach: 30 }).svg, />30 ACH</);
});

// ---------------------------------------------------------------- duct-sizing

test('duct-sizing at its defaults', () => {
  const { out, steps } = run('duct-sizing');
  expectRows(out, [
    ['Luas penampang perlu', 0.1388889, 'm²', false, 3],
    ['Duct bulat teoritis', 420.5221, 'mm', false, 0],
    ['Duct bulat dipakai', 'Ø 450', 'mm', true, undefined],
    ['Duct persegi dipakai', '550 × 300', 'mm', true, undefined],
    ['Diameter ekivalen persegi', 439.0521, 'mm', false, 0],
    ['Kecepatan aktual persegi', 5.050505, 'm/detik', false, 2],
    ['Debit', 1765.8, 'CFM', false, 0],
  ]);
  assert.deepEqual(steps, [
    'A = Q / v = 0,833 / 6 = 0,1389 m²',
    'D = √(4A/π) = 421 mm → Ø450',
    'b = √(A/AR) = 264; a = 527 → 550 × 300 mm',
    'De = 1,3(ab)^0,625 / (a + b)^0,25 = 439 mm (Huebscher)',
  ]);
});

test('duct-sizing: a square duct at low velocity', () => {
  // Q = 3600 m³/h at 3 m/s: A = 1/3 m², D = 651,47 → 700; b = a = 577,4 → 600 × 600.
  const { out } = run('duct-sizing', { Q: 3600, v: 3, ar: 1 });
  near(out.res[1].value, 651.4700, 1e-6);
  assert.equal(out.res[2].value, 'Ø 700');
  assert.equal(out.res[3].value, '600 × 600');
  near(out.res[5].value, 1 / 0.36, 1e-9);
});

test('duct-sizing draws both ducts with their sizes over the input range', () => {
  for (const over of [{}, { Q: 10, v: 10, ar: 6 }, { Q: 100000, v: 3, ar: 1 }, { ar: 4.5 }]) {
    const { svg, out } = run('duct-sizing', over);
    assertSvg(svg, 320, 190);
    assert.ok(svg.includes(`>${out.res[3].value} mm<`));
  }
  const { svg } = run('duct-sizing');
  assert.match(svg, />Ø 450 mm</);
  // 550 × 300 at s = 120/550: the rectangle is 120 wide, centred on 230.
  assert.match(svg, /<rect x="170" y="[\d.]+" width="120"/);
});

// ---------------------------------------------------------------- sprinkler-count

test('sprinkler-count at its defaults (light hazard, 30 × 20 m)', () => {
  const { out, steps } = run('sprinkler-count');
  expectRows(out, [
    ['Luas ruang', 600, 'm²', false, undefined],
    ['Cakupan maks per head', 21, 'm²', false, undefined],
    ['Jarak maks antar head', 4.6, 'm', false, undefined],
    ['Pola pemasangan', '7 × 5', 'head', false, undefined],
    ['Jumlah head', 35, 'buah', true, undefined],
    ['Jarak aktual', '4,29 × 4,00', 'm', false, undefined],
    ['Kepadatan pancaran', 2.25, 'mm/menit', false, undefined],
    ['Luas area kerja', 84, 'm²', false, undefined],
    ['Debit sprinkler rencana', 189, 'L/menit', true, 0],
    ['Tekanan min di head terjauh', 0.5, 'bar', false, 2],
    ['Volume cadangan air', 17.637, 'm³', true, 1],
  ]);
  assert.deepEqual(check(out, 'Jarak ke dinding ≤ ½ jarak antar head'), {
    label: 'Jarak ke dinding ≤ ½ jarak antar head',
    ok: true,
    text: 'atur di layout',
  });
  assert.deepEqual(steps, [
    'Bahaya LH: cakupan 21 m²/head, jarak ≤ 4.6 m, kepadatan 2.25 mm/menit, area kerja 84 m², durasi 30 menit',
    'Head = ⌈L/s⌉ × ⌈W/s⌉ = 7 × 5 = 35 (≥ A/cakupan = 29)',
    'Q = kepadatan × area kerja = 2.25 × 84 = 189 L/menit',
    'Debit per head = 2.25 × 21 = 47,3 L/menit → P = (q/K)² = 0,35 bar (min 0,5 bar)',
    'Cadangan = (Q × 1,1 + selang hidran) × 30 menit = 17,6 m³',
  ]);
});

test('sprinkler-count uses each hazard row and its hose allowance', () => {
  // [haz, L, W, pattern, heads, Qd, shown pressure, reserve m³]
  const cases = [
    ['HH', 30, 20, '10 × 7', 70, 1950, 0.7119141, 364.05], // s = 3; (1,1·1950 + 1900)·90/1000
    ['OH1', 10, 10, '3 × 3', 9, 360, 0.5625, 80.76], // s = √12; (396 + 950)·60/1000
    ['OH2', 10, 10, '3 × 3', 9, 720, 0.5625, 104.52], // (792 + 950)·60/1000
    ['OH3', 10, 10, '3 × 3', 9, 1080, 0.5625, 128.28], // (1188 + 950)·60/1000
  ];
  for (const [haz, L, W, pattern, N, Qd, P, vol] of cases) {
    const { rows, out } = run('sprinkler-count', { haz, L, W });
    assert.equal(rows['Pola pemasangan'], pattern, haz);
    assert.equal(rows['Jumlah head'], N, haz);
    near(rows['Debit sprinkler rencana'], Qd, 1e-9, haz);
    near(rows['Tekanan min di head terjauh'], P, 1e-6, haz);
    near(rows['Volume cadangan air'], vol, 1e-9, haz);
    assert.equal(out.checks.length, 1);
  }
  assert.equal(run('sprinkler-count', { haz: 'HH' }).steps[0], 'Bahaya HH: cakupan 9 m²/head, jarak ≤ 3.7 m, kepadatan 7.5 mm/menit, area kerja 260 m², durasi 90 menit');
  assert.match(run('sprinkler-count', { haz: 'OH1' }).steps[0], /jarak ≤ 4 m,/);
  assert.deepEqual(byId('sprinkler-count')._p('OH2'), { cov: 12, smax: 4, dens: 5, da: 144, dur: 60, hose: 950 });
});

test('sprinkler-count draws every head and one branch line per row, or only the count above 400 heads', () => {
  const small = run('sprinkler-count');
  assertSvg(small.svg, 320, roomCanvas(30, 20));
  assert.equal(countOf(small.svg, /class="bar"/g), 35);
  assert.equal(countOf(small.svg, /class="pipe"/g), 5);

  // 100 × 100 m at 4,58 m: 22 × 22 = 484 heads.
  const big = run('sprinkler-count', { L: 100, W: 100 });
  assertSvg(big.svg, 320, roomCanvas(100, 100));
  assert.match(big.svg, />22×22 head</);
  assert.equal(countOf(big.svg, /class="bar"/g), 0);

  // 20 × 20 = 400 heads is still drawn.
  const edge = run('sprinkler-count', { haz: 'HH', L: 60, W: 60 });
  assert.equal(countOf(edge.svg, /class="bar"/g), 400);

  for (const over of [{ L: 1, W: 1 }, { L: 200, W: 2 }, { L: 1e6, W: 1e6 }]) {
    assertSvg(run('sprinkler-count', over).svg, 320, roomCanvas(over.L, over.W));
  }
});

// ---------------------------------------------------------------- sprinkler-pipe

test('sprinkler-pipe at its defaults', () => {
  const { out, steps } = run('sprinkler-pipe');
  expectRows(out, [
    ['Ukuran pipa', '2″ (DN50)', '', true, undefined],
    ['Kapasitas tabel', 10, 'head', false, undefined],
    ['Head mengalir bersamaan (estimasi)', 4, 'head', false, undefined],
    ['Debit segmen', 228, 'L/menit', false, 0],
    ['Kecepatan', 1.755396, 'm/detik', false, 2],
  ]);
  assert.deepEqual(check(out, 'Kecepatan ≤ 6 m/detik'), { label: 'Kecepatan ≤ 6 m/detik', ok: true, text: 'AMAN / OK' });
  assert.deepEqual(steps, [
    'Tabel pipa bahaya ringan: 8 head → 2″',
    'Debit ≈ 4 head × 57 L/menit = 228 L/menit',
    'v = Q/A (Ø dalam sch 40 52.5 mm) = 1,76 m/s',
  ]);
});

test('sprinkler-pipe follows both schedules to their ends', () => {
  // [inputs, size, capacity, heads flowing]
  const cases = [
    [{ n: 1 }, '1″ (DN25)', 2, 1],
    [{ n: 3 }, '1¼″ (DN32)', 3, 3],
    [{ n: 31 }, '3″ (DN80)', 60, 4],
    [{ n: 100 }, '3½″ (DN90)', 100, 4],
    [{ n: 101 }, '4″ (DN100)', 'tak terbatas*', 4],
    [{ n: 5000 }, '4″ (DN100)', 'tak terbatas*', 4],
    [{ n: 20, haz: 'OH' }, '2½″ (DN65)', 20, 12],
    [{ n: 21, haz: 'OH' }, '3″ (DN80)', 40, 12],
    [{ n: 101, haz: 'OH' }, '5″ (DN125)', 160, 12],
    [{ n: 275, haz: 'OH' }, '6″ (DN150)', 275, 12],
    [{ n: 300, haz: 'OH' }, '6″ (DN150)', 275, 12],
  ];
  for (const [over, size, cap, nflow] of cases) {
    const { rows } = run('sprinkler-pipe', over);
    const at = JSON.stringify(over);
    assert.equal(rows['Ukuran pipa'], size, at);
    assert.equal(rows['Kapasitas tabel'], cap, at);
    assert.equal(rows['Head mengalir bersamaan (estimasi)'], nflow, at);
  }
  const oh = run('sprinkler-pipe', { n: 20, haz: 'OH' });
  near(oh.rows['Kecepatan'], 3.692155, 1e-6); // 684 L/menit in Ø 62,7 mm
  assert.equal(oh.steps[0], 'Tabel pipa bahaya sedang: 20 head → 2½″');
  const six = run('sprinkler-pipe', { n: 300, haz: 'OH' });
  near(six.rows['Kecepatan'], 0.6112371, 1e-6); // 684 L/menit in Ø 154,1 mm
});

test('sprinkler-pipe fails the velocity check above 6 m/s', () => {
  // Two heads of 200 L/menit in a 1″ pipe (Ø 26,6 mm): 12,0 m/s.
  const { out } = run('sprinkler-pipe', { n: 2, q: 200 });
  near(out.res[4].value, 11.99653, 1e-6);
  assert.deepEqual(check(out, 'Kecepatan ≤ 6 m/detik'), { label: 'Kecepatan ≤ 6 m/detik', ok: false, text: 'TIDAK MEMENUHI' });
});

test('sprinkler-pipe draws up to twelve drops with the pipe size', () => {
  for (const [n, drops] of [[1, 1], [8, 8], [12, 12], [50, 12]]) {
    const { svg } = run('sprinkler-pipe', { n });
    assertSvg(svg, 320, 130);
    assert.equal(countOf(svg, /class="bar"/g), drops, `n ${n}`);
    assert.ok(svg.includes(`>${n} head<`));
  }
  const one = run('sprinkler-pipe', { n: 1 }).svg;
  assert.match(one, /<circle cx="40" cy="84" r="4"/);
  assert.match(run('sprinkler-pipe').svg, />2″ \(DN50\)</);
});

// ---------------------------------------------------------------- hydrant-pump

test('hydrant-pump at its defaults', () => {
  const { out, steps } = run('hydrant-pump');
  expectRows(out, [
    ['Debit hidran', 2839, 'L/menit', false, 0],
    ['Debit total rencana', 2839, 'L/menit', true, 0],
    ['Rating pompa standar', '2.839 L/mnt (750 gpm)', '', false, undefined],
    ['Head total', 122.38, 'm', true, 1],
    ['Tekanan pompa', 11.99804, 'bar', false, 1],
    ['Daya poros', 81.15131, 'kW', true, 1],
    // 1,5 × 2839 = 4258,5 rounds half away from zero.
    ['Titik 150% debit (≥ 65% head)', '4.259 L/mnt @ ≥ 80 m', '', false, undefined],
    ['Head shut-off maks (≤ 140%)', 171.332, 'm', false, 0],
    ['Volume tangki cadangan', 127.755, 'm³', true, 1],
    ['Pompa jockey', '28 L/mnt @ 129 m', '', false, undefined],
  ]);
  assert.deepEqual(steps, [
    'Q hidran = 1.893 + (2 − 1) × 946 = 2.839 L/menit',
    'Q total = 2.839 + 0 = 2.839 L/menit',
    'H = Δz + P sisa + hf = 40 + 6.9 × 10,2 + 12 = 122,4 m',
    'P = ρgQH/η = 81,2 kW',
    'V tangki = Q × 45 menit = 127,8 m³',
  ]);
  assert.equal(out.notes.length, 1);
});

test('hydrant-pump caps the hydrant flow, picks the next rating and keeps a 20 L/min jockey', () => {
  // [inputs, hydrant flow, rating text, jockey text]
  const cases = [
    [{ ns: 1 }, 1893, '1.893 L/mnt (500 gpm)', '20 L/mnt @ 129 m'],
    [{ ns: 4 }, 4731, '4.731 L/mnt (1.250 gpm)', '47 L/mnt @ 129 m'],
    [{ ns: 6 }, 4731, '4.731 L/mnt (1.250 gpm)', '47 L/mnt @ 129 m'],
    [{ spr: 100 }, 2839, '3.785 L/mnt (1.000 gpm)', '38 L/mnt @ 129 m'],
    [{ spr: 5000 }, 2839, '7.839 L/mnt (2.071 gpm)', '78 L/mnt @ 129 m'], // above 7571: its own rating
  ];
  for (const [over, Qh, rating, jockey] of cases) {
    const { out } = run('hydrant-pump', over);
    const at = JSON.stringify(over);
    near(out.res[0].value, Qh, 1e-9, at);
    assert.equal(out.res[2].value, rating, at);
    assert.equal(out.res[9].value, jockey, at);
  }
  const big = run('hydrant-pump', { spr: 5000 });
  near(big.rows['Debit total rencana'], 7839);
  near(big.rows['Daya poros'], 224.0737, 1e-6);
  assert.equal(big.rows['Titik 150% debit (≥ 65% head)'], '11.759 L/mnt @ ≥ 80 m'); // 11.758,5
});

test('hydrant-pump draws the same pump curve for any head', () => {
  for (const over of [{}, { hz: 0, pres: 1, fr: 0 }, { hz: 300, pres: 20, fr: 80 }]) {
    const { svg } = run('hydrant-pump', over);
    assertSvg(svg, 320, 200);
    const d = svg.match(/<path d="M([^"]*)" class="diag"/)[1].split(/[ Q]+/).map(Number);
    [50, 40, 210, 55, 290, 100].forEach((x, i) => near(d[i], x, 1e-9, `curve ${i}`));
    const rated = svg.match(/<circle cx="([^"]*)" cy="([^"]*)" r="5" class="bar"/);
    near(Number(rated[1]), 210);
    near(Number(rated[2]), 70);
    const test150 = svg.match(/<circle cx="([^"]*)" cy="([^"]*)" r="4" class="hl"/);
    near(Number(test150[1]), 290);
    near(Number(test150[2]), 105);
  }
});

// ---------------------------------------------------------------- egress

test('egress at its defaults', () => {
  const { out, steps } = run('egress');
  expectRows(out, [
    ['Beban hunian', 130, 'orang', true, undefined],
    ['Jumlah eksit minimum', 2, 'eksit', true, undefined],
    ['Lebar total tangga', 1120, 'mm', false, 0],
    ['Lebar tangga per eksit', 1120, 'mm', true, 0],
    ['Lebar total pintu', 1830, 'mm', false, 0],
    ['Lebar pintu per eksit', 915, 'mm', true, 0],
    ['Jarak tempuh maksimum', 91, 'm', false, undefined],
    ['Jarak pisah eksit minimum', 20, 'm', false, undefined],
  ]);
  assert.deepEqual(steps, [
    'Penghuni = 1200 / 9.3 = 130 orang',
    '≤ 500 → 2 eksit; 501–1000 → 3; > 1000 → 4 → 2',
    'Tangga 7,6 mm/orang = 988 mm (min 1.120 mm per tangga)',
    'Pintu & koridor 5 mm/orang = 650 mm (min 915 mm per pintu)',
    'Jarak pisah ≥ diagonal/3 = 20,0 m',
  ]);
});

test('egress: exits and widths step up at 501 and 1001 occupants', () => {
  // Storage at 46 m²/person makes the occupant count exact.
  const cases = [
    // [A, P, exits, stair total, stair per exit, door total, door per exit]
    [46 * 500, 500, 2, 3800, 1900, 2500, 1250],
    [46 * 501, 501, 3, 3807.6, 1269.2, 2745, 915],
    [46 * 1000, 1000, 3, 7600, 2533.333, 5000, 1666.667],
    [46 * 1001, 1001, 4, 7607.6, 1901.9, 5005, 1251.25],
  ];
  for (const [A, P, ne, st, stPer, dr, drPer] of cases) {
    const { out } = run('egress', { A, olf: 46 });
    near(out.res[0].value, P, 1e-9, `A ${A}`);
    assert.equal(out.res[1].value, ne, `A ${A}`);
    near(out.res[2].value, st, 1e-9);
    near(out.res[3].value, stPer, 1e-6);
    near(out.res[4].value, dr, 1e-9);
    near(out.res[5].value, drPer, 1e-6);
  }
});

test('egress travel distance and exit separation by use and sprinklers', () => {
  const cases = [
    // [olf, spr, travel, separation for a 60 m diagonal]
    [18.6, 1, 61, 20],
    [18.6, 0, 53, 30],
    [46, 1, 122, 20],
    [46, 0, 61, 30],
    [9.3, 0, 61, 30],
    [22.3, 1, 61, 20],
    [0.65, 0, 61, 30],
  ];
  for (const [olf, spr, travel, sep] of cases) {
    const { rows, steps } = run('egress', { olf, spr });
    assert.equal(rows['Jarak tempuh maksimum'], travel, `olf ${olf} spr ${spr}`);
    near(rows['Jarak pisah eksit minimum'], sep);
    assert.equal(steps[4], `Jarak pisah ≥ diagonal/${spr ? 3 : 2} = ${sep},0 m`);
  }
});

test('egress travel distance is the NFPA 101 limit for the new occupancy', () => {
  // NFPA 101 travel distance to an exit, new occupancies, in ft × 0.3048 rounded to the metre:
  // assembly 12.2.6 250 / 200 ft → 76 / 61; educational 14.2.6 200 / 150 → 61 / 46;
  // health care 18.2.6 200 → 61 (a new hospital must be sprinklered, 18.3.5.1); mercantile
  // 36.2.6 250 / 150 → 76 / 46; business 38.2.6 300 / 200 → 91 / 61; ordinary-hazard storage
  // 42.2.6 400 / 200 → 122 / 61; residential / hotel 175 ft → 53 unsprinklered, 61 sprinklered.
  const cases = [
    // [olf, use, sprinklered, unsprinklered]
    [9.3, 'business', 91, 61],
    [0.65, 'assembly without fixed seats', 76, 61],
    [1.4, 'assembly with seats', 76, 61],
    [1.9, 'classroom', 61, 46],
    [2.8, 'shop, ground floor', 76, 46],
    [5.6, 'shop, upper floor', 76, 46],
    [18.6, 'residential / hotel', 61, 53],
    [22.3, 'hospital', 61, 61],
    [46, 'storage', 122, 61],
  ];
  const HOSPITAL_NOTE = 'Rumah sakit wajib bersprinkler (NFPA 101)';
  for (const [olf, use, withSpr, without] of cases) {
    const spr = run('egress', { olf, spr: 1 });
    assert.equal(spr.rows['Jarak tempuh maksimum'], withSpr, `${use}, sprinklered`);
    assert.deepEqual(spr.out.notes, [], `${use}, sprinklered`);
    const bare = run('egress', { olf, spr: 0 });
    assert.equal(bare.rows['Jarak tempuh maksimum'], without, `${use}, unsprinklered`);
    assert.deepEqual(bare.out.notes, olf === 22.3 ? [HOSPITAL_NOTE] : [], `${use}, unsprinklered`);
  }
});

test('egress counts whole occupants and exits from an exact quotient', () => {
  const cases = [
    // [A, olf, occupants, exits]: 1400 / 2.8 = 500 exactly on paper (a hair above in doubles)
    [1400, 2.8, 500, 2],
    [2800, 5.6, 500, 2], // 2800 / 5.6 = 500
    [1400, 1.4, 1000, 3], // 1400 / 1.4 = 1000
    [4650, 9.3, 500, 2], // 4650 / 9.3 = 500 (a hair below in doubles)
    [1401, 2.8, 501, 3], // 1401 / 2.8 = 500.36: a real fraction still needs one more person
  ];
  for (const [A, olf, P, ne] of cases) {
    const { out, steps } = run('egress', { A, olf });
    assert.equal(out.res[0].value, P, `${A} / ${olf}`);
    assert.equal(out.res[1].value, ne, `${A} / ${olf}`);
    assert.equal(steps[0], `Penghuni = ${A} / ${olf} = ${P} orang`);
  }
});

test('egress draws one exit door per required exit', () => {
  for (const [A, ne] of [[1200, 2], [46 * 501, 3], [46 * 1001, 4]]) {
    const { svg } = run('egress', { A, olf: A === 1200 ? 9.3 : 46 });
    assertSvg(svg, 320, 195);
    assert.equal(countOf(svg, />EXIT</g), ne);
    assert.equal(countOf(svg, /class="hl2"/g), ne);
  }
  assert.match(run('egress').svg, />130 orang</);
});

// ---------------------------------------------------------------- apar

test('apar at its defaults and when the area governs', () => {
  const { out, steps } = run('apar');
  expectRows(out, [
    ['Luas per lantai', 1000, 'm²', false, undefined],
    ['Menurut luas', 4, 'unit', false, undefined],
    ['Menurut jarak', 6, 'unit', false, undefined],
    ['APAR per lantai', 6, 'unit', true, undefined],
    ['Total APAR', 18, 'unit', true, undefined],
  ]);
  assert.deepEqual(steps, ['Menurut luas = ⌈1000 / 280⌉ = 4', 'Menurut jarak grid 15 m = ⌈40/15⌉ × ⌈25/15⌉ = 6', 'Dipakai maksimum = 6 per lantai']);
  assert.equal(out.notes.length, 1);

  const heavy = run('apar', { haz: 93 }); // ⌈1000/93⌉ = 11
  assert.equal(heavy.rows['Menurut luas'], 11);
  assert.equal(heavy.rows['APAR per lantai'], 11);
  assert.equal(heavy.rows['Total APAR'], 33);
  // A floor smaller than one grid cell still gets one unit per floor.
  const small = run('apar', { L: 2, W: 2, nf: 5 });
  assert.equal(small.rows['APAR per lantai'], 1);
  assert.equal(small.rows['Total APAR'], 5);
});

test('hvac counts: a quotient that is whole on paper counts as that whole number', () => {
  const cases = [
    // [id, inputs, row, count] with the hand arithmetic; each quotient lands a hair off in doubles
    // 17,6 × 25 m × 450 BTU/h/m² = 198.000 BTU/h = 22 × 9.000: 22 PK, not 23
    ['ac-capacity', { L: 17.6, W: 25, use: 450, p: 0, eq: 0, gl: 0, H: 3, roof: 1 }, 'Rekomendasi AC', '22 PK (198.000 BTU/h)'],
    // 18,6 × 25 = 465 m² of heavy hazard at 93 m² per unit: 465 / 93 = 5 units, not 6
    ['apar', { L: 18.6, W: 25, haz: 93 }, 'Menurut luas', 5],
    ['apar', { L: 18.6, W: 25, haz: 93 }, 'APAR per lantai', 5], // the grid ⌈18,6/15⌉ × ⌈25/15⌉ = 4 is less
    // a 15,3 × 10,2 m floor at 5,1 m spacing: 15,3 / 5,1 = 3 and 10,2 / 5,1 = 2 → 6 units, not 8
    ['apar', { L: 15.3, W: 10.2, dist: 5.1 }, 'Menurut jarak', 6],
  ];
  for (const [id, over, label, count] of cases) {
    assert.equal(run(id, over).rows[label], count, `${id} ${JSON.stringify(over)}`);
  }
  // sprinkler heads by area: 16,1 × 30 = 483 m² / 21 m² = 23 heads, not 24 (the 4 × 7 grid governs)
  assert.equal(run('sprinkler-count', { L: 16.1, W: 30 }).steps[1], 'Head = ⌈L/s⌉ × ⌈W/s⌉ = 4 × 7 = 28 (≥ A/cakupan = 23)');
});

test('apar draws one extinguisher per grid cell, and only the grid size when it is huge', () => {
  const { svg } = run('apar');
  assertSvg(svg, 320, roomCanvas(40, 25));
  assert.equal(countOf(svg, /class="bad"/g), 6);
  for (const [L, W] of [[1, 1], [120, 10], [5, 300]]) assertSvg(run('apar', { L, W }).svg, 320, roomCanvas(L, W));

  const huge = run('apar', { L: 1e7, W: 1e7 });
  assertSvg(huge.svg, 320, roomCanvas(1e7, 1e7));
  assert.equal(countOf(huge.svg, /class="bad"/g), 0);
  assert.match(huge.svg, />666667×666667 APAR</);
});

// ---------------------------------------------------------------- fresh-air

test('fresh-air at its defaults', () => {
  const { out, steps } = run('fresh-air');
  expectRows(out, [
    ['Komponen orang', 62.5, 'L/detik', false, 1],
    ['Komponen luas', 60, 'L/detik', false, 1],
    ['Vbz', 122.5, 'L/detik', false, 1],
    ['Udara luar Voz', 153.125, 'L/detik', true, 0],
    ['Udara luar Voz', 551.25, 'm³/jam', true, 0],
    ['Udara luar Voz', 324.4719, 'CFM', false, 0],
    ['Per orang', 6.125, 'L/detik/orang', false, 1],
  ]);
  assert.deepEqual(steps, [
    'Vbz = Rp·Pz + Ra·Az = 2.5 × 25 + 0.3 × 200 = 122,5 L/s',
    'Voz = Vbz / Ez = 122,5 / 0.8 = 153,1 L/s',
  ]);
});

test('fresh-air splits the space key and reports 0 per person for an empty room', () => {
  const restaurant = run('fresh-air', { sp: '3.8|0.9', A: 100, P: 50, Ez: 1 });
  near(restaurant.out.res[2].value, 280); // 190 + 90
  near(restaurant.out.res[3].value, 280);
  near(restaurant.out.res[6].value, 5.6);
  assert.equal(restaurant.steps[0], 'Vbz = Rp·Pz + Ra·Az = 3.8 × 50 + 0.9 × 100 = 280,0 L/s');

  const empty = run('fresh-air', { P: 0 });
  near(empty.out.res[3].value, 75); // 60 / 0,8
  assert.equal(empty.out.res[6].value, 0);

  const sp = byId('fresh-air').inputs[0];
  assert.equal(sp.options.filter((o) => o[0] === '2.5|0.3').length, 3);
  assertSvg(run('fresh-air').svg, 320, 160);
  assert.equal(countOf(run('fresh-air').svg, /class="person"/g), 4);
});

// ---------------------------------------------------------------- chiller

test('chiller at its defaults', () => {
  const { out, steps } = run('chiller');
  expectRows(out, [
    ['Beban pendinginan', 722.5, 'kW', false, 0],
    ['Beban pendinginan', 205.4308, 'TR', true, 0],
    ['Kapasitas per chiller (+10%)', 120, 'TR', true, undefined],
    ['Debit air dingin total', 31.38166, 'L/detik', false, 1],
    ['Debit air dingin', 497.3993, 'gpm', false, 0],
    ['Debit air kondensor', 39.22708, 'L/detik', false, 1],
    ['Cooling tower (beban × 1,25)', 256.7885, 'TR', false, 0],
    ['Rasio luas per TR', 24.33910, 'm²/TR', false, 1],
  ]);
  // 722,5 kW shows 723: halves round away from zero.
  assert.deepEqual(steps, [
    'Q = A × 170 W/m² × 0.85 = 723 kW = 205 TR (1 TR = 3,517 kW)',
    'Per chiller = 205 / 2 × 1,1 = 120 TR',
    'Debit CHW = Q / (c·ΔT) = 723 / (4,186 × 5.5) = 31,4 L/s',
    'Kondensor menolak ±1,25 × beban (termasuk kerja kompresor)',
  ]);
});

test('chiller rounds each unit up to tens of TR and draws at most four', () => {
  // 205,43 / 3 × 1,1 = 75,3 → 80 TR
  const three = run('chiller', { n: 3 });
  assert.equal(three.rows['Kapasitas per chiller (+10%)'], 80);
  assertSvg(three.svg, 320, 170);
  assert.equal(countOf(three.svg, /class="steel"/g), 3);
  assert.equal(countOf(three.svg, />80 TR</g), 3);

  const six = run('chiller', { n: 6 });
  assert.equal(countOf(six.svg, /class="steel"/g), 4);
  // A hospital of 20.000 m² with one chiller: 4.600 kW, over a thousand TR in one unit.
  const one = run('chiller', { A: 20000, load: 230, n: 1, div: 1 });
  near(one.rows['Kapasitas per chiller (+10%)'], 1440); // 4.600/3,517 × 1,1 = 1438,7
  assertSvg(one.svg, 320, 170);
  assert.match(one.svg, />1440 TR</);
});

// ---------------------------------------------------------------- stair-pressurization

test('stair-pressurization at its defaults', () => {
  const { out, steps } = run('stair-pressurization');
  expectRows(out, [
    ['Kebocoran pintu tertutup', 0.9356437, 'm³/detik', false, 3],
    ['Aliran pintu terbuka', 4, 'm³/detik', false, 2],
    ['Debit kipas (+25% bocor dinding/duct)', 6.169555, 'm³/detik', true, 2],
    ['Debit kipas', 22210.40, 'm³/jam', true, 0],
    ['Debit kipas', 13073.29, 'CFM', false, 0],
  ]);
  assert.deepEqual(steps, [
    'Q bocor = 0,827 × A × √ΔP × N = 0,827 × 0.02 × √50 × 8 = 0,936 m³/s',
    'Q terbuka = 2 × 2 × 1 = 4,00 m³/s',
    'Q kipas = (Q bocor + Q terbuka) × 1,25 = 6,17 m³/s',
  ]);
});

test('stair-pressurization: more open doors than doors turns the leakage negative', () => {
  const { out, steps, svg } = run('stair-pressurization', { no: 12 });
  near(out.res[0].value, -0.2339109, 1e-6);
  near(out.res[1].value, 24);
  near(out.res[2].value, 29.70761, 1e-6);
  assert.match(steps[0], / × -2 = -0,234 m³\/s$/);
  assertSvg(svg, 320, 195);
  assert.match(run('stair-pressurization', { dP: 25 }).svg, />ΔP 25 Pa</);
});

// ---------------------------------------------------------------- bad input

test('a zero, negative or huge value in any field neither hangs nor passes a check on a non-finite figure', () => {
  sweepBadInput(defs, [0, -5, 1e12, 1e300], {
    judge({ def, out, where }) {
      // The velocity check is the one verdict here that judges a figure (the sprinkler
      // layout verdict is a reminder that always passes).
      if (def.id === 'sprinkler-pipe' && out.checks[0].ok) {
        assert.ok(Number.isFinite(out.res[4].value), `${where}: passes on velocity ${out.res[4].value}`);
      }
    },
  });
});

test('sprinkler-pipe does not pass its velocity check on an infinite velocity', () => {
  // -1e308 heads of 57 L/min: the flow, and so the velocity, overflow to minus infinity.
  const { out } = run('sprinkler-pipe', { n: -1e308, haz: 'LH', q: 57 });
  assert.equal(out.res[4].value, -Infinity);
  assert.equal(check(out, 'Kecepatan ≤ 6 m/detik').ok, false);
});

test('a grid with one side huge and the other none or negative shows its size instead of drawing forever', () => {
  // Before the fix the product of the two counts stayed under 400 while the loop over the
  // huge side ran on: each of these froze the page.
  for (const [id, over, label] of [
    // OH2 spacing √12: ⌈1e308/√12⌉ heads along, as many negative across.
    ['sprinkler-count', { L: 1e308, W: -1e308, haz: 'OH2', K: 80 }, />\d\.\d+e\+307×-\d\.\d+e\+307 head</],
    ['sprinkler-count', { L: 1e308, W: 0 }, />\d\.\d+e\+307×0 head</],
    // A spacing of -1e-308 m makes both counts infinite, one of them negative.
    ['apar', { L: -1e15, W: 486, haz: 280, dist: -1e-308, nf: 2 }, />–×– APAR</],
  ]) {
    const { svg } = run(id, over);
    assert.match(svg, label, `${id} ${JSON.stringify(over)}`);
    assert.equal(countOf(svg, /class="(bar|bad|pipe)"/g), 0);
  }
});

test('hydrant-pump shows no curve for a zero head rather than one drawn from NaN', () => {
  const def = byId('hydrant-pump');
  const v = { ...defaults(def), hz: 0, pres: 0, fr: 0 };
  const out = def.calc(v);
  assert.equal(out.res[3].value, 0);
  assert.throws(() => def.svg(v, out));
});
