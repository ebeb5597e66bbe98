// The desktop window's check that the engine's database took what the page wrote. WebKitGTK takes
// a write and drops it when its own database write fails (a full, read-only or failing disk): the
// page reads its value back and is never told. Where the shell offers its channel, the page tells
// it, a second after its last write, one digest of every "kx." entry it holds; the shell compares
// it with the database on disk, says when they differ, and once the disk takes writes again asks
// the page to write every entry again. Without the channel (other engines, Node) nothing is posted.
import { PREFIX } from './keys.js';
import { onStoreWrite } from './store.js';

/** The shell's message handler: `window.webkit.messageHandlers.kxStore`. */
export const CHANNEL = 'kxStore';
/** The event the shell dispatches on the window to have every entry written again. */
export const REWRITE = 'kx-rewrite';
/** The event the shell dispatches on the window to have the digest told now. */
export const DIGEST = 'kx-digest';
/** How long after the last write the digest is told: typing a number is one digest, not one a key. */
export const SETTLE_MS = 1000;

// FNV-1a 64 over UTF-16 code units, one unit a step (xor the unit, multiply by the prime
// 0x100000001b3), kept in four 16-bit limbs (lowest first) so plain numbers stay exact.
const BASIS = [0x2325, 0x8422, 0x9ce4, 0xcbf2];

function step(h, unit) {
  const h0 = h[0] ^ unit;
  // × (2^40 + 0x1b3): each limb × 0x1b3, plus the value moved up 40 bits (2.5 limbs).
  const t0 = h0 * 0x1b3;
  const t1 = h[1] * 0x1b3 + (t0 >>> 16);
  const t2 = h[2] * 0x1b3 + (h0 << 8) + (t1 >>> 16);
  const t3 = h[3] * 0x1b3 + (h[1] << 8) + (t2 >>> 16);
  h[0] = t0 & 0xffff;
  h[1] = t1 & 0xffff;
  h[2] = t2 & 0xffff;
  h[3] = t3 & 0xffff;
}

function feed(h, text) {
  for (let i = 0; i < text.length; i++) step(h, text.charCodeAt(i));
  step(h, 0);
}

/**
 * The digest of `entries` ([key, value] pairs, in key order): FNV-1a 64 over the code units of each
 * key, a NUL, its value and a NUL, as 16 lower-case hex digits. The shell computes the same over
 * the database's rows.
 */
export function digestOf(entries) {
  const h = [...BASIS];
  for (const [key, value] of entries) {
    feed(h, key);
    feed(h, value);
  }
  return h.reverse().map((limb) => limb.toString(16).padStart(4, '0')).join('');
}

/** Every "kx." entry of `storage` as [key, value], in code-unit order of the keys. */
export function storedEntries(storage = globalThis.localStorage) {
  const entries = [];
  for (let i = 0; i < storage.length; i++) {
    const key = storage.key(i);
    if (key?.startsWith(PREFIX)) entries.push([key, storage.getItem(key)]);
  }
  return entries.sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
}

/**
 * Writes every "kx." entry of `storage` again. The engine skips a write of the value it already
 * holds, so each is removed first: the write then reaches its database for real.
 */
export function rewriteAll(storage = globalThis.localStorage) {
  for (const [key, value] of storedEntries(storage)) {
    try {
      storage.removeItem(key);
      storage.setItem(key, value);
    } catch {
      // a value that just gave its own room back fits again; storage that refuses everything is
      // what the store's own notice is about
    }
  }
}

/** Opens the channel to the shell when the window `win` offers one: true when it did. */
export function watchStore(win = globalThis) {
  const channel = win.webkit?.messageHandlers?.[CHANNEL];
  if (!channel) return false;
  let timer = 0;
  const tell = () => {
    clearTimeout(timer);
    try {
      channel.postMessage(digestOf(storedEntries(win.localStorage)));
    } catch {
      // unreadable storage: nothing to compare, the store's notice says the rest
    }
  };
  const soon = () => {
    clearTimeout(timer);
    timer = setTimeout(tell, SETTLE_MS);
  };
  onStoreWrite(soon);
  win.addEventListener(REWRITE, () => { rewriteAll(win.localStorage); tell(); });
  win.addEventListener(DIGEST, tell);
  soon(); // what the start itself wrote (the theme, the lost mark taken away)
  return true;
}
