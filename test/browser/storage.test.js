// Stored state: theme and explanations, unreadable and ill-shaped entries, storage that throws.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startSuite, openApp, addFixtures, openCalc, ready, storedRaw, registry } from './app.js';

let suite;
before(async () => { suite = await startSuite(); });
after(() => suite?.stop());

const theme = (page) => page.evaluate(() => document.documentElement.dataset.theme);
const helpShown = (page) => page.evaluate(() => [!document.body.classList.contains('nohelp'), document.getElementById('helpBtn').classList.contains('on')]);
const favCount = (page) => page.textContent('#nav .nv[data-go="fav"] .ct');

async function reload(page) {
  await page.reload();
  await ready(page);
}

test('first start follows the colour-scheme preference and writes it back; later preference changes do not matter', async () => {
  const dark = await openApp(suite, { colorScheme: 'dark' });
  assert.equal(await theme(dark.page), 'dark');
  assert.equal(await storedRaw(dark.page, 'theme'), '"dark"');
  assert.equal(await storedRaw(dark.page, 'help'), 'true');
  await dark.page.emulateMedia({ colorScheme: 'light' });
  await reload(dark.page);
  assert.equal(await theme(dark.page), 'dark');
  await dark.close();

  const light = await openApp(suite, { colorScheme: 'light' });
  assert.equal(await theme(light.page), 'light');
  assert.equal(await storedRaw(light.page, 'theme'), '"light"');
  await light.close();
});

test('the theme and explanation buttons switch, store and survive a reload', async () => {
  const app = await openApp(suite);
  const { page } = app;
  assert.deepEqual(await helpShown(page), [true, true]);
  await page.click('#themeBtn');
  await page.click('#helpBtn');
  assert.equal(await theme(page), 'dark');
  assert.deepEqual(await helpShown(page), [false, false]);
  assert.deepEqual([await storedRaw(page, 'theme'), await storedRaw(page, 'help')], ['"dark"', 'false']);
  await reload(page);
  assert.equal(await theme(page), 'dark');
  assert.deepEqual(await helpShown(page), [false, false]);
  await page.click('#themeBtn');
  await page.click('#helpBtn');
  await reload(page);
  assert.equal(await theme(page), 'light');
  assert.deepEqual(await helpShown(page), [true, true]);
  await app.close();
});

test('favourites and recent survive a reload', async () => {
  const app = await openApp(suite);
  const { page } = app;
  const [a, b] = (await registry(page)).map((c) => c.id);
  await openCalc(page, a);
  await page.click('#favBtn');
  await openCalc(page, b);
  await reload(page);
  assert.equal(await favCount(page), '1');
  assert.deepEqual(await page.$$eval('.card', (cs) => cs.map((c) => c.dataset.calc)), [b, a]);
  await app.close();
});

test('entries that are not JSON or have the wrong shape read as their defaults', async () => {
  const sets = [
    { 'kx.theme': 'dark', 'kx.help': 'maybe', 'kx.favs': '[oops', 'kx.recent': 'recent' },
    { 'kx.theme': '"blue"', 'kx.help': '"false"', 'kx.favs': '{"fx-area":1}', 'kx.recent': '["fx-area",3]' },
    { 'kx.theme': '{}', 'kx.help': '0', 'kx.favs': '"fx-area"', 'kx.recent': '{"length":2,"0":"fx-area"}' },
    { 'kx.theme': 'null', 'kx.help': 'null', 'kx.favs': 'null', 'kx.recent': 'null' },
    { 'kx.theme': '', 'kx.help': '', 'kx.favs': '[null]', 'kx.recent': '[["fx-area"]]' },
  ];
  for (const storage of sets) {
    const app = await openApp(suite, { storage });
    const { page } = app;
    const label = JSON.stringify(storage);
    assert.equal(await theme(page), 'light', label);
    assert.deepEqual(await helpShown(page), [true, true], label);
    assert.equal(await favCount(page), '', label);
    assert.equal(await page.$('text=Terakhir dibuka'), null, label);
    // The app goes on working and writes sound values over the bad ones.
    await addFixtures(page);
    await page.click('#nav .nv[data-go="beton"]');
    await page.click('.card[data-calc="fx-area"] .star');
    await page.click('.card[data-calc="fx-area"] b');
    assert.equal(await favCount(page), '1', label);
    assert.equal(await storedRaw(page, 'favs'), '["fx-area"]', label);
    assert.equal(await storedRaw(page, 'recent'), '["fx-area"]', label);
    assert.equal(await storedRaw(page, 'theme'), '"light"', label);
    assert.equal(await storedRaw(page, 'help'), 'true', label);
    await app.close();
  }
});

