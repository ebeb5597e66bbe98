// The calculator core: categories, the registry and the builders every catalogue writes its
// definitions with, the Indonesian number display and its decimals, the math helpers, the input
// guards and whole counts, the outcome and money helpers, and the reinforcing-bar data. It imports
// nothing; catalogues draw with svg/svg.js beside it, and the interface reads the registry once
// every catalogue has loaded.

// ---------------------------------------------------------------- categories and registry

export const CATS = [
  { id: 'beton', name: 'Beton & Penulangan', icon: '\u25A6', color: '#5b7c99' },
  { id: 'baja', name: 'Baja Struktural', icon: '\uA7AE', color: '#7a6a9b' },
  { id: 'geo', name: 'Geoteknik & Fondasi', icon: '\u26F0', color: '#9b7a4f' },
  { id: 'umum', name: 'Konstruksi Umum', icon: '\u2302', color: '#4f8f7a' },
  { id: 'material', name: 'Material & Lapangan', icon: '\u25A4', color: '#a0674a' },
  { id: 'struktur', name: 'Perencana Struktur', icon: '\u27C2', color: '#4a6fa5' },
  { id: 'listrik', name: 'Elektrikal (MEP)', icon: '\u03DF', color: '#c49a1a' },
  { id: 'plambing', name: 'Plambing & Sanitasi', icon: '\u25CD', color: '#2f8fb0' },
  { id: 'hvac', name: 'HVAC & Kebakaran', icon: '\u2744', color: '#c0504d' },
  { id: 'jalan', name: 'Jalan & Transportasi', icon: '\u2AFD', color: '#666b73' },
  { id: 'air', name: 'Sumber Daya Air & Drainase', icon: '\u224B', color: '#2c7da0' },
  { id: 'arsitek', name: 'Arsitektur', icon: '\u25EC', color: '#b5527a' },
];

/** Every definition in registration order: catalogue load order, then order inside the file. */
export const CALCS = [];

/** Registers a definition. Ids are unique by construction; lookups take the first match. */
export function C(def) {
  CALCS.push(def);
  return def;
}

/** A numeric input field. `min`, `max` and `step` go to the control; they never clamp the value. */
export function num(id, label, unit, def, help, options = {}) {
  const field = { type: 'num', id, label, unit, def, help };
  for (const k of ['min', 'max', 'step', 'show']) if (options[k] !== undefined) field[k] = options[k];
  return field;
}

/** A choice field; `options` are [value, text] pairs. */
export function sel(id, label, options, def, help, more = {}) {
  const field = { type: 'sel', id, label, options, def, help };
  if (more.show !== undefined) field.show = more.show;
  return field;
}

/** A result row. Without `dec` the automatic decimals of `fmt` apply. */
export function R(label, value, unit = '', main = false, dec) {
  const row = { label, value, unit, main };
  if (dec !== undefined) row.dec = dec;
  return row;
}

/** The verdict fields of a check; callers add the label. */
export function OK(cond, yes = 'AMAN / OK', no = 'TIDAK MEMENUHI') {
  const ok = Boolean(cond);
  return { ok, text: ok ? yes : no };
}

// ---------------------------------------------------------------- number display

const formatters = new Map();
function formatter(dec) {
  let nf = formatters.get(dec);
  if (!nf) {
    nf = new Intl.NumberFormat('id-ID', { minimumFractionDigits: dec, maximumFractionDigits: dec });
    formatters.set(dec, nf);
  }
  return nf;
}

/** The decimals ladder: fewer decimals the larger the magnitude, whole or not. */
export function magnitudeDecimals(x) {
  const a = Math.abs(x);
  if (a >= 1000) return 0;
  if (a >= 100) return 1;
  if (a >= 1) return 2;
  if (a >= 0.01) return 3;
  return 4;
}

/** Decimals chosen by magnitude when a row or step gives none; a whole number shows none. */
export const autoDecimals = (x) => (Number.isInteger(x) ? 0 : magnitudeDecimals(x));

/**
 * Indonesian display of a number: "." groups thousands, "," before the decimals, halves away from
 * zero on the shortest decimal text of the double. Texts pass unchanged; a missing or non-finite
 * number shows as an en dash.
 */
export function fmt(x, dec) {
  if (typeof x === 'string') return x;
  if (typeof x !== 'number' || !Number.isFinite(x)) return '\u2013';
  return formatter(dec === undefined ? autoDecimals(x) : dec).format(x);
}
export const f = fmt;

/** Rupiah: whole rupiah with grouped thousands. */
export function rp(x) {
  return 'Rp ' + fmt(round(x), 0);
}

/**
 * The plain number text used where a number is written into a text without `fmt`
 * (step lines, SVG coordinates, input controls): the shortest round-trip text, "." decimals.
 */
export function txt(x) {
  return String(x);
}

// ---------------------------------------------------------------- math helpers

export const PI = Math.PI;
export const rad = (d) => (d * PI) / 180;
export const deg = (r) => (r * 180) / PI;
export const ceil = Math.ceil;
export const floor = Math.floor;
/** Nearest integer, halves towards +infinity: round(2.5) = 3, round(-2.5) = -2. */
export const round = Math.round;
export const sqrt = Math.sqrt;
export const pow = Math.pow;
/** max(a, min(b, x)): when a > b the result is a. */
export const clamp = (x, a, b) => Math.max(a, Math.min(b, x));

