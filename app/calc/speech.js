// What a screen reader says of a calculator page beyond its visible text: the name of its drawing
// and the short announcement of a new outcome. Plain text from the definition and its outcome;
// Node imports it as is.
import { rowValue } from './calc-model.js';

const list = (x) => (Array.isArray(x) ? x : []);

/** The headline row of an outcome: the first marked main, else the first row. */
export const mainRow = (out) => list(out?.res).find((r) => r.main) ?? list(out?.res)[0] ?? null;

const spoken = (r) => `${r.label}: ${[rowValue(r), r.unit ?? ''].join(' ').trim()}`;

/** "3 syarat memenuhi, 1 tidak memenuhi", or '' without verdicts. */
export function verdictCount(out) {
  const checks = list(out?.checks);
  if (!checks.length) return '';
  const pass = checks.filter((c) => c.ok).length;
  return `${pass} syarat memenuhi, ${checks.length - pass} tidak memenuhi`;
}

/**
 * The main result and the verdict count: "Luas pelat: 12,5 m². 3 syarat memenuhi, 1 tidak
 * memenuhi." While an input is at fault (`held`, from `checkInputs`) the verdicts are withheld, and
 * the announcement says why instead of counting them.
 */
export function announcement(out, held = null) {
  const row = mainRow(out);
  const parts = [];
  if (row) parts.push(spoken(row));
  else if (list(out?.notes).some((n) => String(n).startsWith('Terjadi kesalahan hitung'))) parts.push('Terjadi kesalahan hitung');
  const count = held ? held.message : verdictCount(out);
  if (count) parts.push(count);
  return parts.map((p) => `${p}.`).join(' ');
}

/** The drawing's name: what it shows, for whom it is not visible. */
export function drawingLabel(def, out) {
  const shown = list(out?.res).filter((r) => r.main).slice(0, 3);
  const rows = shown.length ? shown : list(out?.res).slice(0, 1);
  return `Ilustrasi ${def.name}` + (rows.length ? `: ${rows.map(spoken).join('; ')}` : '');
}
