// Sweeping one input: every point is the calculator's own outcome, verdict turns are found by
// bisection where hand calculation puts them, failing points are carried, and the table copies
// as tab-separated text with the decimal comma.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { CALCS, C, num, R, OK } from '../../core/core.js';
import {
  sweep, grid, points, wholePoints, defaultRange, inputDecimals, flipSentence, sweepTSV, numericInputs, inputLimits, wholeSteps,
  rangeFault, sweepChoice, MAX_POINTS,
} from '../../app/studies/sweep.js';
import { sweepSettings, study } from '../../app/studies/sweep-panel.js';
import { evaluate } from '../../app/calc/calc-model.js';
import { CATALOGUES } from '../support/catalogues.js';

for (const f of CATALOGUES) await import(`../../calcs/${f}.js`);
const ALL = CALCS.slice();

const byId = (id) => CALCS.find((d) => d.id === id);
const defaults = (def) => Object.fromEntries(def.inputs.map((i) => [i.id, i.def]));
const sentences = (def, base, range) => {
  const s = sweep(def, base, range);
  return s.flips.map((f) => flipSentence(s.input, f));
};

test('every sweep point is the calculator\'s own outcome for those inputs, over all 160 calculators', () => {
  assert.equal(ALL.length, 160);
  let swept = 0;
  for (const def of ALL) {
    const base = defaults(def);
    for (const inp of numericInputs(def).slice(0, 3)) {
      const { from, to } = defaultRange(inp, base[inp.id]);
      const s = sweep(def, base, { id: inp.id, from, to, n: 5 });
      // The default range keeps to the field's limits; a count is swept at whole values only.
      const { lo, hi } = inputLimits(inp);
      assert.ok(s.points.every((p) => p.x >= lo && p.x <= hi), `${def.id} ${inp.id}: ${s.xs} inside ${lo}…${hi}`);
      if (wholeSteps(inp)) assert.ok(s.points.length <= 5 && s.points.every((p) => Number.isInteger(p.x)), `${def.id} ${inp.id}: ${s.xs}`);
      else assert.equal(s.points.length, 5);
      for (const p of s.points) {
        const v = { ...base, [inp.id]: p.x };
        let expected;
        try {
          const raw = def.calc(v) || {};
          expected = { res: raw.res || [], checks: raw.checks || [], notes: raw.notes || [], steps: raw.steps || [] };
        } catch (e) {
          assert.equal(p.error, e.message, `${def.id} ${inp.id} = ${p.x}`);
          continue;
        }
        assert.deepStrictEqual(p.out, expected, `${def.id} ${inp.id} = ${p.x}`);
      }
      swept++;
    }
  }
  assert.ok(swept > 300, `only ${swept} inputs swept`);
});

test('steel beam span: flexure and live-load deflection turn where the formulas put them', () => {
  // WF 350×175×7×11, fy 240, Lb = 0 (fully braced, so φMn = 0,9·Fy·Zx), qD 8, qL 6 kN/m.
  // A = 2·175·11 + 328·7 = 6146 mm² → own weight 6146·7850e-6·9,81/1000 = 0,47329 kN/m
  // wu = 1,2(8 + 0,47329) + 1,6·6 = 19,76795 kN/m
  // Zx = 175·11·339 + 7·328²/4 = 840 847 mm³ → φMn = 0,9·240·840847/1e6 = 181,6230 kN·m
  // Mu = wu·L²/8 = φMn → L = √(8·181,6230/19,76795) = 8,5733 m  → stated 8,57 (still passing)
  // δ = 5·qL·L⁴/(384·E·Ix) = L/360 → L³ = 384·200000·131 234 688,7/(5·6·360) → L = 9,7723 m → 9,77
  // (the label's limit at 9,77 m: 9770/360 = 27,1 mm). Shear turns only at 35,7 m.
  const def = byId('steel-beam');
  const base = { ...defaults(def), Lb: 0 };
  assert.deepEqual(sentences(def, base, { id: 'L', from: 4, to: 12, n: 21 }), [
    'Lentur Mu ≤ φMn terpenuhi sampai L = 8,57 m',
    'Lendutan ≤ L/360 = 27,1 mm terpenuhi sampai L = 9,77 m',
  ]);
  // The same turns with a coarse and a fine sweep: bisection, not the grid, places them.
  assert.deepEqual(sentences(def, base, { id: 'L', from: 1, to: 20, n: 2 }).length, 2);
  assert.deepEqual(sentences(def, base, { id: 'L', from: 1, to: 20, n: MAX_POINTS }), sentences(def, base, { id: 'L', from: 4, to: 12, n: 3 }));
  // Swept downwards the verdicts are still stated on their passing side.
  assert.deepEqual(sentences(def, base, { id: 'L', from: 12, to: 4, n: 9 }), [
    'Lentur Mu ≤ φMn terpenuhi sampai L = 8,57 m',
    'Lendutan ≤ L/360 = 27,1 mm terpenuhi sampai L = 9,77 m',
  ]);
});

