// Everything remembered between runs lives in local storage under "kx.", as JSON (the entries
// are listed in keys.js). Reads never fail: a missing, unreadable or malformed entry gives the
// caller's default. A write says whether it took; this module is the one place that knows when
// storage is failing, and tells whoever listens (`onStoreFault`).
import { PREFIX, KEYS } from './keys.js';

// Entries whose last write failed (full or unavailable storage), as the JSON text that would have
// been stored. Until a write of theirs takes they are read from here, so what the page shows stays
// as the user left it, and each later write that works (and the window's hiding or closing) writes
// them again: what was written during a fault reaches storage once storage takes writes again.
const unsaved = new Map();

// Why the last write failed ('full' or 'unavailable'), or '' once writes take again and nothing is
// left unsaved.
let fault = '';
const listeners = new Set();
// Told after every write of the store, whatever its outcome (store-watch.js digests what was written).
const writeListeners = new Set();
const wrote = () => { for (const listen of writeListeners) listen(); };

/** Why a write threw: the origin's quota used up, or storage refused or missing altogether. */
const reasonOf = (e) => (e?.name === 'QuotaExceededError' || e?.name === 'NS_ERROR_DOM_QUOTA_REACHED' || e?.code === 22 ? 'full' : 'unavailable');

/** Writes one entry: '' when it took, else the reason it did not. */
function write(key, text) {
  try {
    localStorage.setItem(PREFIX + key, text);
    return '';
  } catch (e) {
    return reasonOf(e);
  }
}

/** The storage's state as listeners get it: why writes fail ('' when they take) and which entries wait. */
export const storeStatus = () => ({ fault, unsaved: [...unsaved.keys()] });

// A small mark in storage while entries wait, so a start after a crash, or after a window closed
// with storage still refusing, can say they were lost. It fits where a longer value no longer does
// (nothing tells when not even it fits).
const LOST = PREFIX + KEYS.lost;
let marked = false;
function mark(waiting) {
  if (waiting === marked) return;
  try {
    if (waiting) localStorage.setItem(LOST, '0');
    else localStorage.removeItem(LOST);
    marked = waiting;
  } catch {
    // storage refuses even this: tried again with the next write; the page's notice says the rest
  }
}

/** Whether the last run ended with entries it could not write; the mark is taken away. */
export function lostLastRun() {
  let lost = false;
  try {
    lost = localStorage.getItem(LOST) !== null;
    if (lost) localStorage.removeItem(LOST);
  } catch {
    // unreadable storage tells nothing
  }
  return lost;
}

function tell(before) {
  const now = storeStatus();
  mark(now.unsaved.length > 0);
  if (now.fault === before.fault && now.unsaved.join('\n') === before.unsaved.join('\n')) return;
  for (const listen of listeners) listen(now, before);
}

/**
 * Writes every entry left unsaved again, each on its own (a full storage may still take a smaller
 * one): '' when all took, else why the last that failed did not.
 */
function retry() {
  let failed = '';
  for (const [key, text] of unsaved) {
    const why = write(key, text);
    if (why) failed = why;
    else unsaved.delete(key);
  }
  return failed;
}

/** After a write that took: the entries left from a fault go too, and the fault ends when they all took. */
function afterSuccess(before) {
  fault = retry();
  tell(before);
}

/** One write; a refused value is kept to be written again when `keep`, else dropped. */
function put(key, value, keep) {
  const before = storeStatus();
  const text = JSON.stringify(value);
  const why = write(key, text);
  if (why) {
    if (keep) unsaved.set(key, text);
    fault = why;
    tell(before);
    return false;
  }
  unsaved.delete(key);
  afterSuccess(before);
  return true;
}

export const store = {
  get(key, def) {
    try {
      const raw = unsaved.has(key) ? unsaved.get(key) : localStorage.getItem(PREFIX + key);
      return raw === null ? def : JSON.parse(raw);
    } catch {
      return def;
    }
  },
  /**
   * Writes `value` under `key`: true when storage took it. When it did not, the page goes on with
   * the value (reads give it back) and it is written again with the next write that works.
   */
  set(key, value) {
    const took = put(key, value, true);
    wrote();
    return took;
  },
  /**
   * Writes `value` under `key` for an action that says how it went: true when storage took it.
   * When it did not, nothing of it is kept, so the page shows what is stored (or still waits to be),
   * as the action's own failure message says.
   */
  attempt(key, value) {
    const took = put(key, value, false);
    wrote();
    return took;
  },
  /** Writes again what waits (the window is being hidden or closed): true when nothing is left unsaved. */
  flush() {
    if (!unsaved.size) return true;
    const before = storeStatus();
    fault = retry();
    tell(before);
    wrote();
    return !unsaved.size;
  },
};

/** Why writes fail now ('full' or 'unavailable'), or '' when they take. */
export const storeFault = () => fault;

/**
 * Calls `listen(status, before)` whenever the storage starts or stops failing or the entries left
 * unsaved change (status as `storeStatus` gives it). Returns the function that stops it.
 */
export function onStoreFault(listen) {
  listeners.add(listen);
  return () => listeners.delete(listen);
}

/** Calls `listen()` after every write the store makes (taken or not). Returns the function that stops it. */
export function onStoreWrite(listen) {
  writeListeners.add(listen);
  return () => writeListeners.delete(listen);
}

/** Another page stored `key` (every key when `key` is undefined): what this page could not store of it is older now. */
export function forgetUnsaved(key) {
  const before = storeStatus();
  if (key === undefined) unsaved.clear();
  else unsaved.delete(key);
  // The other page's write took: storage takes writes again, unless ours still wait.
  if (!unsaved.size) fault = '';
  tell(before);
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
