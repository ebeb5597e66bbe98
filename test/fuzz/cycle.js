// One evaluation cycle as the calculator page runs it (show rules, calc, then svg with the
// outcome or with the error outcome), judged: what the user would see (an error note, the
// drawing placeholder) and what is wrong with the definition (faults) or looks wrong
// (suspicious outcomes, reported for a person to judge).
import { performance } from 'node:perf_hooks';
import { XMLValidator } from 'fast-xml-parser';
import { SV } from '../../svg/svg.js';
import { FNV32_OFFSET, fnv32Step } from '../support/fnv.js';

const errorOutcome = (e) => ({
  res: [], checks: [], notes: ['Terjadi kesalahan hitung: ' + (e instanceof Error ? e.message : String(e))], steps: [],
});
const list = (x) => (Array.isArray(x) ? x : []);
const describe = (x) => {
  try {
    return `${typeof x} ${JSON.stringify(x)}`;
  } catch {
    return typeof x;
  }
};
const isText = (x) => typeof x === 'string';

/** What is wrong with the shape of a raw `calc` result, as fault texts (empty when it is an outcome). */
export function shapeFaults(raw) {
  if (raw === undefined || raw === null) return []; // nothing counts as an empty outcome
  if (typeof raw !== 'object' || Array.isArray(raw)) return [`calc returned ${describe(raw)}, not an outcome`];
  const faults = [];
  for (const k of ['res', 'checks', 'notes', 'steps']) {
    if (raw[k] !== undefined && !Array.isArray(raw[k])) faults.push(`outcome.${k} is ${describe(raw[k])}, not a list`);
  }
  list(raw.res).forEach((r, k) => {
    if (!r || !isText(r.label) || r.label === '') faults.push(`result row ${k} has no label`);
    else if (typeof r.value !== 'number' && !isText(r.value)) faults.push(`result row "${r.label}" has the value ${describe(r?.value)}`);
  });
  list(raw.checks).forEach((c, k) => {
    if (!c || !isText(c.label) || c.label === '') faults.push(`verdict ${k} has no label`);
  });
  list(raw.notes).forEach((n, k) => isText(n) || faults.push(`note ${k} is ${describe(n)}, not text`));
  list(raw.steps).forEach((s, k) => isText(s) || faults.push(`step ${k} is ${describe(s)}, not text`));
  return faults;
}

// The kit's fixed markers and patterns open every drawing and are well-formed on their own.
const KIT_DEFS = SV.wrap(1, 1, '').match(/<defs>[\s\S]*<\/defs>/)[0];

/** Why `svg` markup is not a well-formed drawing, or '' when it is. */
export function drawingFault(svg) {
  if (!isText(svg)) return `svg returned ${describe(svg)}, not markup`;
  if (!/^<svg[\s>]/.test(svg)) return 'the drawing does not start with an svg element';
  const ok = XMLValidator.validate(svg.replace(KIT_DEFS, '<defs/>'));
  if (ok !== true) return `the drawing is not well-formed: ${ok.err.msg} (line ${ok.err.line})`;
  if (!/viewBox="0 0 [^"]+"/.test(svg)) return 'the drawing has no view box';
  return '';
}

/**
 * A 53-bit hash of a drawing's markup with every figure (digits, a decimal point, an exponent)
 * read as one digit: drawings of one calculator that differ only in their figures share it, and
 * share whether they are well-formed. Digits right before "=" belong to an attribute name (x1,
 * y2) and are kept, so a name written twice still tells.
 */
export function markupShape(svg) {
  let h1 = FNV32_OFFSET;
  let h2 = 0x9747b28c;
  const mix = (c) => {
    h1 = fnv32Step(h1, c);
    h2 = Math.imul(h2 ^ c, 0x5bd1e995);
    h2 ^= h2 >>> 15;
  };
  const at = (k) => svg.charCodeAt(k);
  const digit = (k) => at(k) >= 48 && at(k) <= 57;
  for (let i = 0; i < svg.length; i++) {
    if (!digit(i)) {
      mix(at(i));
      continue;
    }
    let j = i + 1;
    while (digit(j) || (at(j) === 46 && digit(j + 1))) j++;
    if (at(j) === 61) {
      for (let k = i; k < j; k++) mix(at(k));
    } else {
      // An exponent: e, an optional sign, digits.
      const sign = at(j + 1) === 43 || at(j + 1) === 45 ? 1 : 0;
      if (at(j) === 101 && digit(j + 1 + sign)) for (j += 1 + sign; digit(j);) j++;
      mix(48);
    }
    i = j - 1;
  }
  return (h1 >>> 0) * 0x200000 + ((h2 >>> 0) & 0x1fffff);
}

