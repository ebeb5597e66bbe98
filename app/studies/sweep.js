// Design studies over one calculator: run its own `calc` along a range of one numeric input (or a
// grid of two), or through every option of one choice, and find by bisection where a verdict turns
// from passed to failed, or which option is the first to pass. Pure: it reads no page and no
// storage, so Node runs it as the page does.
import { fmt, autoDecimals, magnitudeDecimals } from '../../core/core.js';
import { evaluate, verdictText, isShown } from '../calc/calc-model.js';
import { checkInputs, readingsWithout, limitFault, WITHHELD } from '../calc/input-check.js';
import { checkKey, splitLabels } from '../calc/check-label.js';

export const MAX_POINTS = 201;
export const MAX_GRID = 21;
export const DEFAULT_POINTS = 21;
export const DEFAULT_GRID = 11;

/** A figure cleared of binary tails (0.1 × 3 reads 0.3), so ranges and points read as typed. */
const clean = (x) => (Number.isFinite(x) ? Number(x.toPrecision(12)) : x);

/** The numeric fields of a calculator. */
export const numericInputs = (def) => def.inputs.filter((i) => i.type === 'num');

/**
 * The inputs a study can vary at values `v`: the numeric fields and the choices the page shows
 * there, in the page's order. A hidden input is not the user's to vary: its value changes nothing
 * the user sees, or it belongs to another option (a section list under "Profil WF / H" only).
 */
export const sweepableInputs = (def, v) => def.inputs.filter((i) => (i.type === 'num' || i.type === 'sel') && isShown(i, v));

// Units that count things: a field in one of them holds whole numbers even where it gives no step.
// Days, years, blows and mix parts are left out: a retention of 1,5 days, a cleaning period of
// 2,5 years, an average N-SPT of 15,3 and a 1 : 1,5 mix are all meant.
const COUNT_UNITS = new Set(['buah', 'batang', 'orang', 'jiwa', 'lantai', 'lapis', 'unit', 'pintu', 'baris', 'bak', 'sel', 'head', 'kali']);

/** Whether a numeric field steps by whole units: its step is a whole number, or without a step its unit counts things. */
export function wholeSteps(inp) {
  if (typeof inp.step === 'number' && inp.step > 0) return Number.isInteger(inp.step);
  return COUNT_UNITS.has(String(inp.unit ?? '').trim());
}

const limit = (x, none) => (typeof x === 'number' && Number.isFinite(x) ? x : none);

/** The values a range of this field may take: its own min and max, whole ones for a whole field. */
export function inputLimits(inp) {
  const lo = limit(inp.min, -Infinity);
  const hi = limit(inp.max, Infinity);
  return wholeSteps(inp) ? { lo: Math.ceil(lo), hi: Math.floor(hi) } : { lo, hi };
}

/**
 * Why `x` cannot be an end of a range of this field, or '' when it can: outside the field's limits
 * (in the words of the page's own input check), or a fraction for a field that counts.
 */
export function rangeFault(inp, x) {
  const out = limitFault(inp, x);
  if (out) return out;
  return wholeSteps(inp) && !Number.isInteger(x) ? `${inp.label} berupa bilangan bulat` : '';
}

/**
 * Decimals to which a value of this input is stated: the automatic decimals of the display for its
 * magnitude, no finer than the field's own step where it has one (a count steps by whole units).
 */
export function inputDecimals(inp, x) {
  if (wholeSteps(inp)) return 0;
  let dec = magnitudeDecimals(x);
  if (typeof inp.step === 'number' && inp.step > 0) {
    const stepDec = Math.max(0, -Math.floor(Math.log10(inp.step) + 1e-9));
    dec = Math.min(dec, stepDec);
  }
  return dec;
}

const within = (x, { lo, hi }) => Math.min(hi, Math.max(lo, x));

/**
 * From half to one and a half times the current value (widened to whole ends for a whole field),
 * narrowed to the field's own limits; a value at or beyond a limit gets the unit next to it inside.
 */
export function defaultRange(inp, x) {
  const lim = inputLimits(inp);
  const whole = wholeSteps(inp);
  let lo = Math.min(x * 0.5, x * 1.5);
  let hi = Math.max(x * 0.5, x * 1.5);
  if (x === 0) [lo, hi] = [0, 1];
  if (whole) [lo, hi] = [Math.floor(lo), Math.ceil(hi)];
  [lo, hi] = [within(lo, lim), within(hi, lim)];
  if (!(lo < hi)) {
    lo = within(whole ? Math.round(x) : x, lim);
    hi = within(lo + 1, lim);
    if (!(lo < hi)) lo = within(hi - 1, lim);
  }
  return { from: clean(lo), to: clean(hi) };
}

