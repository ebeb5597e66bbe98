// The interface by keyboard alone: every keyboard action of the table lands the focus where it
// belongs (never on the body), every calculator opens from its card by Enter, the title names
// each view, Tab starts at the skip link, and a whole job (search, open, edit, save, compare,
// report, print) is done without the mouse. At 700 pixels the sidebar folds into its menu button.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startSuite, openApp, registry, screenshotShowing } from './app.js';
import { KEY_ACTIONS, runAction } from './keyboard-actions.js';

let suite;
before(async () => { suite = await startSuite(); });
after(() => suite?.stop());

const PRINT_STUB = () => { window.__printed = 0; window.print = () => { window.__printed++; }; };
const open = (opts) => openApp(suite, { permissions: ['clipboard-read', 'clipboard-write'], init: PRINT_STUB, ...opts });

/** Where the focus is: { body, html, title } */
const focus = (page) => page.evaluate(() => {
  const el = document.activeElement;
  return { body: !el || el === document.body, html: el ? el.outerHTML.slice(0, 100) : '', title: document.title };
});

async function assertFocus(page, selector, step) {
  const at = await focus(page);
  assert.equal(at.body, false, `${step}: the focus fell to the body`);
  assert.ok(await page.evaluate((sel) => document.activeElement.matches(sel), selector), `${step}: focus on ${at.html}, not ${selector}`);
}

/**
 * Presses Tab (Shift+Tab when `back`) until the focus is on `selector`, unless it is there
 * already; never through the body.
 */
async function tabTo(page, selector, { back = false, max = 80 } = {}) {
  if (await page.evaluate((sel) => document.activeElement.matches(sel), selector)) return;
  for (let i = 0; i < max; i++) {
    await page.keyboard.press(back ? 'Shift+Tab' : 'Tab');
    const at = await focus(page);
    assert.equal(at.body, false, `Tab towards ${selector}: the focus fell to the body`);
    if (await page.evaluate((sel) => document.activeElement.matches(sel), selector)) return;
  }
  assert.fail(`${selector} is not reached by Tab`);
}

test('every keyboard action of the table leaves the focus where it belongs', async () => {
  const wrong = [];
  for (const action of KEY_ACTIONS) {
    const app = await open();
    const r = await runAction(app.page, action);
    if (r.outcome !== 'ok') wrong.push(`${action.name}: ${r.outcome} (${r.detail})`);
    await app.close();
  }
  assert.deepEqual(wrong, []);
});

test('every calculator opens by keyboard from its card, names itself in the title and takes the focus on its heading', async () => {
  const app = await open();
  const { page } = app;
  const failed = [];
  for (const { id, cat, name } of await registry(page)) {
    await page.focus(`#nav .nv[data-go="${cat}"]`);
    await page.keyboard.press('Enter');
    await page.focus(`.card[data-calc="${id}"] > b > a`);
    await page.keyboard.press('Enter');
    const seen = await page.evaluate(() => [document.querySelector('.chead h1')?.textContent, document.title, document.activeElement.matches('.chead h1')]);
    if (seen[0] !== name || seen[1] !== `${name} — Brevanta` || !seen[2]) failed.push(`${id}: ${seen.join(' | ')}`);
  }
  assert.deepEqual(failed, []);
  await app.close();
});

test('the document title names each view; the home view keeps the start page title', async () => {
  const app = await open();
  const { page } = app;
  const title = () => page.evaluate(() => document.title);
  assert.equal(await title(), 'Brevanta — Kalkulator Teknik Sipil, Arsitektur & MEP');
  const views = [
    ['#nav .nv[data-go="listrik"]', 'Elektrikal (MEP) — Brevanta'],
    ['#nav .nv[data-go="fav"]', 'Kalkulator favorit — Brevanta'],
    ['#reportBtn', 'Laporan perhitungan — Brevanta'],
    ['.brand', 'Brevanta — Kalkulator Teknik Sipil, Arsitektur & MEP'],
  ];
  for (const [sel, want] of views) {
    await page.click(sel);
    assert.equal(await title(), want, sel);
    await assertFocus(page, 'main h1', sel);
  }
  // The query shows as typed, hostile characters included.
  await page.fill('#q', 'a<b & "c"');
  assert.equal(await title(), 'Hasil pencarian “a<b & "c"” — Brevanta');
  await app.close();
});

test('Tab starts at the skip link, shown on focus; it leads past the sidebar into the content', async () => {
  const app = await open({ viewport: { width: 960, height: 620 } });
  const { page } = app;
  const hidden = await page.$eval('.skip', (a) => a.getBoundingClientRect().bottom <= 0);
  assert.ok(hidden, 'out of sight until focused');
  await page.keyboard.press('Tab');
  await assertFocus(page, '.skip', 'first Tab');
  const box = await page.$eval('.skip', (a) => { const r = a.getBoundingClientRect(); return { top: r.top, h: r.height, text: a.textContent }; });
  assert.ok(box.top >= 0 && box.h > 0, 'in sight when focused');
  assert.equal(box.text, 'Lewati ke konten');
  await screenshotShowing(page, 'skip-link.png', { theme: 'light', shows: ['.skip'] });
  await page.keyboard.press('Enter');
  await assertFocus(page, '.hero h1', 'skip link');
  // Focus in the content: the keys scroll it.
  await page.keyboard.press('PageDown');
  assert.ok(await page.$eval('#main', (m) => m.scrollTop) > 0, 'PageDown scrolls the home page');
  await page.keyboard.press('Tab');
  await assertFocus(page, '#main .cat', 'the next Tab is in the content');
  await app.close();
});

