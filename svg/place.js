// A drawing's last step, taken once it stands in the page where its text can be measured: labels
// that would print over each other are nudged apart, and the view box grows to hold everything
// drawn. Values far from the defaults push labels past the frame a drawing was laid out for, and
// two labels near each other collide for some values; both are settled here for every drawing.

const GAP = 1; // units kept clear between two labels
const STEP = 2; // units a label moves per try
const REACH = 40; // the farthest a label is moved; past that it stays where the drawing put it
const MAX_LABELS = 150; // a drawing with more labels than this is a table of them: left alone
// Room around the drawn extent: the extent counts neither strokes, halos nor arrowheads, and an
// arrowhead reaches 3.5 stroke widths past the end of its line.
const MARGIN = 6;

/** Whether two rectangles {x, y, w, h} come closer than `gap`. */
export const overlaps = (a, b, gap = 0) =>
  a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;

const moved = (r, [dx, dy]) => ({ x: r.x + dx, y: r.y + dy, w: r.w, h: r.h });

// Nearest first; at each distance across the label's baseline first (up or down for a level
// label, sideways for a standing one), which keeps it beside the line it names.
function tries(upright) {
  const across = upright ? [[0, -1], [0, 1]] : [[-1, 0], [1, 0]];
  const along = upright ? [[-1, 0], [1, 0]] : [[0, -1], [0, 1]];
  const out = [];
  for (let d = STEP; d <= REACH; d += STEP) for (const [ux, uy] of [...across, ...along]) out.push([ux * d, uy * d]);
  return out;
}

/**
 * The shift [dx, dy] for each label rectangle, in order, that keeps it clear of every label
 * before it. A label taller than wide stands (turned a quarter) and moves sideways first. One
 * with no clear place within reach keeps its place.
 */
export function separate(rects) {
  const placed = [];
  return rects.map((r) => {
    const clear = (shift) => !placed.some((p) => overlaps(moved(r, shift), p, GAP));
    const shift = clear([0, 0]) ? [0, 0] : tries(r.w >= r.h).find(clear) ?? [0, 0];
    placed.push(moved(r, shift));
    return shift;
  });
}

/** The view box {x, y, w, h} grown to hold the drawn extent `box` with a margin; never shrunk. */
export function grownViewBox(vb, box, margin = MARGIN) {
  if (![box.x, box.y, box.w, box.h].every(Number.isFinite) || (box.w <= 0 && box.h <= 0)) return vb;
  const x = Math.min(vb.x, box.x - margin);
  const y = Math.min(vb.y, box.y - margin);
  const right = Math.max(vb.x + vb.w, box.x + box.w + margin);
  const bottom = Math.max(vb.y + vb.h, box.y + box.h + margin);
  return { x, y, w: right - x, h: bottom - y };
}

const rectOf = (r, scale) => ({ x: r.left / scale, y: r.top / scale, w: r.width / scale, h: r.height / scale });

/** Nudges the labels of a drawing in the page apart (by a translation before their own transform). */
function spreadLabels(svg, vb) {
  const labels = [...svg.querySelectorAll('text')].filter((t) => t.textContent.trim() && !t.closest('defs'));
  if (labels.length < 2 || labels.length > MAX_LABELS) return;
  const box = svg.getBoundingClientRect();
  const scale = Math.min(box.width / vb.width, box.height / vb.height); // client pixels per unit
  if (!(scale > 0)) return;
  const shifts = separate(labels.map((t) => rectOf(t.getBoundingClientRect(), scale)));
  shifts.forEach(([dx, dy], i) => {
    if (!dx && !dy) return;
    const own = labels[i].getAttribute('transform');
    labels[i].setAttribute('transform', `translate(${dx} ${dy})${own ? ' ' + own : ''}`);
  });
}

/**
 * Settles a drawing that has just been placed in the page: labels apart, nothing outside its
 * view box. Anything that is not a kit drawing with a view box is left as it is.
 */
export function settle(svg) {
  if (!svg || typeof svg.getBBox !== 'function') return;
  const base = svg.viewBox?.baseVal;
  if (!base || !(base.width > 0) || !(base.height > 0)) return;
  const vb = { x: base.x, y: base.y, w: base.width, h: base.height };
  spreadLabels(svg, base);
  const b = svg.getBBox();
  const grown = grownViewBox(vb, { x: b.x, y: b.y, w: b.width, h: b.height });
  if (['x', 'y', 'w', 'h'].some((k) => grown[k] !== vb[k])) svg.setAttribute('viewBox', `${grown.x} ${grown.y} ${grown.w} ${grown.h}`);
}