const clampInt = (n, lo, hi, def) => (Number.isInteger(n) ? Math.min(hi, Math.max(lo, n)) : def);

/** `n` evenly spaced points from `from` to `to`, both ends included. */
export function points(from, to, n) {
  const k = clampInt(n, 2, MAX_POINTS, DEFAULT_POINTS);
  return Array.from({ length: k }, (_, i) => clean(from + ((to - from) * i) / (k - 1)));
}

/**
 * At most `n` whole points from `from` to `to`, both ends included (each end rounded inwards): an
 * even whole step, the last stretch shorter where the range does not divide by it.
 */
export function wholePoints(from, to, n) {
  const k = clampInt(n, 2, MAX_POINTS, DEFAULT_POINTS);
  const dir = to >= from ? 1 : -1;
  const a = dir > 0 ? Math.ceil(from - 1e-9) : Math.floor(from + 1e-9);
  const b = dir > 0 ? Math.floor(to + 1e-9) : Math.ceil(to - 1e-9);
  if (dir * (b - a) < 0) return [Math.round((from + to) / 2)];
  const step = Math.max(1, Math.ceil(Math.abs(b - a) / (k - 1) - 1e-9));
  const xs = [];
  for (let x = a; dir * (b - x) > 0; x += dir * step) xs.push(x);
  xs.push(b);
  return xs;
}

/** The points of a range of this input: whole ones for a field that steps by whole units. */
export const inputPoints = (inp, from, to, n) => (wholeSteps(inp) ? wholePoints(from, to, n) : points(from, to, n));

// ---------------------------------------------------------------- verdicts and rows across points

// A verdict may carry figures in its label ("Lendutan ≤ L/360 = 16,7 mm") that move with the
// swept value; it is the same verdict all along, so it is known by its label without figures
// (check-label.js, the rule the comparison of cases follows too).

// Each outcome is keyed once: the table, the turns and the chart all ask again for every point.
const keyed = new WeakMap();

/** The checks of an outcome keyed as above; a repeated key gets its occurrence number. */
function keyedChecks(out) {
  let list = keyed.get(out);
  if (!list) keyed.set(out, (list = keyChecks(out)));
  return list;
}

function keyChecks(out) {
  const seen = new Map();
  return out.checks.map((c) => {
    const k = checkKey(c.label);
    const n = (seen.get(k) ?? 0) + 1;
    seen.set(k, n);
    return [n > 1 ? `${k}\u0000${n}` : k, c];
  });
}

/** A point's check of verdict `key`, withheld or not (its label still carries the point's figures). */
const checkOf = (point, key) => (point.out ? keyedChecks(point.out).find(([k]) => k === key)?.[1] : undefined);

// A point whose inputs are at fault (`held`) has its verdicts withheld: none is found there.
const checkAt = (point, key) => (point.held ? undefined : checkOf(point, key));

/**
 * Every verdict met along the points, in order of first appearance: [{ key, label, figures }], the
 * label being the words every point shares (without the figures that move with the swept value)
 * and `figures` each point's own ('' where it has none or its label agrees with every other).
 */
export function checkColumns(pts) {
  const keys = new Set();
  for (const p of pts) if (p.out) for (const [k] of keyedChecks(p.out)) keys.add(k);
  return [...keys].map((key) => {
    const { head, figures } = splitLabels(pts.map((p) => checkOf(p, key)?.label));
    return { key, label: head, figures };
  });
}

/** Every result row met along the points, in order: [{ label, unit, main, numeric }]. */
export function rowColumns(pts) {
  const cols = new Map();
  for (const p of pts) {
    if (!p.out) continue;
    for (const r of p.out.res) {
      const label = String(r.label);
      const col = cols.get(label) ?? { label, unit: String(r.unit ?? ''), main: false, numeric: false, dec: r.dec };
      col.main ||= Boolean(r.main);
      col.numeric ||= typeof r.value === 'number';
      cols.set(label, col);
    }
  }
  return [...cols.values()];
}

export const rowAt = (point, label) => point.out?.res.find((r) => String(r.label) === label);
export { checkAt };

// ---------------------------------------------------------------- sweeping one input

/** Values `base` with input `id` set to `x`: the map the page would hand to `calc`. */
const withValue = (base, id, x) => ({ ...base, [id]: x });

