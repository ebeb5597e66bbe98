// The fuzz results as text: totals per catalogue and overall, then every finding with the value
// set that reproduces it.
import { COUNTS } from './slots.js';

export const catalogueOf = (url) => url.slice(url.lastIndexOf('/') + 1).replace(/\.js$/, '');

const sum = (defs) => Object.fromEntries(COUNTS.map((k) => [k, defs.reduce((a, d) => a + (d[k] || 0), 0)]));
const HEAD = ['catalogue', 'calculators', 'sets run', 'error notes', 'placeholders', 'faults', 'suspicious'];
const line = (name, n, t) => [name, n, t.sets, t.errors, t.placeholders, t.faulty, t.suspicious];

/** The totals table: one line per catalogue, then all of them. */
export function totals(defs) {
  const names = [...new Set(defs.map((d) => catalogueOf(d.url)))];
  const rows = names.map((name) => {
    const mine = defs.filter((d) => catalogueOf(d.url) === name);
    return line(name, mine.length, sum(mine));
  });
  rows.push(line('all', defs.length, sum(defs)));
  const widths = HEAD.map((h, k) => Math.max(h.length, ...rows.map((r) => String(r[k]).length)));
  return [HEAD, ...rows].map((r) => r.map((c, k) => (k ? String(c).padStart(widths[k]) : String(c).padEnd(widths[k]))).join('  '));
}

/** One line per finding: catalogue, calculator, what, and the set (index and values) that shows it. */
export function findings(defs, key) {
  return defs.flatMap((d) => d[key].map((x) => `${catalogueOf(d.url)} ${d.id}: ${x.text} — set ${x.set} ${x.values}`));
}
