// A line chart of one result across a swept input, as SVG markup: the curve over axes with
// rounded ticks, the plot shaded where every verdict passes or some fail, and one strip per
// verdict below it; and a bar chart of one result for every option of a choice. Colours come from
// the theme through the classes of studies.css.
import { fmt } from '../../core/core.js';
import { esc } from '../lib/html.js';

const W = 900;
const PLOT = { left: 70, right: 18, top: 18, height: 240 };
const STRIP = 16;

/** About five round tick values covering [lo, hi]. */
export function ticks(lo, hi, count = 5) {
  if (!(hi > lo)) return [lo];
  const raw = (hi - lo) / count;
  const mag = 10 ** Math.floor(Math.log10(raw));
  const step = [1, 2, 2.5, 5, 10].map((m) => m * mag).find((s) => s >= raw);
  const out = [];
  for (let t = Math.ceil(lo / step) * step; t <= hi + step * 1e-9; t += step) out.push(Number(t.toPrecision(12)));
  return out;
}

const num = (x) => Number(x.toFixed(2));

/** The chart's name for a screen reader: which figure it plots against which input, over what range. */
export function chartLabel({ xs, xTitle, yTitle, bands = [] }) {
  const range = xs.length ? `, ${fmt(xs[0])} sampai ${fmt(xs[xs.length - 1])}` : '';
  const shade = bands.length ? '; latar hijau: semua syarat terpenuhi, merah: ada yang tidak terpenuhi' : '';
  return `Grafik ${yTitle} terhadap ${xTitle}${range}${shade}`;
}

/**
 * `xs`, `ys` (ys[i] a number or null), axis titles, the combined verdict spans (`overall`) and the
 * spans of each verdict (`bands`: [{ label, spans }]), all as from verdictSpans.
 */
export function lineChart({ xs, ys, xTitle, yTitle, overall = [], bands = [] }) {
  const label = chartLabel({ xs, xTitle, yTitle, bands });
  const x0 = Math.min(xs[0], xs[xs.length - 1]);
  const x1 = Math.max(xs[0], xs[xs.length - 1]);
  const finite = ys.filter((y) => Number.isFinite(y));
  let y0 = finite.length ? Math.min(...finite) : 0;
  let y1 = finite.length ? Math.max(...finite) : 1;
  if (y0 === y1) [y0, y1] = [y0 - (Math.abs(y0) || 1) * 0.1, y1 + (Math.abs(y1) || 1) * 0.1];
  const pad = (y1 - y0) * 0.06;
  y0 -= pad;
  y1 += pad;
  const pw = W - PLOT.left - PLOT.right;
  const { top, height: ph } = PLOT;
  const sx = (x) => PLOT.left + (x1 > x0 ? ((x - x0) / (x1 - x0)) * pw : pw / 2);
  const sy = (y) => top + ph - ((y - y0) / (y1 - y0)) * ph;
  const bottom = top + ph;
  const stripsTop = bottom + 34;
  const H = stripsTop + bands.length * STRIP + 6;

  let body = '';
  for (const s of overall) {
    if (s.state === 'none') continue;
    body += `<rect class="${s.state === 'ok' ? 'okb' : 'nob'}" x="${num(sx(Math.min(s.from, s.to)))}" y="${top}" width="${num(Math.abs(sx(s.to) - sx(s.from)))}" height="${ph}"/>`;
  }
  for (const t of ticks(y0, y1)) {
    body += `<line class="grid" x1="${PLOT.left}" x2="${PLOT.left + pw}" y1="${num(sy(t))}" y2="${num(sy(t))}"/>`
      + `<text class="tk" x="${PLOT.left - 6}" y="${num(sy(t) + 4)}" text-anchor="end">${esc(fmt(t))}</text>`;
  }
  for (const t of ticks(x0, x1, 6)) {
    body += `<line class="ax" x1="${num(sx(t))}" x2="${num(sx(t))}" y1="${bottom}" y2="${bottom + 4}"/>`
      + `<text class="tk" x="${num(sx(t))}" y="${bottom + 16}" text-anchor="middle">${esc(fmt(t))}</text>`;
  }
  body += `<line class="ax" x1="${PLOT.left}" x2="${PLOT.left + pw}" y1="${bottom}" y2="${bottom}"/>`
    + `<line class="ax" x1="${PLOT.left}" x2="${PLOT.left}" y1="${top}" y2="${bottom}"/>`;
  // The curve, broken where a point has no figure.
  let run = [];
  const flush = () => {
    if (run.length > 1) body += `<polyline class="cv" points="${run.join(' ')}"/>`;
    run = [];
  };
  xs.forEach((x, i) => {
    if (Number.isFinite(ys[i])) {
      run.push(`${num(sx(x))},${num(sy(ys[i]))}`);
      if (xs.length <= 41) body += `<circle class="pt" cx="${num(sx(x))}" cy="${num(sy(ys[i]))}" r="2.6"/>`;
    } else flush();
  });
  flush();
  body += `<text class="tt" x="${PLOT.left + pw}" y="${bottom + 30}" text-anchor="end">${esc(xTitle)}</text>`
    + `<text class="tt" x="${PLOT.left}" y="${top - 4}" text-anchor="start">${esc(yTitle)}</text>`;
  bands.forEach((b, i) => {
    const y = stripsTop + i * STRIP;
    for (const s of b.spans) {
      if (s.state === 'none') continue;
      body += `<rect class="${s.state === 'ok' ? 'oks' : 'nos'}" x="${num(sx(Math.min(s.from, s.to)))}" y="${y}" width="${num(Math.abs(sx(s.to) - sx(s.from)))}" height="${STRIP - 4}"/>`;
    }
    body += `<text class="bl" x="${PLOT.left - 6}" y="${y + 10}" text-anchor="end">${i + 1}</text>`;
  });
  return `<svg class="swc" viewBox="0 0 ${W} ${H}" xmlns="http://www.w3.org/2000/svg" role="img" aria-label="${esc(label)}">${body}</svg>`;
}