/** The outcome at values `v`, with `held` (the faults of its inputs) where there are any. */
function pointAt(def, v, read) {
  const held = checkInputs(def, v, read);
  return held ? { ...evaluate(def, v), held } : evaluate(def, v);
}

/**
 * Runs `calc` at every point of the range of input `id` with the other inputs as in `base`;
 * `read` holds the readings of the page's typed fields, whose faults hold at every point.
 * Returns { input, xs, points: [{ x, out, held? } | { x, error, held? }], flips }.
 */
export function sweep(def, base, { id, from, to, n }, read = {}) {
  const input = def.inputs.find((i) => i.id === id && i.type === 'num');
  if (!input) throw new Error(`no numeric input "${id}"`);
  const xs = inputPoints(input, from, to, n);
  const typed = readingsWithout(read, id);
  const pts = xs.map((x) => ({ x, ...pointAt(def, withValue(base, id, x), typed) }));
  return { input, xs, points: pts, flips: findFlips(def, base, input, pts) };
}

/**
 * The faults met along the points, once each, and how many points carry any:
 * { text, held, total } with `text` '' when there are none.
 */
export function heldSummary(pts) {
  const texts = new Set();
  let held = 0;
  for (const p of pts) {
    if (!p.held) continue;
    held++;
    for (const f of p.held.faults) texts.add(f.text);
  }
  return { text: [...texts].join('; '), held, total: pts.length };
}

/**
 * Where a verdict differs between two neighbouring points, the swept value at which it turns,
 * found by bisection to the stated precision of the input.
 */
function findFlips(def, base, input, pts) {
  const flips = [];
  for (const { key } of checkColumns(pts)) {
    for (let i = 0; i + 1 < pts.length; i++) {
      const a = checkAt(pts[i], key);
      const b = checkAt(pts[i + 1], key);
      if (!a || !b || Boolean(a.ok) === Boolean(b.ok)) continue;
      const flip = bisect(def, base, input, key, pts[i].x, Boolean(a.ok), pts[i + 1].x);
      if (flip) flips.push(flip);
    }
  }
  return flips.sort((p, q) => p.x - q.x);
}

const BISECT_MAX = 80;

/**
 * Narrows [x0, x1] (verdict `ok0` at x0, the other at x1) to a thousandth of a stated unit, then
 * states the last value on the passing side in whole units of the input's precision, checked to
 * pass. Returns null when a midpoint fails to compute or loses the verdict.
 */
function bisect(def, base, input, key, x0, ok0, x1) {
  let a = x0; // always with verdict ok0
  let b = x1; // always with the other
  const probe = (x) => checkAt(evaluate(def, withValue(base, input.id, x)), key);
  // A count is never asked at a fraction: its bisection halves among whole numbers.
  const whole = wholeSteps(input);
  const unitAt = () => (whole ? 1000 : 10 ** -inputDecimals(input, ok0 ? a : b));
  for (let i = 0; i < BISECT_MAX && Math.abs(b - a) > unitAt() / 1000; i++) {
    const m = whole ? Math.round((a + b) / 2) : (a + b) / 2;
    if (m === a || m === b) break;
    const c = probe(m);
    if (!c) return null;
    if (Boolean(c.ok) === ok0) a = m;
    else b = m;
  }
  const pass = ok0 ? a : b;
  const fail = ok0 ? b : a;
  const up = pass > fail; // passes above the turn
  const dec = inputDecimals(input, pass);
  const step = 10 ** -dec;
  // The whole unit on the passing side of the turn: the one just short of `pass`, or the next one
  // when it still lies before `fail`.
  const near = (up ? Math.ceil(pass / step - 1e-9) : Math.floor(pass / step + 1e-9)) * step;
  const beyond = near + (up ? -step : step);
  const candidates = [beyond, near].map(clean).filter((x) => (up ? x > fail : x < fail));
  for (const x of candidates) {
    const c = probe(x);
    if (c?.ok) return { key, label: String(c.label), x, dec, from: up ? 'mulai' : 'sampai' };
  }
  return { key, label: String(probe(pass)?.label ?? ''), x: pass, dec: dec + 2, from: up ? 'mulai' : 'sampai' };
}

/** The input's value as stated in a sentence: its symbol, the figure and its unit. */
export function stateValue(input, x, dec) {
  return [`${input.id} = ${fmt(x, dec)}`, input.unit].filter(Boolean).join(' ');
}