test('at 700 pixels the sidebar folds into the menu button, which opens it; Ctrl+K opens it at the search box', async () => {
  const app = await open({ viewport: { width: 700, height: 700 } });
  const { page } = app;
  const state = () => page.evaluate(() => ({
    expanded: document.getElementById('menuBtn').getAttribute('aria-expanded'),
    controls: document.getElementById(document.getElementById('menuBtn').getAttribute('aria-controls'))?.id,
    search: document.getElementById('q').checkVisibility(),
    report: document.getElementById('reportBtn').checkVisibility(),
  }));
  assert.equal(await page.isVisible('#menuBtn'), true);
  assert.deepEqual(await state(), { expanded: 'false', controls: 'sideMenu', search: false, report: false });
  await tabTo(page, '#menuBtn');
  await page.keyboard.press('Enter');
  assert.deepEqual(await state(), { expanded: 'true', controls: 'sideMenu', search: true, report: true });
  await screenshotShowing(page, 'menu-open-700.png', { theme: 'light', shows: ['#q', '#nav', '#reportBtn'] });
  await tabTo(page, '#nav .nv[data-go="plambing"]');
  await page.keyboard.press('Enter');
  await assertFocus(page, 'main h1', 'a category from the menu');
  assert.equal((await state()).expanded, 'false', 'the menu closes on the new view');

  await page.keyboard.press('Control+k');
  await assertFocus(page, '#q', 'Ctrl+K');
  assert.deepEqual(await state(), { expanded: 'true', controls: 'sideMenu', search: true, report: true });
  await page.keyboard.press('Escape');
  await assertFocus(page, '#menuBtn', 'Escape');
  assert.equal((await state()).search, false);
  // Wide again, the sidebar stands beside the content and the button is gone.
  await page.setViewportSize({ width: 1000, height: 700 });
  assert.equal(await page.isVisible('#menuBtn'), false);
  assert.equal(await page.isVisible('#q'), true);
  await app.close();
});

test('a whole job by keyboard alone: search, open, edit, save two cases, compare, report, print', async () => {
  const app = await open();
  const { page } = app;
  await page.keyboard.press('Tab');
  await assertFocus(page, '.skip', 'fresh start, first Tab');
  await page.keyboard.press('Control+k');
  await assertFocus(page, '#q', 'Ctrl+K');
  await page.keyboard.type('balok');
  await assertFocus(page, '#q', 'typing');
  assert.equal(await page.evaluate(() => document.title), 'Hasil pencarian “balok” — Brevanta');
  const first = await page.$eval('.list .card > b > a', (a) => a.textContent);
  await page.keyboard.press('Enter');
  await assertFocus(page, '.chead h1', 'Enter opens the first result');
  assert.equal(await page.evaluate(() => document.title), `${first} — Brevanta`);

  await tabTo(page, '.fld input');
  const field = await page.evaluate(() => document.activeElement.id);
  const before = await page.$eval('#res', (r) => r.textContent);
  await page.keyboard.press('Control+a');
  await page.keyboard.type('7');
  await assertFocus(page, `#${field}`, 'edit');
  assert.notEqual(await page.$eval('#res', (r) => r.textContent), before, 'the results follow the edit');

  await tabTo(page, '#csName');
  for (const name of ['Kasus A', 'Kasus B']) {
    await page.keyboard.type(name);
    await page.keyboard.press('Enter');
    await assertFocus(page, '#csName', `save ${name}`);
  }
  assert.deepEqual(await page.$$eval('.cs-open', (b) => b.map((x) => x.textContent)), ['Kasus A', 'Kasus B']);
  for (const n of [1, 2]) {
    await tabTo(page, `.cs-list li:nth-child(${n}) .cs-pick`);
    await page.keyboard.press(' ');
  }
  await tabTo(page, '[data-study="case-compare"]', { back: true }); // the case buttons stand above the list
  await page.keyboard.press('Enter');
  await assertFocus(page, '[data-study="case-compare"]', 'compare');
  assert.equal(await page.$$eval('.cs-cmp th small', (s) => s.length), 2, 'two cases side by side');

  await tabTo(page, '.cs-acts [data-study="report"]');
  await page.keyboard.press('Enter');
  await assertFocus(page, '.rp-edit h1', 'the report');
  assert.equal(await page.evaluate(() => document.title), 'Laporan perhitungan — Brevanta');
  for (const n of [1, 2]) {
    await tabTo(page, '[data-study="report-add"]');
    await page.keyboard.press('Enter');
    assert.equal(await page.$$eval('#rpDoc .rp-head', (c) => c.length), n);
    await assertFocus(page, n === 1 ? '[data-study="report-add"]' : '.rp-order button', `add case ${n}`);
  }
  await tabTo(page, '[data-study="report-print"]', { back: true });
  await page.keyboard.press('Enter');
  await assertFocus(page, '[data-study="report-print"]', 'print');
  assert.equal(await page.evaluate(() => window.__printed), 1, 'the print dialog was asked for');
  await app.close();
});
