// The fuzz harness itself: its value sets, its judgement of one cycle, and a whole run over
// calculators with planted faults (a hang among them) that it must find, name and get past.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { num, sel, R } from '../../core/core.js';
import { valueSets, hostileValues, mulberry32, setText } from './values.js';
import { cycle, shapeFaults, drawingFault, drawingJudge, drawingOddities, passOnNonFinite, markupShape } from './cycle.js';
import { fuzz } from './harness.js';
import { totals } from './report.js';
import { fields } from './fixtures/faulty.js';

// A definition for the value sets; registered nowhere, so no other test sees it.
const probe = {
  id: 'probe',
  inputs: [
    num('L', 'L', 'm', 4, '', { min: 0.5, max: 20 }),
    num('n', 'n', 'buah', 3, '', { min: 1, step: 1 }),
    sel('shape', 'shape', [['box', 'kotak'], ['cyl', 'silinder']], 'box', ''),
    sel('d', 'd', [[10, 'Ø10'], [13, 'D13'], [16, 'D16']], 13, ''),
    num('D', 'D', 'm', 0.4, '', { show: (v) => v.shape === 'cyl' }),
  ],
};

test('mulberry32 repeats its stream for a seed and spreads over [0, 1)', () => {
  const a = mulberry32(42);
  const b = mulberry32(42);
  const xs = Array.from({ length: 1000 }, () => a());
  assert.deepEqual(xs, Array.from({ length: 1000 }, () => b()));
  assert.ok(xs.every((x) => x >= 0 && x < 1));
  const low = xs.filter((x) => x < 0.5).length;
  assert.ok(low > 400 && low < 600, `${low} of 1000 below one half`);
  assert.notDeepEqual(xs.slice(0, 10), Array.from({ length: 10 }, mulberry32(43)));
});

test('value sets are many, finite, reproducible from the seed, and another seed gives others', () => {
  const sets = valueSets(probe, 7);
  assert.ok(sets.length >= 1000, `${sets.length} sets`);
  assert.deepEqual(sets, valueSets(probe, 7));
  assert.notDeepEqual(sets.slice(-100), valueSets(probe, 8).slice(-100));
  for (const v of sets) {
    assert.deepEqual(Object.keys(v), ['L', 'n', 'shape', 'd', 'D']);
    for (const k of ['L', 'n', 'D']) assert.ok(Number.isFinite(v[k]), `${k} = ${v[k]}`);
  }
  assert.deepEqual(sets[0], { L: 4, n: 3, shape: 'box', d: 13, D: 0.4 }, 'the defaults come first');
  assert.ok(valueSets(probe, 7, 5000).length >= 5000);
});

test('every number field meets zero, negative zero, the extremes and both sides of its limits', () => {
  const sets = valueSets(probe, 1);
  const seen = (k, x) => sets.some((v) => Object.is(v[k], x));
  for (const x of [0, -0, -1, 1e308, -1e308, 1e-308, 0.5, 20]) assert.ok(seen('L', x), `L = ${x}`);
  assert.ok(sets.some((v) => v.L < 0.5 && v.L > 0.49), 'L just under its minimum');
  assert.ok(sets.some((v) => v.L > 20 && v.L < 20.01), 'L just over its maximum');
  assert.ok(seen('n', 0) && seen('n', 1), 'n at and one step under its minimum');
  assert.ok(sets.some((v) => v.n > 0.99 && v.n < 1), 'n just under its minimum');
  // Every field hostile at once.
  assert.ok(sets.some((v) => v.L === -1e308 && v.n === -1e308 && v.D === -1e308));
  // Ordinary values stay near the default: a 3 counts in whole numbers.
  assert.ok(sets.filter((v) => v.n >= 1 && v.n <= 100 && Number.isInteger(v.n)).length > 300);
  assert.equal(hostileValues({ def: 0 }).filter((x) => Object.is(x, 0)).length, 1, 'no value twice');
  assert.ok(hostileValues({ def: 0 }).some((x) => Object.is(x, -0)), 'negative zero is kept apart from zero');
});

test('choices take every option as the page reads it back, and hidden fields still carry hostile values', () => {
  const sets = valueSets(probe, 1);
  assert.deepEqual([...new Set(sets.map((v) => v.shape))].sort(), ['box', 'cyl']);
  assert.deepEqual([...new Set(sets.map((v) => v.d))].sort((a, b) => a - b), [10, 13, 16], 'numbers, not texts');
  const hidden = sets.filter((v) => v.shape === 'box');
  for (const x of [0, -1e308, 1e308]) assert.ok(hidden.some((v) => Object.is(v.D, x)), `hidden D = ${x}`);
});

test('a set reads back from its text, negative zero included', () => {
  const v = { a: -0, b: 1e308, c: 'K-225', d: -1.5e-308 };
  const text = setText(v);
  assert.equal(text, '{"a":-0,"b":1e+308,"c":"K-225","d":-1.5e-308}');
  const back = JSON.parse(text);
  assert.ok(Object.is(back.a, -0));
  assert.deepEqual(back, v);
});