/** "Lentur Mu ≤ φMn terpenuhi sampai L = 7,43 m" */
export const flipSentence = (input, flip) => `${flip.label} terpenuhi ${flip.from} ${stateValue(input, flip.x, flip.dec)}`;

// ---------------------------------------------------------------- grid of two inputs

/**
 * `calc` over the grid of input `x.id` (columns) by input `y.id` (rows), at most 21 × 21.
 * Returns { inputX, inputY, xs, ys, cells: [[point]] } with cells[row][column].
 */
export function grid(def, base, x, y, read = {}) {
  const inputX = def.inputs.find((i) => i.id === x.id && i.type === 'num');
  const inputY = def.inputs.find((i) => i.id === y.id && i.type === 'num');
  if (!inputX || !inputY || inputX === inputY) throw new Error('a grid needs two different numeric inputs');
  const xs = inputPoints(inputX, x.from, x.to, Math.min(clampInt(x.n, 2, MAX_GRID, DEFAULT_GRID), MAX_GRID));
  const ys = inputPoints(inputY, y.from, y.to, Math.min(clampInt(y.n, 2, MAX_GRID, DEFAULT_GRID), MAX_GRID));
  const typed = readingsWithout(read, inputX.id, inputY.id);
  const cells = ys.map((yv) => xs.map((xv) => ({ x: xv, y: yv, ...pointAt(def, { ...base, [inputX.id]: xv, [inputY.id]: yv }, typed) })));
  return { inputX, inputY, xs, ys, cells };
}

/** Whether every verdict of a point passed (false for a point that failed to compute or was withheld). */
export const allPass = (p) => Boolean(p.out) && !p.held && p.out.checks.every((c) => c.ok);

// ---------------------------------------------------------------- every option of one choice

/** Whether a point has verdicts and passes them all: an option to name as one that fits. */
const meetsAll = (p) => allPass(p) && p.out.checks.length > 0;

/**
 * Runs `calc` for every option of choice `inputId`, in the list's order, with the other inputs as in
 * `base`. Each option is checked with the fields it shows: a field shown only under another option
 * has no fault here, and one it shows has its own. Returns { input, choice: true, xs, points:
 * [{ x, label, out, held? } | { x, label, error, held? }], first } with `first` the index of the
 * first option whose verdicts all pass, -1 when none does.
 */
export function sweepChoice(def, base, inputId, read = {}) {
  const input = def.inputs.find((i) => i.id === inputId && i.type === 'sel');
  if (!input) throw new Error(`no choice input "${inputId}"`);
  const typed = readingsWithout(read, inputId);
  const pts = input.options.map(([value, text]) => ({ x: value, label: String(text), ...pointAt(def, withValue(base, inputId, value), typed) }));
  return { input, choice: true, xs: pts.map((p) => p.x), points: pts, first: pts.findIndex(meetsAll) };
}

/**
 * The answer of a choice sweep in words: the first option whose verdicts all pass, or that none
 * does; '' when there is nothing to judge (no option has verdicts, or every option's are withheld).
 */
export function choiceSentence(res) {
  const judged = res.points.filter((p) => p.out && !p.held);
  if (!judged.some((p) => p.out.checks.length)) return '';
  return res.first >= 0 ? `Pilihan pertama yang memenuhi semua syarat: ${res.points[res.first].label}` : 'Tidak ada pilihan yang memenuhi semua syarat.';
}

// ---------------------------------------------------------------- the table as text

const plainNumbers = new Map();
/**
 * A number as the page shows it (the row's decimals, else the automatic ones) but with no
 * grouping, so a spreadsheet set to Indonesian reads it as a number.
 */
function sheetNumber(x, dec) {
  if (typeof x !== 'number') return cellText(x);
  if (!Number.isFinite(x)) return '';
  const d = dec ?? autoDecimals(x);
  let nf = plainNumbers.get(d);
  if (!nf) plainNumbers.set(d, (nf = new Intl.NumberFormat('id-ID', { useGrouping: false, minimumFractionDigits: d, maximumFractionDigits: d })));
  return nf.format(x);
}

/** The swept value in full, with the decimal comma. */
const sheetX = (x) => String(x).replace('.', ',');

/** A text made safe for one cell of tab-separated text. */
const cellText = (s) => String(s ?? '').replace(/[\t\r\n]+/g, ' ');

/** A verdict's words with the point's own figures after them: "AMAN / OK (16,7 mm)". */
export const verdictFigures = (c, figures) => (figures ? `${verdictText(c)} (${figures})` : verdictText(c));

