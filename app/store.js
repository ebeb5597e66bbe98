// Everything remembered between runs lives in local storage under "kx.", as JSON.
// Reads never fail: a missing, unreadable or malformed entry gives the caller's default.

const PREFIX = 'kx.';

export const store = {
  get(key, def) {
    try {
      const raw = localStorage.getItem(PREFIX + key);
      return raw === null ? def : JSON.parse(raw);
    } catch {
      return def;
    }
  },
  set(key, value) {
    try {
      localStorage.setItem(PREFIX + key, JSON.stringify(value));
    } catch {
      // Full or unavailable storage: the value in memory keeps the page working.
    }
  },
};

/** The stored entry when `fits` accepts it, else `def` (an entry of the wrong shape counts as absent). */
export function stored(key, def, fits) {
  const v = store.get(key, def);
  return fits(v) ? v : def;
}

export const isIdList = (v) => Array.isArray(v) && v.every((x) => typeof x === 'string');
export const isTheme = (v) => v === 'light' || v === 'dark';
export const isBool = (v) => typeof v === 'boolean';
export const isPlainObject = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);
