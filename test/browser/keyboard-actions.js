// Keyboard actions across the interface, one row each: where the page stands, the control that has
// the focus, the keys pressed, and where the focus must land afterwards. The page is put in place
// by any means (the row is about the keys, not the way there); the control is given the focus by
// `focus()`, which fails for a control no key can reach.
import { addFixtures } from './app.js';

const clickIn = (page, sel) => page.click(sel);
const go = (page, key) => page.$eval(`#nav .nv[data-go="${key}"]`, (b) => b.click());
async function onCalc(page, id) {
  await addFixtures(page);
  await page.evaluate(async (id) => {
    const { CALCS } = await import('./core/core.js');
    document.querySelector(`#nav .nv[data-go="${CALCS.find((c) => c.id === id).cat}"]`).click();
  }, id);
  await page.click(`.card[data-calc="${id}"] > b`);
  await page.waitForSelector('#res', { state: 'attached' });
}
async function withCases(page, names) {
  await onCalc(page, 'fx-area');
  for (const name of names) {
    await page.fill('#csName', name);
    await clickIn(page, '[data-study="case-save"]');
  }
}
async function onReport(page, add) {
  await withCases(page, ['Satu', 'Dua', 'Tiga']);
  await clickIn(page, '#reportBtn');
  for (let i = 0; i < add; i++) await clickIn(page, '[data-study="report-add"]');
}
async function narrow(page) {
  await page.setViewportSize({ width: 700, height: 700 });
}
const heading = 'main h1';

/**
 * { name, setup(page), focus: selector, keys, lands: selector the focus must match, and
 * `check(page)` for what else the action must do }. Selectors name elements of the page after
 * the keys.
 */
