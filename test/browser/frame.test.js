// Page frame: served page, navigation and counts, home page, lists, favourites, recent, search, keys.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { startSuite, openApp, addFixtures, openCalc, registry, storedRaw, texts, screenshotShowing } from './app.js';

const POLICY = "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; script-src 'self'";
const MEP = ['listrik', 'plambing', 'hvac'];

let suite;
before(async () => { suite = await startSuite(); });
after(() => suite?.stop());

test('the server hands out this tree\'s page under its policy', async () => {
  const res = await fetch(suite.base + 'index.html');
  assert.equal(res.headers.get('content-security-policy'), POLICY);
  assert.match(res.headers.get('content-type'), /^text\/html/);
  const served = Buffer.from(await res.arrayBuffer());
  assert.ok(served.equals(readFileSync(new URL('../../web/index.html', import.meta.url))),
    'served index.html differs from web/index.html: rebuild with bash scripts/build.sh');
  for (const path of ['style.css', 'app/main.js', 'app/calc/calc-page.js']) {
    const body = Buffer.from(await (await fetch(suite.base + path)).arrayBuffer());
    const file = path === 'style.css' ? '../../web/style.css' : '../../' + path;
    assert.ok(body.equals(readFileSync(new URL(file, import.meta.url))), `served ${path} is stale: rebuild`);
  }
});

test('sidebar counts and home figures follow the registry, fixtures included', async () => {
  const app = await openApp(suite);
  const { page } = app;
  const count = async () => ({
    nav: Object.fromEntries(await page.$$eval('#nav .nv', (bs) => bs.map((b) => [b.dataset.go, b.querySelector('.ct').textContent]))),
    tiles: Object.fromEntries(await page.$$eval('.cat', (ts) => ts.map((t) => [t.dataset.go, t.querySelector('small').textContent]))),
    stats: await texts(page, '.stats b'),
  });
  const expected = (reg) => {
    const n = (cat) => reg.filter((c) => c.cat === cat).length;
    const cats = [...new Set(['beton', 'baja', 'geo', 'umum', 'material', 'struktur', 'listrik', 'plambing', 'hvac', 'jalan', 'air', 'arsitek'])];
    return {
      nav: Object.fromEntries([['home', ''], ['fav', ''], ...cats.map((c) => [c, n(c) ? String(n(c)) : ''])]),
      tiles: Object.fromEntries(cats.map((c) => [c, `${n(c)} kalkulator${MEP.includes(c) ? ' · MEP' : ''}`])),
      stats: [reg.length, reg.filter((c) => !MEP.includes(c.cat) && c.cat !== 'arsitek').length,
        reg.filter((c) => MEP.includes(c.cat)).length, reg.filter((c) => c.cat === 'arsitek').length].map(String),
    };
  };
  const before = await registry(page);
  assert.deepEqual(await count(), expected(before));

  await addFixtures(page);
  await page.click('.brand');
  const now = await count();
  assert.deepEqual(now, expected(await registry(page)));
  // Two fixtures in beton, one in hvac, one in arsitek.
  assert.equal(+now.stats[0], before.length + 4);
  assert.equal(+now.stats[2], before.filter((c) => MEP.includes(c.cat)).length + 1);
  await app.close();
});

