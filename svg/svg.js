// The illustration kit: SVG text builders every calculator draws with. No colour is written
// here: every element carries a style class and the style sheet colours it for both themes.
// Numbers go into the markup as plain number text, unrounded; labels are inserted as given.
import { round } from '../core/core.js';

const COS30 = Math.cos(Math.PI / 6);

// Fixed definitions every drawing carries: the arrowhead marker and the fill patterns.
const DEFS =
  '<defs>' +
  '<marker id="ar" viewBox="0 0 10 10" refX="5" refY="5" markerWidth="7" markerHeight="7" orient="auto-start-reverse">' +
  '<path d="M0,1 L10,5 L0,9 z" class="arw"/></marker>' +
  '<pattern id="hConc" patternUnits="userSpaceOnUse" width="10" height="10">' +
  '<rect width="10" height="10" class="concbg"/>' +
  '<circle cx="2" cy="3" r="0.9" class="dot"/><circle cx="7" cy="7" r="1.2" class="dot"/>' +
  '<circle cx="8" cy="2" r="0.6" class="dot"/></pattern>' +
  '<pattern id="hSoil" patternUnits="userSpaceOnUse" width="12" height="12" patternTransform="rotate(45)">' +
  '<rect width="12" height="12" class="soilbg"/><line x1="0" y1="0" x2="0" y2="12" class="hatch"/></pattern>' +
  '<pattern id="hBrick" patternUnits="userSpaceOnUse" width="24" height="12">' +
  '<rect width="24" height="12" class="brickbg"/><path d="M0 6H24M12 0V6M0 6V12M24 6V12" class="mortar"/></pattern>' +
  '<pattern id="hWater" patternUnits="userSpaceOnUse" width="20" height="8">' +
  '<rect width="20" height="8" class="waterbg"/><path d="M0 4 Q5 1 10 4 T20 4" class="wave"/></pattern>' +
  '<pattern id="hStone" patternUnits="userSpaceOnUse" width="16" height="14">' +
  '<rect width="16" height="14" class="stonebg"/><path d="M0 7 L6 4 L12 8 L16 5 M6 4 L5 0 M12 8 L11 14" class="mortar"/></pattern>' +
  '</defs>';

// Repeated marks (hatches, load arrows, bars) are drawn one by one. No drawing is wider than a
// few hundred units, where a hundred marks already touch; past that many, or over a range that is
// not finite, the input is absurd and each mark would only cost the page its parsing and layout.
const MAX_MARKS = 100;
const drawable = (count) => count <= MAX_MARKS;

const points = (pts) => pts.map(([x, y]) => `${x},${y}`).join(' ');

// A coordinate that is not a finite number, or a negative size, is an error to the engine: it
// logs one per element (a quarter of a millisecond each) and draws the element nowhere or at the
// origin. Absurd input can ask for thousands of them, so such an element is left out.
const finite = (...xs) => xs.every(Number.isFinite);
const sized = (...xs) => xs.every((x) => Number.isFinite(x) && x >= 0);
const finitePoints = (pts) => pts.every(([x, y]) => finite(x, y));
const NON_FINITE = /NaN|Infinity|undefined/;