export const KEY_ACTIONS = [
  { name: 'Tab from a fresh start', focus: null, keys: ['Tab'], lands: '.skip' },
  { name: 'Enter on the skip link', focus: '.skip', keys: ['Enter'], lands: heading },
  { name: 'Enter on the brand', setup: (p) => go(p, 'beton'), focus: '.brand', keys: ['Enter'], lands: '.hero h1' },
  { name: 'Enter on a home tile', focus: '.cat[data-go="baja"]', keys: ['Enter'], lands: heading, title: 'Baja Struktural — Brevanta' },
  { name: 'Enter on the crumb of a list', setup: (p) => go(p, 'geo'), focus: '.crumb a[data-go="home"]', keys: ['Enter'], lands: '.hero h1' },
  { name: 'Enter on a sidebar category', focus: '#nav .nv[data-go="air"]', keys: ['Enter'], lands: heading },
  { name: 'Enter on the sidebar favourites', focus: '#nav .nv[data-go="fav"]', keys: ['Enter'], lands: heading, title: 'Kalkulator favorit — Brevanta' },
  { name: 'Enter on a card name', setup: (p) => go(p, 'beton'), focus: '.card[data-calc="concrete-volume"] > b > a', keys: ['Enter'], lands: heading, title: 'Volume Beton (Pelat, Fondasi & Silinder) — Brevanta' },
  { name: 'Enter on a card star (category)', setup: (p) => go(p, 'beton'), focus: '.card[data-calc="concrete-volume"] .star', keys: ['Enter'], lands: '.card[data-calc="concrete-volume"] .star.on' },
  {
    name: 'Enter on a card star (favourites: the card goes)',
    setup: async (p) => { await go(p, 'beton'); await p.click('.card[data-calc="concrete-volume"] .star'); await p.click('.card[data-calc="rebar-weight"] .star'); await go(p, 'fav'); },
    focus: '.card[data-calc="concrete-volume"] .star', keys: ['Enter'], lands: '.card[data-calc="rebar-weight"] .star',
  },
  {
    name: 'Enter on a recently opened card',
    setup: async (p) => { await onCalc(p, 'fx-area'); await p.click('.brand'); },
    focus: '.card[data-calc="fx-area"] > b > a', keys: ['Enter'], lands: heading,
  },
  { name: 'Typing in the search box', focus: '#q', keys: ['b', 'a', 'l', 'o', 'k'], lands: '#q', title: 'Hasil pencarian “balok” — Brevanta' },
  { name: 'Enter in the search box', focus: '#q', keys: ['b', 'a', 'l', 'o', 'k', 'Enter'], lands: heading, check: (p) => p.$eval('#q', (q) => q.value === 'balok') },
  { name: '↓ in the search box', focus: '#q', keys: ['b', 'a', 'l', 'o', 'k', 'ArrowDown'], lands: '.list .card:first-child > b > a' },
  { name: '↓ on the first result', focus: '#q', keys: ['b', 'a', 'l', 'o', 'k', 'ArrowDown', 'ArrowDown'], lands: '.list .card:nth-child(2) > b > a' },
  { name: '↑ on the first result', focus: '#q', keys: ['b', 'a', 'l', 'o', 'k', 'ArrowDown', 'ArrowUp'], lands: '#q' },
  { name: 'Escape in the search box', focus: '#q', keys: ['b', 'a', 'Escape'], lands: '#q', check: (p) => p.$eval('#main', (m) => m.querySelector('.hero') !== null) },
  { name: 'Ctrl+K', setup: (p) => go(p, 'beton'), focus: '#nav .nv', keys: ['Control+k'], lands: '#q' },
  { name: 'Enter on the theme button', focus: '#themeBtn', keys: ['Enter'], lands: '#themeBtn' },
  { name: 'Enter on the explanations button', focus: '#helpBtn', keys: ['Enter'], lands: '#helpBtn' },
  { name: 'Enter on the sidebar report button', focus: '#reportBtn', keys: ['Enter'], lands: heading, title: 'Laporan perhitungan — Brevanta' },
  // The calculator page
  { name: 'Enter on the category crumb', setup: (p) => onCalc(p, 'fx-area'), focus: '.crumb a[data-go="beton"]', keys: ['Enter'], lands: heading, title: 'Beton & Penulangan — Brevanta' },
  { name: 'Enter on the favourite button', setup: (p) => onCalc(p, 'fx-area'), focus: '#favBtn', keys: ['Enter'], lands: '#favBtn.on' },
  { name: 'Enter on reset', setup: async (p) => { await onCalc(p, 'fx-area'); await p.fill('#in_y', '7'); }, focus: '#resetBtn', keys: ['Enter'], lands: '#resetBtn', check: (p) => p.$eval('#in_y', (e) => e.value === '4') },
  { name: 'Enter on copy', setup: (p) => onCalc(p, 'fx-area'), focus: '#copyBtn', keys: ['Enter'], lands: '#copyBtn' },
  { name: 'Enter on print', setup: (p) => onCalc(p, 'fx-area'), focus: '#printBtn', keys: ['Enter'], lands: '#printBtn' },
  { name: 'Typing in a field', setup: (p) => onCalc(p, 'fx-area'), focus: '#in_y', keys: ['End', '5'], lands: '#in_y' },
  { name: 'A choice changed by keys', setup: (p) => onCalc(p, 'fx-area'), focus: '#in_mode', keys: ['ArrowDown'], lands: '#in_mode' },
  { name: 'Enter on the sweep toggle', setup: (p) => onCalc(p, 'fx-area'), focus: '[data-study="sweep-toggle"]', keys: ['Enter'], lands: '[data-study="sweep-toggle"]' },
  {
    name: 'Changing the swept parameter',
    setup: async (p) => { await onCalc(p, 'steel-beam'); await p.click('[data-study="sweep-toggle"]'); await p.waitForSelector('#swOut table'); },
    focus: '[data-sw="x"]', keys: ['ArrowDown'], lands: '[data-sw="x"]',
  },
  { name: 'Enter in the case name box', setup: (p) => onCalc(p, 'fx-area'), focus: '#csName', keys: ['S', 'Enter'], lands: '#csName', check: (p) => p.$$eval('.cs-open', (b) => b.length === 1) },
  { name: 'Enter on save case', setup: (p) => onCalc(p, 'fx-area'), focus: '[data-study="case-save"]', keys: ['Enter'], lands: '[data-study="case-save"]' },
  {
    name: 'Enter on a case (opens it)', setup: (p) => withCases(p, ['Satu', 'Dua']), focus: '.cs-list li:nth-child(2) .cs-open', keys: ['Enter'],
    lands: '.cs-list li:nth-child(2) .cs-open', check: (p) => p.$eval('.cs-list li:nth-child(2) .cs-open', (b) => { const r = b.getBoundingClientRect(); return r.top >= -1 && r.bottom <= innerHeight + 1; }), // within a pixel: layout is in fractions
  },
  { name: 'Enter on rename', setup: (p) => withCases(p, ['Satu']), focus: '[data-study="case-rename"]', keys: ['Enter'], lands: '#csRename' },
  {
    name: 'Enter in the rename box',
    setup: async (p) => { await withCases(p, ['Satu']); await p.click('[data-study="case-rename"]'); },
    focus: '#csRename', keys: ['End', 'X', 'Enter'], lands: '[data-study="case-rename"]', check: (p) => p.$eval('.cs-open', (b) => b.textContent === 'SatuX'),
  },
  {
    name: 'Escape in the rename box',
    setup: async (p) => { await withCases(p, ['Satu']); await p.click('[data-study="case-rename"]'); },
    focus: '#csRename', keys: ['End', 'X', 'Escape'], lands: '[data-study="case-rename"]', check: (p) => p.$eval('.cs-open', (b) => b.textContent === 'Satu'),
  },
  { name: 'Enter on delete', setup: (p) => withCases(p, ['Satu', 'Dua']), focus: '.cs-list li:nth-child(1) .del', keys: ['Enter'], lands: '.cs-list li:nth-child(1) .cs-pick' },
  { name: 'Enter on the last delete', setup: (p) => withCases(p, ['Satu']), focus: '.del', keys: ['Enter'], lands: '.cs-acts button' },
  {
    name: 'Enter on undo',
    setup: async (p) => { await withCases(p, ['Satu', 'Dua']); await p.click('.cs-list li:nth-child(1) .del'); },
    focus: '[data-study="case-undo"]', keys: ['Enter'], lands: '.cs-list li:nth-child(2) .cs-pick', check: (p) => p.$$eval('.cs-open', (b) => b.length === 2),
  },
  { name: 'Space on a case checkbox', setup: (p) => withCases(p, ['Satu', 'Dua']), focus: '.cs-pick', keys: [' '], lands: '.cs-pick:checked' },
  {
    name: 'Enter on compare',
    setup: async (p) => { await withCases(p, ['Satu', 'Dua']); await p.check('.cs-list li:nth-child(1) .cs-pick'); await p.check('.cs-list li:nth-child(2) .cs-pick'); },
    focus: '[data-study="case-compare"]', keys: ['Enter'], lands: '[data-study="case-compare"]', check: (p) => p.$('.cs-cmp').then(Boolean),
  },
  { name: 'Enter on paste', setup: (p) => onCalc(p, 'fx-area'), focus: '[data-study="case-paste"]', keys: ['Enter'], lands: '#csPasteText' },
  {
    name: 'Enter on import',
    setup: async (p) => {
      await onCalc(p, 'fx-area');
      await p.click('[data-study="case-paste"]');
      await p.fill('#csPasteText', '[{"calc":"fx-area","name":"Tempel","time":1,"v":{}}]');
    },
    focus: '[data-study="case-import"]', keys: ['Enter'], lands: '[data-study="case-paste"]', check: (p) => p.$$eval('.cs-open', (b) => b.length === 1),
  },
  { name: 'Enter on the cases panel report button', setup: (p) => withCases(p, ['Satu']), focus: '.cs-acts [data-study="report"]', keys: ['Enter'], lands: heading },
  // The report
  { name: 'Enter on add to the report', setup: (p) => onReport(p, 0), focus: '[data-study="report-add"]', keys: ['Enter'], lands: '[data-study="report-add"]', check: (p) => p.$$eval('#rpDoc .rp-head', (c) => c.length === 1) },
  { name: 'Enter on the last add', setup: (p) => onReport(p, 2), focus: '[data-study="report-add"]', keys: ['Enter'], lands: '.rp-order button:not([disabled])' },
  { name: 'Enter on move down', setup: (p) => onReport(p, 2), focus: '.rp-order li:nth-child(1) [data-study="report-down"]', keys: ['Enter'], lands: '.rp-order li:nth-child(2) [data-study="report-drop"]' },
  { name: 'Enter on move up', setup: (p) => onReport(p, 3), focus: '.rp-order li:nth-child(3) [data-study="report-up"]', keys: ['Enter'], lands: '.rp-order li:nth-child(2) [data-study="report-up"]' },
  { name: 'Enter on remove from the report', setup: (p) => onReport(p, 2), focus: '.rp-order li:nth-child(1) [data-study="report-drop"]', keys: ['Enter'], lands: '.rp-order button:not([disabled]), [data-study="report-add"]' },
  { name: 'Enter on print report', setup: (p) => onReport(p, 1), focus: '[data-study="report-print"]', keys: ['Enter'], lands: '[data-study="report-print"]' },
  { name: 'Enter on the report crumb', setup: (p) => onReport(p, 0), focus: '.crumb a', keys: ['Enter'], lands: '.hero h1' },
  // The folded sidebar
  { name: 'Enter on the menu button', setup: narrow, focus: '#menuBtn', keys: ['Enter'], lands: '#menuBtn[aria-expanded="true"]', check: (p) => p.isVisible('#q') },
  { name: 'Escape in the open menu', setup: async (p) => { await narrow(p); await p.click('#menuBtn'); }, focus: '#nav .nv', keys: ['Escape'], lands: '#menuBtn[aria-expanded="false"]', check: (p) => p.isHidden('#q') },
  { name: 'Ctrl+K in the folded sidebar', setup: narrow, focus: null, keys: ['Control+k'], lands: '#q', check: (p) => p.isVisible('#q') },
  { name: 'Enter on a category in the open menu', setup: async (p) => { await narrow(p); await p.click('#menuBtn'); }, focus: '#nav .nv[data-go="beton"]', keys: ['Enter'], lands: heading, check: (p) => p.isHidden('#nav') },
];

