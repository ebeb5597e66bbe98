// The page's note for result rows without a finite figure: which rows, and the field whose value
// alone made them undefined.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { num, sel, R } from '../../core/core.js';
import { evaluate, noteNonFinite, rowValue } from '../../app/calc/calc-model.js';

// Registered nowhere: a share per person (its factor shown in mode y only) and a squared span.
const probe = {
  id: 'probe-non-finite',
  inputs: [
    num('A', 'Luas A', 'm²', 12, ''),
    num('n', 'Jumlah orang n', 'orang', 4, ''),
    sel('mode', 'Mode', [['x', 'x'], ['y', 'y']], 'x', ''),
    num('k', 'Faktor k', '', 1, '', { show: (v) => v.mode === 'y' }),
    num('L', 'Bentang L', 'm', 6, ''),
  ],
  calc(v) {
    return {
      res: [R('Luas per orang', (v.A * v.k) / v.n, 'm²'), R('L²', v.L * v.L, 'm²'), R('Catatan', 'bebas')],
      checks: [], notes: ['catatan sendiri'], steps: [],
    };
  },
};

/** The notes the page shows for the defaults changed by `over`, past the calculator's own one. */
function added(over) {
  const v = { A: 12, n: 4, mode: 'x', k: 1, L: 6, ...over };
  const out = noteNonFinite(probe, v, evaluate(probe, v).out);
  assert.equal(out.notes[0], 'catatan sendiri', 'the calculator\'s own notes stay first');
  for (const r of out.res) if (typeof r.value === 'number' && !Number.isFinite(r.value)) assert.equal(rowValue(r), '–');
  return out.notes.slice(1);
}

test('rows without a finite figure show "–" and a note names the field that made them so', () => {
  const cases = [
    [{}, []],
    [{ n: 0 }, ['Luas per orang: tidak terdefinisi (–) untuk Jumlah orang n = 0 orang']],
    // 0 / 0: n put back gives 0 / 4; A put back still divides by zero, so only n is named
    [{ A: 0, n: 0 }, ['Luas per orang: tidak terdefinisi (–) untuk Jumlah orang n = 0 orang']],
    // two fields, each undefining its own row: a note each
    [{ n: 0, L: 1e200 }, [
      'Luas per orang: tidak terdefinisi (–) untuk Jumlah orang n = 0 orang',
      `L²: tidak terdefinisi (–) untuk Bentang L = ${rowValue({ value: 1e200 })} m`,
    ]],
    // 1e200 · 1e200 / 1e-200 overflows whichever one field is put back: none to name
    [{ mode: 'y', A: 1e200, k: 1e200, n: 1e-200 }, ['Luas per orang: tidak terdefinisi (–) untuk isian ini']],
  ];
  for (const [over, want] of cases) assert.deepEqual(added(over), want, JSON.stringify(over));
});

test('a field the page hides is not named, and a choice is never put back', () => {
  // k is hidden in mode x: putting k back would mend the row too, but the user cannot see k
  const [note] = added({ A: 1e300, k: 1e300 });
  assert.match(note, /^Luas per orang: tidak terdefinisi \(–\) untuk Luas A = [\d.]+ m²$/);
  // shown in mode y, both A and k alone mend it
  assert.match(added({ mode: 'y', A: 1e300, k: 1e300 })[0], /untuk Luas A = [\d.]+ m² atau Faktor k = [\d.]+$/);
});