test('stored inputs of the wrong shape or type fall back to the defaults, field by field', async () => {
  const app = await openApp(suite);
  const { page } = app;
  await addFixtures(page);
  const cases = [
    ['nope', { mode: 'a', x: '2', y: '4', q: '1' }],
    ['[6,7]', { mode: 'a', x: '2', y: '4', q: '1' }],
    ['"y"', { mode: 'a', x: '2', y: '4', q: '1' }],
    ['12', { mode: 'a', x: '2', y: '4', q: '1' }],
    ['null', { mode: 'a', x: '2', y: '4', q: '1' }],
    ['{"y":"6","mode":7,"q":"2","x":null}', { mode: 'a', x: '2', y: '4', q: '1' }],
    ['{"y":1e999,"x":true,"q":[2]}', { mode: 'a', x: '2', y: '4', q: '1' }],
    ['{"y":6,"mode":"b","q":2,"x":{}}', { mode: 'b', x: '2', y: '6', q: '2' }],
    ['{"__proto__":{"y":9},"y":5}', { mode: 'a', x: '2', y: '5', q: '1' }],
  ];
  for (const [raw, want] of cases) {
    await page.evaluate((raw) => localStorage.setItem('kx.in.fx-area', raw), raw);
    await page.click('.brand');
    await openCalc(page, 'fx-area');
    const got = {};
    for (const id of Object.keys(want)) got[id] = await page.inputValue('#in_' + id);
    assert.deepEqual(got, want, raw);
    assert.equal(await page.$$eval('.err', (e) => e.length), 0, raw);
    const stored = JSON.parse(await storedRaw(page, 'in.fx-area'));
    assert.deepEqual(stored, { mode: want.mode, x: +want.x, y: +want.y, q: +want.q }, `${raw} is replaced by sound values`);
  }
  await app.close();
});

test('a stored text holding quotes and markup breaks nothing', async () => {
  const value = 'b"<x';
  const app = await openApp(suite, { storage: { 'kx.in.fx-quote': JSON.stringify({ k: value }) } });
  const { page } = app;
  await addFixtures(page);
  await openCalc(page, 'fx-quote');
  assert.equal(await page.inputValue('#in_k'), value);
  assert.equal(await page.$eval('#in_k', (s) => s.selectedOptions[0].textContent), 'Kutip "dua"');
  assert.equal(await page.textContent('#res .ri b'), value);
  assert.equal(await page.$$eval('#main .fld', (e) => e.length), 1);
  assert.deepEqual(JSON.parse(await storedRaw(page, 'in.fx-quote')), { k: value });
  await app.close();
});

const STORAGE_FAILURES = {
  'reads and writes throw': () => {
    Storage.prototype.getItem = () => { throw new DOMException('tidak tersedia', 'SecurityError'); };
    Storage.prototype.setItem = () => { throw new DOMException('tidak tersedia', 'SecurityError'); };
  },
  'local storage itself throws': () => {
    Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('tidak tersedia', 'SecurityError'); } });
  },
  'writes throw (full)': () => {
    Storage.prototype.setItem = () => { throw new DOMException('penuh', 'QuotaExceededError'); };
  },
};

const FAILURE_REASON = {
  'reads and writes throw': 'penyimpanan tidak dapat ditulis',
  'local storage itself throws': 'penyimpanan tidak dapat ditulis',
  'writes throw (full)': 'ruang penyimpanan penuh',
};

test('storage that throws: the app works from memory and says its changes are not kept', async () => {
  for (const [name, init] of Object.entries(STORAGE_FAILURES)) {
    const app = await openApp(suite, { init, colorScheme: 'dark' });
    const { page } = app;
    assert.equal(await theme(page), 'dark', name);
    await addFixtures(page);
    await openCalc(page, 'fx-area');
    await page.click('#favBtn');
    assert.equal(await favCount(page), '1', name);
    await page.fill('#in_y', '2,5');
    assert.equal(await page.textContent('#res .ri.main b'), '2,50', name);
    await page.click('#themeBtn');
    assert.equal(await theme(page), 'light', name);
    await page.click('.brand');
    assert.deepEqual(await page.$$eval('.card', (cs) => cs.map((c) => c.dataset.calc)), ['fx-area'], `${name}: recent kept in memory`);
    assert.ok((await page.textContent('#storeNotice')).startsWith(`Perubahan tidak tersimpan: ${FAILURE_REASON[name]}. Belum tersimpan: `), name);
    await app.close();
  }
});
