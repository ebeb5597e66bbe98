// Where the keyboard focus goes when the page changes under it: to the heading of a new view, or
// back to the control that had it when a part is drawn again in place (its nearest successor when
// that control is gone). Never to the body, where a keyboard user would have to start over.

const FOCUSABLE = 'a[href], button, input, select, textarea, [tabindex]';

/** Whether `el` can take the focus now: connected, enabled and shown. */
function canFocus(el) {
  if (!el?.isConnected || el.disabled || el.closest('[hidden], [inert]')) return false;
  return el.getClientRects().length > 0;
}

/**
 * What a control is, whatever element stands for it after a redraw: its id, else its tag, its
 * `data-*` attributes, a checkbox's value and the `data-calc` of the card holding it.
 */
export function controlKey(el) {
  if (el.id) return '#' + el.id;
  const parts = [el.tagName];
  for (const a of el.attributes) if (a.name.startsWith('data-')) parts.push(`${a.name}=${a.value}`);
  if (el.type === 'checkbox' || el.type === 'radio') parts.push(`value=${el.value}`);
  const card = el.closest('[data-calc]');
  if (card && card !== el) parts.push(`in=${card.dataset.calc}`);
  return parts.join('|');
}

const controls = (root) => [...root.querySelectorAll(FOCUSABLE)].filter((el) => el.tabIndex >= 0 || el === document.activeElement);

/**
 * Focuses `el`; true when it took the focus. When `still`, the page scrolls only if `el` is not wholly in
 * sight (a redraw that scrolled to the top leaves it there).
 */
function tryFocus(el, still) {
  if (!canFocus(el)) return false;
  el.focus(still ? { preventScroll: true } : undefined);
  if (document.activeElement !== el) return false;
  const r = el.getBoundingClientRect();
  if (still && (r.top < 0 || r.bottom > innerHeight)) el.scrollIntoView({ block: 'nearest' });
  return true;
}

/**
 * Runs `redraw`, which replaces what `root` holds. When the focus was inside `root`, it goes back
 * to the same control, else to the first control after it that is still there, else to the last
 * one before it, else to `root`'s heading.
 */
export function keepFocus(root, redraw) {
  const had = document.activeElement;
  if (!root || !had || had === document.body || !root.contains(had)) return redraw();
  const all = controls(root);
  const at = all.indexOf(had);
  const key = controlKey(had);
  const after = at < 0 ? [] : all.slice(at + 1).map(controlKey);
  const before = at < 0 ? [] : all.slice(0, at).map(controlKey).reverse();
  const result = redraw();
  if (document.activeElement === had && had.isConnected) return result;
  const byKey = new Map();
  for (const el of controls(root)) if (!byKey.has(controlKey(el))) byKey.set(controlKey(el), el);
  if (tryFocus(byKey.get(key), true)) return result;
  for (const k of [...after, ...before]) if (tryFocus(byKey.get(k), false)) return result;
  focusHeading(root);
  return result;
}

/** Gives the focus to the first heading in `root` (made focusable for it), else to `root` itself. */
export function focusHeading(root) {
  const h = root?.querySelector('h1') ?? root;
  if (!h) return;
  if (!h.hasAttribute('tabindex')) h.setAttribute('tabindex', '-1');
  h.focus({ preventScroll: true });
}

/** Focuses the first element matching `selector` inside `root`; true when one took it. */
export function focusFirst(root, selector) {
  for (const el of root?.querySelectorAll(selector) ?? []) if (tryFocus(el, false)) return true;
  return false;
}

export const APP_NAME = 'Brevanta';

/** The document title for a view named `name`: "Volume Beton — Brevanta". */
export const viewTitle = (name) => `${name} — ${APP_NAME}`;
