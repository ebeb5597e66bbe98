// An outcome in brief, for where there is room for a few characters only (the summary that stays
// in view on the page, each case of the case list): its headline row, its governing ratio and
// the state of its verdicts. Without the page; Node imports it as is.
import { mainRow } from './speech.js';

const list = (x) => (Array.isArray(x) ? x : []);

// A ratio row: its label starts with the word "Rasio".
const RATIO = /^rasio(?:\s|$)/i;

/**
 * The governing ratio of an outcome: the largest headline row (`main`) whose label starts with
 * "Rasio", that has no unit and a finite number, in an outcome with verdicts; null where there is
 * none. These are the demand-over-capacity figures (Mu/φMn, Pu/φPn, Ru/φRn, the interaction sum)
 * that pass at ≤ 1. Ratios that are not a check of capacity are left out by the rule: they are not
 * headline rows (ℓ/h, L/δ), carry a unit (ρ in %, drift in %), or stand in an outcome without
 * verdicts (the water–cement ratio of a mix).
 */
export function governingRatio(out) {
  if (!list(out?.checks).length) return null;
  let best = null;
  for (const r of list(out?.res)) {
    const fits = r.main && RATIO.test(String(r.label)) && !r.unit && typeof r.value === 'number' && Number.isFinite(r.value);
    if (fits && (!best || r.value > best.value)) best = r;
  }
  return best;
}

/**
 * The state of the verdicts as one: 'ok' when every verdict passes, 'no' when one fails, 'na'
 * when they are withheld (`held`: the faults of the inputs) or the calculation failed (`out`
 * missing), '' when the calculator has none.
 */
export function verdictState(out, held = null) {
  if (!out) return 'na';
  const checks = list(out.checks);
  if (!checks.length) return '';
  if (held) return 'na';
  return checks.every((c) => c.ok) ? 'ok' : 'no';
}

/** The mark a verdict state shows. */
export const stateMark = (state) => ({ ok: '✔', no: '✘', na: '—' })[state] ?? '';

/**
 * The brief of one evaluation (`evaluate`'s result: { out } or { error }) with the faults of its
 * inputs: { main, ratio, state, marks: [{ label, state }] }.
 */
export function outcomeBrief(run, held = null) {
  const out = run?.out ?? null;
  const marks = list(out?.checks).map((c) => ({ label: String(c.label), ok: Boolean(c.ok), state: held ? 'na' : c.ok ? 'ok' : 'no' }));
  return { main: mainRow(out), ratio: governingRatio(out), state: verdictState(out, held), marks };
}
