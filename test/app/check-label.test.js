// A verdict's label split into the words that head a row and each case's own figures, and the
// verdicts of several outcomes matched up as rows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { checkKey, checkRows, splitLabels } from '../../app/calc/check-label.js';

test('labels of one verdict split at the first figure that differs, from the sign before it', () => {
  const cases = [
    // A value worked out ("= …"): the sign goes, the figures and unit stay.
    [['Lendutan ≤ L/360 = 21,4 mm', 'Lendutan ≤ L/360 = 27,1 mm'], 'Lendutan ≤ L/360', ['21,4 mm', '27,1 mm']],
    // A limit chosen per case (L/360 against L/240) differs first: the row is the deflection's.
    [['Lendutan ≤ L/360 = 16,7 mm', 'Lendutan ≤ L/240 = 25,0 mm'], 'Lendutan', ['≤ L/360 = 16,7 mm', '≤ L/240 = 25,0 mm']],
    // Equal figures before the differing one stay in the head, "(" and ";" included.
    [['Jarak bersih ≥ maks(40; 1,5db) = 40 mm', 'Jarak bersih ≥ maks(40; 1,5db) = 48 mm'], 'Jarak bersih ≥ maks(40; 1,5db)', ['40 mm', '48 mm']],
    // The figure goes on to what follows it, the same limit included.
    [['Sayap kompak bf/2tf = 8,0 ≤ 11,0', 'Sayap kompak bf/2tf = 9,2 ≤ 11,0'], 'Sayap kompak bf/2tf', ['8,0 ≤ 11,0', '9,2 ≤ 11,0']],
    // A limit of the case's own: the comparison stays with the figure, it says what the figure is.
    [['Kemiringan ≤ 12,28%', 'Kemiringan ≤ 8,33%', 'Kemiringan ≤ 12,28%'], 'Kemiringan', ['≤ 12,28%', '≤ 8,33%', '≤ 12,28%']],
    [['Beban ≤ 1.250 kN', 'Beban ≤ 1.300 kN'], 'Beban', ['≤ 1.250 kN', '≤ 1.300 kN']],
    // In brackets: the brackets go.
    [['Ruang hijau ≥ KDH (40 m²)', 'Ruang hijau ≥ KDH (52,5 m²)'], 'Ruang hijau ≥ KDH', ['40 m²', '52,5 m²']],
    // A worked value inside brackets: the bracket is cut, not the "=" in it, so none is left open.
    [['Nilai ≥ 2,5 (x = -1)', 'Nilai ≥ 2,5 (x = 3)'], 'Nilai ≥ 2,5', ['x = -1', 'x = 3']],
    // No sign before the figure: its words start after the last space.
    [['Tanjakan 150 mm', 'Tanjakan 170 mm'], 'Tanjakan', ['150 mm', '170 mm']],
    // A label that opens with its figure: "…" for the figures, each case its whole label.
    [['150 mm', '180 mm'], '… mm', ['150 mm', '180 mm']],
  ];
  for (const [labels, head, figures] of cases) assert.deepEqual(splitLabels(labels), { head, figures }, labels.join(' | '));
});

test('labels that agree, a case without the verdict, and labels of other verdicts are left whole', () => {
  // The same figures in every case head the row as they are: nothing is the case's own.
  assert.deepEqual(splitLabels(['Lendutan ≤ L/360 = 16,7 mm', 'Lendutan ≤ L/360 = 16,7 mm']), { head: 'Lendutan ≤ L/360 = 16,7 mm', figures: ['', ''] });
  assert.deepEqual(splitLabels(['FS guling ≥ 2,0']), { head: 'FS guling ≥ 2,0', figures: [''] });
  // A case lacking the verdict has no figures; the others are compared among themselves.
  assert.deepEqual(splitLabels([undefined, 'δ = 12 mm', 'δ = 15 mm']), { head: 'δ', figures: ['', '12 mm', '15 mm'] });
  assert.deepEqual(splitLabels([undefined, 'δ = 12 mm']), { head: 'δ = 12 mm', figures: ['', ''] });
  assert.deepEqual(splitLabels([undefined, null]), { head: '', figures: ['', ''] });
  // Different words are not one verdict.
  assert.deepEqual(splitLabels(['Geser ≤ 1', 'Lentur ≤ 2']), { head: 'Geser ≤ 1', figures: ['', ''] });
});

test('checks of several outcomes match by their words, whatever their figures, order or count', () => {
  assert.equal(checkKey('Lendutan ≤ L/360 = 21,4 mm'), checkKey('Lendutan ≤ L/360 = 1.027,15 mm'));
  assert.notEqual(checkKey('Lendutan ≤ L/360 = 21,4 mm'), checkKey('Lendutan LL ≤ L/360 = 21,4 mm'));
  const a = { checks: [{ label: 'Lentur', ok: true }, { label: 'Lendutan = 16,7 mm', ok: true }, { label: 'Tepi ≥ 24 mm', ok: true }, { label: 'Tepi ≥ 24 mm', ok: false }] };
  // The second case has the deflection first, lacks the flexure, and has a verdict of its own.
  const b = { checks: [{ label: 'Lendutan = 25,0 mm', ok: false }, { label: 'Tepi ≥ 30 mm', ok: true }, { label: 'Geser', ok: true }] };
  const rows = checkRows([a, b, undefined]).map((r) => r.at.map((c) => (c ? `${c.label}:${c.ok}` : '')));
  assert.deepEqual(rows, [
    ['Lentur:true', '', ''],
    ['Lendutan = 16,7 mm:true', 'Lendutan = 25,0 mm:false', ''],
    ['Tepi ≥ 24 mm:true', 'Tepi ≥ 30 mm:true', ''],
    ['Tepi ≥ 24 mm:false', '', ''], // the second of two alike is its own row
    ['', 'Geser:true', ''],
  ]);
});
