// Shared fixtures for the catalogue tests: run a registered calculator the way the
// calculator page does (defaults, then overrides; calc, then svg with its outcome) and
// check what it returns.
import assert from 'node:assert/strict';
import { XMLValidator } from 'fast-xml-parser';
import { CALCS, fmt } from '../../core/core.js';

/** Imports one catalogue file (registering its calculators) and returns its definitions in order. */
export async function catalogue(name) {
  const before = CALCS.length;
  await import(`../../calcs/${name}.js`);
  return CALCS.slice(before);
}

export function byId(id) {
  const def = CALCS.find((d) => d.id === id);
  assert.ok(def, `no calculator "${id}" is registered`);
  return def;
}

/** The values map of a definition at its defaults, hidden fields included. */
export function defaults(def) {
  return Object.fromEntries(def.inputs.map((i) => [i.id, i.def]));
}

/**
 * Runs calculator `id` with its defaults overridden by `over`.
 * Returns { def, v, out, svg, rows, steps } where `rows` maps each result label to its value.
 */
export function run(id, over = {}) {
  const def = byId(id);
  const v = { ...defaults(def), ...over };
  const raw = def.calc(v) || {};
  const out = { res: raw.res || [], checks: raw.checks || [], notes: raw.notes || [], steps: raw.steps || [] };
  const svg = def.svg(v, out);
  const rows = Object.fromEntries(out.res.map((r) => [r.label, r.value]));
  return { def, v, out, svg, rows, steps: out.steps };
}

/** The verdict of `out` whose label is `label`. */
export function check(out, label) {
  const c = out.checks.find((k) => k.label === label);
  assert.ok(c, `no verdict "${label}" among ${out.checks.map((k) => k.label).join(' | ')}`);
  return c;
}

/** Asserts `actual` is within a relative (or, near zero, absolute) tolerance of `expected`. */
export function near(actual, expected, tol = 1e-9, msg = '') {
  assert.equal(typeof actual, 'number', `${msg} expected a number, got ${JSON.stringify(actual)}`);
  const err = Math.abs(actual - expected);
  const scale = Math.max(1, Math.abs(expected));
  assert.ok(err <= tol * scale, `${msg} ${actual} is not within ${tol} of ${expected}`);
}

/** Asserts that `svg` is one well-formed svg element with the view box "0 0 w h". */
export function assertSvg(svg, w, h) {
  assert.equal(typeof svg, 'string');
  const ok = XMLValidator.validate(svg);
  assert.equal(ok, true, `not well-formed: ${JSON.stringify(ok)}`);
  assert.match(svg, /^<svg[\s>]/);
  const vb = svg.match(/viewBox="([^"]*)"/);
  assert.ok(vb, 'no viewBox');
  assert.equal(vb[1], `0 0 ${w} ${h}`);
  assert.doesNotMatch(svg, /NaN|undefined|Infinity/, 'a coordinate or label is not a finite number');
}

/** The fixed shape of the result grid: [label, unit, main, decimals] per row. */
export const layout = (out) => out.res.map((r) => [r.label, r.unit, r.main, r.dec]);
/** The result values in row order. */
export const values = (out) => out.res.map((r) => r.value);
/** Every verdict as [label, ok, text]. */
export const verdicts = (out) => out.checks.map((c) => [c.label, c.ok, c.text]);
/** The ids of the fields the page shows for values `v`. */
export const shownIds = (def, v) => def.inputs.filter((i) => !i.show || i.show(v)).map((i) => i.id);

/** The verdict words of `OK` when a calculator passes none of its own. */
export const PASS = 'AMAN / OK';
export const FAIL = 'TIDAK MEMENUHI';

// ---------------------------------------------------------------- fields and texts

/** The input field `inputId` of calculator `id`. */
export function fieldOf(id, inputId) {
  const field = byId(id).inputs.find((i) => i.id === inputId);
  assert.ok(field, `calculator "${id}" has no field "${inputId}"`);
  return field;
}