test('navigation: group heads, marked button, category list in registration order', async () => {
  const app = await openApp(suite);
  const { page } = app;
  assert.deepEqual(await texts(page, '#nav .nvh'), ['Teknik Sipil', 'MEP', 'Arsitektur']);
  assert.deepEqual(await page.$$eval('#nav .nv', (bs) => bs.map((b) => b.dataset.go)),
    ['home', 'fav', 'beton', 'baja', 'geo', 'umum', 'material', 'struktur', 'jalan', 'air', 'listrik', 'plambing', 'hvac', 'arsitek']);
  assert.deepEqual(await page.$$eval('#nav .nv.on', (bs) => bs.map((b) => b.dataset.go)), ['home']);

  await addFixtures(page);
  await page.click('#nav .nv[data-go="beton"]');
  const reg = await registry(page);
  const beton = reg.filter((c) => c.cat === 'beton');
  assert.equal(await page.textContent('h1'), 'Beton & Penulangan');
  assert.equal(await page.textContent('.lead'), `${beton.length} kalkulator`);
  assert.equal(await page.textContent('.crumb'), 'Beranda / Beton & Penulangan');
  assert.deepEqual(await page.$$eval('.card', (cs) => cs.map((c) => c.dataset.calc)), beton.map((c) => c.id));
  assert.equal(await page.$$eval('.card .cl', (e) => e.length), 0, 'a category list has no category lines');
  assert.deepEqual(await page.$$eval('#nav .nv.on', (bs) => bs.map((b) => b.dataset.go)), ['beton']);
  // Cards show the first three standards only.
  assert.deepEqual(await texts(page, '.card[data-calc="fx-area"] .chip'), ['UJI 1', 'UJI 2', 'UJI 3']);

  await page.click('.card[data-calc="fx-area"] p');
  assert.equal(await page.textContent('h1'), 'Zorvak Luas Uji');
  assert.deepEqual(await page.$$eval('#nav .nv.on', (bs) => bs.length), 0, 'no button is marked on a calculator page');
  assert.equal(await page.textContent('.crumb'), 'Beranda / Beton & Penulangan');
  await page.click('.crumb a[data-go="beton"]');
  assert.equal(await page.textContent('h1'), 'Beton & Penulangan');
  await page.click('.crumb a[data-go="home"]');
  assert.ok(await page.$('.hero'));
  await app.close();
});

test('favourites: the star toggles without opening; the list follows registration order and empties at once', async () => {
  const app = await openApp(suite);
  const { page } = app;
  await addFixtures(page);
  await page.click('#nav .nv[data-go="fav"]');
  assert.equal(await page.textContent('h1'), 'Kalkulator favorit');
  assert.equal(await page.textContent('.lead'), 'Tandai kalkulator dengan ☆ agar muncul di sini.');
  assert.equal(await page.textContent('.empty'), 'Tidak ada kalkulator.');
  assert.equal(await page.textContent('#nav .nv[data-go="fav"] .ct'), '');

  await page.click('#nav .nv[data-go="beton"]');
  // Mark the later one first: the favourites page still lists registration order.
  await page.click('.card[data-calc="fx-fail"] .star');
  await page.click('.card[data-calc="fx-area"] .star');
  assert.equal(await page.textContent('h1'), 'Beton & Penulangan', 'the star must not open the calculator');
  assert.equal(await page.textContent('.card[data-calc="fx-area"] .star'), '★');
  assert.equal(await page.getAttribute('.card[data-calc="fx-area"] .star', 'class'), 'star on');
  assert.equal(await page.textContent('#nav .nv[data-go="fav"] .ct'), '2');
  assert.equal(await storedRaw(page, 'favs'), '["fx-fail","fx-area"]');

  await page.click('#nav .nv[data-go="fav"]');
  assert.deepEqual(await page.$$eval('.card', (cs) => cs.map((c) => c.dataset.calc)), ['fx-area', 'fx-fail']);
  assert.deepEqual(await texts(page, '.card .cl'), ['▦ Beton & Penulangan', '▦ Beton & Penulangan']);
  await page.click('.card[data-calc="fx-area"] .star');
  await page.click('.card[data-calc="fx-fail"] .star');
  assert.equal(await page.textContent('.empty'), 'Tidak ada kalkulator.');
  assert.equal(await page.textContent('#nav .nv[data-go="fav"] .ct'), '');
  assert.equal(await storedRaw(page, 'favs'), '[]');
  await app.close();
});

test('the favourite button on a calculator page keeps the typed values and updates the count', async () => {
  const app = await openApp(suite);
  const { page } = app;
  await addFixtures(page);
  await openCalc(page, 'fx-area');
  await page.fill('#in_y', '7,5');
  await page.click('#favBtn');
  assert.equal(await page.textContent('#favBtn'), '★ Favorit');
  assert.match(await page.getAttribute('#favBtn', 'class'), /\bon\b/);
  assert.equal(await page.inputValue('#in_y'), '7,5');
  assert.equal(await page.textContent('#nav .nv[data-go="fav"] .ct'), '1');
  await page.click('#favBtn');
  assert.equal(await page.textContent('#favBtn'), '☆ Favorit');
  assert.doesNotMatch(await page.getAttribute('#favBtn', 'class'), /\bon\b/);
  assert.equal(await page.textContent('#nav .nv[data-go="fav"] .ct'), '');
  await app.close();
});

