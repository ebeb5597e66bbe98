import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fmt, f, rp, txt } from '../../core/core.js';

test('fmt renders Indonesian numbers with the given decimals, halves away from zero', () => {
  const cases = [
    [2.675, 2, '2,68'],
    [1.005, 2, '1,01'],
    [0.045, 2, '0,05'],
    [-0.125, 2, '-0,13'],
    [1234.5, 0, '1.235'],
    [12345678.9, 1, '12.345.678,9'],
    [5, 2, '5,00'],
    [7, 1, '7,0'],
    [-0.0001, 2, '-0,00'],
    [-0, undefined, '-0'],
    [1000, 0, '1.000'],
    [999, 0, '999'],
  ];
  for (const [x, dec, want] of cases) assert.equal(fmt(x, dec), want, `fmt(${x}, ${dec})`);
});

test('fmt chooses decimals by magnitude, and none for whole numbers', () => {
  const cases = [
    [1234.5, '1.235'],
    [999.95, '1.000,0'],
    [12.3456, '12,35'],
    [1.5, '1,50'],
    // The written rule (|x| ≥ 0,01 → 3 decimals) holds over the listed example "0,0123".
    [0.012345, '0,012'],
    [0.005, '0,0050'],
    [250, '250'],
    [0, '0'],
    [1000, '1.000'],
    [1000.4, '1.000'],
    [100.25, '100,3'],
    [0.25, '0,250'],
    [-3.14159, '-3,14'],
    [1e21, '1.000.000.000.000.000.000.000'],
  ];
  for (const [x, want] of cases) assert.equal(fmt(x), want, `fmt(${x})`);
});

test('fmt passes texts through and shows an en dash for what is not a finite number', () => {
  assert.equal(fmt('8 D16'), '8 D16');
  assert.equal(fmt(''), '');
  for (const x of [NaN, Infinity, -Infinity, undefined, null]) assert.equal(fmt(x), '\u2013');
  assert.equal(f, fmt);
});

test('rp rounds to whole rupiah, halves upwards', () => {
  assert.equal(rp(1234567.5), 'Rp 1.234.568');
  assert.equal(rp(999.5), 'Rp 1.000');
  assert.equal(rp(1234.4), 'Rp 1.234');
  assert.equal(rp(-2.5), 'Rp -2');
  assert.equal(rp(Infinity), 'Rp \u2013');
  assert.equal(rp(NaN), 'Rp \u2013');
});

test('plain number text is the shortest round-trip text with a decimal point', () => {
  const cases = [
    [NaN, 'NaN'],
    [Infinity, 'Infinity'],
    [-Infinity, '-Infinity'],
    [0, '0'],
    [-0, '0'],
    [123, '123'],
    [1e20, '100000000000000000000'],
    [3.5, '3.5'],
    [0.1 + 0.2, '0.30000000000000004'],
    [1 / 3, '0.3333333333333333'],
    [1e-6, '0.000001'],
    [1e21, '1e+21'],
    [1.5e-7, '1.5e-7'],
    [-1234.5, '-1234.5'],
  ];
  for (const [x, want] of cases) assert.equal(txt(x), want);
  assert.equal(`${0.1 + 0.2}`, txt(0.1 + 0.2), 'a template literal writes the same text');
  assert.equal(txt('K-225'), 'K-225');
});
