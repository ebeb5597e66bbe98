// Sweeping a choice: every option in the list's order with the other inputs as they stand, each
// with the fields it shows, and the first option whose verdicts all pass named in words; which
// inputs are offered at all; the table copied with the options' own texts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { CALCS, C, sel, num, R, OK } from '../../core/core.js';
import { sweepChoice, choiceSentence, sweepableInputs, sweepTSV } from '../../app/studies/sweep.js';
import { study, sweepSettings } from '../../app/studies/sweep-panel.js';
import { valuesFor, evaluate } from '../../app/calc/calc-model.js';
import { readNumber } from '../../app/lib/number-text.js';
import { CATALOGUES } from '../support/catalogues.js';

for (const f of CATALOGUES) await import(`../../calcs/${f}.js`);
const byId = (id) => CALCS.find((d) => d.id === id);
const beam = byId('steel-beam');
const braced = { ...valuesFor(beam, null), Lb: 0 };

test('steel beam over its section list: the first section that passes every verdict, by hand', () => {
  // Span 6 m, fully braced (Lb = 0, so φMn = 0,9·Fy·Zx), qD 8, qL 6 kN/m, fy 240, L/360, E 200 000.
  // Sections from the library (d, bf, tw, tf in mm), A = 2·bf·tf + (d − 2tf)·tw, own weight
  // A·7850e-6·9,81/1000 kN/m, wu = 1,2(8 + bs) + 1,6·6, Mu = wu·6²/8, Zx = bf·tf(d − tf) + tw(d − 2tf)²/4.
  // WF 250×125×6×9: A = 2250 + 232·6 = 3642 → bs 0,28047 → wu 19,5366 → Mu 87,915 kN·m;
  //   Zx = 125·9·241 + 6·232²/4 = 351 861 → φMn = 0,9·240·351861/1e6 = 76,002 < Mu: flexure fails.
  // WF 300×150×6,5×9: A = 2700 + 282·6,5 = 4533 → bs 0,34908 → wu 19,6189 → Mu 88,285 kN·m;
  //   Zx = 150·9·291 + 6,5·282²/4 = 522 076,5 → φMn = 112,769 ≥ Mu ✔;
  //   Vu = wu·3 = 58,86 ≤ φVn = 0,6·240·300·6,5/1000 = 280,8 kN ✔;
  //   Ix = (150·300³ − 143,5·282³)/12 = 69 325 191 mm⁴ → δ = 5·6·6000⁴/(384·200000·Ix) = 7,30 mm
  //   ≤ 6000/360 = 16,7 mm ✔; bf/2tf = 8,33 ≤ 0,38·√(200000/240) = 10,97 ✔ (compact).
  // The two smaller WF sections fail flexure by far (φMn 21,2 and 43,2 kN·m).
  const res = sweepChoice(beam, braced, 'p');
  assert.deepEqual(res.points.map((p) => p.label), beam.inputs[0].options.map(([, text]) => text), 'every option, in the list\'s order');
  assert.equal(res.first, 3);
  assert.equal(choiceSentence(res), 'Pilihan pertama yang memenuhi semua syarat: WF 300×150×6,5×9');
  const at = (i, label) => res.points[i].out.res.find((r) => r.label === label).value;
  assert.ok(Math.abs(at(2, 'Momen ultimit Mu') - 87.915) < 0.01 && Math.abs(at(2, 'Kapasitas φMn') - 76.002) < 0.01);
  assert.ok(Math.abs(at(3, 'Momen ultimit Mu') - 88.285) < 0.01 && Math.abs(at(3, 'Kapasitas φMn') - 112.769) < 0.01);
  assert.ok(Math.abs(at(3, 'Lendutan beban hidup') - 7.30) < 0.01);
  assert.deepEqual(res.points.slice(0, 4).map((p) => p.out.checks.map((c) => c.ok)),
    [[false, true, false, true], [false, true, false, true], [false, true, true, true], [true, true, true, true]]);
  // Each option's point is the calculator's own outcome with that option and the rest unchanged.
  for (const p of res.points) assert.deepEqual({ out: p.out }, evaluate(beam, { ...braced, p: p.x }), p.label);

  // At 30 m no section carries the load: the deepest, H 400×400×13×21, has Zx = 400·21·379 +
  // 13·358²/4 = 3 600 133 mm³ → φMn = 777,6 kN·m, against Mu ≥ (1,2·8 + 1,6·6)·30²/8 = 2160 kN·m.
  const none = sweepChoice(beam, { ...braced, L: 30 }, 'p');
  assert.equal(none.first, -1);
  assert.equal(choiceSentence(none), 'Tidak ada pilihan yang memenuhi semua syarat.');
});