test('recent: newest first without repeats, eight kept, four shown', async () => {
  const app = await openApp(suite);
  const { page } = app;
  const reg = await registry(page);
  const nine = reg.slice(0, 9).map((c) => c.id);
  assert.equal(nine.length, 9, 'needs nine registered calculators');
  assert.equal(await page.$('text=Terakhir dibuka'), null, 'no recent heading before anything was opened');
  for (const id of nine) await openCalc(page, id);
  await openCalc(page, nine[5]);
  const want = [nine[5], nine[8], nine[7], nine[6], nine[4], nine[3], nine[2], nine[1]];
  assert.deepEqual(JSON.parse(await storedRaw(page, 'recent')), want);

  await page.click('.brand');
  assert.deepEqual(await page.$$eval('.card', (cs) => cs.map((c) => c.dataset.calc)), want.slice(0, 4));
  assert.equal(await page.$$eval('.card .cl', (e) => e.length), 4, 'recent cards carry their category line');
  await app.close();
});

test('recent on the home page skips ids that are no longer registered', async () => {
  const probe = await openApp(suite);
  const ids = (await registry(probe.page)).slice(0, 5).map((c) => c.id);
  await probe.close();
  const stored = ['gone-one', ids[0], 'gone-two', ids[1], ids[2], ids[3], ids[4]];
  const app = await openApp(suite, { storage: { 'kx.recent': JSON.stringify(stored) } });
  assert.deepEqual(await app.page.$$eval('.card', (cs) => cs.map((c) => c.dataset.calc)), ids.slice(0, 4));
  await app.close();
});

async function search(page, q) {
  await page.fill('#q', q);
  return page.$$eval('.card', (cs) => cs.map((c) => c.dataset.calc));
}

test('search: all words must match, name hits score higher, ties keep registration order', async () => {
  const app = await openApp(suite);
  const { page } = app;
  await addFixtures(page);
  // Extra fixtures spelling the scores out: name+name 6, name+text 4, text+text 2.
  await page.evaluate(async () => {
    const { C, num } = await import('./core/core.js');
    const mk = (id, name, desc, tags) => C({ id, cat: 'umum', name, desc, tags, std: ['UJI'], inputs: [num('a', 'A', '', 1, '')], calc: () => ({}) });
    mk('fx-s2', 'Plonk', 'teks zorvak dan quillet');
    mk('fx-s4', 'Zorvak Bagian', 'memuat quillet');
    mk('fx-s6a', 'Quillet Zorvak Satu', 'x');
    mk('fx-s6b', 'Zorvak Quillet Dua', 'x');
    mk('fx-s0', 'Zorvak Sendiri', 'tanpa kata kedua');
  });
  // Scores by hand: s6a and s6b 3+3, s4 3+1, s2 1+1; s0 lacks a word.
  assert.deepEqual(await search(page, 'zorvak quillet'), ['fx-s6a', 'fx-s6b', 'fx-s4', 'fx-s2']);
  assert.equal(await page.textContent('h1'), 'Hasil pencarian “zorvak quillet”');
  assert.equal(await page.textContent('.lead'), '');
  assert.equal(await page.$$eval('.card .cl', (e) => e.length), 4, 'search cards carry their category line');
  assert.deepEqual(await search(page, '  QUILLET   zorvak  '), ['fx-s6a', 'fx-s6b', 'fx-s4', 'fx-s2']);
  assert.equal(await page.textContent('h1'), 'Hasil pencarian “QUILLET   zorvak”', 'the trimmed query as typed');
  await app.close();
});