const BAR = { left: 190, right: 96, top: 26, row: 22 };
const LABEL_CHARS = 28;
const short = (s) => (s.length > LABEL_CHARS ? s.slice(0, LABEL_CHARS - 1) + '…' : s);

/** The bar chart's name for a screen reader: which figure for how many options of which choice. */
export function barChartLabel({ bars, title, yTitle, marked = false }) {
  const shade = marked ? '; batang hijau: semua syarat terpenuhi, merah: ada yang tidak terpenuhi' : '';
  return `Grafik batang ${yTitle} untuk ${bars.length} pilihan ${title}${shade}`;
}

/**
 * One horizontal bar per option, in the list's order, from the zero line: `bars` [{ label, y,
 * state }] with `y` a number or null (no bar) and `state` 'ok' (every verdict passed), 'no' (some
 * failed) or 'none' (not judged), `first` the index of the bar to mark as the first passing one.
 * The figure and ✔ or ✘ stand at each bar's end, so the colour is never the only sign.
 */
export function barChart({ bars, title, yTitle, first = -1 }) {
  const marked = bars.some((b) => b.state !== 'none');
  const label = barChartLabel({ bars, title, yTitle, marked });
  const finite = bars.map((b) => b.y).filter((y) => Number.isFinite(y));
  let y0 = Math.min(0, ...finite);
  let y1 = Math.max(0, ...finite);
  if (y0 === y1) y1 = 1;
  const pw = W - BAR.left - BAR.right;
  const sx = (y) => BAR.left + ((y - y0) / (y1 - y0)) * pw;
  const bottom = BAR.top + bars.length * BAR.row;
  const H = bottom + 26;
  let body = `<text class="tt" x="${BAR.left}" y="${BAR.top - 10}" text-anchor="start">${esc(yTitle)}</text>`;
  for (const t of ticks(y0, y1, 6)) {
    body += `<line class="grid" x1="${num(sx(t))}" x2="${num(sx(t))}" y1="${BAR.top}" y2="${bottom}"/>`
      + `<text class="tk" x="${num(sx(t))}" y="${bottom + 16}" text-anchor="middle">${esc(fmt(t))}</text>`;
  }
  bars.forEach((b, i) => {
    const y = BAR.top + i * BAR.row;
    const cls = i === first ? 'bn first' : 'bn';
    body += `<text class="${cls}" x="${BAR.left - 8}" y="${y + 15}" text-anchor="end">${esc(short(b.label))}</text>`;
    if (!Number.isFinite(b.y)) return;
    const from = sx(Math.min(0, b.y));
    const to = sx(Math.max(0, b.y));
    const fill = b.state === 'ok' ? 'okbar' : b.state === 'no' ? 'nobar' : 'bar';
    body += `<rect class="${fill}${i === first ? ' first' : ''}" x="${num(from)}" y="${y + 4}" width="${num(Math.max(to - from, 1))}" height="${BAR.row - 8}"/>`;
    const mark = b.state === 'ok' ? ' ✔' : b.state === 'no' ? ' ✘' : '';
    body += `<text class="bv" x="${num(sx(Math.max(0, b.y)) + 6)}" y="${y + 15}" text-anchor="start">${esc(fmt(b.y) + mark)}</text>`;
  });
  body += `<line class="ax" x1="${num(sx(0))}" x2="${num(sx(0))}" y1="${BAR.top}" y2="${bottom}"/>`
    + `<line class="ax" x1="${BAR.left}" x2="${BAR.left + pw}" y1="${bottom}" y2="${bottom}"/>`;
  return `<svg class="swc bars" viewBox="0 0 ${W} ${H}" xmlns="http://www.w3.org/2000/svg" role="img" aria-label="${esc(label)}">${body}</svg>`;
}
