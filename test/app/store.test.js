// The stored state's wrapper on a storage that fills up or refuses: a write says whether it took,
// what was written during a fault is read back and reaches storage with the next write that works
// or the window's closing, an action's failed write keeps nothing, and the page is told once when
// storage starts failing and once when it recovers, not at every key.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { noticeText, RECOVERED } from '../../app/views/store-notice.js';

/**
 * A local storage holding at most `room` characters of keys and values (as an origin's quota
 * does), or refusing every write with `refuse` (an exception's name) while that is set.
 */
function fakeStorage(room = Infinity) {
  const data = new Map();
  const size = () => [...data].reduce((n, [k, v]) => n + k.length + v.length, 0);
  const s = {
    room,
    refuse: '',
    data,
    getItem: (k) => (data.has(k) ? data.get(k) : null),
    setItem(k, v) {
      if (s.refuse) throw new DOMException('tidak dapat ditulis', s.refuse);
      const old = data.has(k) ? k.length + data.get(k).length : 0;
      if (size() - old + k.length + v.length > s.room) throw new DOMException('penuh', 'QuotaExceededError');
      data.set(k, String(v));
    },
    removeItem(k) {
      if (s.refuse) throw new DOMException('tidak dapat ditulis', s.refuse);
      data.delete(k);
    },
  };
  return s;
}

let loaded = 0;
/** A fresh store module (its own entries left unsaved and listeners) over `storage`. */
async function freshStore(storage) {
  globalThis.localStorage = storage;
  const m = await import(`../../app/state/store.js?fresh=${++loaded}`);
  const told = [];
  m.onStoreFault((now, before) => told.push({ now, before }));
  return { ...m, told };
}

test('a write says whether it took, and why not: a full quota or any other failure', async () => {
  const cases = [
    ['quota used up', () => fakeStorage(10), 'full'],
    ['storage refuses (private mode, policy)', () => Object.assign(fakeStorage(), { refuse: 'SecurityError' }), 'unavailable'],
    ['storage throws something else', () => ({ getItem: () => null, setItem() { throw new TypeError('rusak'); } }), 'unavailable'],
    ['no local storage at all', () => undefined, 'unavailable'],
  ];
  for (const [what, make, fault] of cases) {
    const m = await freshStore(make());
    assert.equal(m.store.set('favs', ['steel-beam', 'concrete-volume']), false, what);
    assert.equal(m.storeFault(), fault, what);
    assert.deepEqual(m.store.get('favs', []), ['steel-beam', 'concrete-volume'], `${what}: the page goes on with what it wrote`);
  }
  const ok = await freshStore(fakeStorage());
  assert.equal(ok.store.set('favs', ['a']), true);
  assert.equal(ok.storeFault(), '');
  assert.deepEqual(ok.told, [], 'a storage that works says nothing');
});

test('what was written while storage was full reaches it with the next write that works', async () => {
  const storage = fakeStorage(80);
  storage.data.set('big', 'x'.repeat(60));
  const m = await freshStore(storage);
  assert.equal(m.store.set('in.steel-beam', { L: 6, b: 300 }), false);
  assert.equal(m.store.set('favs', ['steel-beam']), false);
  assert.equal(storage.getItem('kx.in.steel-beam'), null);
  // Room comes back (the user deleted something elsewhere): the next write takes the others along.
  storage.data.delete('big');
  assert.equal(m.store.set('theme', 'dark'), true);
  assert.deepEqual(JSON.parse(storage.getItem('kx.in.steel-beam')), { L: 6, b: 300 });
  assert.deepEqual(JSON.parse(storage.getItem('kx.favs')), ['steel-beam']);
  assert.equal(m.storeFault(), '');
  // Told when the fault began, when more came to wait, and when it ended: never at every write.
  assert.deepEqual(m.told.map((t) => [t.now.fault, t.now.unsaved]), [['full', ['in.steel-beam']], ['full', ['in.steel-beam', 'favs']], ['', []]]);
});

test('during a fault the page is told once, however many keys are typed', async () => {
  const m = await freshStore(Object.assign(fakeStorage(), { refuse: 'QuotaExceededError' }));
  for (let L = 1; L <= 20; L++) assert.equal(m.store.set('in.steel-beam', { L }), false);
  assert.equal(m.told.length, 1);
  assert.deepEqual(m.store.get('in.steel-beam', null), { L: 20 }, 'the last value typed is the one kept');
});

test('a full storage takes a smaller waiting entry while a bigger one still waits', async () => {
  const storage = fakeStorage(60);
  const m = await freshStore(storage);
  storage.refuse = 'QuotaExceededError';
  m.store.set('in.big', { t: 'y'.repeat(80) });
  m.store.set('favs', ['a']);
  storage.refuse = '';
  assert.equal(m.store.set('help', false), true, 'this write took');
  assert.deepEqual(JSON.parse(storage.getItem('kx.favs')), ['a'], 'the small one went along');
  assert.equal(storage.getItem('kx.in.big'), null);
  assert.equal(m.storeFault(), 'full', 'the big one still waits, and storage still counts as failing');
  assert.deepEqual(m.storeStatus().unsaved, ['in.big']);
});