export const SV = {
  /** The complete drawing; the page scales it to its box, so it has no width or height. */
  wrap(w, h, body) {
    return `<svg viewBox="0 0 ${w} ${h}" xmlns="http://www.w3.org/2000/svg" class="ill">${DEFS}${body}</svg>`;
  },

  t(x, y, s, cls = 'lbl', anchor = 'middle', rot) {
    if (!finite(x, y, rot ?? 0)) return '';
    const turn = rot ? ` transform="rotate(${rot} ${x} ${y})"` : '';
    return `<text x="${x}" y="${y}" class="${cls}" text-anchor="${anchor}"${turn}>${s}</text>`;
  },
  r(x, y, w, h, cls = 'solid', extra = '') {
    if (!finite(x, y) || !sized(w, h)) return '';
    return `<rect x="${x}" y="${y}" width="${w}" height="${h}" class="${cls}"${extra ? ' ' + extra : ''}/>`;
  },
  l(x1, y1, x2, y2, cls = 'ln') {
    if (!finite(x1, y1, x2, y2)) return '';
    return `<line x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}" class="${cls}"/>`;
  },
  p(pts, cls = 'solid') {
    if (!finitePoints(pts)) return '';
    return `<polygon points="${points(pts)}" class="${cls}"/>`;
  },
  pl(pts, cls = 'ln') {
    if (!finitePoints(pts)) return '';
    return `<polyline points="${points(pts)}" class="${cls}" fill="none"/>`;
  },
  c(x, y, r, cls = 'solid') {
    if (!finite(x, y) || !sized(r)) return '';
    return `<circle cx="${x}" cy="${y}" r="${r}" class="${cls}"/>`;
  },
  path(d, cls = 'ln') {
    if (NON_FINITE.test(d)) return '';
    return `<path d="${d}" class="${cls}"/>`;
  },
  arrowDown(x, y1, y2, cls = 'load') {
    return SV.arrow(x, y1, x, y2, cls);
  },
  arrow(x1, y1, x2, y2, cls = 'load') {
    if (!finite(x1, y1, x2, y2)) return '';
    return `<line x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}" class="${cls}" marker-end="url(#ar)"/>`;
  },

  /** A dimension line with arrowheads at both ends; its label never reads upside down. */
  dim(x1, y1, x2, y2, label, off = -8) {
    if (!finite(x1, y1, x2, y2, off)) return '';
    const ang = Math.atan2(y2 - y1, x2 - x1);
    const mx = (x1 + x2) / 2;
    const my = (y1 + y2) / 2;
    let a = (ang * 180) / Math.PI;
    if (a > 90 || a < -90) a += 180;
    const ax = mx - Math.sin(ang) * off;
    const ay = my + Math.cos(ang) * off + 4; // lowers the baseline onto the offset line
    return (
      `<line x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}" class="dim" marker-start="url(#ar)" marker-end="url(#ar)"/>` +
      `<text x="${ax}" y="${ay}" class="dimt" text-anchor="middle" transform="rotate(${a} ${ax} ${ay})">${label}</text>`
    );
  },

  /** A uniformly distributed load drawn above a member whose top is at y. */
  udl(x1, x2, y, label, n) {
    const count = n ? n : Math.max(4, round((x2 - x1) / 30));
    let s = SV.l(x1, y - 26, x2, y - 26, 'load');
    if (drawable(count)) for (let i = 0; i <= count; i++) s += SV.arrowDown(x1 + ((x2 - x1) * i) / count, y - 26, y - 3);
    return s + SV.t((x1 + x2) / 2, y - 32, label, 'lblLoad');
  },

  pin(x, y) {
    return SV.p([[x, y], [x - 9, y + 14], [x + 9, y + 14]], 'sup') + SV.l(x - 13, y + 16, x + 13, y + 16);
  },
  roller(x, y) {
    return (
      SV.p([[x, y], [x - 9, y + 11], [x + 9, y + 11]], 'sup') +
      SV.c(x - 5, y + 14, 3, 'sup') +
      SV.c(x + 5, y + 14, 3, 'sup') +
      SV.l(x - 13, y + 18, x + 13, y + 18)
    );
  },
  fixed(x, y1, y2, left = true) {
    let s = SV.l(x, y1 - 8, x, y2 + 8, 'thick');
    if (drawable((y2 - y1 + 16) / 7)) for (let y = y1 - 8; y <= y2 + 8; y += 7) s += SV.l(x, y, left ? x - 7 : x + 7, y + 7);
    return s;
  },
  ground(x1, x2, y) {
    let s = SV.l(x1, y, x2, y, 'thick');
    if (drawable((x2 - x1) / 10)) for (let x = x1; x < x2; x += 10) s += SV.l(x, y, x - 6, y + 6);
    return s;
  },

  /** Isometric projection about (cx, cy): (x, y, z) → [X, Y]. */
  iso(cx, cy) {
    return (x, y, z) => [cx + (x - y) * COS30, cy + (x + y) * 0.5 - z];
  },
  /** The scale that fits a real size into a box; sizes of zero or less count as 1e-9. */
  fit(realW, realH, boxW, boxH) {
    return Math.min(boxW / Math.max(realW, 1e-9), boxH / Math.max(realH, 1e-9));
  },
  /** An isometric block: top, front and side faces, in that order. */
  box3d(cx, cy, L, W, H, cls = 'solid') {
    const P = SV.iso(cx, cy);
    return (
      SV.p([P(0, 0, H), P(L, 0, H), P(L, W, H), P(0, W, H)], `${cls} top`) +
      SV.p([P(0, W, 0), P(L, W, 0), P(L, W, H), P(0, W, H)], `${cls} front`) +
      SV.p([P(L, 0, 0), P(L, W, 0), P(L, W, H), P(L, 0, H)], `${cls} side`)
    );
  },

  lamp(x, y) {
    return SV.c(x, y, 6, 'lamp') + SV.l(x - 9, y, x + 9, y) + SV.l(x, y - 9, x, y + 9);
  },
  /** A stick figure 41 units tall with its feet at (x, y). */
  person(x, y, s = 1) {
    if (!finite(x, y, s)) return '';
    return (
      `<g class="person" transform="translate(${x} ${y}) scale(${s})">` +
      '<circle cx="0" cy="-36" r="5"/>' +
      '<path d="M0 -31 V-14 M-8 -26 L8 -26 M0 -14 L-6 0 M0 -14 L6 0"/></g>'
    );
  },
  sun(x, y, r = 10) {
    let s = SV.c(x, y, r, 'sunc');
    for (let i = 0; i < 8; i++) {
      const a = (i * Math.PI) / 4;
      s += SV.l(x + Math.cos(a) * (r + 3), y + Math.sin(a) * (r + 3), x + Math.cos(a) * (r + 8), y + Math.sin(a) * (r + 8), 'sunr');
    }
    return s;
  },

  /** A rectangular reinforced-concrete section (sizes in mm) as a complete 280 × 260 drawing. */
  rcSection(b, h, cover, nBot, nTop, dBar, opts = {}) {
    const W = 260;
    const H = 240;
    const sc = SV.fit(b, h, 150, 170);
    const w = b * sc;
    const hh = h * sc;
    const x0 = (W - w) / 2 + 10;
    const y0 = (H - hh) / 2;
    const cv = cover * sc;
    const rb = Math.max(2.5, (dBar * sc) / 2);
    const xL = x0 + cv + rb + 2;
    const row = (n, y) => {
      if (n < 1 || !drawable(n)) return '';
      if (n === 1) return SV.c(x0 + w / 2, y, rb, 'bar');
      let s = '';
      for (let i = 0; i < n; i++) s += SV.c(xL + ((w - 2 * cv - 2 * rb - 4) * i) / (n - 1), y, rb, 'bar');
      return s;
    };
    let s = SV.r(x0, y0, w, hh, 'conc');
    s += SV.r(x0 + cv, y0 + cv, w - 2 * cv, hh - 2 * cv, 'stir', 'rx="4"');
    s += row(nBot, y0 + hh - cv - rb - 2);
    s += row(nTop, y0 + cv + rb + 2);
    const side = opts.side;
    if (side && drawable(side)) {
      for (let i = 1; i <= side; i++) {
        const y = y0 + cv + ((hh - 2 * cv) * i) / (side + 1);
        s += SV.c(xL, y, rb, 'bar') + SV.c(x0 + w - cv - rb - 2, y, rb, 'bar');
      }
    }
    s += SV.dim(x0, y0 + hh + 16, x0 + w, y0 + hh + 16, `b = ${b} mm`, 12);
    s += SV.dim(x0 - 16, y0 + hh, x0 - 16, y0, `h = ${h} mm`, -10);
    s += SV.t(x0 + w + 8, y0 + cv + 4, `selimut ${cover}`, 'sm', 'start');
    return SV.wrap(W + 20, H + 20, s);
  },
};
