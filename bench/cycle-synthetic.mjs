// The evaluation cycle driven from inside the page, the same way in both engines: for each key, a
// seeded value set is written into the controls and shown, then a digit is appended to a shown
// field and an `input` event dispatched, as the engine does for a typed key.
//
// What one key costs the page: its input handler and the layout it leaves, plus, in the next
// frame, everything before painting (the cycle, when the page runs it there, and style and
// layout). The wait for that frame is not counted, so a page that updates in the handler and one
// that updates in the frame are measured alike. A listener for the frame is asked for before the
// event, so it runs before the page's own; one asked for after it runs after.

/**
 * In the page: the open calculator, `sets.length` keys; resolves to milliseconds per key. Keys
 * come at typing pace: `gap` ms (the page's least time between two cycles while keys keep coming)
 * after the value set was shown.
 */
export async function syntheticKeys({ sets, gap }) {
  const now = () => performance.now();
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
  const samples = [];
  for (let k = 0; k < sets.length; k++) {
    for (const [id, x] of Object.entries(sets[k])) {
      const el = document.getElementById('in_' + id);
      if (el) el.value = String(x);
    }
    document.querySelector('#main .fld input, #main .fld select')?.dispatchEvent(new Event('input', { bubbles: true }));
    await frame();
    await new Promise((resolve) => setTimeout(resolve, gap));
    await frame();
    const fields = [...document.querySelectorAll('#main .fld:not([hidden]) input')];
    if (!fields.length) break;
    const el = fields[k % fields.length];
    el.focus();
    el.setSelectionRange(el.value.length, el.value.length);
    await frame();
    let frameStart = 0;
    requestAnimationFrame(() => (frameStart = now()));
    const digit = k % 2 ? '0' : '1';
    const t0 = now();
    el.value += digit;
    el.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: digit }));
    void document.body.offsetHeight;
    const t1 = now();
    const laid = await new Promise((resolve) => requestAnimationFrame(() => {
      void document.body.offsetHeight;
      resolve(now());
    }));
    samples.push(t1 - t0 + (laid - frameStart));
  }
  return samples;
}

/** In the page: opens calculator `id` through its category list and card. */
export async function openInPage(id) {
  const { CALCS } = await import('./core/core.js');
  const def = CALCS.find((c) => c.id === id);
  document.querySelector(`#nav .nv[data-go="${def.cat}"]`).click();
  document.querySelector(`.card[data-calc="${id}"]`).click();
  return Boolean(document.getElementById('res'));
}

export const KEYS_PER_CALC = 20;