/**
 * `drawingFault` that validates each shape of markup once. Validating every drawing in full
 * costs several times more than computing it, and a calculator's drawings come in few shapes.
 */
export function drawingJudge() {
  const seen = new Map();
  return (svg) => {
    if (!isText(svg)) return drawingFault(svg);
    const key = markupShape(svg);
    let fault = seen.get(key);
    if (fault === undefined) seen.set(key, (fault = drawingFault(svg)));
    return fault;
  };
}

// Past this many characters a drawing makes each keystroke visibly slow to show.
const HEAVY = 1e6;

/** Non-finite or missing numbers written into a drawing: in attributes (coordinates) and in its texts. */
export function drawingOddities(svg) {
  if (!/NaN|Infinity|undefined/.test(svg)) return [];
  const odd = [];
  const attr = svg.match(/([\w:-]+)="[^"]*?(NaN|Infinity|undefined)/);
  if (attr) odd.push(`drawing coordinate ${attr[1]} holds ${attr[2]}`);
  const text = svg.replace(/<[^>]*>/g, ' ').match(/NaN|Infinity|undefined/);
  if (text) odd.push(`drawing text shows ${text[0]}`);
  return odd;
}

/** A verdict that passes while a result row shows a non-finite figure. */
export function passOnNonFinite(out) {
  const bad = out.res.filter((r) => typeof r?.value === 'number' && !Number.isFinite(r.value));
  const passed = out.checks.filter((c) => c?.ok);
  if (!bad.length || !passed.length) return [];
  const rows = bad.map((r) => `"${r.label}" = ${r.value}`).join(', ');
  return passed.map((c) => `verdict "${c.label}" passes beside ${rows}`);
}

/**
 * Runs `def` on the values `v` as the page does and judges it. `busy(true)` and `busy(false)`
 * bracket the part that counts against `limitMs`: calc and svg, not the judging.
 * Returns { ms, error, placeholder, faults, suspicious }: `error` when calc threw (the page's
 * error note), `placeholder` when svg threw or returned no markup ("Ilustrasi tidak tersedia").
 */
export function cycle(def, v, limitMs, judge = drawingFault, busy = () => {}) {
  const faults = [];
  const suspicious = [];
  busy(true);
  const t0 = performance.now();
  for (const inp of def.inputs) {
    if (typeof inp.show !== 'function') continue;
    try {
      inp.show(v);
    } catch (e) {
      (e instanceof Error ? suspicious : faults).push(`show rule of "${inp.id}" threw ${e instanceof Error ? e.message : describe(e)}`);
    }
  }
  let out;
  let error = false;
  try {
    const raw = def.calc(v);
    faults.push(...shapeFaults(raw));
    const o = raw && typeof raw === 'object' ? raw : {};
    out = { res: list(o.res), checks: list(o.checks), notes: list(o.notes), steps: list(o.steps) };
  } catch (e) {
    error = true;
    if (!(e instanceof Error)) faults.push(`calc threw ${describe(e)}, not an Error`);
    out = errorOutcome(e);
  }
  let placeholder = false;
  let svg;
  try {
    svg = def.svg(v, out);
  } catch (e) {
    placeholder = true;
    if (!(e instanceof Error)) faults.push(`svg threw ${describe(e)}, not an Error`);
  }
  const ms = performance.now() - t0;
  busy(false);
  if (!placeholder) {
    const bad = judge(svg);
    if (bad) faults.push(bad);
    if (!isText(svg)) placeholder = true;
    else suspicious.push(...drawingOddities(svg));
    if (svg?.length > HEAVY) suspicious.push(`drawing of ${Math.round(svg.length / 1e3)} kB, heavy to show`);
  }
  if (ms > limitMs) faults.push(`calc and svg took ${Math.round(ms)} ms`);
  suspicious.push(...passOnNonFinite(out));
  return { ms, error, placeholder, faults, suspicious };
}
