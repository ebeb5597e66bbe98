// Everything remembered between runs lives in local storage under "kx.", as JSON (the entries
// are listed in keys.js). Reads never fail: a missing, unreadable or malformed entry gives the
// caller's default.
import { PREFIX } from './keys.js';

// Entries whose last write failed (full or unavailable storage), as the JSON text that would
// have been stored: until a write succeeds they are read from here, so inputs typed in this run
// and a reset still show when a calculator is opened again.
const unsaved = new Map();

export const store = {
  get(key, def) {
    try {
      const raw = unsaved.has(key) ? unsaved.get(key) : localStorage.getItem(PREFIX + key);
      return raw === null ? def : JSON.parse(raw);
    } catch {
      return def;
    }
  },
  set(key, value) {
    const text = JSON.stringify(value);
    try {
      localStorage.setItem(PREFIX + key, text);
      unsaved.delete(key);
    } catch {
      unsaved.set(key, text);
    }
  },
};

/** Another page stored `key` (every key when `key` is undefined): what this page could not store of it is older now. */
export function forgetUnsaved(key) {
  if (key === undefined) unsaved.clear();
  else unsaved.delete(key);
}

/** The stored entry when `fits` accepts it, else `def` (an entry of the wrong shape counts as absent). */
export function stored(key, def, fits) {
  const v = store.get(key, def);
  return fits(v) ? v : def;
}

export const isIdList = (v) => Array.isArray(v) && v.every((x) => typeof x === 'string');
export const isTheme = (v) => v === 'light' || v === 'dark';
export const isBool = (v) => typeof v === 'boolean';
export const isPlainObject = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);
