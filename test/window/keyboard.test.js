// The interface by keyboard alone in the real window (WebKitGTK), with real X key events
// (xdotool): a whole job from a fresh start, the focus checked after every key never to fall to
// the body; and the home page scrolled by keys at the smallest window size.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './harness.js';
import { READY } from './page.js';

const FOCUS = `const el = document.activeElement;
  return { body: !el || el === document.body, html: el ? el.outerHTML.slice(0, 100) : '', matches: Boolean(el && el.matches(arguments[0])), title: document.title };`;

async function start(size) {
  const app = await launch();
  await app.waitFor(READY);
  if (size) await app.cmd('POST', '/window/rect', size);
  await app.x11('xdotool', 'windowfocus', '--sync', (await app.nativeWindow()).id);
  return app;
}

/** Real keys, one after another; returns once the page shows what they did. */
async function keys(app, ...names) {
  await app.x11('xdotool', 'key', '--delay', '40', ...names);
  await app.nextFrame();
}

async function assertFocus(app, selector, step) {
  const at = await app.exec(FOCUS, selector);
  assert.equal(at.body, false, `${step}: the focus fell to the body`);
  assert.ok(at.matches, `${step}: focus on ${at.html}, not ${selector}`);
  return at;
}

/** Tab (Shift+Tab when `back`) until the focus is on `selector`, never through the body. */
async function tabTo(app, selector, { back = false, max = 80 } = {}) {
  for (let i = 0; i <= max; i++) {
    const at = await app.exec(FOCUS, selector);
    if (i > 0) assert.equal(at.body, false, `Tab towards ${selector}: the focus fell to the body`);
    if (at.matches) return;
    await keys(app, back ? 'shift+Tab' : 'Tab');
  }
  assert.fail(`${selector} is not reached by Tab`);
}

test('a whole job with real keys: search, open, edit, save two cases, compare, report, print', async () => {
  const app = await start();
  try {
    await keys(app, 'Tab');
    await assertFocus(app, '.skip', 'fresh start, first Tab');
    await keys(app, 'ctrl+k');
    await assertFocus(app, '#q', 'Ctrl+K');
    await app.x11('xdotool', 'type', '--delay', '40', 'balok');
    await app.waitFor('document.title === "Hasil pencarian “balok” — Brevanta"');
    await assertFocus(app, '#q', 'typing');
    const first = await app.exec('return document.querySelector(".list .card > b > a").textContent');
    await keys(app, 'Return');
    await app.waitFor('document.querySelector(".chead h1") !== null');
    const at = await assertFocus(app, '.chead h1', 'Enter opens the first result');
    assert.equal(at.title, `${first} — Brevanta`);

    await tabTo(app, '.fld input');
    const field = await app.exec('return document.activeElement.id');
    const before = await app.exec('return document.getElementById("res").textContent');
    await keys(app, 'ctrl+a', '7');
    await app.waitFor(`document.getElementById("${field}").value === "7"`);
    await app.nextFrame();
    await assertFocus(app, `#${field}`, 'edit');
    assert.notEqual(await app.exec('return document.getElementById("res").textContent'), before, 'the results follow the edit');

    await tabTo(app, '#csName');
    for (const name of ['A', 'B']) {
      await keys(app, 'K', 'a', 's', 'u', 's', 'space', name, 'Return');
      await assertFocus(app, '#csName', `save Kasus ${name}`);
    }
    assert.deepEqual(await app.exec('return [...document.querySelectorAll(".cs-open")].map((b) => b.textContent)'), ['Kasus A', 'Kasus B']);
    for (const n of [1, 2]) {
      await tabTo(app, `.cs-list li:nth-child(${n}) .cs-pick`);
      await keys(app, 'space');
    }
    await tabTo(app, '[data-study="case-compare"]', { back: true }); // the case buttons stand above the list
    await keys(app, 'Return');
    await assertFocus(app, '[data-study="case-compare"]', 'compare');
    assert.equal(await app.exec('return document.querySelectorAll(".cs-cmp th small").length'), 2, 'two cases side by side');

    await tabTo(app, '.cs-acts [data-study="report"]');
    await keys(app, 'Return');
    const report = await assertFocus(app, '.rp-edit h1', 'the report');
    assert.equal(report.title, 'Laporan perhitungan — Brevanta');
    for (const n of [1, 2]) {
      await tabTo(app, '[data-study="report-add"]');
      await keys(app, 'Return');
      assert.equal(await app.exec('return document.querySelectorAll("#rpDoc .rp-head").length'), n);
      await assertFocus(app, n === 1 ? '[data-study="report-add"]' : '.rp-order button', `add case ${n}`);
    }
    await tabTo(app, '[data-study="report-print"]', { back: true });
    // The engine's print dialog is a modal window of its own that the page cannot see nor close:
    // the journey ends at the page's request for it.
    await app.exec('window.__printed = 0; window.print = () => { window.__printed++; };');
    await keys(app, 'Return');
    await assertFocus(app, '[data-study="report-print"]', 'print');
    assert.equal(await app.exec('return window.__printed'), 1, 'the print dialog was asked for');
    await app.screenshot('window-keyboard-report');
  } finally {
    await app.close();
  }
});

test('at 960 × 620 the skip link leads into the home page, which the keys then scroll', async () => {
  const app = await start({ width: 960, height: 620 });
  try {
    assert.deepEqual(await app.exec('return [innerWidth, innerHeight]'), [960, 620]);
    await keys(app, 'Tab');
    await assertFocus(app, '.skip', 'first Tab');
    assert.ok(await app.exec('return document.querySelector(".skip").getBoundingClientRect().top >= 0'), 'the skip link shows when focused');
    await app.screenshot('window-skip-link');
    await keys(app, 'Return');
    await assertFocus(app, '.hero h1', 'the skip link');
    await keys(app, 'Next');
    await app.waitFor('document.getElementById("main").scrollTop > 0', 3000);
    await keys(app, 'Tab');
    await assertFocus(app, '#main .cat', 'the next Tab is in the content');
  } finally {
    await app.close();
  }
});
