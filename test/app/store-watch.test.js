// The page's half of the desktop window's check that the engine's database took its writes: one
// digest a second after the last write, every entry written again for real when the shell asks,
// and nothing at all where no shell offers the channel.
import { test, mock } from 'node:test';
import assert from 'node:assert/strict';
import { store } from '../../app/state/store.js';
import { CHANNEL, DIGEST, REWRITE, SETTLE_MS, digestOf, storedEntries, watchStore } from '../../app/state/store-watch.js';

// The digest both halves compute, pinned here and in test/shell/store_watch_test.cpp. Worked out
// with Python's arbitrary-size integers by the definition (FNV-1a 64: basis 0xcbf29ce484222325,
// prime 0x100000001b3, one UTF-16 code unit a step; key, NUL, value, NUL): the empty list gives
// the basis itself; one changed character changes it all.
const VECTOR = [
  ['kx.favs', '["steel-beam"]'],
  ['kx.in.steel-beam', '{"L":7.125,"name":"Balok Ä × 😀"}'],
  ['kx.theme', '"dark"'],
];

test('the digest is FNV-1a 64 over the code units of each key and value, each ended by a NUL', () => {
  const cases = [
    [[], 'cbf29ce484222325'],
    [VECTOR, '3ae489cb892c8b91'],
    [[['kx.theme', '"dark"']], '06208d23a6ad9aad'],
    [[['kx.theme', '"dar"']], 'a06ad47e064c9cf4'],
  ];
  for (const [entries, digest] of cases) assert.equal(digestOf(entries), digest, JSON.stringify(entries));
});

/** A local storage that records what reaches it, as WebKit's does: a write of the value it holds is skipped. */
function recordingStorage(entries = {}) {
  const data = new Map(Object.entries(entries));
  const writes = [];
  return {
    data,
    writes,
    get length() { return data.size; },
    key: (i) => [...data.keys()][i] ?? null,
    getItem: (k) => (data.has(k) ? data.get(k) : null),
    setItem(k, v) {
      if (data.get(k) === v) return;
      writes.push(['set', k]);
      data.set(k, String(v));
    },
    removeItem(k) {
      writes.push(['remove', k]);
      data.delete(k);
    },
  };
}

/** A window with the shell's channel (or without it), recording what the page posts. */
function fakeWindow(storage, offered = true) {
  const win = new EventTarget();
  win.localStorage = storage;
  win.posted = [];
  if (offered) win.webkit = { messageHandlers: { [CHANNEL]: { postMessage: (m) => win.posted.push(m) } } };
  return win;
}

test('only "kx." entries count, in code-unit order, whatever order storage lists them in', () => {
  const storage = recordingStorage({ 'kx.theme': '"dark"', 'zz.fill': 'x', 'kx.in.steel-beam': VECTOR[1][1], 'kx.favs': VECTOR[0][1] });
  assert.deepEqual(storedEntries(storage), VECTOR);
});

test('with the channel: one digest a second after the last write, and at once when the shell asks', (t) => {
  t.mock.timers.enable({ apis: ['setTimeout'] });
  const storage = recordingStorage({ 'kx.theme': '"dark"' });
  globalThis.localStorage = storage;
  const win = fakeWindow(storage);
  assert.equal(watchStore(win), true);
  t.mock.timers.tick(SETTLE_MS);
  assert.deepEqual(win.posted, ['06208d23a6ad9aad'], 'what the start wrote');

  // Typed key by key: one digest, of the last value.
  for (const L of [7, 7.1, 7.12, 7.125]) {
    store.set('in.steel-beam', { L });
    t.mock.timers.tick(SETTLE_MS / 2);
  }
  assert.equal(win.posted.length, 1);
  t.mock.timers.tick(SETTLE_MS / 2);
  assert.equal(win.posted.length, 2);
  assert.equal(win.posted[1], digestOf([['kx.in.steel-beam', '{"L":7.125}'], ['kx.theme', '"dark"']]));

  win.dispatchEvent(new Event(DIGEST));
  assert.deepEqual(win.posted.slice(2), [win.posted[1]]);
  for (const message of win.posted) assert.match(message, /^[0-9a-f]{16}$/, 'a fixed-length digest, never the entries');
});

test('asked to write again, the page removes and sets every "kx." entry, so each write is real, then tells the digest', (t) => {
  t.mock.timers.enable({ apis: ['setTimeout'] });
  const storage = recordingStorage({ 'kx.theme': '"dark"', 'kx.favs': '["steel-beam"]', 'zz.fill': 'x' });
  const win = fakeWindow(storage);
  watchStore(win);
  win.dispatchEvent(new Event(REWRITE));
  assert.deepEqual(storage.writes, [['remove', 'kx.favs'], ['set', 'kx.favs'], ['remove', 'kx.theme'], ['set', 'kx.theme']]);
  assert.deepEqual(Object.fromEntries(storage.data), { 'kx.theme': '"dark"', 'kx.favs': '["steel-beam"]', 'zz.fill': 'x' });
  assert.deepEqual(win.posted, [digestOf([['kx.favs', '["steel-beam"]'], ['kx.theme', '"dark"']])]);
});

test('without the channel (Chromium, Node) nothing is watched or posted', () => {
  const storage = recordingStorage({ 'kx.theme': '"dark"' });
  for (const win of [fakeWindow(storage, false), Object.assign(fakeWindow(storage, false), { webkit: {} })]) {
    const timers = mock.method(globalThis, 'setTimeout');
    assert.equal(watchStore(win), false);
    win.dispatchEvent(new Event(REWRITE));
    assert.equal(timers.mock.callCount(), 0);
    assert.deepEqual(storage.writes, []);
    timers.mock.restore();
  }
});
