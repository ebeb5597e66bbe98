// What the window tests do to the page through WebKitWebDriver, written once: wait for the
// interface to be ready, find an element, click it, type into it, open the steel beam.

/** True once the interface has drawn its first view. */
export const READY = 'document.documentElement.dataset.ready === "1"';

/** The driver's handle of the first element matching `css`. */
export async function element(app, css) {
  return Object.values(await app.cmd('POST', '/element', { using: 'css selector', value: css }))[0];
}

export const click = async (app, css) => app.cmd('POST', `/element/${await element(app, css)}/click`, {});

/** Clears the control matching `css` and types `text` into it. */
export async function type(app, css, text) {
  const el = await element(app, css);
  await app.cmd('POST', `/element/${el}/clear`, {});
  await app.cmd('POST', `/element/${el}/value`, { text });
}

/** Opens the steel beam calculator from its category. */
export async function openBeam(app) {
  await click(app, '#nav .nv[data-go="baja"]');
  await click(app, '.card[data-calc="steel-beam"] b');
  await app.waitFor('document.getElementById("in_L") !== null');
}
