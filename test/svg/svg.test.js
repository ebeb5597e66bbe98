import { test } from 'node:test';
import assert from 'node:assert/strict';
import { XMLValidator } from 'fast-xml-parser';
import { SV } from '../../svg/svg.js';

const count = (s, re) => (s.match(re) || []).length;
const attr = (s, name) => s.match(new RegExp(`${name}="([^"]*)"`))[1];

test('wrap writes a view box, the namespace, the class and the fixed defs, and no size', () => {
  const s = SV.wrap(320, 230, SV.r(0, 0, 10, 10));
  assert.equal(XMLValidator.validate(s), true);
  assert.match(s, /^<svg viewBox="0 0 320 230" xmlns="http:\/\/www.w3.org\/2000\/svg" class="ill"><defs>/);
  assert.doesNotMatch(s.slice(0, s.indexOf('>')), /width|height/);
  const ids = [...s.matchAll(/<(marker|pattern) id="(\w+)"/g)].map((m) => m[2]);
  assert.deepEqual(ids, ['ar', 'hConc', 'hSoil', 'hBrick', 'hWater', 'hStone']);
  assert.match(s, /orient="auto-start-reverse"/);
  assert.match(s, /id="hSoil"[^>]*patternTransform="rotate\(45\)"/);
  assert.ok(s.indexOf('</defs>') < s.indexOf('<rect x="0"'));
});

test('t writes a rotation only when one is given and not zero', () => {
  assert.equal(SV.t(1, 2, 'a'), '<text x="1" y="2" class="lbl" text-anchor="middle">a</text>');
  assert.doesNotMatch(SV.t(1, 2, 'a', 'sm', 'start', 0), /transform/);
  assert.match(SV.t(1, 2, 'a', 'sm', 'start', -90), /transform="rotate\(-90 1 2\)"/);
});

test('shapes write plain, unrounded numbers and their point lists', () => {
  assert.equal(SV.p([[0, 1], [2.5, 3]]), '<polygon points="0,1 2.5,3" class="solid"/>');
  assert.match(SV.pl([[0, 0], [1, 1]]), /fill="none"/);
  assert.match(SV.l(0.1 + 0.2, 0, 1, 1), /x1="0.30000000000000004"/);
  assert.match(SV.r(1, 2, 3, 4, 'stir', 'rx="4"'), /class="stir" rx="4"\/>$/);
  assert.match(SV.arrowDown(5, 0, 20), /x1="5" y1="0" x2="5" y2="20" class="load" marker-end="url\(#ar\)"/);
});