/** The [value, text] options of the choice field `inputId` of calculator `id`. */
export const opts = (id, inputId) => fieldOf(id, inputId).options;

/**
 * Asserts the name, standards and description of every listed calculator. `table` holds rows
 * [id, name, std, desc], or maps each id to [name, std, desc].
 */
export function assertIdentity(table) {
  const rows = Array.isArray(table) ? table : Object.entries(table).map(([id, row]) => [id, ...row]);
  for (const [id, name, std, desc] of rows) {
    const d = byId(id);
    assert.deepEqual([d.name, d.std, d.desc], [name, std, desc], id);
  }
}

/** The columns of a field table: choices carry no unit, and limits and step only where given. */
export const FIELD_COLUMNS = ['id', 'type', 'label', 'unit', 'def', 'min', 'max', 'step'];

/**
 * Asserts the input fields of every calculator in `table` (id → rows), all of them and in order:
 * each row lists the `columns` of one field, and columns left off its end must be absent.
 */
export function assertFields(table, columns = FIELD_COLUMNS) {
  for (const [id, rows] of Object.entries(table)) {
    for (const row of rows) assert.ok(row.length <= columns.length, `${id}: ${JSON.stringify(row)} has more than ${columns.length} columns`);
    const want = rows.map((row) => [...row, ...Array(columns.length - row.length).fill(undefined)]);
    assert.deepEqual(byId(id).inputs.map((i) => columns.map((c) => i[c])), want, id);
  }
}

/**
 * The fields of calculator `id` in one line, a field a word "id:type:unit:default", numeric
 * fields followed by ":min", "-max" and "/step" where they have them (leave those out with
 * `limits` false).
 */
export function fieldCodes(id, { limits = true } = {}) {
  return byId(id).inputs.map((i) => {
    let s = `${i.id}:${i.type}:${i.unit ?? ''}:${i.def}`;
    if (limits && i.type === 'num') s += `:${i.min}${i.max !== undefined ? '-' + i.max : ''}${i.step !== undefined ? '/' + i.step : ''}`;
    return s;
  }).join(' ');
}

// ---------------------------------------------------------------- result rows

/** Asserts each number in `expected` is near the listed figure by position, and each text equal. */
export function valuesNear(actual, expected, tol = 1e-9) {
  assert.equal(actual.length, expected.length, `${actual.length} values, expected ${expected.length}`);
  expected.forEach((want, i) => {
    if (typeof want === 'number') near(actual[i], want, tol, `#${i}`);
    else assert.equal(actual[i], want, `#${i}`);
  });
}

/** Asserts the label → value `rows` of a run hold each expected number (near) or text (equal). */
export function rowsNear(rows, expected, tol = 1e-9) {
  for (const [label, want] of Object.entries(expected)) {
    if (typeof want === 'number') near(rows[label], want, tol, label);
    else assert.equal(rows[label], want, label);
  }
}

/**
 * Compares the result rows with [label, value, unit, main, dec] entries: the layout exactly, the
 * numbers within a relative `tol` (figures worked out by hand to seven significant digits or more).
 */
export function expectRows(out, expected, tol = 1e-6) {
  assert.deepEqual(layout(out), expected.map(([label, , unit, main, dec]) => [label, unit, main, dec]));
  expected.forEach(([label, value], i) => {
    if (typeof value === 'number') near(out.res[i].value, value, tol, label);
    else assert.equal(out.res[i].value, value, label);
  });
}

/** Result rows as the page shows them: [label, value through fmt with the row's decimals, unit]. */
export const shownRows = (out) => out.res.map((r) => [r.label, fmt(r.value, r.dec), r.unit]);
/** The labels of the main result rows. */
export const mainLabels = (out) => out.res.filter((r) => r.main).map((r) => r.label);

// ---------------------------------------------------------------- drawings

/** How often `what` stands in a drawing: a text word for word, or a regular expression with the g flag. */
export function countOf(svg, what) {
  if (typeof what === 'string') return svg.split(what).length - 1;
  assert.ok(what.global, `${what} counts only with the g flag`);
  return (svg.match(what) || []).length;
}