test('search: accents, category names and tags; nothing found shows the empty text', async () => {
  const app = await openApp(suite);
  const { page } = app;
  await addFixtures(page);
  await page.evaluate(async () => {
    const { C } = await import('./core/core.js');
    C({ id: 'fx-acc', cat: 'air', name: 'Pérhitüngan Ñandú', desc: 'd', std: ['UJI'], inputs: [], calc: () => ({}) });
  });
  assert.deepEqual(await search(page, 'perhitungan nandu'), ['fx-acc']);
  assert.deepEqual(await search(page, 'PÉRHITÜNGAN ÑANDÚ'), ['fx-acc']);
  assert.deepEqual(await search(page, 'quillet kebakaran'), ['fx-plain'], 'the category name is searched');
  assert.deepEqual(await search(page, 'xyzzytag'), ['fx-plain'], 'tags are searched');
  assert.doesNotMatch(await page.textContent('.list'), /xyzzytag/, 'tags are never shown');
  assert.deepEqual(await search(page, 'zorvak tidakada'), []);
  assert.equal(await page.textContent('.empty'), 'Tidak ada kalkulator.');
  await app.close();
});

test('search: capitals find what lower case finds in the real catalogues', async () => {
  const app = await openApp(suite);
  const { page } = app;
  const lower = await search(page, 'beton');
  assert.ok(lower.length > 0);
  assert.deepEqual(await search(page, 'BeTON'), lower);
  await app.close();
});

test('search: a query of spaces is no query; emptying the box from results goes home', async () => {
  const app = await openApp(suite);
  const { page } = app;
  await page.click('#nav .nv[data-go="baja"]');
  await page.fill('#q', '   ');
  assert.equal(await page.textContent('h1'), 'Baja Struktural', 'spaces change nothing on another view');
  await page.fill('#q', 'beton');
  assert.match(await page.textContent('h1'), /^Hasil pencarian/);
  await page.fill('#q', '  ');
  assert.ok(await page.$('.hero'), 'spaces on the results page return home');
  await app.close();
});

test('search: markup in a query shows as text', async () => {
  const app = await openApp(suite);
  const { page } = app;
  await page.evaluate(() => { window.__alerted = false; window.alert = () => { window.__alerted = true; }; });
  for (const q of ['<img src=x onerror=alert(1)>', 'a & b < c "d"', '&amp; <b>x</b>']) {
    await page.fill('#q', q);
    assert.equal(await page.textContent('h1'), `Hasil pencarian “${q}”`);
    assert.equal(await page.textContent('.crumb'), `Beranda / Hasil pencarian “${q}”`);
  }
  assert.equal(await page.$('#main img, #main b:not(.card b)'), null);
  assert.equal(await page.evaluate(() => window.__alerted), false);
  await app.close();
});

test('search: a line of its own under the heading says how many were found, and follows the query', async () => {
  const app = await openApp(suite);
  const { page } = app;
  const shown = () => page.evaluate(() => {
    const h1 = document.querySelector('#main h1');
    const line = h1.nextElementSibling;
    const lead = document.querySelector('#main .lead');
    return {
      line: line.className, text: line.textContent, lead: lead.textContent, leadAfterLine: line.nextElementSibling === lead,
      below: line.getBoundingClientRect().top >= h1.getBoundingClientRect().bottom,
      cards: document.querySelectorAll('#main .card').length,
    };
  });
  for (const q of ['fondasi', 'pondasi', 'bore pile', 'WC']) {
    await page.fill('#q', q);
    const s = await shown();
    assert.ok(s.cards > 0, `${q} finds calculators`);
    assert.deepEqual(s, { line: 'list-count', text: `${s.cards} kalkulator`, lead: '', leadAfterLine: true, below: true, cards: s.cards }, q);
  }
  await page.fill('#q', 'fondasi');
  const fondasi = (await shown()).cards;
  await page.fill('#q', 'pondasi');
  assert.equal((await shown()).cards, fondasi, 'both spellings find as many');
  await page.fill('#q', 'bore pile');
  await screenshotShowing(page, 'search-count-light.png', { theme: 'light', shows: ['#main .list-count', '#main .card'] });

  await page.fill('#q', 'zzqxv tidakada');
  assert.equal(await page.textContent('#main .list-count'), '0 kalkulator');
  assert.equal(await page.textContent('#main .empty'), 'Tidak ada kalkulator.');

  // Only search results are counted this way: a category says its count in its subtitle.
  await page.click('#nav .nv[data-go="baja"]');
  assert.equal(await page.$('#main .list-count'), null);
  await app.close();
});

