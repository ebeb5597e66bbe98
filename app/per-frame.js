// Work asked for many times between two frames, done once per frame with the latest request.
//
// A key only marks the page out of date; the next animation frame runs the work once, just before
// the engine styles, lays out and paints it. Ten keys typed within one painting cost one update,
// not ten. The work reads its input from the page when it runs, so no key's value is lost: the
// last state is always the one shown. A page that gets no frames (hidden, minimised) still runs the
// work: at once while hidden, else by a timer that a delivered frame makes needless.

// Long enough that a frame always comes first on a page that is shown, short enough that a page
// denied its frames still follows the keys.
const FALLBACK_MS = 100;

/** `{ request(...args), flush(), pending }` around `work`, which gets the latest request's args. */
export function perFrame(work) {
  let args = null;
  let frame = 0;
  let timer = 0;

  function flush() {
    if (!args) return;
    const latest = args;
    args = null;
    cancelAnimationFrame(frame);
    clearTimeout(timer);
    work(...latest);
  }

  function request(...latest) {
    const waiting = args !== null;
    args = latest;
    if (document.visibilityState === 'hidden') return flush();
    if (waiting) return;
    frame = requestAnimationFrame(flush);
    timer = setTimeout(flush, FALLBACK_MS);
  }

  return {
    request,
    flush,
    get pending() {
      return args !== null;
    },
  };
}
