// Which shown numeric fields hold a value the user did not mean to be checked: a text that did
// not read as a number (unreadable or ambiguous, so the default stands in for it) or a number
// outside the field's own limits. While any does, every view withholds the verdicts: a verdict
// for the default, or for a value the calculator was not written for, would read as a check of
// the user's own value. Without the page: the page, the sweep, the cases and the report ask it.
import { fmt } from '../../core/core.js';
import { isShown } from './calc-model.js';

/** What a withheld verdict shows in place of its mark and words. */
export const WITHHELD = '—';

/** Where the message starts, on the page, in the studies and in a refusal. */
export const CHECK_HEAD = 'Periksa isian: ';

/** A figure of the definition (a default, a limit) with the decimals it is written with. */
function figure(x) {
  const [, frac = ''] = String(x).split('.');
  return /e/i.test(String(x)) ? fmt(x) : fmt(x, frac.length);
}

const withUnit = (inp, x) => (inp.unit ? `${figure(x)} ${inp.unit}` : figure(x));
const hasLimit = (x) => typeof x === 'number' && Number.isFinite(x);

/** Why the text typed into `inp` stands for no value of its own, or '' when it reads. */
function readingFault(inp, reading) {
  if (!reading || Number.isFinite(reading.value)) return '';
  const what = reading.hint ? `bermakna ganda (${reading.hint})` : 'tidak terbaca';
  return `${inp.label} ${what} — hasil di bawah memakai nilai bawaan ${withUnit(inp, inp.def)}`;
}

/** Why the number `x` is outside the limits of `inp`, or '' when it is within them (ends included). */
export function limitFault(inp, x) {
  const lo = hasLimit(inp.min) ? inp.min : -Infinity;
  const hi = hasLimit(inp.max) ? inp.max : Infinity;
  if (!Number.isFinite(x) || (x >= lo && x <= hi)) return '';
  if (hasLimit(inp.min) && hasLimit(inp.max)) return `${inp.label} di luar rentang ${figure(inp.min)}–${withUnit(inp, inp.max)}`;
  return x < lo ? `${inp.label} di bawah batas minimum ${withUnit(inp, lo)}` : `${inp.label} di atas batas maksimum ${withUnit(inp, hi)}`;
}

/**
 * The faults of values `v` of calculator `def`: null when there are none, else
 * `{ faults: [{ id, text }], text, message }` in definition order, `text` the faults joined by
 * "; " and `message` the line a view shows ("Periksa isian: …"). `read` maps an input id to the
 * reading of the text typed into its field (`{ value, hint? }`, as `readNumber` gives it); values
 * that were never typed (stored cases, points of a sweep) have none, and only their limits count.
 * Hidden fields and choices have no faults: a hidden value is not the user's to check, and a choice
 * holds one of its options.
 */
export function checkInputs(def, v, read = {}) {
  const faults = [];
  for (const inp of def.inputs) {
    if (inp.type !== 'num' || !isShown(inp, v)) continue;
    const reading = Object.hasOwn(read, inp.id) ? read[inp.id] : undefined;
    const text = readingFault(inp, reading) || limitFault(inp, v[inp.id]);
    if (text) faults.push({ id: inp.id, text });
  }
  if (!faults.length) return null;
  const text = faults.map((f) => f.text).join('; ');
  return { faults, text, message: CHECK_HEAD + text };
}

/** `read` without the readings of `ids`: a study that sets those inputs itself types none of them. */
export function readingsWithout(read, ...ids) {
  const out = { ...read };
  for (const id of ids) delete out[id];
  return out;
}