/**
 * The sweep as tab-separated text: a header row (input, result rows with units, verdicts by the
 * words their points share), then one line per point, each verdict with that point's own figures. A point that failed to compute carries its error in the first result column.
 */
export function sweepTSV(result, rowLabels) {
  const rows = rowColumns(result.points).filter((r) => rowLabels.includes(r.label));
  const checks = checkColumns(result.points);
  const unitOf = (label, unit) => (unit ? `${label} (${unit})` : label);
  // A choice is named by its label and each option by its text; a number by its symbol and figure.
  const first = result.choice ? result.input.label : unitOf(result.input.id, result.input.unit);
  const head = [first, ...rows.map((r) => unitOf(r.label, r.unit)), ...checks.map((c) => c.label)];
  const lines = [head.map(cellText).join('\t')];
  result.points.forEach((p, i) => {
    const cells = [result.choice ? cellText(p.label) : sheetX(p.x)];
    if (p.error !== undefined) {
      cells.push(cellText('Galat: ' + p.error));
    } else {
      for (const r of rows) {
        const hit = rowAt(p, r.label);
        cells.push(hit ? sheetNumber(hit.value, hit.dec) : '');
      }
      for (const c of checks) {
        const hit = checkAt(p, c.key);
        cells.push(p.held ? WITHHELD : hit ? cellText(verdictFigures(hit, c.figures[i])) : '');
      }
    }
    lines.push(cells.join('\t'));
  });
  return lines.join('\n');
}

// ---------------------------------------------------------------- where each verdict holds

/**
 * For every verdict, the stretches of the swept range where it passed ('ok'), failed ('no') or
 * was not computed ('none'): [{ key, label, spans: [{ from, to, state }] }]. A stretch ends at the
 * bisected turn where there is one, else halfway between the two points.
 */
export function verdictSpans(result) {
  const { points: pts, flips } = result;
  return checkColumns(pts).map(({ key, label }) => {
    const state = (p) => {
      const c = checkAt(p, key);
      return c ? (c.ok ? 'ok' : 'no') : 'none';
    };
    const spans = [];
    let from = pts[0].x;
    for (let i = 0; i < pts.length; i++) {
      const s = state(pts[i]);
      const last = i + 1 === pts.length;
      if (!last && state(pts[i + 1]) === s) continue;
      let to = pts[i].x;
      if (!last) {
        const lo = Math.min(pts[i].x, pts[i + 1].x);
        const hi = Math.max(pts[i].x, pts[i + 1].x);
        const turn = flips.find((f) => f.key === key && f.x >= lo && f.x <= hi);
        to = turn ? turn.x : (pts[i].x + pts[i + 1].x) / 2;
      }
      spans.push({ from, to, state: s });
      from = to;
    }
    return { key, label, spans };
  });
}

/**
 * The stretches where every verdict passed ('ok'), some failed ('no') or the point did not
 * compute ('none'), cut at every verdict's own turns.
 */
export function combinedSpans(bands, from, to) {
  const cuts = [...new Set([from, to, ...bands.flatMap((b) => b.spans.map((s) => s.to))])].sort((p, q) => p - q);
  const stateAt = (x) => {
    const states = bands.map((b) => b.spans.find((s) => x >= Math.min(s.from, s.to) && x <= Math.max(s.from, s.to))?.state ?? 'none');
    if (states.includes('none')) return 'none';
    return states.includes('no') ? 'no' : 'ok';
  };
  const spans = [];
  for (let i = 0; i + 1 < cuts.length; i++) {
    const state = stateAt((cuts[i] + cuts[i + 1]) / 2);
    const prev = spans[spans.length - 1];
    if (prev && prev.state === state) prev.to = cuts[i + 1];
    else spans.push({ from: cuts[i], to: cuts[i + 1], state });
  }
  return spans;
}

/** The grid as tab-separated text: the chosen row's figure with the first input across, the second down. */
export function gridTSV(g, rowLabel) {
  const head = [`${g.inputY.id} \\ ${g.inputX.id}`, ...g.xs.map(sheetX)];
  const lines = [head.map(cellText).join('\t')];
  g.ys.forEach((y, r) => {
    const cells = [sheetX(y)];
    for (const p of g.cells[r]) {
      const hit = p.error === undefined ? rowAt(p, rowLabel) : undefined;
      cells.push(p.error !== undefined ? cellText('Galat: ' + p.error) : hit ? sheetNumber(hit.value, hit.dec) : '');
    }
    lines.push(cells.join('\t'));
  });
  return lines.join('\n');
}
