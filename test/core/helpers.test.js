import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  num, R, need, needPositive, countUp, countDown, ceilTo, floorTo, minSteelRatio, row, cost, plainOrDash, sinD, cosD, tanD, asinD, acosD, atanD,
} from '../../core/core.js';

test('need stops with its message on any condition that does not hold', () => {
  for (const cond of [false, 0, NaN, '', undefined, null, 2 < 1]) {
    assert.throws(() => need(cond, 'Jumlah lantai harus antara 1 dan 1.000'), {
      name: 'Error',
      message: 'Jumlah lantai harus antara 1 dan 1.000',
    }, String(cond));
  }
  for (const cond of [true, 1, -3, 'x']) assert.equal(need(cond, 'tidak dipakai'), undefined, String(cond));
});

test('needPositive names the first listed field whose value is not above zero by its label', () => {
  const def = {
    inputs: [
      num('L', 'Panjang bentang', 'm', 6, ''),
      num('b', 'Lebar balok', 'mm', 250, ''),
      num('fc', 'Mutu beton fc′', 'MPa', 25, ''),
    ],
  };
  const v = { L: 6, b: 250, fc: 25 };
  assert.equal(needPositive(def, v, ['L', 'b', 'fc']), undefined);
  const cases = [
    [{ b: 0 }, ['L', 'b', 'fc'], 'Lebar balok harus lebih dari 0'],
    [{ L: -1, b: 0 }, ['L', 'b', 'fc'], 'Panjang bentang harus lebih dari 0'],
    // the order of the list decides, not the order of the fields
    [{ L: -1, b: 0 }, ['b', 'L'], 'Lebar balok harus lebih dari 0'],
    [{ fc: NaN }, ['L', 'b', 'fc'], 'Mutu beton fc′ harus lebih dari 0'],
    [{ fc: -0 }, ['fc'], 'Mutu beton fc′ harus lebih dari 0'],
  ];
  for (const [over, ids, message] of cases) {
    assert.throws(() => needPositive(def, { ...v, ...over }, ids), { name: 'Error', message }, JSON.stringify(over));
  }
  // fields left off the list are not looked at
  assert.equal(needPositive(def, { ...v, b: 0 }, ['L', 'fc']), undefined);
  assert.equal(needPositive(def, { ...v, L: 1e-300 }, ['L']), undefined);
});

test('countUp and countDown ignore a floating-point tail on a quotient that is whole on paper', () => {
  // 25 × 2.2 is 55.00000000000001 and 50 × 68.4 / 180 is 19.000000000000004 in doubles
  assert.equal(Math.ceil(25 * 2.2), 56);
  assert.equal(countUp(25 * 2.2), 55);
  assert.equal(countUp((50 * 68.4) / 180), 19);
  assert.equal(countDown((50 * 68.4) / 180), 19);
  // 4.35 × 100 is 434.99999999999994 and 0.7 / 0.1 is 6.999999999999999
  assert.equal(Math.floor(4.35 * 100), 434);
  assert.equal(countDown(4.35 * 100), 435);
  assert.equal(countDown(0.7 / 0.1), 7);
  assert.equal(countUp(0.7 / 0.1), 7);
});

test('countUp and countDown still round a real fraction to the next whole unit', () => {
  const cases = [
    // x, countUp, countDown
    [7.2, 8, 7],
    [7.8, 8, 7],
    [3, 3, 3],
    [0.4, 1, 0],
    [1 + 1e-6, 2, 1],
    [-2.5, -2, -3],
    [1e6 + 0.5, 1e6 + 1, 1e6],
    // past a billion units the slack stays far below one unit
    [1e12 + 0.5, 1e12 + 1, 1e12],
    [5e9 + 0.25, 5e9 + 1, 5e9],
  ];
  for (const [x, up, down] of cases) {
    assert.equal(countUp(x), up, `countUp(${x})`);
    assert.equal(countDown(x), down, `countDown(${x})`);
  }
});

