// Work asked for many times between two frames, done once per frame with the latest request.
//
// A key only marks the page out of date; the next animation frame runs the work once, just before
// the engine styles, lays out and paints it. The work reads its input from the page when it runs,
// so no key's value is lost: the last state is always the one shown. A page that gets no frames
// (hidden, minimised) still runs the work: at once while hidden, else by a timer that a delivered
// frame makes needless.
//
// While keys keep coming faster than the work can be painted, it runs at most once every
// MIN_GAP_MS. The engine hands the page one key at a time, and a frame that repaints the results
// and the drawing keeps the next key waiting until it is painted; so ten fast keys used to cost
// ten such frames, one after another. Between two runs only the keys themselves are painted into
// their field (a cheap frame), the keys keep flowing, and the run after the last key shows the
// final state. A key after a pause runs at once, in the next frame.

// Long enough that a frame always comes first on a page that is shown, short enough that a page
// denied its frames still follows the keys.
const FALLBACK_MS = 100;
// Two frames at 60 Hz: room for the keys between two runs, and the last key shown well within the
// time a user waits for it.
export const MIN_GAP_MS = 33;

/** `{ request(...args), flush(), pending }` around `work`, which gets the latest request's args. */
export function perFrame(work) {
  let args = null;
  let frame = 0;
  let timer = 0;
  let lastRun = -Infinity;

  function flush() {
    if (!args) return;
    const latest = args;
    args = null;
    cancelAnimationFrame(frame);
    clearTimeout(timer);
    lastRun = performance.now();
    work(...latest);
  }

  function askFrame() {
    frame = requestAnimationFrame(flush);
    timer = setTimeout(flush, FALLBACK_MS);
  }

  function request(...latest) {
    const waiting = args !== null;
    args = latest;
    if (document.visibilityState === 'hidden') return flush();
    if (waiting) return;
    const wait = lastRun + MIN_GAP_MS - performance.now();
    if (wait > 0) timer = setTimeout(askFrame, wait);
    else askFrame();
  }

  return {
    request,
    flush,
    get pending() {
      return args !== null;
    },
  };
}
