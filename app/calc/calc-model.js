// What a calculator definition means to every view of it (the page, the sweep, the cases and the
// report), without the page: the values it starts from, which fields show, the one shape of its
// outcome, its drawing, and how its inputs, rows and verdicts read as text. Node imports it as is.
import { fmt } from '../../core/core.js';
import { esc } from '../lib/html.js';
import { isPlainObject } from '../state/store.js';

const list = (x) => (Array.isArray(x) ? x : []);
const errorText = (e) => (e instanceof Error ? e.message : String(e));

// ---------------------------------------------------------------- values

/**
 * Whether a stored value can stand for this input; anything else falls back to the default. A
 * choice holds one of its options' values and nothing else: a value the list cannot show would
 * compute with something the page, the comparison and the report do not name.
 */
export function fitsInput(inp, v) {
  if (inp.type === 'sel') return list(inp.options).some(([value]) => value === v);
  if (inp.type === 'num' || typeof inp.def === 'number') return typeof v === 'number' && Number.isFinite(v);
  return typeof v === 'string';
}

/** Defaults overlaid by the values of `saved` (stored inputs or a case), each checked against its input. */
export function valuesFor(def, saved) {
  const v = {};
  for (const inp of def.inputs) {
    const x = isPlainObject(saved) && Object.hasOwn(saved, inp.id) ? saved[inp.id] : undefined;
    v[inp.id] = fitsInput(inp, x) ? x : inp.def;
  }
  return v;
}

/** A field shows when it has no rule or its rule holds; a rule that throws leaves the field shown. */
export function isShown(inp, v) {
  if (typeof inp.show !== 'function') return true;
  try {
    return Boolean(inp.show(v));
  } catch (e) {
    console.error(`show rule of "${inp.id}" failed:`, e);
    return true;
  }
}

// ---------------------------------------------------------------- outcome

/**
 * The calculator's outcome for values `v`: { out } with every list present, or { error } with the
 * failure's message. `log` also sends the failure to the console (the page does; a study running
 * hundreds of points does not).
 */
export function evaluate(def, v, log = false) {
  try {
    const raw = def.calc(v) || {};
    return { out: { res: list(raw.res), checks: list(raw.checks), notes: list(raw.notes), steps: list(raw.steps) } };
  } catch (e) {
    if (log) console.error(`calc of "${def.id}" failed:`, e);
    return { error: errorText(e) };
  }
}

/** The outcome as shown: a failed calculation shows its message as the one note. */
export const shownOutcome = (r) =>
  r.out ?? { res: [], checks: [], notes: ['Terjadi kesalahan hitung: ' + esc(r.error)], steps: [] };

const PLACEHOLDER = '<div class="empty">Ilustrasi tidak tersedia</div>';

/** The definition's drawing for values `v` and their outcome, or the placeholder when it fails. */
export function drawing(def, v, out) {
  if (typeof def.svg !== 'function') return '';
  try {
    const svg = def.svg(v, out);
    if (typeof svg === 'string') return svg;
    console.error(`svg of "${def.id}" returned no markup`);
  } catch (e) {
    console.error(`svg of "${def.id}" failed:`, e);
  }
  return PLACEHOLDER;
}

// ---------------------------------------------------------------- as text

/** A value as its field would show it: a choice by its option's text, a number through `fmt`. */
export function inputText(inp, value) {
  if (inp.type === 'sel') {
    const hit = list(inp.options).find(([v]) => String(v) === String(value));
    return hit ? hit[1] : value;
  }
  return fmt(value);
}

/** A result row's value as shown: its own decimals, else the automatic ones. */
export const rowValue = (r) => fmt(r.value, r.dec);

/** The bare verdict word. */
export const verdictWord = (ok) => (ok ? 'OK' : 'TIDAK OK');

/** A verdict's own words, else the bare word. */
export const verdictText = (c) => c.text || verdictWord(c.ok);

/** A verdict's mark and words, as every view lists it. */
export const verdictLine = (c) => `${c.ok ? '✔' : '✘'} ${verdictText(c)}`;

/**
 * The plain-text summary of a cycle: inputs that are shown, result rows and verdicts. With
 * `held` (the faults of its inputs) a "PERINGATAN:" line opens the results and every verdict
 * reads "—".
 */
export function copyText({ def, v, out, held = null }) {
  const lines = [def.name, '', 'INPUT:'];
  for (const inp of def.inputs) {
    if (isShown(inp, v)) lines.push(`  ${inp.label}: ${inputText(inp, v[inp.id])} ${inp.unit ?? ''}`);
  }
  lines.push('', 'HASIL:');
  if (held) lines.push(`  PERINGATAN: ${held.text}`);
  for (const r of out.res) lines.push(`  ${r.label}: ${rowValue(r)} ${r.unit ?? ''}`);
  for (const c of out.checks) lines.push(held ? `  ${c.label}: —` : `  ${c.label}: ${verdictWord(c.ok)} ${verdictText(c)}`);
  return lines.join('\n');
}

// ---------------------------------------------------------------- figures without a value

const nonFinite = (r) => typeof r?.value === 'number' && !Number.isFinite(r.value);

/**
 * For each shown number field off its default, the labels among `labels` whose rows get a finite
 * figure again when that field alone is put back to its default: the field made them undefined.
 */
function causes(def, v, labels) {
  const found = [];
  for (const inp of def.inputs) {
    if (inp.type === 'sel' || !isShown(inp, v) || Object.is(v[inp.id], inp.def)) continue;
    const r = evaluate(def, { ...v, [inp.id]: inp.def });
    if (!r.out) continue;
    const mended = labels.filter((label) => !nonFinite(r.out.res.find((x) => x.label === label)));
    if (mended.length) found.push({ inp, mended });
  }
  return found;
}

/**
 * `out` with a note for the result rows that have no finite figure (they show "–"): which rows,
 * and the field whose value made them undefined where one field alone does. Rows undefined by
 * the same fields share one note.
 */
export function noteNonFinite(def, v, out) {
  const labels = out.res.filter(nonFinite).map((r) => r.label);
  if (!labels.length) return out;
  const found = causes(def, v, labels);
  const groups = new Map(); // the fields' text → the rows they made undefined
  for (const label of labels) {
    const by = found.filter((c) => c.mended.includes(label))
      .map(({ inp }) => `${inp.label} = ${inputText(inp, v[inp.id])}${inp.unit ? ' ' + inp.unit : ''}`);
    const key = by.length ? 'untuk ' + by.join(' atau ') : 'untuk isian ini';
    groups.set(key, [...(groups.get(key) ?? []), label]);
  }
  const notes = [...groups].map(([by, rows]) => esc(`${rows.join(', ')}: tidak terdefinisi (–) ${by}`));
  return { ...out, notes: [...out.notes, ...notes] };
}
