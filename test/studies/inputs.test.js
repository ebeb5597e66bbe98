// Stored and swept values in the studies: a choice value that is not one of the options computes
// with the default on every path (start values, opening, comparison, report, pasted text, sweep),
// and values outside a field's limits have their verdicts withheld in the sweep, the comparison
// and the report, and keep a case out of the report.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { CALCS } from '../../core/core.js';
import { valuesFor, evaluate } from '../../app/calc/calc-model.js';
import { readNumber } from '../../app/lib/number-text.js';
import { sweep, grid, sweepTSV, flipSentence, heldSummary } from '../../app/studies/sweep.js';
import { study, sweepSettings } from '../../app/studies/sweep-panel.js';
import { compareHTML } from '../../app/studies/cases-panel.js';
import { caseHTML, refusal } from '../../app/studies/report.js';
import { casesText, parseCasesText, validCase, fitCases } from '../../app/studies/cases.js';
import { CATALOGUES } from '../support/catalogues.js';

for (const f of CATALOGUES) await import(`../../calcs/${f}.js`);
const byId = (id) => CALCS.find((d) => d.id === id);
const TIME = 1700000000000;
const aCase = (calc, v, name = 'Kasus uji', id = 'c1') => validCase({ id, calc, name, time: TIME, v });
const REPORT = { project: 'Gedung Uji', address: '', by: '', date: '', ids: [] };

