// Reading a numeric field's text: one whole number, the way an Indonesian user means it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readNumber, numberText } from '../../app/lib/number-text.js';

const readsAs = (cases) => {
  for (const [typed, want] of cases) assert.deepEqual(readNumber(typed), { value: want }, JSON.stringify(typed));
};
const unreadable = (cases) => {
  for (const typed of cases) assert.deepEqual(readNumber(typed), { value: NaN }, JSON.stringify(typed));
};

test('a decimal comma or point, a sign, an exponent and surrounding blanks read as typed', () => {
  readsAs([
    ['2,5', 2.5], ['2.5', 2.5], ['0.12', 0.12], ['0.125', 0.125], ['-3', -3], ['1e3', 1000], [' 2,5 ', 2.5],
    ['7', 7], ['+2', 2], ['-0,75', -0.75], ['120,25', 120.25], ['1234.5', 1234.5], ['1234,5', 1234.5],
    ['1.2345', 1.2345], ['1.23', 1.23], ['12.50', 12.5], ['1234.567', 1234.567], ['1,234', 1.234],
    ['0,5', 0.5], [',5', 0.5], ['.5', 0.5], ['5,', 5], ['5.', 5], ['007', 7],
    ['1E3', 1000], ['1e+3', 1000], ['2,5e-3', 0.0025], ['1.5e3', 1500], ['-1e-7', -1e-7],
    ['\t42\n', 42], ['\u00a012,5\u00a0', 12.5],
  ]);
});

test('a leading 0 never groups thousands: the point after it is a decimal point', () => {
  readsAs([['0.125', 0.125], ['0.500', 0.5], ['00.250', 0.25], ['-0.125', -0.125], ['0.000', 0]]);
});

test('dots group thousands when there are several groups or a decimal comma follows', () => {
  readsAs([
    ['1.234,5', 1234.5], ['1.234.567', 1234567], ['12.500.000', 12500000], ['-1.234,5', -1234.5],
    ['1.234.567,89', 1234567.89], ['65.000,', 65000], ['999.999.999', 999999999], ['+1.000.000', 1000000],
  ]);
});

test('one dot after 1–3 digits and exactly three digits after it is ambiguous, with both ways to write it', () => {
  const cases = [
    ['65.000', 'tulis 65000 atau 65,000'],
    ['1.500', 'tulis 1500 atau 1,500'],
    ['1.125', 'tulis 1125 atau 1,125'],
    ['999.999', 'tulis 999999 atau 999,999'],
    [' 12.345 ', 'tulis 12345 atau 12,345'],
    ['-1.500', 'tulis -1500 atau -1,500'],
    ['01.500', 'tulis 01500 atau 01,500'],
  ];
  for (const [typed, hint] of cases) assert.deepEqual(readNumber(typed), { value: NaN, hint }, JSON.stringify(typed));
});

test('anything that is not one whole number is unreadable', () => {
  unreadable([
    '12abc', '2.5.5', '1,2,3', '1 000', '0x1A', '--2',
    '', '   ', ',', '.', '-', '+', 'e3', '1e', '1e+', 'abc', 'Infinity', 'NaN', '1e999', '-1e999',
    '1,234.5', '1.234.5', '1.23.456', '1.234.', '0.234.567', '01.234.567', '1234.567.890', '1.2345.678',
    '1.234,5,6', '1,5,5', '7abc', '- 3', '+-2', '2-', '1.234e3.5', '1.234.567e3', '1.234,5e3',
    '1_000', "1'000", '١٢', '１２', '\u22123', '3 m', '½',
  ]);
});

test('an exponent follows a number without thousands dots, so a point before it is a decimal point', () => {
  readsAs([['1.234e3', 1234], ['1.125e-7', 1.125e-7], ['65.000e0', 65]]);
});

test('a number shown in a field reads back as the same number', () => {
  const cases = [
    [4, '4'], [2.5, '2.5'], [0.125, '0.125'], [65000, '65000'], [1234.5, '1234.5'], [-3, '-3'],
    [1.125, '1,125'], [65.5, '65.5'], [-12.375, '-12,375'], [999.999, '999,999'], [1e21, '1e+21'], [1.125e-7, '1.125e-7'],
  ];
  for (const [n, text] of cases) {
    assert.equal(numberText(n), text, String(n));
    assert.equal(readNumber(text).value, n, text);
  }
});
