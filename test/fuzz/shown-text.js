// The texts a calculator page shows for one values map, taken along the page's own path: the
// outcome shape of the page model, result rows through `fmt`, verdicts, notes, steps, the
// drawing's text and the copied summary. A number that is not finite must never reach any of
// them as "NaN", "Infinity" or "undefined".
import { evaluate, shownOutcome, noteNonFinite, drawing, rowValue, verdictLine, copyText } from '../../app/calc/calc-model.js';

/** The words a number that is not finite, or a missing value, writes into a text. */
export const LEAKED = /NaN|Infinity|undefined/;

/** Markup as the text it shows: tags dropped, the common entities read. */
const textOf = (html) => html.replace(/<[^>]*>/g, ' ').replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&');

/**
 * Every text the page shows for `def` at values `v`, as [part, text] pairs; `part` is one of
 * 'row', 'verdict', 'note', 'step', 'drawing', 'copy'.
 */
export function shownTexts(def, v) {
  const out = noteNonFinite(def, v, shownOutcome(evaluate(def, v)));
  const texts = [];
  for (const r of out.res) texts.push(['row', `${r.label}: ${rowValue(r)} ${r.unit ?? ''}`]);
  for (const c of out.checks) texts.push(['verdict', `${c.label}: ${verdictLine(c)}`]);
  for (const n of out.notes) texts.push(['note', textOf(String(n))]);
  for (const s of out.steps) texts.push(['step', String(s)]);
  texts.push(['drawing', textOf(drawing(def, v, out))]);
  texts.push(['copy', copyText({ def, v, out })]);
  return texts;
}

/** The shown texts of `def` at `v` that carry a leaked word, as [part, text] pairs. */
export const leakedTexts = (def, v) => shownTexts(def, v).filter(([, t]) => LEAKED.test(t));
