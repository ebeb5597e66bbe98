// Design studies on a calculator page (the sweep and the cases panels) and the report view: what
// the composition root plugs into the page (`pageExtension`) and hands the document's events to.
import { sweepPanelHTML, sweepPageBuilt, sweepAfterCycle, sweepClick, sweepInput } from './sweep-panel.js';
import { casesPanelHTML, casesPageBuilt, casesAfterCycle, casesClick, casesKey } from './cases-panel.js';
import { reportClick, reportInput } from './report.js';

export { renderReport } from './report.js';

/** Adds the studies panels below the calculator's own panels of a page just built. */
function renderStudies(def, main) {
  main.querySelector('.calc')?.insertAdjacentHTML('afterend', `<div class="studies">${sweepPanelHTML(def)}${casesPanelHTML()}</div>`);
  sweepPageBuilt(def);
  casesPageBuilt(def);
}

/** After every evaluation cycle, with the values it ran on and the readings of the typed fields. */
function studiesAfterCycle(def, v, read) {
  sweepAfterCycle(def, v, read);
  casesAfterCycle(v, read);
}

/** The studies as a calculator page extension. */
export const pageExtension = { built: renderStudies, afterCycle: studiesAfterCycle };

/** A click anywhere: true when it was on one of the studies' buttons. */
export function studyClick(target, nav) {
  const el = target.closest('[data-study]');
  if (!el) return false;
  const act = el.dataset.study;
  return sweepClick(act, el) || casesClick(act, el, nav) || reportClick(act, el);
}

/** An edit anywhere: true when it was in one of the studies' controls. */
export function studyInput(e) {
  const el = e.target;
  if (!(el instanceof Element)) return false;
  if (el.closest('#swPanel')) return sweepInput(el), true;
  if (el.closest('#rpEdit')) return reportInput(el), true;
  return Boolean(el.closest('.studies'));
}

/** A key anywhere: true when the studies used it. */
export const studyKey = (e) => e.target instanceof Element && Boolean(e.target.closest('.studies')) && casesKey(e);
