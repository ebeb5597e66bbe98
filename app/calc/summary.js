// The summary that stays in view beside the fields while the page scrolls: the headline result (the
// governing ratio where there is one) and
// a mark for each verdict ("—" while an input is at fault), and the one-step undo of a reset or of
// an opened case. It takes no room of its own: it rests in the empty end of the inputs panel's
// title row and, once that scrolls away, stays pinned at the top of the view while the fields do.
// The screen reader has the results themselves and the announcer: the figures here are hidden
// from it, the undo button is not.
import { esc } from '../lib/html.js';
import { rowValue, verdictLine } from './calc-model.js';
import { outcomeBrief, stateMark } from './outcome-brief.js';
import { morph } from '../lib/morph.js';

/** The summary's place in the inputs panel, before its title. */
export const summaryPinHTML = () => '<div class="sum-pin"><div class="sum" id="sum"></div></div>';

const UNDO_LABEL = '↶ Urungkan';

/** What the undo button says to whoever cannot see what it is beside. */
const undoName = (what) => `Urungkan ${what}`;

/**
 * The summary of one cycle: `out` the outcome as shown, `held` the faults of the inputs (or null),
 * `offer` the undo on offer ({ what }) or null.
 */
export function summaryHTML(out, held, offer) {
  const brief = outcomeBrief({ out }, held);
  // The governing ratio where the calculator has one: the figure a check is read by.
  const row = brief.ratio ?? brief.main;
  const main = row
    ? `<span class="sum-main"><span class="sum-l">${esc(row.label)}</span><b>${esc(rowValue(row))}</b>${row.unit ? `<i>${esc(row.unit)}</i>` : ''}</span>`
    : '';
  const marks = brief.marks.map((m, i) => {
    const c = out.checks[i];
    const said = m.state === 'na' ? `${m.label}: ${stateMark('na')}` : `${m.label}: ${verdictLine(c)}`;
    return `<span class="${m.state}" title="${esc(said)}">${stateMark(m.state)}</span>`;
  }).join('');
  const figures = main || marks
    ? `<span class="sum-fig" aria-hidden="true"${held ? ` title="${esc(held.message)}"` : ''}>${main}${marks ? `<span class="sum-cks">${marks}</span>` : ''}</span>`
    : '';
  const undo = offer
    ? `<button class="sum-undo" id="undoBtn" title="${esc(undoName(offer.what))}" aria-label="${esc(undoName(offer.what))}">${UNDO_LABEL}</button>`
    : '';
  return figures + undo;
}

// What each summary element was last given: a keystroke that changes no figure writes nothing.
const drawn = new WeakMap();

/** Writes the summary where it changed. */
export function drawSummary(out, held, offer) {
  const el = document.getElementById('sum');
  if (!el) return;
  const html = summaryHTML(out, held, offer);
  if (drawn.get(el) === html) return;
  morph(el, html);
  drawn.set(el, html);
}