/** How many elements of the drawing carry exactly the class `cls`. */
export const countClass = (svg, cls) => countOf(svg, `class="${cls}"`);

/**
 * The attributes written before the class of every element `tag` of class `cls`, in drawing
 * order: numbers where they read as one, texts otherwise.
 */
export function elements(svg, tag, cls) {
  return [...svg.matchAll(new RegExp(`<${tag} ([^>]*)class="${cls}"`, 'g'))].map((m) =>
    Object.fromEntries([...m[1].matchAll(/([\w-]+)="([^"]*)"/g)].map(([, k, x]) => [k, x !== '' && !Number.isNaN(Number(x)) ? Number(x) : x])));
}

/** The text contents of a drawing, in order. */
export const texts = (svg) => [...svg.matchAll(/<text [^>]*>([^<]*)<\/text>/g)].map((m) => m[1]);

/** The width and height of a drawing's view box. */
export const viewBox = (svg) => svg.match(/viewBox="0 0 (\S+) (\S+)"/).slice(1).map(Number);

// ---------------------------------------------------------------- bad input

/**
 * Meets a catalogue with bad input the way the page would: every numeric field of every
 * definition in `defs` takes each of `bad` in turn while the other fields keep their defaults
 * (starting from each choice set in `branches[id]`, where a choice switches formulas).
 *
 * Every case finishes. A calculation that refuses throws an Error with a message, which the page
 * shows as a note before it draws with that error outcome; one that answers gives verdicts that
 * are booleans and steps that are texts, and `judge(c)` asserts what the catalogue promises of it.
 * A drawing may fail, and the page shows its placeholder, unless `mustDraw`; one that draws is a
 * text free of `clean`, and `drawing(svg, c)` checks the rest. Here c is
 * { def, input, x, over, v, out, where }.
 */
export function sweepBadInput(defs, bad, { branches = {}, judge, drawing, clean = /undefined/, mustDraw = false } = {}) {
  const draw = (def, v, out, where, must) => {
    let svg;
    try {
      svg = def.svg(v, out);
    } catch (e) {
      if (must) throw e;
      return null; // the page shows its placeholder
    }
    assert.equal(typeof svg, 'string', where);
    assert.doesNotMatch(svg, clean, where);
    return svg;
  };
  for (const def of defs) {
    for (const base of branches[def.id] || [{}]) {
      for (const input of def.inputs.filter((i) => i.type === 'num')) {
        for (const x of bad) {
          const over = { ...base, [input.id]: x };
          const v = { ...defaults(def), ...over };
          const where = `${def.id} ${JSON.stringify(over)}`;
          let raw;
          try {
            raw = def.calc(v) || {};
          } catch (e) {
            assert.ok(e instanceof Error && e.message.length > 0, `${where}: refused without a message`);
            const shown = { res: [], checks: [], notes: [`Terjadi kesalahan hitung: ${e.message}`], steps: [] };
            draw(def, v, shown, where, false);
            continue;
          }
          const out = { res: raw.res || [], checks: raw.checks || [], notes: raw.notes || [], steps: raw.steps || [] };
          for (const c of out.checks) assert.equal(typeof c.ok, 'boolean', `${where}: ${c.label}`);
          for (const s of out.steps) assert.equal(typeof s, 'string', where);
          const c = { def, input, x, over, v, out, where };
          if (judge) judge(c);
          const svg = draw(def, v, out, where, mustDraw);
          if (svg !== null && drawing) drawing(svg, c);
        }
      }
    }
  }
}

/** A `judge` for the sweep: while a verdict passes, no main result is a number that is not finite. */
export function finiteMainWhilePassing({ out, where }) {
  if (!out.checks.some((c) => c.ok)) return;
  for (const r of out.res.filter((row) => row.main)) {
    if (typeof r.value === 'number') assert.ok(Number.isFinite(r.value), `${where}: ${r.label}`);
    else assert.doesNotMatch(r.value, /NaN|Infinity/, `${where}: ${r.label}`);
  }
}