test('an outcome is judged by its shape: lists, labelled rows with a number or text, text notes and steps', () => {
  const cases = [
    [undefined, []],
    [null, []],
    [{}, []],
    [{ res: [R('a', 1), R('b', 'x', 'm')], checks: [{ label: 'c', ok: true, text: 'OK' }], notes: ['n'], steps: ['s'] }, []],
    [{ res: [R('a', NaN), R('b', -Infinity)] }, []],
    ['dua', ['calc returned string "dua", not an outcome']],
    [[R('a', 1)], ['calc returned object [{"label":"a","value":1,"unit":"","main":false}], not an outcome']],
    [{ res: R('a', 1) }, ['outcome.res is object {"label":"a","value":1,"unit":"","main":false}, not a list']],
    [{ res: [R('', 1), { value: 2 }, null] }, ['result row 0 has no label', 'result row 1 has no label', 'result row 2 has no label']],
    [{ res: [R('a', undefined), R('b', null), R('c', true)] },
      ['result row "a" has the value undefined undefined', 'result row "b" has the value object null', 'result row "c" has the value boolean true']],
    [{ checks: [{ ok: true }] }, ['verdict 0 has no label']],
    [{ notes: [3], steps: ['a', undefined] }, ['note 0 is number 3, not text', 'step 1 is undefined undefined, not text']],
  ];
  for (const [raw, faults] of cases) assert.deepEqual(shapeFaults(raw), faults, JSON.stringify(raw));
});

test('a drawing is well-formed svg with a view box, or says why not', () => {
  const ok = '<svg viewBox="0 0 320 200" xmlns="http://www.w3.org/2000/svg"><text x="1" y="2">a ≤ b</text></svg>';
  assert.equal(drawingFault(ok), '');
  const cases = [
    ['<svg viewBox="0 0 1 1"><text>a < b</text></svg>', /not well-formed/],
    ['<svg viewBox="0 0 1 1"><g></svg>', /not well-formed/],
    ['<svg viewBox="0 0 1 1"><rect x="1" x="2"/></svg>', /not well-formed/],
    ['<svg><rect/></svg>', /no view box/],
    ['<div class="empty">Ilustrasi tidak tersedia</div>', /does not start with an svg element/],
    [undefined, /svg returned undefined undefined, not markup/],
    [42, /svg returned number 42, not markup/],
  ];
  for (const [svg, why] of cases) assert.match(drawingFault(svg), why, String(svg));
});

test('drawings that differ only in their figures share a shape; the judge validates each shape once', () => {
  const a = '<svg viewBox="0 0 320 200"><rect x="12.5" y="3" width="100" height="4e-7"/></svg>';
  const b = '<svg viewBox="0 0 320 210"><rect x="1" y="30000" width="7" height="5e+21"/></svg>';
  assert.equal(markupShape(a), markupShape(b));
  assert.notEqual(markupShape(a), markupShape(a.replace('<rect', '<circle')));
  assert.notEqual(markupShape(a), markupShape(a.replace('x="12.5"', 'x="NaN"')));
  // x1 and x2 are names, not figures: a repeated x1 must not pass for x1 and x2.
  assert.notEqual(markupShape('<line x1="1" x2="2"/>'), markupShape('<line x1="1" x1="2"/>'));

  const judge = drawingJudge();
  assert.equal(judge(a), '');
  assert.equal(judge(b), '');
  assert.match(judge('<svg viewBox="0 0 1 1"><text>1 < 2</text></svg>'), /not well-formed/);
  assert.match(judge('<svg viewBox="0 0 1 1"><text>5 < 6</text></svg>'), /not well-formed/, 'the same shape, the same verdict');
  assert.match(judge(undefined), /not markup/);
});

test('non-finite figures are found in drawings and beside passing verdicts', () => {
  assert.deepEqual(drawingOddities('<svg viewBox="0 0 1 1"><rect x="1" y="2"/></svg>'), []);
  assert.deepEqual(drawingOddities('<svg viewBox="0 0 1 NaN"><text x="5">L = Infinity m</text></svg>'),
    ['drawing coordinate viewBox holds NaN', 'drawing text shows Infinity']);
  assert.deepEqual(drawingOddities('<svg><polygon points="0,0 undefined,4"/></svg>'), ['drawing coordinate points holds undefined']);

  const out = (res, checks) => ({ res, checks, notes: [], steps: [] });
  const pass = { label: 'q ≤ qa', ok: true, text: 'AMAN / OK' };
  const fail = { label: 'FS ≥ 1,5', ok: false, text: 'TIDAK MEMENUHI' };
  assert.deepEqual(passOnNonFinite(out([R('q', NaN), R('FS', -Infinity)], [pass, fail])),
    ['verdict "q ≤ qa" passes beside "q" = NaN, "FS" = -Infinity']);
  assert.deepEqual(passOnNonFinite(out([R('q', 5), R('x', '–')], [pass])), [], 'all figures finite');
  assert.deepEqual(passOnNonFinite(out([R('q', Infinity)], [fail])), [], 'no verdict passes');
});

