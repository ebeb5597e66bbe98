// No text a calculator page shows carries "NaN", "Infinity" or "undefined", for every registered
// calculator at every limit value set of the fuzz generator: each number field at zero, at its
// limits and just past them, very large and very small, one field at a time and all at once,
// the choices turning over. A result that has no finite value shows "–".
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { CALCS } from '../../core/core.js';
import { catalogueFiles } from './harness.js';
import { loadCatalogues } from './load.js';
import { limitSets, setText } from './values.js';
import { LEAKED, leakedTexts } from './shown-text.js';

await loadCatalogues(catalogueFiles(), (url, e) => {
  throw new Error(`${url} does not load: ${e.message}`);
});

test('no shown text carries NaN, Infinity or undefined at the limit values of any calculator', (t) => {
  assert.ok(CALCS.length >= 160, `${CALCS.length} calculators registered`);
  const found = [];
  // A drawing that fails shows its placeholder, which is text enough; the page model logs why.
  t.mock.method(console, 'error', () => {});
  for (const def of CALCS) {
    const kinds = new Map(); // one example of each leaking line, told apart by its words
    for (const v of limitSets(def)) {
      for (const [part, text] of leakedTexts(def, v)) {
        for (const line of text.split('\n').filter((l) => LEAKED.test(l))) {
          const key = part + line.replace(/NaN|Infinity|undefined/g, '#').replace(/[-\d.,e+–]+/g, '#');
          if (!kinds.has(key)) kinds.set(key, `${def.id} ${part}: ${line.trim()} — ${setText(v)}`);
        }
      }
    }
    found.push(...kinds.values());
  }
  for (const f of found) t.diagnostic(f);
  assert.deepEqual(found, []);
});
