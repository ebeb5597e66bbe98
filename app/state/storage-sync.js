// Another page of this origin (a second window of the same program) wrote a stored entry: the
// handler for its name runs, so this page goes on from what is stored, never from an older copy
// that it would later write back over the other page's change.
import { forgetUnsaved } from './store.js';
import { PREFIX, INPUTS } from './keys.js';

/**
 * Routes storage events of other pages to `on`: `on[name]()` for an entry "kx." + name,
 * `on.inputs(id)` for a calculator's inputs, and every handler when the storage was cleared.
 */
export function followStorage(on) {
  window.addEventListener('storage', (e) => {
    if (e.storageArea !== localStorage) return;
    if (e.key === null) {
      forgetUnsaved();
      for (const handler of Object.values(on)) handler();
      return;
    }
    if (!e.key.startsWith(PREFIX)) return;
    const name = e.key.slice(PREFIX.length);
    forgetUnsaved(name);
    if (name.startsWith(INPUTS)) on.inputs?.(name.slice(INPUTS.length));
    else if (name !== 'inputs' && Object.hasOwn(on, name)) on[name]();
  });
}