test('one cycle counts the error note and the placeholder, and faults only what the page cannot show', () => {
  const def = {
    id: 'cyc',
    inputs: [num('n', 'n', '', 1, '', { show: () => { throw new Error('aturan'); } })],
    calc(v) {
      if (v.n === 1) throw new Error('n tidak boleh 1');
      if (v.n === 2) throw 'bukan Error';
      return { res: [R('n', v.n)] };
    },
    svg: (v, out) => `<svg viewBox="0 0 10 10"><text>${out.res[0].value.toFixed(0)}</text></svg>`,
  };
  let r = cycle(def, { n: 1 }, 1000);
  assert.deepEqual([r.error, r.placeholder, r.faults], [true, true, []]);
  assert.deepEqual(r.suspicious, ['show rule of "n" threw aturan']);
  r = cycle(def, { n: 2 }, 1000);
  assert.deepEqual([r.error, r.placeholder, r.faults], [true, true, ['calc threw string "bukan Error", not an Error']]);
  r = cycle(def, { n: 3 }, 1000);
  assert.deepEqual([r.error, r.placeholder, r.faults], [false, false, []]);
  // A cycle over its time is a fault even when it ends.
  const slow = { ...def, calc: () => { const t = Date.now(); while (Date.now() - t < 30); return {}; }, svg: () => '<svg viewBox="0 0 1 1"/>' };
  assert.match(cycle(slow, { n: 3 }, 10).faults.join(), /calc and svg took \d+ ms/);
  const marks = [];
  cycle(def, { n: 3 }, 1000, undefined, (on) => marks.push(on));
  assert.deepEqual(marks, [true, false]);
});

test('a run over planted faults finds each one, stops the hang and names its set, and goes on', async () => {
  const fixture = new URL('./fixtures/faulty.js', import.meta.url).href;
  const { defs, loadErrors } = await fuzz({ files: [fixture], minSets: 300, workers: 1 });
  assert.equal(loadErrors.size, 0);
  const by = Object.fromEntries(defs.map((d) => [d.id, d]));
  assert.deepEqual(Object.keys(by), ['fx-sound', 'fx-throws', 'fx-hangs', 'fx-bad-svg', 'fx-not-outcome', 'fx-nan']);
  const texts = (d, key = 'faults') => d[key].map((x) => x.text);

  const sound = by['fx-sound'];
  assert.ok(sound.sets >= 300);
  assert.deepEqual([sound.errors, sound.placeholders, sound.faulty, sound.suspicious], [0, 0, 0, 0]);

  // Every set with a negative n shows the error note and, the drawing reading the rows, the placeholder.
  const throws = by['fx-throws'];
  const negative = valueSets({ id: 'fx-throws', inputs: fields }, 20240601, 300).filter((v) => v.n < 0).length;
  assert.ok(negative > 20);
  assert.deepEqual([throws.errors, throws.placeholders, throws.faulty], [negative, negative, 0]);

  const hangs = by['fx-hangs'];
  assert.equal(hangs.stopped, true);
  assert.equal(hangs.faulty, 1);
  assert.equal(hangs.faults.length, 1);
  assert.equal(hangs.faults[0].text, 'no end after 1000 ms (stopped)');
  const stuck = JSON.parse(hangs.faults[0].values);
  assert.ok(stuck.n <= 1e-9, `a step of ${stuck.n} cannot reach 1 in time`);
  assert.equal(hangs.sets, hangs.faults[0].set + 1, 'the sets before the hang ran, and the hang counts as run');

  const bad = by['fx-bad-svg'];
  assert.ok(bad.sets >= 300, 'the calculators after the hang still ran');
  const badSvg = (start) => bad.faults.filter((f) => f.text.startsWith(start));
  assert.equal(bad.faults.length, 2);
  const [malformed] = badSvg('the drawing is not well-formed');
  const [thrown] = badSvg('svg threw string "terlalu besar", not an Error');
  assert.ok(JSON.parse(malformed.values).n > 5);
  assert.ok(JSON.parse(thrown.values).n > 1e6);
  assert.ok(bad.placeholders > 0 && bad.placeholders < bad.faulty);

  const shape = by['fx-not-outcome'];
  assert.deepEqual(texts(shape).sort(), ['calc returned string "dua", not an outcome', 'result row "n" has the value undefined undefined', 'result row 0 has no label']);
  assert.equal(JSON.parse(shape.faults.find((f) => f.text.startsWith('calc returned')).values).k, 2);

  const nan = by['fx-nan'];
  assert.equal(nan.faulty, 0);
  assert.deepEqual(texts(nan, 'odd').sort(), ['drawing coordinate cx holds NaN', 'verdict "r ≤ 1" passes beside "r" = NaN']);
  for (const x of nan.odd) assert.equal(JSON.parse(x.values).n, 0);

  const table = totals(defs);
  assert.match(table[0], /^catalogue\s+calculators\s+sets run\s+error notes\s+placeholders\s+faults\s+suspicious$/);
  assert.match(table.at(-1), new RegExp(`^all\\s+6\\s+${defs.reduce((a, d) => a + d.sets, 0)}\\s`));
});
