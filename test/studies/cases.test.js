// The comparison of cases and each case in brief: each column carries its own case's figures
// under a row headed by the words they share; the list shows the verdicts' mark and the
// governing ratio.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { CALCS, num, R, OK } from '../../core/core.js';
import { compareHTML, caseBriefHTML } from '../../app/studies/cases-panel.js';
import { validCase } from '../../app/studies/cases.js';
import { CATALOGUES } from '../support/catalogues.js';

for (const f of CATALOGUES) await import(`../../calcs/${f}.js`);
const aCase = (calc, v, name, id) => validCase({ id, calc, name, time: 1700000000000, v });

/** Every row of a comparison: [head, [cell text…]] with tags dropped. */
const rowsOf = (html) => [...html.matchAll(/<tr class="[^"]*"><th scope="row">(.*?)<\/th>(.*?)<\/tr>/g)]
  .map((m) => [m[1], [...m[2].matchAll(/<td[^>]*>(.*?)<\/td>/g)].map((c) => c[1].replace(/<[^>]+>/g, ''))]);

test('the beam comparison heads the deflection row by its words; each case has its own limit', () => {
  const beam = CALCS.find((d) => d.id === 'steel-beam');
  const html = compareHTML(beam, [aCase('steel-beam', { L: 6, Lb: 0 }, 'B1 6 m', 'a1'), aCase('steel-beam', { L: 9, Lb: 0 }, 'B1 9 m', 'a2')]);
  const rows = new Map(rowsOf(html));
  // L/360: 6000/360 = 16,67 → "16,7 mm"; 9000/360 = 25,00 → "25,0 mm".
  const [six, nine] = rows.get('Lendutan ≤ L/360');
  assert.match(six, /^[✔✘] .+ 16,7 mm$/);
  assert.match(nine, /^[✔✘] .+ 25,0 mm$/);
  assert.ok(![...rows.keys()].some((h) => /= \d/.test(h) && h.startsWith('Lendutan')), 'no case figures in a row head');
  assert.match(html, /<tr class="sec"><th colspan="3" scope="colgroup">Pemeriksaan<\/th><\/tr>/);
  assert.doesNotMatch(html, /Verdict/);
});

// A fixture with hand figures: the demand 45 kN·m over the capacity 60 kN·m is 0,750.
const FX = {
  id: 'fx-ratio', name: 'Uji rasio', std: [], inputs: [num('M', 'Momen', 'kN·m', 45, '', { min: 0, max: 500 })],
  calc: (v) => ({
    res: [R('Rasio Mu/φMn', v.M / 60, '', true, 3)],
    checks: [{ label: `Lentur Mu = ${v.M} ≤ 60`, ...OK(v.M <= 60) }, { label: 'Tepi', ...OK(true) }],
  }),
};

test('each case in brief: the mark of its verdicts and its governing ratio, in words for a reader', () => {
  const brief = (v) => caseBriefHTML(FX, aCase('fx-ratio', v, 'K', 'k1'));
  const shown = (html) => html.match(/<span aria-hidden="true">(.*?)<\/span>/)[1];
  const words = (html) => html.match(/<span class="sr-only">(.*?)<\/span>/)[1];
  assert.equal(shown(brief({ M: 45 })), '✔ 0,750');
  assert.equal(words(brief({ M: 45 })), 'semua syarat memenuhi; Rasio Mu/φMn 0,750');
  assert.match(brief({ M: 45 }), /class="cs-sum ok"/);
  // 66/60 = 1,100: one of the two verdicts fails.
  assert.equal(shown(brief({ M: 66 })), '✘ 1,100');
  assert.equal(words(brief({ M: 66 })), '1 dari 2 syarat tidak memenuhi; Rasio Mu/φMn 1,100');
  // Outside the field's limits the verdicts are withheld; the ratio is still the case's.
  assert.equal(shown(brief({ M: 600 })), '— 10,000');
  assert.match(words(brief({ M: 600 })), /^pemeriksaan ditahan\. Periksa isian: Momen di luar rentang 0–500 kN·m; Rasio/);
  // A calculator with neither verdicts nor a ratio shows nothing.
  assert.equal(caseBriefHTML({ ...FX, calc: () => ({ res: [R('Luas', 3, 'm²', true)] }) }, aCase('fx-ratio', {}, 'K', 'k2')), '');
  // A failing calculation says so.
  const failed = caseBriefHTML({ ...FX, calc: () => { throw new Error('x'); } }, aCase('fx-ratio', {}, 'K', 'k3'));
  assert.equal(shown(failed), '—');
  assert.equal(words(failed), 'terjadi kesalahan hitung');
});

test('a comparison of the fixture: figures in the cells, withheld verdicts keep theirs', () => {
  const html = compareHTML(FX, [aCase('fx-ratio', { M: 45 }, 'A', 'f1'), aCase('fx-ratio', { M: 66 }, 'B', 'f2'), aCase('fx-ratio', { M: 600 }, 'C', 'f3')]);
  const rows = new Map(rowsOf(html));
  assert.deepEqual(rows.get('Lentur Mu'), ['✔ AMAN / OK 45 ≤ 60', '✘ TIDAK MEMENUHI 66 ≤ 60', '— 600 ≤ 60']);
  assert.deepEqual(rows.get('Tepi'), ['✔ AMAN / OK', '✔ AMAN / OK', '—']);
  assert.match(html, /<tr class="diff"><th scope="row">Lentur Mu<\/th><td class="ok">✔ AMAN \/ OK <span class="cs-fig">45 ≤ 60<\/span><\/td>/);
});