test('hiding or closing the window writes again what waits, and says whether anything is left', async () => {
  const storage = Object.assign(fakeStorage(), { refuse: 'QuotaExceededError' });
  const m = await freshStore(storage);
  assert.equal(m.store.flush(), true, 'nothing waits');
  m.store.set('in.a', { x: 1 });
  assert.equal(m.store.flush(), false, 'still full: the value is still unsaved');
  assert.equal(m.storeFault(), 'full');
  storage.refuse = '';
  assert.equal(m.store.flush(), true);
  assert.equal(storage.getItem('kx.in.a'), '{"x":1}');
  assert.equal(m.storeFault(), '');
});

test('an action whose write failed keeps nothing of it: the stored value, or the one still waiting, stands', async () => {
  const storage = fakeStorage();
  storage.data.set('kx.cases', '[{"id":"a"}]');
  const m = await freshStore(storage);
  storage.refuse = 'QuotaExceededError';
  assert.equal(m.store.attempt('cases', [{ id: 'a' }, { id: 'b' }]), false);
  assert.deepEqual(m.store.get('cases', []), [{ id: 'a' }], 'the stored list, not the one refused');
  assert.equal(m.storeFault(), 'full', 'the page still hears of the fault');
  // A title typed during the fault waits; a refused action on the same entry leaves it waiting.
  m.store.set('report', { project: 'diketik' });
  assert.equal(m.store.attempt('report', { project: 'diketik', ids: ['a'] }), false);
  assert.deepEqual(m.store.get('report', {}), { project: 'diketik' });
  storage.refuse = '';
  assert.equal(m.store.attempt('report', { project: 'diketik', ids: ['a'] }), true);
  assert.deepEqual(m.storeStatus(), { fault: '', unsaved: [] });
});

test('another page storing an entry this page could not write: its value wins and nothing is written back', async () => {
  const storage = Object.assign(fakeStorage(), { refuse: 'QuotaExceededError' });
  const m = await freshStore(storage);
  m.store.set('favs', ['mine']);
  storage.refuse = '';
  storage.data.set('kx.favs', '["theirs"]');
  m.forgetUnsaved('favs');
  assert.deepEqual(m.store.get('favs', []), ['theirs']);
  assert.deepEqual(m.storeStatus(), { fault: '', unsaved: [] });
  m.store.set('theme', 'dark');
  assert.equal(storage.getItem('kx.favs'), '["theirs"]');
});

test('while entries wait a small mark stays in storage, so the start after a crash or a close still refusing says they were lost', async () => {
  const storage = fakeStorage(100);
  storage.data.set('big', 'x'.repeat(80));
  const m = await freshStore(storage);
  assert.equal(m.store.set('report', { project: 'y'.repeat(40) }), false);
  assert.equal(storage.getItem('kx.lost'), '0', 'the mark fits where the entry did not');
  const next = await freshStore(storage); // the window died with the entry still waiting
  assert.equal(next.lostLastRun(), true);
  assert.equal(storage.getItem('kx.lost'), null, 'said once');
  assert.equal(next.lostLastRun(), false);

  // Storage recovers before the window goes: the mark goes with the last waiting entry.
  const m2 = await freshStore(storage);
  m2.store.set('report', { project: 'y'.repeat(40) });
  assert.equal(storage.getItem('kx.lost'), '0');
  storage.data.delete('big');
  assert.equal(m2.store.flush(), true);
  assert.equal(storage.getItem('kx.lost'), null);
  assert.equal((await freshStore(storage)).lostLastRun(), false);
});

test('the notice names why and what waits, says when storage recovered, and is empty otherwise', () => {
  const cases = [
    [{ fault: 'full', unsaved: ['in.steel-beam', 'favs', 'in.tile'] }, undefined,
      'Perubahan tidak tersimpan: ruang penyimpanan penuh. Belum tersimpan: isian kalkulator, favorit. Jendela ini menyimpannya lagi begitu penyimpanan dapat ditulis; bila ditutup sebelum itu, perubahan ini hilang.'],
    [{ fault: 'unavailable', unsaved: ['theme', 'help', 'recent', 'reports', 'sweep.tile'] }, undefined,
      'Perubahan tidak tersimpan: penyimpanan tidak dapat ditulis. Belum tersimpan: kepala dan isi laporan, pengaturan sweep, tema, tampilan penjelasan, daftar terakhir dibuka. Jendela ini menyimpannya lagi begitu penyimpanan dapat ditulis; bila ditutup sebelum itu, perubahan ini hilang.'],
    [{ fault: 'full', unsaved: [] }, undefined, 'Perubahan tidak tersimpan: ruang penyimpanan penuh.'],
    [{ fault: '', unsaved: [] }, { fault: 'full', unsaved: ['favs'] }, RECOVERED],
    [{ fault: '', unsaved: [] }, { fault: 'full', unsaved: [] }, ''],
    [{ fault: '', unsaved: [] }, undefined, ''],
  ];
  for (const [now, before, want] of cases) assert.equal(noticeText(now, before), want, JSON.stringify([now, before]));
});
