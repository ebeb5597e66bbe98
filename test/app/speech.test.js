// What a screen reader is told beyond the visible text: the announcement after an edit, the
// drawing's name and the sweep chart's name.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { R } from '../../core/core.js';
import { announcement, drawingLabel, mainRow } from '../../app/calc/speech.js';
import { chartLabel } from '../../app/studies/chart.js';

const pass = (label) => ({ label, ok: true, text: 'AMAN / OK' });
const fail = (label) => ({ label, ok: false, text: 'TIDAK MEMENUHI' });
const out = (res, checks = [], notes = []) => ({ res, checks, notes, steps: [] });

// Values read as the page shows them (fmt: 12.5 → "12,50").
test('the announcement: the main result with its unit, then how many verdicts pass and fail', () => {
  const cases = [
    ['main row, mixed verdicts', out([R('Tebal', 120, 'mm'), R('Luas pelat', 12.5, 'm²', true)], [pass('a'), pass('b'), pass('c'), fail('d')]),
      'Luas pelat: 12,50 m². 3 syarat memenuhi, 1 tidak memenuhi.'],
    ['no main row: the first; no verdicts: no count', out([R('Jumlah keramik', 78, 'buah'), R('Dus', 13, 'dus')]), 'Jumlah keramik: 78 buah.'],
    ['a text value without unit', out([R('Biaya', 'Rp 845.000', '', true)], [fail('x')]), 'Biaya: Rp 845.000. 0 syarat memenuhi, 1 tidak memenuhi.'],
    ['own decimals kept', out([R('Rasio', 1 / 3, '', true, 2)]), 'Rasio: 0,33.'],
    ['a failed calculation', out([], [], ['Terjadi kesalahan hitung: pembagian']), 'Terjadi kesalahan hitung.'],
    ['nothing at all', out([]), ''],
  ];
  for (const [name, o, want] of cases) assert.equal(announcement(o), want, name);
});

test('while an input is at fault the announcement gives the reason, never a count of withheld verdicts', () => {
  const held = { message: 'Periksa isian: Bentang balok tidak terbaca — hasil di bawah memakai nilai bawaan 6 m' };
  const o = out([R('Luas pelat', 12.5, 'm²', true)], [pass('a'), fail('b')]);
  assert.equal(announcement(o, held), `Luas pelat: 12,50 m². ${held.message}.`);
});

test('the main row is the first marked main, else the first', () => {
  assert.equal(mainRow(out([R('a', 1), R('b', 2, '', true), R('c', 3, '', true)])).label, 'b');
  assert.equal(mainRow(out([R('a', 1), R('b', 2)])).label, 'a');
  assert.equal(mainRow(out([])), null);
});

test('a drawing is named by its calculator and its main figures', () => {
  const def = { name: 'Kebutuhan Keramik' };
  assert.equal(drawingLabel(def, out([R('Luas', 12, 'm²', true), R('Jumlah', 78, 'buah', true), R('Sisa', 5, '%')])),
    'Ilustrasi Kebutuhan Keramik: Luas: 12 m²; Jumlah: 78 buah');
  assert.equal(drawingLabel(def, out([R('Luas', 12, 'm²')])), 'Ilustrasi Kebutuhan Keramik: Luas: 12 m²', 'no main row: the first');
  assert.equal(drawingLabel(def, out([])), 'Ilustrasi Kebutuhan Keramik');
});

test('the sweep chart is named by what it plots against what, over which range', () => {
  assert.equal(chartLabel({ xs: [3, 6, 9], xTitle: 'L (m)', yTitle: 'Mu (kN·m)' }), 'Grafik Mu (kN·m) terhadap L (m), 3 sampai 9');
  assert.equal(chartLabel({ xs: [0.5, 1.5], xTitle: 'h (m)', yTitle: 'SF', bands: [{ label: 'Geser', spans: [] }] }),
    'Grafik SF terhadap h (m), 0,500 sampai 1,50; latar hijau: semua syarat terpenuhi, merah: ada yang tidak terpenuhi');
});