// Angles in degrees, as the site and sun calculations take them.
export const sinD = (x) => Math.sin(rad(x));
export const cosD = (x) => Math.cos(rad(x));
export const tanD = (x) => Math.tan(rad(x));
export const asinD = (x) => deg(Math.asin(x));
export const acosD = (x) => deg(Math.acos(x));
export const atanD = (x) => deg(Math.atan(x));

/** Piecewise-linear interpolation over ascending `xs`, held flat beyond both ends. */
export function interp(x, xs, ys) {
  if (x <= xs[0]) return ys[0];
  for (let i = 1; i < xs.length; i++) {
    if (x <= xs[i]) return ys[i - 1] + ((ys[i] - ys[i - 1]) * (x - xs[i - 1])) / (xs[i] - xs[i - 1]);
  }
  return ys[ys.length - 1];
}

/**
 * Bisection for a root of `fn` on [a, b]. It never evaluates fn(b) and does not check that the
 * interval brackets a root: with no sign change the result converges to b.
 */
export function solve(fn, a, b, it = 100) {
  let fa = fn(a);
  for (let i = 0; i < it; i++) {
    const m = (a + b) / 2;
    const fm = fn(m);
    if (fa * fm <= 0) b = m;
    else {
      a = m;
      fa = fm;
    }
  }
  return (a + b) / 2;
}

// ---------------------------------------------------------------- input guards and whole counts

/**
 * Stops a calculation whose input leaves its formulas without meaning. The page shows the
 * message as an error note instead of figures (and verdicts) computed from nonsense.
 */
export function need(cond, message) {
  if (!cond) throw new Error(message);
}

/**
 * Stops a calculation at the first of the fields `ids` of definition `def` whose value in `v` is
 * not above zero (zero, negative or not a number): a size or strength of zero or less divides by
 * nothing or flips a sign, so the message names that field by its label.
 */
export function needPositive(def, v, ids) {
  for (const id of ids) need(v[id] > 0, `${def.inputs.find((i) => i.id === id).label} harus lebih dari 0`);
}

// Whole counts of things (fixtures, holes, hangers, truck trips): a quotient that is whole on
// paper (25 × 2,2 = 55) can come out a hair above or below it in floating point, which must not
// add or drop a unit. The slack is one part in a billion of the quotient (of 1 below 1), and
// never more than a millionth of a unit, so a real fraction of a huge count still counts; an
// infinite quotient stays infinite rather than becoming ∞ − ∞, and + 0 turns -0 into 0.
const countSlack = (x) => (Number.isFinite(x) ? Math.min(1e-9 * Math.max(1, Math.abs(x)), 1e-6) : 0);

/** The whole number of units needed to cover `x`: ceil with the slack. */
export const countUp = (x) => Math.ceil(x - countSlack(x)) + 0;

/** The whole number of units that fit in `x`: floor with the slack. */
export const countDown = (x) => Math.floor(x + countSlack(x)) + 0;

// Snapped values are whole counts of the step, so they take the same slack: 0.3 is three steps of
// 0.1 although 0.3 / 0.1 comes out a hair below 3.
/** The next multiple of `s` at or above `x`. */
export const ceilTo = (x, s) => countUp(x / s) * s;

/** The next multiple of `s` at or below `x`. */
export const floorTo = (x, s) => countDown(x / s) * s;

// ---------------------------------------------------------------- outcome and display helpers

/** The value of the outcome row with this label (the first one, where two share a label). */
export const row = (out, label) => out.res.find((r) => r.label === label).value;

/** A money row's value: the rupiah text, or an en dash when no price was given (a price of 0). */
export const cost = (price, amount) => (price === 0 ? '\u2013' : rp(amount));

/** Plain number text of a count or spacing, with the en dash where there is no finite figure. */
export const plainOrDash = (x) => (Number.isFinite(x) ? `${x}` : '\u2013');

// ---------------------------------------------------------------- reinforcing bars

/**
 * Least shrinkage and temperature steel of slabs and footings as a share of b·h for bars of grade
 * fy (MPa): SNI 2847:2019 (after ACI 318-14) asks 0,0020 below 420 MPa and ACI 318-19 0,0018 for
 * every grade, so the larger of the two satisfies both.
 */
export const minSteelRatio = (fy) => (fy < 420 ? 0.002 : 0.0018);

/** The rule of `minSteelRatio` as the steps that apply it state it. */
export const MIN_STEEL_RULE = 'ρmin 0,0020 bila fy < 420 MPa, 0,0018 bila fy ≥ 420 MPa';

/** Standard bar diameters in mm. */
export const BARS = [6, 8, 10, 12, 13, 16, 19, 22, 25, 29, 32, 36, 40];

/** Choice options for bar diameters: plain bars "Ø", deformed bars (12 and from 13 up) "D". */
export function barOpts(list = BARS) {
  return list.map((d) => [d, (d < 13 && d !== 12 ? '\u00D8' : 'D') + d]);
}

/** Cross-section area in mm² of a bar of diameter d mm. */
export const barArea = (d) => (PI * d * d) / 4;

/** Mass in kg per metre of a bar of diameter d mm. */
export const barKgm = (d) => (d * d) / 162.2;
