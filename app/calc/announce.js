// One polite live region that tells a screen reader what an edit changed: the main result and how
// many verdicts pass and fail, once typing has paused, not at every key. A page just built says
// nothing: its heading says enough.
import { announcement } from './speech.js';
import { checkInputs } from './input-check.js';

/** How long after the last cycle the announcement waits, in milliseconds. */
export const PAUSE_MS = 1000;

const state = { timer: 0, fresh: false, said: '' };

function region() {
  let el = document.getElementById('announce');
  if (el) return el;
  el = document.createElement('div');
  el.id = 'announce';
  el.className = 'sr-only';
  el.setAttribute('role', 'status');
  el.setAttribute('aria-live', 'polite');
  document.body.append(el);
  return el;
}

function built() {
  clearTimeout(state.timer);
  state.fresh = true;
  state.said = '';
  region().textContent = '';
}

function afterCycle(def, v, read, out) {
  if (state.fresh) {
    state.fresh = false;
    state.said = announcement(out, checkInputs(def, v, read));
    return;
  }
  clearTimeout(state.timer);
  const text = announcement(out, checkInputs(def, v, read));
  const page = document.getElementById('res');
  state.timer = setTimeout(() => {
    // A page left meanwhile has nothing to say; the same words again tell nothing new.
    if (!page?.isConnected || text === state.said) return;
    state.said = text;
    region().textContent = text;
  }, PAUSE_MS);
}

/** The announcer as a calculator page extension. */
export const announcer = { built, afterCycle };
