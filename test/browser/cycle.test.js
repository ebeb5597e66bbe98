// The evaluation cycle runs once a frame with the latest values: bursts of keys end exactly where
// a page built fresh on the same inputs is, no key is lost, and whatever reads the page's state
// (copy, leaving the page, a hidden page) never sees a key not yet shown.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startSuite, openApp, openCalc, onCalc, registry, nextFrame, burstKeyboard, storedRaw } from './app.js';
import { calcPageSnapshot } from '../support/page-snapshot.js';

let suite;
before(async () => { suite = await startSuite(); });
after(() => suite?.stop());

const snapshot = (page, id) => page.evaluate(calcPageSnapshot, id);

// Up to four shown text fields and the first shown list of the open page.
const shownControls = (page) => page.evaluate(() => {
  const shown = [...document.querySelectorAll('#main .fld:not([hidden])')];
  return {
    texts: shown.map((f) => f.querySelector('input')).filter(Boolean).slice(0, 4).map((e) => [e.id, e.value]),
    list: shown.map((f) => f.querySelector('select')).find(Boolean)?.id ?? null,
  };
});

const caretToEnd = (page, id) => page.evaluate((id) => {
  const el = document.getElementById(id);
  el.focus();
  el.setSelectionRange(el.value.length, el.value.length);
}, id);

/** Types into every shown field of the open page without waiting for a frame between keys. */
async function burst(page) {
  const keys = burstKeyboard(page);
  const { texts, list } = await shownControls(page);
  const typed = {};
  for (const [id, before] of texts) {
    await caretToEnd(page, id);
    await keys.type('7');
    await keys.press('Backspace');
    await keys.type('25');
    typed[id] = before + '25';
  }
  if (list) {
    await page.focus('#' + list);
    await keys.press('ArrowDown');
  }
  return typed;
}

/** The open calculator on a second page, its controls set at once to the first page's values. */
async function freshOn(page, id, fields) {
  await openCalc(page, id);
  await page.evaluate((fields) => {
    for (const [blockId, , value] of fields) {
      const c = document.querySelector(`#${blockId} input, #${blockId} select`);
      c.value = value;
    }
    document.querySelector('#main .fld input, #main .fld select').dispatchEvent(new Event('input', { bubbles: true }));
  }, fields);
  await nextFrame(page);
  return snapshot(page, id);
}

test('after a burst of keys every calculator shows what a fresh page on the same inputs shows; no key is lost', async () => {
  const typing = await openApp(suite);
  const fresh = await openApp(suite);
  const calcs = await registry(typing.page);
  assert.equal(calcs.length, 160);
  for (const { id } of calcs) {
    await openCalc(typing.page, id);
    const typed = await burst(typing.page);
    await nextFrame(typing.page);
    const shown = await snapshot(typing.page, id);
    for (const [ctl, text] of Object.entries(typed)) {
      const field = shown.fields.find(([block]) => 'in_' + block.slice(2) === ctl);
      assert.equal(field[2], text, `${id}: every key typed into ${ctl} is in the field`);
    }
    const expected = await freshOn(fresh.page, id, shown.fields);
    assert.deepEqual(shown, expected, `${id}: the page after the burst, and what it stored, are those of a page built on its inputs`);
  }
  await typing.close();
  await fresh.close();
});

// Counts the cycles the page runs, by their writes of the open calculator's inputs.
const countCycles = (page, id) => page.evaluate((key) => {
  window.__cycles = 0;
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (k, v) {
    if (k === key) window.__cycles++;
    return setItem.call(this, k, v);
  };
}, 'kx.in.' + id);

test('edits between two frames share one cycle, which reads the last of them', async () => {
  const app = await onCalc(suite, 'fx-area');
  const { page } = app;
  await countCycles(page, 'fx-area');
  const during = await page.evaluate(() => {
    const y = document.getElementById('in_y');
    for (const text of ['1', '12', '123', '12', '6']) {
      y.value = text;
      y.dispatchEvent(new Event('input', { bubbles: true }));
    }
    return [window.__cycles, document.querySelector('#res .ri.main b').textContent];
  });
  assert.deepEqual(during, [0, '4'], 'an edit only marks the page for the next frame');
  await nextFrame(page);
  assert.equal(await page.evaluate(() => window.__cycles), 1);
  assert.equal(await page.textContent('#res .ri.main b'), '6');
  assert.deepEqual(JSON.parse(await storedRaw(page, 'in.fx-area')), { mode: 'a', x: 2, y: 6, q: 1 });
  await app.close();
});

