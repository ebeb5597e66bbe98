import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  CATS, CALCS, C, num, sel, R, OK,
  round, clamp, ceilTo, floorTo, interp, solve, rad, deg, sqrt,
  BARS, barOpts, barArea, barKgm,
} from '../../core/core.js';

test('the twelve categories in their fixed order', () => {
  assert.deepEqual(
    CATS.map((c) => c.id),
    ['beton', 'baja', 'geo', 'umum', 'material', 'struktur', 'listrik', 'plambing', 'hvac', 'jalan', 'air', 'arsitek'],
  );
  const arsitek = CATS.at(-1);
  assert.deepEqual(arsitek, { id: 'arsitek', name: 'Arsitektur', icon: '\u25EC', color: '#b5527a' });
  assert.equal(CATS[1].icon, '\uA7AE');
  assert.equal(CATS[6].name, 'Elektrikal (MEP)');
});

test('C appends in call order and returns the same record, duplicates included', () => {
  const start = CALCS.length;
  const a = { id: 'dup' };
  const b = { id: 'dup' };
  assert.equal(C(a), a);
  C(b);
  assert.equal(CALCS.length, start + 2);
  assert.equal(CALCS.find((d) => d.id === 'dup'), a, 'a lookup by id takes the first match');
  CALCS.length = start;
});

test('field builders copy only the options they know', () => {
  const show = (v) => v.shape === 'box';
  const n = num('L', 'Panjang', 'm', 4, 'help', { min: 0, step: 1, show, other: 9 });
  assert.deepEqual(n, { type: 'num', id: 'L', label: 'Panjang', unit: 'm', def: 4, help: 'help', min: 0, step: 1, show });
  assert.ok(!('max' in n));
  assert.deepEqual(num('x', 'X', '', 0, ''), { type: 'num', id: 'x', label: 'X', unit: '', def: 0, help: '' });
  const opts = [['box', 'Persegi'], ['cyl', 'Bundar']];
  assert.deepEqual(sel('shape', 'Bentuk', opts, 'box', 'h', { show }), {
    type: 'sel', id: 'shape', label: 'Bentuk', options: opts, def: 'box', help: 'h', show,
  });
  assert.ok(!('show' in sel('s', 'S', opts, 'box', 'h')));
});

test('R defaults its unit and main flag and leaves decimals absent', () => {
  assert.deepEqual(R('Volume', 1.5), { label: 'Volume', value: 1.5, unit: '', main: false });
  assert.ok(!('dec' in R('Volume', 1.5)));
  assert.deepEqual(R('Air', 2, 'liter', true, 0), { label: 'Air', value: 2, unit: 'liter', main: true, dec: 0 });
});

test('OK passes on any non-zero, non-empty condition', () => {
  for (const cond of [true, 1, -3, 'x']) assert.deepEqual(OK(cond), { ok: true, text: 'AMAN / OK' });
  for (const cond of [false, 0, '', NaN, undefined, 2 < 1]) assert.deepEqual(OK(cond), { ok: false, text: 'TIDAK MEMENUHI' });
  assert.deepEqual(OK(false, 'SUBKRITIS', 'SUPERKRITIS'), { ok: false, text: 'SUPERKRITIS' });
});

test('round sends halves towards +infinity; clamp prefers its lower bound', () => {
  assert.deepEqual([2.5, -2.5, -2.6, 0.49999999999999994].map(round), [3, -2, -3, 0]);
  assert.equal(clamp(5, 0, 3), 3);
  assert.equal(clamp(-1, 0, 3), 0);
  assert.equal(clamp(1, 4, 2), 4);
  assert.equal(ceilTo(7.2, 0.5), 7.5);
  assert.equal(floorTo(7.7, 0.5), 7.5);
  assert.equal(ceilTo(150, 25), 150);
  assert.equal(rad(180), Math.PI);
  assert.equal(deg(Math.PI / 2), 90);
  assert.ok(Number.isNaN(sqrt(-1)));
});

test('interp holds the ends flat and matches breakpoints exactly', () => {
  const xs = [0, 10, 10, 20];
  const ys = [1, 3, 8, 9];
  assert.equal(interp(-5, xs, ys), 1);
  assert.equal(interp(0, xs, ys), 1);
  assert.equal(interp(5, xs, ys), 2);
  assert.equal(interp(10, xs, ys), 3, 'a repeated abscissa takes the first of the pair');
  assert.equal(interp(15, xs, ys), 8.5);
  assert.equal(interp(25, xs, ys), 9);
});

test('solve bisects, never evaluates fn(b), and drifts to b without a sign change', () => {
  const root = solve((x) => x * x - 2, 0, 2);
  assert.ok(Math.abs(root - Math.SQRT2) < 1e-12);
  const seen = [];
  solve((x) => (seen.push(x), x - 1), 0, 4, 10);
  assert.ok(!seen.includes(4));
  assert.equal(seen.length, 11);
  assert.ok(Math.abs(solve((x) => x + 1, 0, 5) - 5) < 1e-9);
  assert.ok(solve((x) => x, 0, 5) < 1e-25, 'fn(a) = 0 converges to a');
});

test('bar table, options and per-bar figures', () => {
  assert.deepEqual(BARS, [6, 8, 10, 12, 13, 16, 19, 22, 25, 29, 32, 36, 40]);
  assert.deepEqual(barOpts([8, 10, 13]), [[8, '\u00D88'], [10, '\u00D810'], [13, 'D13']]);
  const all = barOpts();
  assert.equal(all.length, 13);
  assert.deepEqual(all.slice(0, 5).map((o) => o[1]), ['\u00D86', '\u00D88', '\u00D810', 'D12', 'D13']);
  assert.deepEqual(all.at(-1), [40, 'D40']);
  assert.ok(Math.abs(barArea(16) - 201.06192982974676) < 1e-9);
  assert.ok(Math.abs(barKgm(10) - 100 / 162.2) < 1e-15);
});