test('countUp and countDown never give -0, and keep infinite and NaN quotients as they are', () => {
  for (const x of [-0, 0, -0.5, -1e-12, 1e-12]) {
    assert.ok(Object.is(countUp(x), x > 1e-9 ? 1 : 0), `countUp(${x}) is ${countUp(x)}`);
  }
  for (const x of [-0, 0, -1e-12, 0.5]) assert.ok(Object.is(countDown(x), 0), `countDown(${x}) is ${countDown(x)}`);
  assert.equal(countUp(Infinity), Infinity);
  assert.equal(countDown(Infinity), Infinity);
  assert.equal(countUp(-Infinity), -Infinity);
  assert.equal(countDown(-Infinity), -Infinity);
  assert.ok(Number.isNaN(countUp(NaN)));
  assert.ok(Number.isNaN(countDown(NaN)));
});

test('ceilTo and floorTo snap a value that is a whole number of steps on paper to that value', () => {
  // 0.3 / 0.1 is 2.9999999999999996 and 0.7 / 0.1 is 6.999999999999999 in doubles: a plain floor
  // gives 0.2 for 0.3 and a plain ceil 0.8 for 0.7. The product may keep a tail (0.30000000000000004),
  // which display hides; the step it lands on is what counts.
  const cases = [
    // x, s, ceilTo, floorTo
    [0.3, 0.1, 0.3, 0.3],
    [0.7, 0.1, 0.7, 0.7],
    [1.01, 0.1, 1.1, 1],
    [1712, 100, 1800, 1700],
    [237.5, 25, 250, 225],
    [250, 25, 250, 250],
    [-0.3, 0.1, -0.3, -0.3],
  ];
  for (const [x, s, up, down] of cases) {
    assert.ok(Math.abs(ceilTo(x, s) - up) < 1e-9, `ceilTo(${x}, ${s}) is ${ceilTo(x, s)}`);
    assert.ok(Math.abs(floorTo(x, s) - down) < 1e-9, `floorTo(${x}, ${s}) is ${floorTo(x, s)}`);
  }
});

test('row reads the first outcome row with a label; cost and plainOrDash show a dash for what is missing', () => {
  const out = { res: [R('Jumlah', 12, 'buah'), R('Ukuran', '2 × 3'), R('Jumlah', 99)] };
  assert.equal(row(out, 'Jumlah'), 12);
  assert.equal(row(out, 'Ukuran'), '2 × 3');
  assert.throws(() => row(out, 'Tidak ada'), TypeError);
  // a price of 0 (or -0) means none was given; any other price shows the amount in rupiah
  assert.equal(cost(0, 1234567.5), '\u2013');
  assert.equal(cost(-0, 1234567.5), '\u2013');
  assert.equal(cost(16000, 1234567.5), 'Rp 1.234.568');
  assert.equal(cost(-5, 999.5), 'Rp 1.000');
  const cases = [[12, '12'], [0.15, '0.15'], [-0, '0'], [1e21, '1e+21'], [Infinity, '\u2013'], [-Infinity, '\u2013'], [NaN, '\u2013']];
  for (const [x, want] of cases) assert.equal(plainOrDash(x), want, String(x));
});

test('trigonometry in degrees', () => {
  const near = (a, b) => assert.ok(Math.abs(a - b) < 1e-12, `${a} is not ${b}`);
  near(sinD(30), 0.5);
  near(cosD(60), 0.5);
  near(tanD(45), 1);
  near(cosD(180), -1);
  near(asinD(0.5), 30);
  near(acosD(-1), 180);
  near(atanD(-1), -45);
  assert.ok(Number.isNaN(asinD(2)));
});

test('minSteelRatio takes the stricter of SNI 2847:2019 (0,0020 below fy 420) and ACI 318-19 (0,0018)', () => {
  // h 120 mm, fy 280 MPa: 0,0020 × 1000 × 120 = 240 mm²/m; at fy 420 and 500: 0,0018 × 1000 × 120 = 216
  for (const [fy, As] of [[240, 240], [280, 240], [419.9, 240], [420, 216], [500, 216]]) {
    assert.ok(Math.abs(minSteelRatio(fy) * 1000 * 120 - As) < 1e-9, `fy ${fy}`);
  }
});
