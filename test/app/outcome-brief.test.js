// An outcome in brief: the governing ratio (the rule, and what it picks in the catalogues), the
// verdicts as one state; and the one-step undo of a reset or an opened case.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { CALCS, R } from '../../core/core.js';
import { governingRatio, verdictState, outcomeBrief } from '../../app/calc/outcome-brief.js';
import { keepForUndo, undoPageBuilt, undoOffer, takeUndo } from '../../app/calc/input-undo.js';
import { CATALOGUES } from '../support/catalogues.js';

const pass = { label: 'Syarat', ok: true };
const fail = { label: 'Syarat lain', ok: false };

test('the governing ratio: the largest unitless headline "Rasio" row of an outcome with verdicts', () => {
  const cases = [
    // Two demand/capacity ratios: the larger governs (0,92 > 0,75).
    [[R('Rasio Mu/φMn', 0.75, '', true), R('Rasio Vu/φVn', 0.92, '', true)], [pass], 'Rasio Vu/φVn'],
    [[R('Momen Mu', 120, 'kN·m', true), R('Rasio interaksi', 1.04, '', true, 3)], [fail], 'Rasio interaksi'],
    // Not a headline row, a ratio with a unit, a text, a non-finite figure, a word that only starts alike.
    [[R('Rasio L/δ', 967), R('Rasio ρ', 1.3, '%', true), R('Rasio', '1 : 12,5', '', true)], [pass], null],
    [[R('Rasio Pu/φPn', Infinity, '', true), R('Rasional', 0.5, '', true)], [pass], null],
    // No verdicts: a ratio is then a result like any other (a mix's water–cement ratio).
    [[R('Rasio air–semen', 0.491, '', true)], [], null],
  ];
  for (const [res, checks, want] of cases) {
    assert.equal(governingRatio({ res, checks, notes: [], steps: [] })?.label ?? null, want, res.map((r) => r.label).join(', '));
  }
  assert.equal(governingRatio(undefined), null);
});

test('in the catalogues the rule picks the capacity checks and nothing else', async () => {
  for (const f of CATALOGUES) await import(`../../calcs/${f}.js`);
  const picked = [];
  for (const def of CALCS) {
    const v = Object.fromEntries(def.inputs.map((i) => [i.id, i.def]));
    const r = governingRatio(def.calc(v));
    if (r) picked.push([def.id, r.label]);
  }
  // Checked by reading each catalogue's result rows: these are the demand-over-capacity figures
  // that pass at ≤ 1; span/depth, span/deflection, reinforcement, drift, glazing and flow ratios
  // are not picked.
  assert.deepEqual(picked, [
    ['steel-beam', 'Rasio Mu/φMn'],
    ['steel-column', 'Rasio Pu/φPn'],
    ['bolt-weld', 'Rasio Ru/φRn'],
    ['beam-checker', 'Rasio Mu/φMn'],
    ['gording-kanal', 'Rasio interaksi'],
  ]);
});

test('the verdicts as one: all pass, one fails, withheld, failed, none', () => {
  const held = { message: 'Periksa isian: …' };
  assert.equal(verdictState({ checks: [pass, pass] }), 'ok');
  assert.equal(verdictState({ checks: [pass, fail] }), 'no');
  assert.equal(verdictState({ checks: [pass, fail] }, held), 'na');
  assert.equal(verdictState(undefined), 'na', 'a calculation that failed');
  assert.equal(verdictState({ checks: [] }, held), '', 'nothing to withhold');
  const brief = outcomeBrief({ out: { res: [R('Luas', 3), R('Volume', 9, 'm³', true)], checks: [pass, fail] } }, held);
  assert.equal(brief.main.label, 'Volume', 'the headline row');
  assert.deepEqual(brief.marks.map((m) => m.state), ['na', 'na']);
});

test('a reset or an opened case is undone once, on the page built right after it and no later', () => {
  const before = { L: 9, fy: 250 };
  keepForUndo('steel-beam', before, 'reset');
  before.L = 1; // the kept values are a copy
  assert.equal(undoOffer('steel-beam'), null, 'nothing is offered before the page is built again');
  undoPageBuilt('steel-beam');
  assert.deepEqual(undoOffer('steel-beam'), { v: { L: 9, fy: 250 }, what: 'reset' });
  assert.equal(undoOffer('steel-column'), null, 'only on its own calculator');
  assert.deepEqual(takeUndo('steel-beam')?.v, { L: 9, fy: 250 });
  assert.equal(takeUndo('steel-beam'), null, 'once');
  undoPageBuilt('steel-beam'); // the page built on the values taken back offers nothing

  // Leaving the page, or building it again for another reason, ends the offer.
  keepForUndo('steel-beam', { L: 6 }, 'pembukaan kasus “B1”');
  undoPageBuilt('steel-beam');
  undoPageBuilt('steel-column');
  assert.equal(undoOffer('steel-beam'), null);
  keepForUndo('steel-beam', { L: 6 }, 'reset');
  undoPageBuilt('steel-beam');
  undoPageBuilt('steel-beam');
  assert.equal(undoOffer('steel-beam'), null);
  // A second reset before the page is built keeps the later values.
  keepForUndo('steel-beam', { L: 6 }, 'reset');
  keepForUndo('steel-beam', { L: 7 }, 'reset');
  undoPageBuilt('steel-beam');
  assert.deepEqual(takeUndo('steel-beam').v, { L: 7 });
});
