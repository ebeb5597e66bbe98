// Every registered calculator, run through the page's evaluation cycle over at least a thousand
// seeded value sets each, ordinary and hostile. Fails on a fault: a set that takes over a second
// (or never ends), a drawing that is not well-formed, a calc result that is not an outcome,
// anything thrown that is not an Error. Reports, without failing, the suspicious outcomes: a
// verdict passing beside a non-finite figure, non-finite numbers in a drawing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fuzz, catalogueFiles } from './harness.js';
import { totals, findings } from './report.js';

/**
 * Calculators with faults their catalogue's developer is still to mend: reported, not failed.
 * Remove an entry once its calculator runs clean.
 */
const KNOWN_FAULTS = {};

const MIN_SETS = 1000;

test('every registered calculator survives its fuzz value sets', async (t) => {
  const { defs, loadErrors } = await fuzz({ files: catalogueFiles(), minSets: MIN_SETS });
  for (const row of totals(defs)) t.diagnostic(row);
  for (const f of findings(defs, 'faults')) t.diagnostic(`FAULT ${f}`);
  for (const f of findings(defs, 'odd')) t.diagnostic(`suspicious ${f}`);
  const seen = new Set(defs.filter((d) => d.faulty).map((d) => d.id));
  for (const id of Object.keys(KNOWN_FAULTS)) {
    if (defs.some((d) => d.id === id) && !seen.has(id)) t.diagnostic(`known fault no longer seen, remove its entry: ${id}`);
  }

  assert.deepEqual([...loadErrors.keys()], [], [...loadErrors.values()].join('\n'));
  assert.ok(defs.length > 0, 'no calculator is registered');
  const short = defs.filter((d) => !d.stopped && d.sets < MIN_SETS).map((d) => `${d.id}: ${d.sets}`);
  assert.deepEqual(short, [], 'every calculator that ran to the end ran all its sets');
  const open = defs.filter((d) => d.faulty && !(d.id in KNOWN_FAULTS));
  assert.deepEqual(findings(open, 'faults'), []);
});