test('footing load: one-way and punching shear turn at the hand-worked factored loads', () => {
  // P 400 kN, qa 150, Df 1,2 → qn = 150 − 20·1,2 = 126 kPa, B = ⌈√(400/126) = 1,7817⌉ = 1,80 m
  // d = 350 − 75 − 16 = 259 mm; qu = Pu/B² = Pu/3,24
  // punching: Vu = qu(B² − (0,3 + 0,259)²) = 0,903555·Pu; φVc = 0,75·0,33·√25·4(300 + 259)·259/1000
  //   = 716,666 kN → Pu = 793,162 kN → stated 793,1 (a tenth below: still passing)
  // one-way: Vu = qu·B·((B − 0,3)/2 − 0,259) = 0,272778·Pu; φVc = 0,75·0,17·√25·1800·259/1000
  //   = 297,2025 kN → Pu = 1089,54 kN → stated 1.089
  const def = byId('footing-design');
  assert.deepEqual(sentences(def, defaults(def), { id: 'Pu', from: 300, to: 1300, n: 11 }), [
    'Geser pons (dua arah) terpenuhi sampai Pu = 793,1 kN',
    'Geser satu arah terpenuhi sampai Pu = 1.089 kN',
  ]);
});

test('pipe flow: the velocity check turns where a faster design picks the next smaller pipe', () => {
  // Q = 1,5 L/s. The bore needed is D = √(4Q/πv); the table pipe of 27,4 mm bore is taken once
  // D ≤ 27,4 mm, i.e. v ≥ 4·0,0015/(π·0,0274²) = 2,5439 m/s, where the actual velocity jumps to
  // 2,544 m/s > 2,0 (below it the 35,2 mm pipe runs at most at 1,541 m/s). A jump, not a root.
  const def = byId('water-pipe');
  assert.deepEqual(sentences(def, defaults(def), { id: 'v', from: 1, to: 3, n: 21 }), [
    'Kecepatan 0,6–2,0 m/detik terpenuhi sampai v = 2,54 m/detik',
  ]);
});

// A calculator of our own: fails to compute at x = 0, passes from x ≥ 2,5 on.
const fixture = C({
  id: 'fx-sweep', cat: 'umum', name: 'Uji Sapuan', std: ['UJI'], desc: 'Uji.',
  inputs: [num('x', 'Nilai', 'kN', 4, ''), num('n', 'Jumlah', 'buah', 3, '', { step: 1 }), num('k', 'Faktor', '', 1, '')],
  calc(v) {
    if (v.x === 0) throw new Error('bagi nol');
    return {
      res: [R('Hasil', 10 / v.x, 'kN', true), R('Jenis', v.x > 0 ? 'positif' : 'negatif'), R('Kali', v.n * v.k, '')],
      checks: [{ label: `Nilai ≥ 2,5 (x = ${v.x})`, ...OK(v.x >= 2.5) }, { label: 'Jumlah ≤ 7', ...OK(v.n <= 7.3) }],
    };
  },
  svg: () => '',
});

