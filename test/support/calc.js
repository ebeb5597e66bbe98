// Shared fixtures for the catalogue tests: run a registered calculator the way the
// calculator page does (defaults, then overrides; calc, then svg with its outcome) and
// check what it returns.
import assert from 'node:assert/strict';
import { XMLValidator } from 'fast-xml-parser';
import { CALCS } from '../../core/core.js';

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
/** How many elements of the drawing carry exactly the class `cls`. */
export const countClass = (svg, cls) => svg.split(`class="${cls}"`).length - 1;