test('copying, leaving the page and hiding the window right after a key use that key', async () => {
  const app = await onCalc(suite, 'fx-area', { permissions: ['clipboard-read', 'clipboard-write'] });
  const { page } = app;
  // The key and the click in one task: no frame comes between them.
  await page.evaluate(() => {
    const y = document.getElementById('in_y');
    y.value = '9';
    y.dispatchEvent(new Event('input', { bubbles: true }));
    document.getElementById('copyBtn').click();
  });
  await page.waitForFunction(() => document.getElementById('copyBtn').textContent === '✔ Tersalin');
  assert.match(await page.evaluate(() => navigator.clipboard.readText()), /\n {2}Panjang: 9 m\n[^]*Luas: 9 m²/);

  await page.evaluate(() => {
    const y = document.getElementById('in_y');
    y.value = '11';
    y.dispatchEvent(new Event('input', { bubbles: true }));
    document.querySelector('.crumb a[data-go="home"]').click();
  });
  assert.equal(JSON.parse(await storedRaw(page, 'in.fx-area')).y, 11, 'leaving the page stores the last key');

  await openCalc(page, 'fx-area');
  await page.evaluate(() => {
    const y = document.getElementById('in_y');
    y.value = '12';
    y.dispatchEvent(new Event('input', { bubbles: true }));
    document.getElementById('resetBtn').click();
  });
  assert.equal(await page.inputValue('#in_y'), '4', 'a reset right after a key shows the defaults');
  assert.equal(JSON.parse(await storedRaw(page, 'in.fx-area')).y, 4);

  await openCalc(page, 'fx-area');
  await page.evaluate(() => {
    const y = document.getElementById('in_y');
    y.value = '13';
    y.dispatchEvent(new Event('input', { bubbles: true }));
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  assert.equal(JSON.parse(await storedRaw(page, 'in.fx-area')).y, 13, 'a window being hidden stores the last key');
  await app.close();
});

test('a page that gets no frames still follows every edit', async () => {
  const app = await onCalc(suite, 'fx-area');
  const { page } = app;
  // Hidden: the cycle runs at once.
  const hidden = await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    const y = document.getElementById('in_y');
    y.value = '7';
    y.dispatchEvent(new Event('input', { bubbles: true }));
    return document.querySelector('#res .ri.main b').textContent;
  });
  assert.equal(hidden, '7');
  // Shown but denied its frames: a timer runs it.
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'visible', configurable: true });
    window.requestAnimationFrame = () => 0;
    const y = document.getElementById('in_y');
    y.value = '8';
    y.dispatchEvent(new Event('input', { bubbles: true }));
  });
  await page.waitForFunction(() => document.querySelector('#res .ri.main b').textContent === '8', null, { timeout: 2000 });
  await app.close();
});

test('letters typed into the search box between two frames share one search, of the last text', async () => {
  const app = await openApp(suite);
  const { page } = app;
  const during = await page.evaluate(() => {
    const q = document.getElementById('q');
    for (const text of ['b', 'be', 'bet', 'beto', 'beton']) {
      q.value = text;
      q.dispatchEvent(new Event('input', { bubbles: true }));
    }
    return document.querySelector('#main h1')?.textContent ?? '';
  });
  assert.doesNotMatch(during, /Hasil pencarian/, 'a letter only marks the page for the next frame');
  await nextFrame(page);
  assert.equal(await page.textContent('#main h1'), 'Hasil pencarian “beton”');
  // A card clicked before that frame opens its calculator; the search does not come after it.
  const id = await page.evaluate(() => {
    const q = document.getElementById('q');
    q.value = 'bata';
    q.dispatchEvent(new Event('input', { bubbles: true }));
    const card = document.querySelector('.card[data-calc]');
    const id = card.dataset.calc; // the search run first may write another calculator into this card
    card.click();
    return id;
  });
  await nextFrame(page);
  assert.equal(await page.evaluate(() => document.querySelector('#main h1').textContent),
    await page.evaluate(async (id) => (await import('./core/core.js')).CALCS.find((c) => c.id === id).name, id));
  await app.close();
});
