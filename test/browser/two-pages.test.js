// Two pages of one origin (two windows of the program) share the stored state: each follows what
// the other writes and changes the lists on what is stored, so neither writes back an old copy.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startSuite, openApp, openCalc, ready, storedRaw } from './app.js';

let suite;
before(async () => { suite = await startSuite(); });
after(() => suite?.stop());

const favCount = (page) => page.textContent('#nav .nv[data-go="fav"] .ct');
const stored = async (page, key) => JSON.parse(await storedRaw(page, key));

/** The app in a first page, and a second page of the same context (same storage) beside it. */
async function twoPages(opts) {
  const app = await openApp(suite, opts);
  const second = await app.context.newPage();
  const problems = [];
  second.on('pageerror', (e) => problems.push('page error: ' + e.message));
  await second.goto(suite.base + 'index.html');
  await ready(second);
  return {
    one: app.page,
    two: second,
    async close() {
      await second.close();
      assert.deepEqual(problems, [], 'the second page threw');
      await app.close();
    },
  };
}

test('favourites marked in two pages are both kept, and each page shows both', async () => {
  const pages = await twoPages();
  const { one, two } = pages;
  // Both pages started with nothing stored, then open their calculators.
  await openCalc(one, 'concrete-volume');
  await openCalc(two, 'steel-beam');
  assert.deepEqual(await stored(two, 'recent'), ['steel-beam', 'concrete-volume'], 'the recent list keeps the other page\'s entry');

  await one.click('#favBtn');
  await two.click('#favBtn');
  assert.deepEqual(await stored(one, 'favs'), ['concrete-volume', 'steel-beam']);
  assert.equal(await two.textContent('#favBtn'), '★ Favorit');
  await one.waitForFunction(() => document.querySelector('#nav .nv[data-go="fav"] .ct').textContent === '2');
  assert.equal(await one.textContent('#favBtn'), '★ Favorit', 'the first page\'s own favourite stays marked');

  // Unmarking in the first page removes only its own, from the list as stored now.
  await one.click('#favBtn');
  assert.deepEqual(await stored(one, 'favs'), ['steel-beam']);
  await two.waitForFunction(() => document.querySelector('#nav .nv[data-go="fav"] .ct').textContent === '1');
  assert.equal(await two.textContent('#favBtn'), '★ Favorit');

  // A list page of the other page follows at once: the favourites page of the first shows the new one.
  await one.click('#nav .nv[data-go="fav"]');
  await two.click('.actions .star');
  await one.waitForSelector('.card[data-calc="steel-beam"]', { state: 'detached' });
  assert.equal(await favCount(one), '');
  await two.click('.actions .star');
  await one.waitForSelector('.card[data-calc="steel-beam"] .star.on');
  assert.deepEqual(await stored(one, 'favs'), ['steel-beam']);
  await pages.close();
});

test('the home page of one page lists what the other opened', async () => {
  const pages = await twoPages();
  const { one, two } = pages;
  await openCalc(two, 'steel-beam');
  await one.waitForSelector('.card[data-calc="steel-beam"]');
  assert.deepEqual(await stored(one, 'recent'), ['steel-beam']);
  await pages.close();
});

test('theme and explanations follow the other page without writing anything back', async () => {
  const pages = await twoPages();
  const { one, two } = pages;
  await one.click('#themeBtn');
  await one.click('#helpBtn');
  await two.waitForFunction(() => document.documentElement.dataset.theme === 'dark' && document.body.classList.contains('nohelp'));
  assert.equal(await two.evaluate(() => document.getElementById('helpBtn').classList.contains('on')), false);
  // Its own buttons go on from what it now shows.
  await two.click('#themeBtn');
  await one.waitForFunction(() => document.documentElement.dataset.theme === 'light');
  assert.equal(await storedRaw(one, 'theme'), '"light"');
  assert.equal(await storedRaw(one, 'help'), 'false');
  await pages.close();
});

// Every write of the concrete calculator's inputs a page makes, as [L, W].
function logInputWrites() {
  window.__writes = [];
  const set = Storage.prototype.setItem;
  Storage.prototype.setItem = function (key, value) {
    if (key === 'kx.in.concrete-volume') window.__writes.push(value === 'null' ? null : [JSON.parse(value).L, JSON.parse(value).W]);
    return set.call(this, key, value);
  };
}

test('a calculator open in both pages shows the inputs and the reset of the other', async () => {
  const pages = await twoPages({ init: logInputWrites });
  const { one, two } = pages;
  await openCalc(one, 'concrete-volume');
  await openCalc(two, 'concrete-volume');
  await one.fill('#in_L', '7,5');
  await two.waitForFunction(() => document.getElementById('in_L').value === '7.5');
  assert.deepEqual((await stored(two, 'in.concrete-volume')).L, 7.5);
  // The second page's own next edit keeps the first page's value.
  await two.fill('#in_W', '2');
  await one.waitForFunction(() => document.getElementById('in_W').value === '2');
  assert.deepEqual([(await stored(one, 'in.concrete-volume')).L, (await stored(one, 'in.concrete-volume')).W], [7.5, 2]);
  assert.equal(await one.inputValue('#in_L'), '7.5', 'built again from what is stored');
  // Taking away the first page's edited, focused field stored nothing old: it wrote its first cycle,
  // its edit and, built again, the other page's values.
  assert.deepEqual(await one.evaluate(() => window.__writes), [[4, 3], [7.5, 3], [7.5, 2]]);
  await two.click('#resetBtn');
  await one.waitForFunction(() => document.getElementById('in_L').value === '4' && document.getElementById('in_W').value === '3');
  assert.deepEqual([(await stored(one, 'in.concrete-volume')).L, (await stored(one, 'in.concrete-volume')).W], [4, 3]);
  await pages.close();
});

test('what a page could not store gives way to what the other page stored since', async () => {
  const pages = await twoPages();
  const { one, two } = pages;
  await openCalc(one, 'concrete-volume');
  await openCalc(two, 'steel-beam');
  // The first page's writes fail (a full disk): its favourite lives only in its memory.
  await one.evaluate(() => { Storage.prototype.setItem = () => { throw new DOMException('penuh', 'QuotaExceededError'); }; });
  await one.click('#favBtn');
  assert.equal(await one.textContent('#favBtn'), '★ Favorit');
  assert.equal(await storedRaw(one, 'favs'), null);
  await two.click('#favBtn');
  await one.waitForFunction(() => document.getElementById('favBtn').textContent === '☆ Favorit');
  assert.equal(await favCount(one), '1', 'the stored list, with the other page\'s favourite');
  assert.deepEqual(await stored(one, 'favs'), ['steel-beam']);
  await pages.close();
});