test('a long result list: the last card shows, stars and opens; a new view starts at the top', async () => {
  const app = await openApp(suite);
  const { page } = app;
  const names = Object.fromEntries((await registry(page)).map((c) => [c.id, c.name]));
  await page.fill('#q', 'a');
  const ids = await page.$$eval('#main .card', (cards) => cards.map((c) => c.dataset.calc));
  assert.ok(ids.length > 100, `a one-letter query lists most calculators, got ${ids.length}`);
  const last = `.card[data-calc="${ids.at(-1)}"]`;
  await page.$eval('#main', (m) => { m.scrollTop = m.scrollHeight; });
  assert.ok(await page.$eval('#main', (m) => m.scrollTop > 0), 'the list is longer than the window');
  assert.equal(await page.textContent(`${last} b`), names[ids.at(-1)]);
  assert.ok(await page.$eval(`${last} b`, (b) => b.getBoundingClientRect().height > 0), 'its name is laid out');
  await page.click(`${last} .star`);
  assert.equal(await page.textContent(`${last} .star`), '★');
  await page.$eval('#main', (m) => { m.scrollTop = m.scrollHeight; });
  await page.click(`${last} b`);
  assert.equal(await page.textContent('h1'), names[ids.at(-1)]);
  assert.equal(await page.$eval('#main', (m) => m.scrollTop), 0, 'the calculator page starts at the top');
  await page.click('#nav .nv[data-go="material"]');
  await page.$eval('#main', (m) => { m.scrollTop = m.scrollHeight; });
  await page.click('#nav .nv[data-go="fav"]');
  assert.deepEqual(await page.$$eval('#main .card', (cards) => cards.map((c) => c.dataset.calc)), [ids.at(-1)]);
  assert.equal(await page.$eval('#main', (m) => m.scrollTop), 0, 'the favourites list starts at the top');
  await app.close();
});

test('keys: Ctrl+K and Cmd+K select the search box; Escape empties it and goes home', async () => {
  const app = await openApp(suite);
  const { page } = app;
  await addFixtures(page);
  await page.fill('#q', 'zorvak');
  await page.click('.card[data-calc="fx-area"] b');
  assert.equal(await page.textContent('h1'), 'Zorvak Luas Uji');
  assert.equal(await page.inputValue('#q'), 'zorvak', 'opening from the results keeps the query');
  for (const combo of ['Control+k', 'Meta+K']) {
    await page.click('#in_y');
    await page.keyboard.press(combo);
    assert.deepEqual(await page.evaluate(() => [document.activeElement.id, getSelection().toString() || document.activeElement.value.slice(document.activeElement.selectionStart, document.activeElement.selectionEnd)]), ['q', 'zorvak']);
  }
  await page.keyboard.press('Escape');
  assert.equal(await page.inputValue('#q'), '');
  assert.ok(await page.$('.hero'));
  // Escape elsewhere does nothing.
  await openCalc(page, 'fx-area');
  await page.click('#in_y');
  await page.keyboard.press('Escape');
  assert.equal(await page.textContent('h1'), 'Zorvak Luas Uji');
  await app.close();
});

test('the page runs with no policy violation through every view and calculator', async () => {
  const app = await openApp(suite);
  const { page } = app;
  const reg = await registry(page);
  // One calculator of every category, plus theme and explanation switches.
  const seen = new Set();
  for (const c of reg) {
    if (seen.has(c.cat)) continue;
    seen.add(c.cat);
    await openCalc(page, c.id);
  }
  await page.click('#themeBtn');
  await page.click('#helpBtn');
  await page.click('#nav .nv[data-go="fav"]');
  await page.fill('#q', 'a');
  assert.deepEqual(await page.evaluate(() => window.__violations), []);
  await app.close();
});