/**
 * Runs one action on a fresh page: 'unreachable' (its control takes no focus), 'body' (the focus
 * ends on the body), 'elsewhere' (on another element) or 'ok'; `detail` says where it went.
 */
export async function runAction(page, action, { beforeKeys } = {}) {
  if (action.setup) await action.setup(page);
  if (action.focus) {
    const took = await page.evaluate((sel) => {
      const el = document.querySelector(sel);
      el?.focus();
      return Boolean(el) && document.activeElement === el;
    }, action.focus);
    if (!took) return { outcome: 'unreachable', detail: action.focus };
  }
  await beforeKeys?.(page);
  for (const key of action.keys) await page.keyboard.press(key);
  const at = await page.evaluate((sel) => {
    const el = document.activeElement;
    const name = !el || el === document.body ? 'body' : el.outerHTML.slice(0, 120);
    return { body: !el || el === document.body, ok: Boolean(el?.matches(sel)), name, title: document.title };
  }, action.lands);
  if (at.body) return { outcome: 'body', detail: at.name };
  if (!at.ok) return { outcome: 'elsewhere', detail: at.name };
  if (action.title && at.title !== action.title) return { outcome: 'elsewhere', detail: `title ${at.title}` };
  if (action.check && !(await action.check(page))) return { outcome: 'elsewhere', detail: 'check failed' };
  return { outcome: 'ok', detail: at.name };
}