test('a point that fails to compute shows its error and the sweep goes on', () => {
  const s = sweep(fixture, defaults(fixture), { id: 'x', from: -2, to: 2, n: 5 });
  assert.deepEqual(s.points.map((p) => p.error ?? p.out.res[0].value), [-5, -10, 'bagi nol', 10, 5]);
  assert.deepEqual(s.flips, [], 'no turn across a failed point, and none within the failing side');
  const t = sweep(fixture, defaults(fixture), { id: 'x', from: 0, to: 4, n: 5 });
  assert.deepEqual(t.flips.map((f) => flipSentence(t.input, f)), ['Nilai ≥ 2,5 (x = 2.5) terpenuhi mulai x = 2,50 kN'],
    'passing above the turn; the label as at the stated value');
});

test('a field that steps by whole units is stated in whole units, on the passing side', () => {
  const s = sweep(fixture, defaults(fixture), { id: 'n', from: 1, to: 10, n: 10 });
  assert.deepEqual(s.flips.map((f) => flipSentence(s.input, f)), ['Jumlah ≤ 7 terpenuhi sampai n = 7 buah']);
  assert.equal(inputDecimals({ step: 0.5 }, 12.34), 1);
  assert.equal(inputDecimals({}, 1234.5), 0);
  assert.equal(inputDecimals({}, 0.5), 3);
});

test('ranges, points and the grid', () => {
  assert.deepEqual(points(0.1, 0.3, 3), [0.1, 0.2, 0.3]);
  assert.equal(points(0, 1, 999).length, MAX_POINTS);
  assert.equal(points(0, 1, 1).length, 2);
  assert.deepEqual(defaultRange({}, 6), { from: 3, to: 9 });
  assert.deepEqual(defaultRange({ min: 1, max: 3 }, 1.14), { from: 1, to: 1.71 }, 'the field\'s limits where tighter');
  assert.deepEqual(defaultRange({}, -2), { from: -3, to: -1 });
  assert.deepEqual(defaultRange({}, 0), { from: 0, to: 1 });
  const g = grid(fixture, defaults(fixture), { id: 'x', from: 1, to: 3, n: 50 }, { id: 'k', from: 0, to: 1, n: 3 });
  assert.equal(g.xs.length, 21, 'at most 21 a side');
  assert.equal(g.ys.length, 3);
  assert.equal(g.cells[2][0].out.res[2].value, 3, 'rows follow the second input');
  assert.deepEqual(evaluate(fixture, { x: 0, n: 1, k: 1 }), { error: 'bagi nol' });
});

test('the table copies as tab-separated text with a header, decimal commas and verdict words', () => {
  const s = sweep(fixture, defaults(fixture), { id: 'x', from: -1, to: 3, n: 5 });
  assert.equal(sweepTSV(s, ['Hasil', 'Jenis']), [
    'x (kN)\tHasil (kN)\tJenis\tNilai ≥ 2,5\tJumlah ≤ 7',
    '-1\t-10\tnegatif\tTIDAK MEMENUHI (x = -1)\tAMAN / OK',
    '0\tGalat: bagi nol',
    '1\t10\tpositif\tTIDAK MEMENUHI (x = 1)\tAMAN / OK',
    '2\t5\tpositif\tTIDAK MEMENUHI (x = 2)\tAMAN / OK',
    '3\t3,33\tpositif\tAMAN / OK (x = 3)\tAMAN / OK',
  ].join('\n'));
});