test('each option is checked with the fields it shows', () => {
  // Pile capacity: sand shows the N-SPT fields, clay the cu fields.
  const pile = byId('pile-capacity');
  const v = valuesFor(pile, null);
  // A tip N-SPT that did not read holds the sand option only; clay does not show that field.
  const typed = sweepChoice(pile, v, 'soil', { Nb: readNumber('tiga puluh') });
  assert.deepEqual(typed.points.map((p) => [p.x, Boolean(p.held)]), [['sand', true], ['clay', false]]);
  // A cu below its minimum, hidden while sand is chosen, holds the clay option only.
  const low = sweepChoice(pile, { ...v, cub: -5 }, 'soil');
  assert.deepEqual(low.points.map((p) => [p.x, p.held?.text ?? '']), [['sand', ''], ['clay', 'cu di ujung tiang di bawah batas minimum 0 kPa']]);
  // The panel says so at how many options, and marks the withheld verdicts "—".
  const html = study(pile, { ...v, cub: -5 }, sweepSettings(pile, v, { x: 'soil' })).html;
  assert.match(html, /<p class="inwarn">Periksa isian: cu di ujung tiang di bawah batas minimum 0 kPa \(syarat tidak ditampilkan di 1 dari 2 pilihan\)<\/p>/);
});

test('the inputs offered: numeric fields and choices the page shows; a hidden one is not offered, nor kept', () => {
  const col = byId('steel-column');
  const ids = (v) => sweepableInputs(col, v).map((i) => i.id);
  const v = valuesFor(col, null);
  assert.deepEqual(ids(v), ['shape', 'p', 'fy', 'L', 'K', 'Pu'], 'the hollow sizes hide under the WF list');
  assert.ok(!ids({ ...v, shape: 'pipe' }).includes('p'), 'the section list hides for a pipe');
  assert.ok(ids({ ...v, shape: 'pipe' }).includes('B'));
  // A stored sweep of the section list falls back to the first numeric field once it hides.
  assert.equal(sweepSettings(col, v, { x: 'p' }).x, 'p');
  assert.equal(sweepSettings(col, { ...v, shape: 'pipe' }, { x: 'p' }).x, 'B');
  // A choice has no range and no second parameter.
  assert.deepEqual([sweepSettings(col, v, { x: 'p', y: 'L' }).y, sweepSettings(col, v, { x: 'p', from: 1 }).from], ['', null]);
});

// A calculator of our own: an option that fails to compute, one without verdicts, ✔/✘ in between.
const fixture = C({
  id: 'fx-choice', cat: 'umum', name: 'Uji Pilihan', std: ['UJI'], desc: 'Uji.',
  inputs: [
    sel('k', 'Kelas', [[1, 'Satu'], [2, 'Dua <b>'], [3, 'Tiga'], [4, 'Empat']], 1, ''),
    num('x', 'Nilai', 'kN', 2, ''),
  ],
  calc(v) {
    if (v.k === 2) throw new Error('kelas <rusak>');
    return { res: [R('Kuat', v.k * v.x, 'kN', true)], checks: v.k === 4 ? [] : [{ label: `Kuat ≥ ${v.k * 2}`, ...OK(v.k * v.x >= 6) }] };
  },
  svg: () => '',
});

test('an option that fails to compute or has no verdicts is never the one named; the table copies with the options\' texts', () => {
  const v = { k: 1, x: 2 };
  const res = sweepChoice(fixture, v, 'k');
  assert.deepEqual(res.points.map((p) => p.error ?? p.out.checks.map((c) => c.ok)), [[false], 'kelas <rusak>', [true], []]);
  assert.equal(choiceSentence(res), 'Pilihan pertama yang memenuhi semua syarat: Tiga');
  assert.equal(choiceSentence(sweepChoice(fixture, { ...v, x: 1 }, 'k')), 'Tidak ada pilihan yang memenuhi semua syarat.',
    'the option without verdicts does not pass for want of any');
  assert.equal(sweepTSV(res, ['Kuat']), [
    // Each option's own limit (2·1, 2·3) with its verdict; the verdict's column by its words alone.
    'Kelas\tKuat (kN)\tKuat',
    'Satu\t2\tTIDAK MEMENUHI (≥ 2)',
    'Dua <b>\tGalat: kelas <rusak>',
    'Tiga\t6\tAMAN / OK (≥ 6)',
    'Empat\t8\t',
  ].join('\n'));
  // In the panel: the sentence, the first passing row marked, ✔/✘ as text, every text escaped.
  const html = study(fixture, v, sweepSettings(fixture, v, { x: 'k' })).html;
  assert.match(html, /<ul class="sw-flips"><li>Pilihan pertama yang memenuhi semua syarat: Tiga<\/li><\/ul>/);
  assert.match(html, /<tr class="first"><th scope="row">Tiga<\/th><td>6<\/td><td class="ok" title="AMAN \/ OK \(≥ 6\)">✔<\/td><\/tr>/);
  assert.match(html, /<th scope="row">Satu<\/th><td>2<\/td><td class="no" title="TIDAK MEMENUHI \(≥ 2\)">✘<\/td>/);
  assert.match(html, /<tr class="err"><th scope="row">Dua &lt;b&gt;<\/th><td colspan="2">Galat: kelas &lt;rusak&gt;<\/td><\/tr>/);
  assert.match(html, /aria-label="Grafik batang Kuat \(kN\) untuk 4 pilihan Kelas; batang hijau: semua syarat terpenuhi, merah: ada yang tidak terpenuhi"/);
  assert.doesNotMatch(html, /<b>|<rusak>/);
  assert.match(html, /<ol class="sw-legend"><li>Kuat<\/li><\/ol>/, 'the legend names the verdict without any option\'s figures');
});