test('dim: the label sits beside the middle, perpendicular to the line, never upside down', () => {
  const text = (s) => ({ x: +attr(s.slice(s.indexOf('<text')), 'x'), y: +attr(s.slice(s.indexOf('<text')), 'y'), rot: attr(s, 'transform') });
  const lr = SV.dim(0, 100, 100, 100, 'L');
  assert.match(lr, /marker-start="url\(#ar\)" marker-end="url\(#ar\)"/);
  assert.deepEqual(text(lr), { x: 50, y: 96, rot: 'rotate(0 50 96)' }, 'default offset: 8 above');
  const rl = SV.dim(100, 100, 0, 100, 'L');
  assert.deepEqual(text(rl), { x: 50, y: 112, rot: 'rotate(360 50 112)' }, 'right to left: opposite side, turned 360');
  const up = text(SV.dim(10, 100, 10, 0, 'h', -10));
  assert.equal(up.rot, `rotate(-90 ${up.x} ${up.y})`);
  assert.ok(Math.abs(up.x - 0) < 1e-12 && Math.abs(up.y - 54) < 1e-12, 'upwards: label at x + off');
  assert.match(SV.dim(0, 0, 0, 10, 'd'), /rotate\(90 /);
});

test('udl draws n + 1 arrows, at least five', () => {
  assert.equal(count(SV.udl(0, 100, 50, 'q'), /marker-end/g), 5);
  assert.equal(count(SV.udl(0, 300, 50, 'q'), /marker-end/g), 11);
  assert.equal(count(SV.udl(0, 60, 50, 'q', 10), /marker-end/g), 11);
  const s = SV.udl(0, 100, 50, 'q = 5 kN/m');
  assert.match(s, /^<line x1="0" y1="24" x2="100" y2="24" class="load"\/>/);
  assert.match(s, /<text x="50" y="18" class="lblLoad" text-anchor="middle">q = 5 kN\/m<\/text>$/);
});

test('supports and ground hatch over their whole length', () => {
  assert.equal(count(SV.fixed(0, 0, 20), /class="ln"/g), 6, 'y = -8, -1, 6, 13, 20, 27 ≤ 28');
  assert.match(SV.fixed(0, 0, 20, false), /x2="7" y2="-1"/);
  assert.equal(count(SV.ground(0, 100, 0), /class="ln"/g), 10);
  assert.match(SV.pin(10, 10), /points="10,10 1,24 19,24"/);
  assert.equal(count(SV.roller(10, 10), /<circle/g), 2);
});

test('fit, iso and box3d', () => {
  assert.equal(SV.fit(10, 5, 100, 100), 10);
  assert.equal(SV.fit(0, 5, 100, 100), 20);
  assert.equal(SV.fit(0, 0, 100, 100), 1e11, 'a size of zero gives a very large scale, not infinity');
  const P = SV.iso(100, 50);
  assert.deepEqual(P(0, 0, 0), [100, 50]);
  const [x, y] = P(10, 0, 5);
  assert.ok(Math.abs(x - (100 + 10 * Math.cos(Math.PI / 6))) < 1e-12 && y === 50);
  const box = SV.box3d(100, 50, 20, 10, 5, 'conc');
  assert.deepEqual([...box.matchAll(/class="([^"]*)"/g)].map((m) => m[1]), ['conc top', 'conc front', 'conc side']);
});

test('symbols', () => {
  assert.match(SV.person(5, 6, 2), /transform="translate\(5 6\) scale\(2\)"/);
  assert.equal(count(SV.sun(0, 0), /class="sunr"/g), 8);
  assert.match(SV.sun(0, 0, 10), /x1="13" y1="0" x2="18" y2="0"/);
  assert.equal(count(SV.lamp(0, 0), /<line/g), 2);
});

test('rcSection lays out bars, stirrup and dimensions in a 280 × 260 drawing', () => {
  const s = SV.rcSection(300, 500, 40, 3, 2, 16);
  assert.equal(XMLValidator.validate(s), true);
  assert.match(s, /^<svg viewBox="0 0 280 260"/);
  assert.equal(count(s, /class="bar"/g), 5);
  // sc = min(150/300, 170/500) = 0.34; w = 102, hh = 170; x0 = 89, y0 = 35.
  assert.match(s, /<rect x="89" y="35" width="102(\.0+\d)?" height="170" class="conc"\/>/);
  assert.match(s, />b = 300 mm</);
  assert.match(s, />h = 500 mm</);
  assert.match(s, />selimut 40</);

  const one = SV.rcSection(300, 500, 40, 1, 0, 16);
  assert.equal(count(one, /class="bar"/g), 1);
  assert.match(one, /<circle cx="140" /, 'a single bar stands in the middle');

  const tiny = SV.rcSection(300, 500, 40, 2, 0, 6);
  assert.match(tiny, /class="bar"/);
  assert.deepEqual([...tiny.matchAll(/r="([\d.]+)" class="bar"/g)].map((m) => +m[1]), [2.5, 2.5]);

  assert.equal(count(SV.rcSection(300, 500, 40, 2, 2, 16, { side: 2 }), /class="bar"/g), 8);
});

test('absurd ranges draw the line without its repeated marks instead of stalling', () => {
  // a finite range keeps its line; a range that is not finite has no line to draw either
  for (const [x1, x2, lines] of [[0, 1e12, 1], [1e300, 2e300, 1], [0, Infinity, 0], [NaN, 10, 0]]) {
    assert.equal(count(SV.ground(x1, x2, 0), /<line/g), lines);
    assert.equal(count(SV.fixed(0, x1, x2), /<line/g), lines);
  }
  assert.equal(count(SV.udl(0, 1e9, 50, 'q'), /marker-end/g), 0);
  assert.equal(count(SV.rcSection(300, 500, 40, 1e9, 2, 16, { side: 1e9 }), /class="bar"/g), 2);
  // a hundred marks at most: a ground 1000 units long is hatched every 10 units, one 1010 long is not
  assert.equal(count(SV.ground(0, 1000, 0), /class="ln"/g), 100);
  assert.equal(count(SV.ground(0, 1010, 0), /class="ln"/g), 0);
  assert.equal(count(SV.rcSection(300, 500, 40, 100, 101, 16), /class="bar"/g), 100, 'a row of 101 bars is not drawn');
  assert.equal(count(SV.udl(0, 3000, 50, 'q'), /marker-end/g), 101);
});

test('an element with a coordinate that is not a number, or a negative size, is left out', () => {
  const left = [
    SV.r(NaN, 0, 1, 1), SV.r(0, 0, -2, 8), SV.r(0, 0, 8, -0.5), SV.r(0, 0, Infinity, 1),
    SV.c(0, 0, -1), SV.c(0, undefined, 3), SV.l(0, 0, NaN, 1), SV.arrow(0, -Infinity, 1, 1),
    SV.t(NaN, 1, 'a'), SV.t(1, 1, 'a', 'lbl', 'middle', NaN), SV.p([[0, 0], [1, NaN]]), SV.pl([[Infinity, 0]]),
    SV.path('M0 0 L1 NaN'), SV.dim(0, 0, NaN, 0, 'L'), SV.person(NaN, 0), SV.lamp(0, NaN),
  ];
  assert.deepEqual(left.filter(Boolean), []);
  // zero sizes and huge finite numbers are the engine's to draw (or not): written as they come
  assert.equal(SV.r(0, 0, 0, 0), '<rect x="0" y="0" width="0" height="0" class="solid"/>');
  assert.equal(SV.c(1e300, -0, 0), '<circle cx="1e+300" cy="0" r="0" class="solid"/>');
  assert.match(SV.lamp(0, 0), /^<circle/);
  assert.equal(count(SV.sun(0, 0, -5), /<line/g), 8, 'a sun of negative radius keeps its rays');
});