test('a verdict whose label carries the span\'s own limit: headed by its words, each point with its own figure', () => {
  // steel-beam at its defaults (WF 350×175, deflection limit L/360), swept over L = 6…9 m:
  // the limit is L/360 at each span: 6000/360 = 16,7 mm, 7000/360 = 19,4 mm, 8000/360 = 22,2 mm,
  // 9000/360 = 25,0 mm. The flange ratio does not move with the span (175/(2·11) = 8,0 against
  // 0,38·√(200000/240) = 11,0): it heads its column whole.
  const def = byId('steel-beam');
  const s = sweep(def, defaults(def), { id: 'L', from: 6, to: 9, n: 4 });
  const lines = sweepTSV(s, []).split('\n').map((l) => l.split('\t'));
  assert.deepEqual(lines[0], ['L (m)', 'Lentur Mu ≤ φMn', 'Geser Vu ≤ φVn', 'Lendutan ≤ L/360', 'Sayap kompak bf/2tf = 8,0 ≤ 11,0']);
  assert.deepEqual(lines.slice(1).map((l) => [l[0], l[3]]), [
    ['6', 'AMAN / OK (16,7 mm)'], ['7', 'AMAN / OK (19,4 mm)'], ['8', 'AMAN / OK (22,2 mm)'], ['9', 'AMAN / OK (25,0 mm)'],
  ]);
  // The panel: the legend names each verdict by its words alone; each point's mark carries its figure.
  const html = study(def, defaults(def), { x: 'L', from: 6, to: 9, n: 4, y: '', row: '' }).html;
  const legend = [...html.matchAll(/<ol class="sw-legend">(.*?)<\/ol>/g)][0][1];
  assert.equal(legend, '<li>Lentur Mu ≤ φMn</li><li>Geser Vu ≤ φVn</li><li>Lendutan ≤ L/360</li><li>Sayap kompak bf/2tf = 8,0 ≤ 11,0</li>');
  assert.match(html, /<th class="vk" scope="col" title="Lendutan ≤ L\/360">3<\/th>/);
  assert.match(html, /title="AMAN \/ OK \(25,0 mm\)">✔/);
  // Over the section list the flange ratio moves instead: 75/(2·7) = 5,4 for WF 150×75×5×7,
  // 150/(2·9) = 8,3 for WF 300×150×6,5×9; the span, and so the deflection limit, stays.
  const c = sweepTSV(sweepChoice(def, defaults(def), 'p'), []).split('\n').map((l) => l.split('\t'));
  assert.deepEqual(c[0].slice(3), ['Lendutan ≤ L/360 = 16,7 mm', 'Sayap kompak bf/2tf']);
  assert.deepEqual([c[1][4], c[4][4]], ['KOMPAK (5,4 ≤ 11,0)', 'KOMPAK (8,3 ≤ 11,0)']);
});

// ---------------------------------------------------------------- limits and whole steps

test('which fields step by whole units: a whole step, or no step and a unit that counts things', () => {
  const cases = [
    [{ step: 1, unit: 'lantai' }, true],
    [{ step: 1, unit: '' }, true, 'a date in the month'],
    [{ step: 2, unit: 'm' }, true],
    [{ step: 0.5, unit: 'buah' }, false, 'the field\'s own step wins'],
    [{ unit: 'orang' }, true],
    [{ unit: 'kali' }, true],
    [{ unit: 'hari' }, false, 'a retention of 1,5 days is meant'],
    [{ unit: 'pukulan' }, false, 'an average N-SPT is a fraction'],
    [{ unit: 'bagian' }, false, 'a 1 : 1,5 mix'],
    [{ unit: 'm' }, false],
  ];
  for (const [inp, whole, why = ''] of cases) assert.equal(wholeSteps(inp), whole, `${JSON.stringify(inp)} ${why}`);
  // Every count field of the catalogues that gives no step is one of these units.
  const counts = ALL.flatMap((d) => numericInputs(d)).filter((i) => i.step === undefined && wholeSteps(i));
  assert.ok(counts.length > 5 && counts.every((i) => /^Jumlah|Populasi|Pemakaian|Start/.test(i.label)), counts.map((i) => i.label).join('; '));
});

test('whole points: at most n, an even whole step, both ends kept', () => {
  const cases = [
    [1, 100, 21, [1, 6, 11, 16, 21, 26, 31, 36, 41, 46, 51, 56, 61, 66, 71, 76, 81, 86, 91, 96, 100]],
    [1, 10, 21, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]],
    [10, 1, 4, [10, 7, 4, 1]],
    [0.5, 3.5, 5, [1, 2, 3], 'fractional ends rounded inwards'],
    [2, 2, 5, [2]],
  ];
  for (const [from, to, n, xs, why = ''] of cases) assert.deepEqual(wholePoints(from, to, n), xs, `${from}…${to} in ${n} ${why}`);
});

