// Which shown numeric fields hold a value that is not the user's own (unreadable or ambiguous
// text, a number outside the field's limits), the one line that says so, and the copied text
// that withholds the verdicts while they do.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { CALCS, num, sel, R, OK } from '../../core/core.js';
import { readNumber } from '../../app/lib/number-text.js';
import { checkInputs, readingsWithout } from '../../app/calc/input-check.js';
import { valuesFor, copyText } from '../../app/calc/calc-model.js';
import { CATALOGUES } from '../support/catalogues.js';

for (const f of CATALOGUES) await import(`../../calcs/${f}.js`);

// A fixture with every kind of limit: a lower one, both, an upper one, none, and a field shown
// only for one choice. Not registered: the rule needs the definition only.
const FX = {
  id: 'fx-check',
  name: 'Uji isian',
  inputs: [
    sel('mode', 'Bentuk', [['a', 'Garis'], ['b', 'Persegi']], 'a', ''),
    num('L', 'Bentang balok', 'm', 6, '', { min: 0.5 }),
    num('Cb', 'Faktor Cb', '', 1.14, '', { min: 1, max: 3 }),
    num('n', 'Jumlah lapis', 'lapis', 2, '', { max: 10 }),
    num('x', 'Lebar', 'm', 2, '', { min: 0, show: (v) => v.mode === 'b' }),
    num('t', 'Suhu', '°C', 25, ''),
  ],
  calc: (v) => ({ res: [R('Luas', v.L * v.x, 'm²', true)], checks: [{ label: 'Luas ≥ 3', ...OK(v.L * v.x >= 3) }] }),
};
const base = valuesFor(FX, null);
/** The message for values `over` on the defaults, with the typed texts `typed` read as the page reads them. */
const message = (over, typed = {}) => {
  const read = Object.fromEntries(Object.entries(typed).map(([id, text]) => [id, readNumber(text)]));
  return checkInputs(FX, { ...base, ...over }, read)?.message ?? null;
};

test('the fault of each kind of value, in its exact words', () => {
  const cases = [
    // [what, values over the defaults, typed texts, the line]
    ['the defaults', {}, {}, null],
    ['unreadable text: the default is named with its unit', {}, { L: 'abc' },
      'Periksa isian: Bentang balok tidak terbaca — hasil di bawah memakai nilai bawaan 6 m'],
    ['a unit of another quantity is unreadable', {}, { L: '7,5 kN' },
      'Periksa isian: Bentang balok tidak terbaca — hasil di bawah memakai nilai bawaan 6 m'],
    ['an emptied field', {}, { L: '' },
      'Periksa isian: Bentang balok tidak terbaca — hasil di bawah memakai nilai bawaan 6 m'],
    ['ambiguous thousands dot: how to write either meaning', {}, { L: '1.500' },
      'Periksa isian: Bentang balok bermakna ganda (tulis 1500 atau 1,500) — hasil di bawah memakai nilai bawaan 6 m'],
    ['a default with decimals and no unit', {}, { Cb: 'x' },
      'Periksa isian: Faktor Cb tidak terbaca — hasil di bawah memakai nilai bawaan 1,14'],
    ['negative, below a lower limit only', { L: -5 }, { L: '-5' }, 'Periksa isian: Bentang balok di bawah batas minimum 0,5 m'],
    ['zero below a lower limit', { L: 0 }, {}, 'Periksa isian: Bentang balok di bawah batas minimum 0,5 m'],
    ['the limits themselves are inside', { L: 0.5, Cb: 1, n: 10 }, {}, null],
    ['the other end of a range', { Cb: 3 }, {}, null],
    ['above a range', { Cb: 5 }, {}, 'Periksa isian: Faktor Cb di luar rentang 1–3'],
    ['below a range: the same words', { Cb: 0.9 }, {}, 'Periksa isian: Faktor Cb di luar rentang 1–3'],
    ['above an upper limit only', { n: 11 }, {}, 'Periksa isian: Jumlah lapis di atas batas maksimum 10 lapis'],
    ['a field without limits takes any number', { t: -1e9 }, {}, null],
    ['a hidden field is not checked, out of range or unreadable', { x: -1 }, { x: 'abc' }, null],
    ['the same field shown', { mode: 'b', x: -1 }, {}, 'Periksa isian: Lebar di bawah batas minimum 0 m'],
    ['zero at a lower limit of zero', { mode: 'b', x: 0 }, {}, null],
    ['a choice is never at fault, whatever is typed for it', { mode: 'zzz' }, { mode: 'abc' }, null],
    ['several at once, in the order of the fields', { Cb: 5, n: 12 }, { L: 'abc' },
      'Periksa isian: Bentang balok tidak terbaca — hasil di bawah memakai nilai bawaan 6 m; Faktor Cb di luar rentang 1–3; '
      + 'Jumlah lapis di atas batas maksimum 10 lapis'],
    ['a corrected text restores the verdicts', { L: 7.5 }, { L: '7,5' }, null],
  ];
  for (const [what, over, typed, want] of cases) assert.equal(message(over, typed), want, what);
});

