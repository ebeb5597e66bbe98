// Reading a printed report back (poppler's pdftotext, pdfinfo, pdftoppm): the text of each page,
// the page count and size, and whether any patch of the paper outside the drawings is filled.
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';

/** The text of every page of `pdf`, in page order. */
export const pdfPages = (pdf) => execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' }).split('\f').slice(0, -1);

/** Page count, page size in points and file size in bytes. */
export function pdfFigures(pdf) {
  const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
  const size = info.match(/Page size:\s+([\d.]+) x ([\d.]+) pts/);
  return { pages: Number(info.match(/Pages:\s+(\d+)/)[1]), width: Number(size[1]), height: Number(size[2]), bytes: statSync(pdf).size };
}

/** Grey pixels of a binary PGM (P5) file: { w, h, px }. */
export function readPGM(file) {
  const buf = readFileSync(file);
  const head = buf.toString('latin1', 0, 64).match(/^P5\s+(\d+)\s+(\d+)\s+(\d+)\s/);
  if (!head) throw new Error(`${file} is not a PGM`);
  return { w: Number(head[1]), h: Number(head[2]), px: buf.subarray(head[0].length) };
}

/** Renders every page of `pdf` as grey PGM files at `dpi` (and PNG at `pngDpi`) named after `prefix`; returns the PGM paths. */
export function renderPages(pdf, prefix, dpi = 50, pngDpi = 60) {
  const dir = dirname(prefix);
  for (const f of readdirSync(dir).filter((f) => f.startsWith(basename(prefix) + '-'))) rmSync(join(dir, f));
  execFileSync('pdftoppm', ['-r', String(dpi), '-gray', pdf, prefix]);
  execFileSync('pdftoppm', ['-r', String(pngDpi), '-png', pdf, prefix]);
  return readdirSync(dir).filter((f) => f.startsWith(basename(prefix) + '-') && f.endsWith('.pgm')).sort().map((f) => join(dir, f));
}

/**
 * Filled patches on a page: the places where a square of `mm` millimetres is darker than white in
 * every pixel, outside `holes` (the drawings: [x, y, w, h] as fractions of the page). Text and
 * rules never fill such a square; a tinted background, a shaded box or a coloured row do.
 */
export function filledPatches({ w, h, px }, dpi, holes = [], mm = 4) {
  const k = Math.max(2, Math.round((mm / 25.4) * dpi));
  // Summed-area table of the pixels darker than white.
  const sat = new Int32Array((w + 1) * (h + 1));
  for (let y = 0; y < h; y++) {
    let row = 0;
    for (let x = 0; x < w; x++) {
      row += px[y * w + x] < 250 ? 1 : 0;
      sat[(y + 1) * (w + 1) + x + 1] = sat[y * (w + 1) + x + 1] + row;
    }
  }
  const inHole = (x, y) => holes.some(([hx, hy, hw, hh]) => x + k > hx * w && x < (hx + hw) * w && y + k > hy * h && y < (hy + hh) * h);
  const found = [];
  for (let y = 0; y + k <= h; y += 1) {
    for (let x = 0; x + k <= w; x += 1) {
      const n = sat[(y + k) * (w + 1) + x + k] - sat[y * (w + 1) + x + k] - sat[(y + k) * (w + 1) + x] + sat[y * (w + 1) + x];
      if (n === k * k && !inHole(x, y)) found.push([x, y]);
    }
  }
  return found;
}

/** In the page: the drawings of every sheet as fractions of the sheet, [[x, y, w, h] …] per sheet. */
export const drawingHoles = `return [...document.querySelectorAll('.rp-sheet')].map((s) => {
  const r = s.getBoundingClientRect();
  return [...s.querySelectorAll('.rp-ill')].map((d) => { const b = d.getBoundingClientRect();
    return [(b.left - r.left) / r.width - 0.01, (b.top - r.top) / r.height - 0.01, b.width / r.width + 0.02, b.height / r.height + 0.02]; });
});`;