/** The text of every cell of the table row headed `label`, and its class. */
function tableRow(html, label) {
  const tr = [...html.matchAll(/<tr class="([^"]*)"><th(?: scope="row")?>([^<]*)<\/th>(.*?)<\/tr>/g)].find((m) => m[2] === label);
  assert.ok(tr, `no row "${label}"`);
  return { cls: tr[1], cells: [...tr[3].matchAll(/<td class="([^"]*)">([^<]*)<\/td>/g)].map((m) => [m[1], m[2]]) };
}

// ---------------------------------------------------------------- choice values

test('a stored rebar-lap case with a 17 mm bar computes with the default D16 on every path', () => {
  const def = byId('rebar-lap');
  const odd = aCase('rebar-lap', { d: 17, fc: 30 });
  const same = aCase('rebar-lap', { d: 16, fc: 30 });
  // Start values and opening a case (both through valuesFor): the default bar, the rest kept.
  const v = valuesFor(def, odd.v);
  assert.deepEqual([v.d, v.fc], [16, 30]);
  assert.deepEqual(evaluate(def, v), evaluate(def, valuesFor(def, same.v)));
  // Comparison: the two cases are one and the same; the bar reads as its option, not as 17.
  const cmp = compareHTML(def, [odd, { ...same, id: 'c2' }]);
  assert.doesNotMatch(cmp, /class="diff/, 'no row differs');
  assert.deepEqual(tableRow(cmp, 'Diameter tulangan').cells, [['', 'D16'], ['', 'D16']]);
  // Report: the printed case is the case with the default bar, word for word.
  assert.equal(caseHTML(REPORT, odd, 1), caseHTML(REPORT, same, 1));
  assert.doesNotMatch(caseHTML(REPORT, odd, 1), /undefined|>17</);
  // Pasted text: the case keeps what it was given and computes with the default all the same.
  const pasted = parseCasesText(casesText([odd])).cases[0];
  assert.equal(pasted.v.d, 17);
  assert.deepEqual(evaluate(def, valuesFor(def, pasted.v)), evaluate(def, valuesFor(def, same.v)));
  // Sweep from the values the page starts with: every point as with the default bar.
  const s = sweepSettings(def, v, { x: 'fc' });
  assert.equal(study(def, valuesFor(def, odd.v), s).html, study(def, valuesFor(def, same.v), s).html);
});

test('pasted cases keep only what their calculator can use: its own inputs, values that fit, known calculators', () => {
  // What the text holds: a bar among no options, a text where a number belongs, inputs the
  // calculator never had (the way a pasted text filled the storage), and a calculator not here.
  const text = casesText([
    aCase('rebar-lap', { d: 17, fc: 30, fy: '420', top: 1.3, ep: 2, lam: 0.75, zz: 1, pad: 'x'.repeat(200) }, 'Sambungan', 'c1'),
    aCase('rebar-lap', { d: 19 }, 'Batang 19', 'c2'),
    aCase('no-such-calc', { a: 1 }, 'Hilang', 'c3'),
  ]);
  const { cases, unknown, dropped } = fitCases(parseCasesText(text).cases, byId);
  assert.deepEqual(cases.map((c) => [c.calc, c.name, c.v]), [
    ['rebar-lap', 'Sambungan', { fc: 30, top: 1.3, lam: 0.75 }],
    ['rebar-lap', 'Batang 19', { d: 19 }],
  ]);
  assert.deepEqual({ unknown, dropped }, { unknown: 1, dropped: 5 }, 'd 17, fy as text, ep 2, zz and pad');
  assert.ok(cases.every((c) => validCase(c)), 'each is still a case as stored');
});

test('a choice holds only one of its options: anything else is the default, over all 160 calculators', () => {
  assert.equal(CALCS.length, 160);
  let choices = 0;
  for (const def of CALCS) {
    const start = valuesFor(def, null);
    const atDefaults = JSON.stringify(evaluate(def, start));
    for (const inp of def.inputs.filter((i) => i.type === 'sel')) {
      choices++;
      const values = inp.options.map(([value]) => value);
      // A number among no options, a text among no options, the default's text for a numeric
      // choice (and its number for a text one), and what no choice ever holds.
      const odd = [-123456.5, 'bukan-pilihan', typeof inp.def === 'number' ? String(inp.def) : Number(inp.def) || 0, null, true]
        .filter((x) => !values.includes(x));
      for (const x of odd) {
        const v = valuesFor(def, { [inp.id]: x });
        assert.equal(v[inp.id], inp.def, `${def.id}.${inp.id} = ${JSON.stringify(x)}`);
        assert.equal(JSON.stringify(evaluate(def, v)), atDefaults, `${def.id}.${inp.id} = ${JSON.stringify(x)} computes as the default`);
      }
      for (const x of values) assert.equal(valuesFor(def, { [inp.id]: x })[inp.id], x, `${def.id}.${inp.id}: option ${JSON.stringify(x)} fits`);
    }
  }
  assert.ok(choices > 100, 'the catalogues have choices to check');
});

// ---------------------------------------------------------------- values outside the limits

const beam = byId('steel-beam');
const beamV = { ...valuesFor(beam, null), Lb: 0 };

test('a sweep withholds the verdicts of the points outside a field\'s limits, and of every point when a typed field did not read', () => {
  // Span 0 … 9 m: the 0 m point lies below the 0,5 m minimum. The flexure turn between 8 and 9 m
  // (8,57 m, as in the sweep's own tests) is still found among the points that count.
  const s = sweep(beam, beamV, { id: 'L', from: 0, to: 9, n: 10 });
  assert.deepEqual(s.points.map((p) => Boolean(p.held)), [true, false, false, false, false, false, false, false, false, false]);
  assert.equal(s.points[0].held.message, 'Periksa isian: Bentang balok di bawah batas minimum 0,5 m');
  assert.deepEqual(s.flips.map((f) => flipSentence(s.input, f)), ['Lentur Mu ≤ φMn terpenuhi sampai L = 8,57 m']);
  const tsv = sweepTSV(s, []).split('\n');
  assert.deepEqual(tsv[1].split('\t'), ['0', '—', '—', '—', '—']);
  assert.doesNotMatch(tsv[2], /—/);
  assert.deepEqual(heldSummary(s.points), { text: 'Bentang balok di bawah batas minimum 0,5 m', held: 1, total: 10 });

  // The page's dead load did not read: no point is the user's own, however the span goes.
  const read = { qD: readNumber('abc'), L: readNumber('7,5 kN') };
  const all = sweep(beam, beamV, { id: 'L', from: 1, to: 9, n: 9 }, read);
  assert.ok(all.points.every((p) => p.held), 'every point held');
  assert.deepEqual(all.flips, []);
  assert.deepEqual(heldSummary(all.points), {
    text: 'Beban mati merata (tanpa berat sendiri) tidak terbaca — hasil di bawah memakai nilai bawaan 8 kN/m', held: 9, total: 9,
  });
  // The span's own unreadable text is no fault of the sweep, which sets the span itself.
  assert.ok(sweep(beam, beamV, { id: 'L', from: 1, to: 9, n: 9 }, { L: read.L }).points.every((p) => !p.held));

  // The panel says so in one line above the table; withheld cells read "—".
  const html = study(beam, beamV, { ...sweepSettings(beam, beamV, {}), from: 0, to: 9, n: 10 }).html;
  assert.match(html, /<p class="inwarn">Periksa isian: Bentang balok di bawah batas minimum 0,5 m \(syarat tidak ditampilkan di 1 dari 10 titik\)<\/p>/);
  assert.equal((html.match(/<td class="na"[^>]*>—<\/td>/g) ?? []).length, 4, 'the four verdicts of the 0 m point');
});

test('a grid withholds the cells outside a field\'s limits', () => {
  // Cb 0 … 4 across (1 … 3 allowed), the span 4 … 8 m down.
  const g = grid(beam, beamV, { id: 'Cb', from: 0, to: 4, n: 5 }, { id: 'L', from: 4, to: 8, n: 3 });
  assert.deepEqual(g.cells.map((row) => row.map((p) => (p.held ? 'held' : 'ok'))),
    Array(3).fill(['held', 'ok', 'ok', 'ok', 'held']));
  assert.equal(g.cells[0][4].held.message, 'Periksa isian: Faktor modifikasi momen Cb di luar rentang 1–3');
});

test('the comparison and the report withhold the verdicts of a stored case out of range, and the report refuses it', () => {
  const bad = aCase('steel-beam', { ...beamV, L: -5 }, 'Bentang minus', 'bad1');
  const good = aCase('steel-beam', beamV, 'Bentang 6 m', 'good1');
  const cmp = compareHTML(beam, [bad, good]);
  assert.deepEqual(tableRow(cmp, 'Periksa isian').cells, [['na', 'Bentang balok di bawah batas minimum 0,5 m'], ['', '']]);
  assert.deepEqual(tableRow(cmp, 'Lentur Mu ≤ φMn').cells, [['na', '—'], ['ok', '✔ AMAN / OK']]);
  assert.deepEqual(tableRow(cmp, 'Geser Vu ≤ φVn').cells, [['na', '—'], ['ok', '✔ AMAN / OK']]);

  const printed = caseHTML(REPORT, bad, 1);
  assert.match(printed, /<h3>Hasil<\/h3><p class="inwarn">Periksa isian: Bentang balok di bawah batas minimum 0,5 m<\/p>/);
  assert.doesNotMatch(printed.match(/<ul class="rp-checks">.*?<\/ul>/)[0], /✔|✘|AMAN/);
  assert.doesNotMatch(caseHTML(REPORT, good, 1), /inwarn|<li class="na"/);

  assert.equal(refusal(bad), 'Kasus “Bentang minus” tidak ditambahkan ke laporan. Periksa isian: Bentang balok di bawah batas minimum 0,5 m');
  assert.equal(refusal(good), '');
  assert.equal(refusal(aCase('no-such-calc', { L: -5 })), '', 'a case of a calculator this version lacks is reported as missing');
});