test('the faults name their fields, and a study that sets a field itself drops its typed text', () => {
  const held = checkInputs(FX, { ...base, Cb: 5 }, { L: readNumber('abc') });
  assert.deepEqual(held.faults.map((f) => f.id), ['L', 'Cb']);
  assert.equal(held.message, 'Periksa isian: ' + held.text);
  const read = { L: readNumber('abc'), Cb: readNumber('2') };
  assert.deepEqual(Object.keys(readingsWithout(read, 'L')), ['Cb']);
  assert.equal(checkInputs(FX, base, readingsWithout(read, 'L')), null);
  assert.deepEqual(Object.keys(read), ['L', 'Cb'], 'the page\'s own readings are left alone');
});

test('the steel beam: its span field and its moment factor as the page reads them', () => {
  const beam = CALCS.find((d) => d.id === 'steel-beam');
  const v = valuesFor(beam, null);
  const at = (over, typed = {}) => checkInputs(beam, { ...v, ...over },
    Object.fromEntries(Object.entries(typed).map(([id, t]) => [id, readNumber(t)])))?.message ?? null;
  assert.equal(at({}, { L: '7,5 kN' }), 'Periksa isian: Bentang balok tidak terbaca — hasil di bawah memakai nilai bawaan 6 m');
  assert.equal(at({}, { L: '1.500' }), 'Periksa isian: Bentang balok bermakna ganda (tulis 1500 atau 1,500) — hasil di bawah memakai nilai bawaan 6 m');
  assert.equal(at({ L: -5 }), 'Periksa isian: Bentang balok di bawah batas minimum 0,5 m');
  assert.equal(at({ Cb: 4 }), 'Periksa isian: Faktor modifikasi momen Cb di luar rentang 1–3');
  assert.equal(at({ L: 7.5 }), null);
});

test('no calculator starts with a fault: every default lies within its own limits, over all 160', () => {
  assert.equal(CALCS.length, 160);
  for (const def of CALCS) assert.equal(checkInputs(def, valuesFor(def, null))?.message ?? null, null, def.id);
});

test('the copied text: one PERINGATAN line after HASIL and every verdict as "—"; none without a fault', () => {
  const out = FX.calc(base);
  const clean = copyText({ def: FX, v: base, out }).split('\n');
  assert.deepEqual(clean.slice(clean.indexOf('HASIL:')), ['HASIL:', '  Luas: 12 m²', '  Luas ≥ 3: OK AMAN / OK']);
  const held = checkInputs(FX, base, { L: readNumber('1.500') });
  const lines = copyText({ def: FX, v: base, out, held }).split('\n');
  assert.deepEqual(lines.slice(lines.indexOf('HASIL:')), [
    'HASIL:',
    '  PERINGATAN: Bentang balok bermakna ganda (tulis 1500 atau 1,500) — hasil di bawah memakai nilai bawaan 6 m',
    '  Luas: 12 m²',
    '  Luas ≥ 3: —',
  ]);
  assert.deepEqual(lines.slice(0, lines.indexOf('HASIL:')), clean.slice(0, clean.indexOf('HASIL:')), 'the inputs read as before');
});