// A count of our own that cannot be computed at a fraction: the sweep and its bisection never ask.
const floors = C({
  id: 'fx-floors', cat: 'umum', name: 'Uji Lantai', std: ['UJI'], desc: 'Uji.',
  inputs: [num('n', 'Jumlah lantai', 'lantai', 3, '', { min: 1 })],
  calc(v) {
    if (!Number.isInteger(v.n)) throw new Error(`lantai pecahan ${v.n}`);
    return { res: [R('Beban', v.n * 12, 'kN', true)], checks: [{ label: 'Beban ≤ 50 kN', ...OK(v.n * 12 <= 50) }] };
  },
  svg: () => '',
});

test('a count is swept and bisected at whole values only, and stated in whole units', () => {
  // 12 kN a floor against 50 kN: 4 floors (48 kN) pass, 5 (60 kN) fail.
  const s = sweep(floors, { n: 3 }, { id: 'n', from: 1, to: 20, n: 3 });
  assert.deepEqual(s.xs, [1, 11, 20]);
  assert.ok(s.points.every((p) => p.out), 'no point at a fraction');
  assert.deepEqual(s.flips.map((f) => flipSentence(s.input, f)), ['Beban ≤ 50 kN terpenuhi sampai n = 4 lantai']);
  assert.deepEqual(defaultRange(floors.inputs[0], 3), { from: 1, to: 5 }, 'half to one and a half, widened to whole ends, from the minimum');
  const g = grid(fixture, defaults(fixture), { id: 'x', from: 1, to: 3, n: 3 }, { id: 'n', from: 1, to: 4, n: 21 });
  assert.deepEqual(g.ys, [1, 2, 3, 4], 'a grid steps its count by whole units too');
});

test('range ends stay inside the field\'s limits: faults named as the page names them, stored ends outside replaced', () => {
  const beam = CALCS.find((d) => d.id === 'steel-beam');
  const inp = (id) => beam.inputs.find((i) => i.id === id);
  const cases = [
    [inp('L'), 0.4, 'Bentang balok di bawah batas minimum 0,5 m'],
    [inp('L'), 0.5, ''],
    [inp('Cb'), 3.5, 'Faktor modifikasi momen Cb di luar rentang 1–3'],
    [inp('Cb'), 1, ''],
    [floors.inputs[0], 2.5, 'Jumlah lantai berupa bilangan bulat'],
    [floors.inputs[0], 0, 'Jumlah lantai di bawah batas minimum 1 lantai'],
  ];
  for (const [i, x, why] of cases) assert.equal(rangeFault(i, x), why, `${i.id} = ${x}`);
  assert.deepEqual(inputLimits(floors.inputs[0]), { lo: 1, hi: Infinity });
  assert.deepEqual(inputLimits({ min: 0.5, max: 7.5, step: 1 }), { lo: 1, hi: 7 });
  // Stored ends outside the limits give way to the default range; ends inside are kept.
  const v = { ...Object.fromEntries(beam.inputs.map((i) => [i.id, i.def])) };
  const s = sweepSettings(beam, v, { x: 'L', from: 0, to: 12 });
  assert.deepEqual([s.from, s.to], [3, 12]);
  const c = sweepSettings(beam, v, { x: 'Cb', from: 0.5, to: 2, y: 'L', from2: -1, to2: 9 });
  assert.deepEqual([c.from, c.to, c.from2, c.to2], [1, 2, 3, 9]);
  // A value typed beyond a limit still gets a default range inside it.
  assert.deepEqual(defaultRange(inp('Cb'), 10), { from: 2, to: 3 });
  assert.deepEqual(defaultRange(inp('L'), 0.2), { from: 0.5, to: 1.5 });
});
