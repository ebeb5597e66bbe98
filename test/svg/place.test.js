import { test } from 'node:test';
import assert from 'node:assert/strict';
import { grownViewBox, overlaps, separate, settle } from '../../svg/place.js';

const R = (x, y, w, h) => ({ x, y, w, h });

test('overlaps: rectangles that only touch are apart, unless a gap is asked for', () => {
  assert.equal(overlaps(R(0, 0, 10, 10), R(10, 0, 10, 10)), false);
  assert.equal(overlaps(R(0, 0, 10, 10), R(10, 0, 10, 10), 1), true);
  assert.equal(overlaps(R(0, 0, 10, 10), R(5, 5, 10, 10)), true);
  assert.equal(overlaps(R(0, 0, 10, 10), R(0, 12, 10, 10), 1), false);
});

test('separate: the first label keeps its place, a later one moves the least whole step that clears it', () => {
  // b lies 4 units below a's top: up it must clear a's top (16 units), down a's bottom plus the
  // gap (4 + d ≥ 11, so 8 in steps of 2): the nearer way wins.
  assert.deepEqual(separate([R(0, 0, 40, 10), R(0, 4, 40, 10)]), [[0, 0], [0, 8]]);
  // b lies 4 units above: up by 8 clears it first (tried before down at the same distance).
  assert.deepEqual(separate([R(0, 10, 40, 10), R(0, 6, 40, 10)]), [[0, 0], [0, -8]]);
  // Labels that are apart stay.
  assert.deepEqual(separate([R(0, 0, 40, 10), R(0, 20, 40, 10), R(50, 0, 10, 10)]), [[0, 0], [0, 0], [0, 0]]);
});

test('separate: a standing label moves sideways first, and each clears all placed before it', () => {
  // A turned label (taller than wide) 3 units right of another's left edge moves left by 14 at the
  // least (it must clear x = 0 by the gap: 3 - d + 10 + 1 ≤ 0) — right clears at 8 first.
  assert.deepEqual(separate([R(0, 0, 10, 40), R(3, 0, 10, 40)]), [[0, 0], [8, 0]]);
  // The third label is kept clear of both earlier ones, also of the second after its move.
  const shifts = separate([R(0, 0, 40, 10), R(0, 4, 40, 10), R(0, 12, 40, 10)]);
  const placed = [R(0, 0, 40, 10), R(0, 4, 40, 10), R(0, 12, 40, 10)].map((r, i) => R(r.x + shifts[i][0], r.y + shifts[i][1], r.w, r.h));
  for (let i = 0; i < 3; i++) for (let j = i + 1; j < 3; j++) assert.equal(overlaps(placed[i], placed[j]), false, `${i} and ${j}`);
});

test('separate: a label with no clear place within reach keeps its own', () => {
  assert.deepEqual(separate([R(-500, -500, 1000, 1000), R(0, 0, 20, 10)]), [[0, 0], [0, 0]]);
});

test('grownViewBox: grows to the drawn extent plus a margin of 6 on each side it passes, never shrinks', () => {
  const vb = R(0, 0, 320, 230);
  assert.deepEqual(grownViewBox(vb, R(10, 10, 300, 200)), vb, 'inside with room to spare');
  assert.deepEqual(grownViewBox(vb, R(-20, 10, 100, 100)), R(-26, 0, 346, 230), 'past the left edge');
  assert.deepEqual(grownViewBox(vb, R(0, 0, 320, 230)), R(-6, -6, 332, 242), 'on the edges: strokes need room');
  assert.deepEqual(grownViewBox(vb, R(100, 200, 50, 40)), R(0, 0, 320, 246), 'past the bottom');
  assert.deepEqual(grownViewBox(vb, R(0, 0, 0, 0)), vb, 'nothing drawn');
  assert.deepEqual(grownViewBox(vb, R(NaN, 0, 10, 10)), vb, 'an extent that is not a number');
});

/** A drawing as the page holds it: labels with client rectangles, an extent, a view box. */
function fakeDrawing({ labels, extent, vb = R(0, 0, 100, 50), scale = 2 }) {
  const attrs = { viewBox: `${vb.x} ${vb.y} ${vb.w} ${vb.h}` };
  const texts = labels.map(([r, transform]) => {
    const a = transform ? { transform } : {};
    return {
      textContent: 'x',
      closest: () => null,
      getAttribute: (n) => a[n] ?? null,
      setAttribute: (n, v) => { a[n] = v; },
      getBoundingClientRect: () => ({ left: r.x * scale, top: r.y * scale, width: r.w * scale, height: r.h * scale }),
      attrs: a,
    };
  });
  return {
    texts,
    attrs,
    viewBox: { baseVal: { x: vb.x, y: vb.y, width: vb.w, height: vb.h } },
    querySelectorAll: () => texts,
    getBoundingClientRect: () => ({ left: 0, top: 0, width: vb.w * scale, height: vb.h * scale }),
    getBBox: () => ({ x: extent.x, y: extent.y, width: extent.w, height: extent.h }),
    setAttribute: (n, v) => { attrs[n] = v; },
  };
}

test('settle: measures labels in drawing units, shifts the later one before its own turn, grows the view box', () => {
  const svg = fakeDrawing({
    labels: [[R(10, 10, 30, 10)], [R(10, 14, 30, 10), 'rotate(0 25 20)']],
    extent: R(-10, 0, 60, 30),
  });
  settle(svg);
  assert.equal(svg.texts[0].attrs.transform, undefined);
  assert.equal(svg.texts[1].attrs.transform, 'translate(0 8) rotate(0 25 20)');
  assert.equal(svg.attrs.viewBox, '-16 -6 116 56');
});

test('settle: leaves alone what is not a drawing with a view box', () => {
  assert.doesNotThrow(() => settle(null));
  assert.doesNotThrow(() => settle({ innerHTML: 'Ilustrasi tidak tersedia' }));
  const flat = fakeDrawing({ labels: [], extent: R(0, 0, 10, 10), vb: R(0, 0, 0, 0) });
  settle(flat);
  assert.equal(flat.attrs.viewBox, '0 0 0 0');
});
