// The calculator page on paper (always the light theme) and the summary that stays in view beside
// the fields: where it rests and stays, that it moves nothing the page lays out, "—" while an
// input is at fault, hidden on paper; the one-step undo of a reset and of an opened case.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startSuite, openApp, openCalc, onCalc, artifactPath, screenshotShowing } from './app.js';
import { decodePng } from '../window/looks.js';

let suite;
before(async () => { suite = await startSuite(); });
after(() => suite?.stop());

const LIGHT_BG = 'rgb(243, 241, 234)';
const LIGHT_PANEL = 'rgb(255, 253, 248)';
const LIGHT_INK = 'rgb(28, 37, 48)';
const LIGHT_GOOD = 'rgb(45, 121, 77)';

/** Colours a printed page is made of, as computed now. */
const paperColours = (page) => page.evaluate(() => {
  const cs = (sel) => getComputedStyle(document.querySelector(sel));
  return { bg: cs('body').backgroundColor, panel: cs('.panel').backgroundColor, ink: cs('h1').color, ok: cs('.ck.ok').color, scheme: cs(':root').colorScheme };
});

test('"Cetak" in the dark theme prints the light theme: computed colours and the PDF\'s pixels', async () => {
  const app = await openApp(suite, { colorScheme: 'dark' });
  const { page } = app;
  await openCalc(page, 'steel-beam');
  assert.equal(await page.evaluate(() => document.documentElement.dataset.theme), 'dark');
  assert.notEqual((await paperColours(page)).bg, LIGHT_BG, 'dark on screen');
  await page.emulateMedia({ media: 'print' });
  assert.deepEqual(await paperColours(page), { bg: LIGHT_BG, panel: LIGHT_PANEL, ink: LIGHT_INK, ok: LIGHT_GOOD, scheme: 'light' });
  // The theme on screen is left as it was: only paper is light.
  assert.equal(await page.evaluate(() => document.documentElement.dataset.theme), 'dark');
  const dir = mkdtempSync(join(tmpdir(), 'brevanta-print-'));
  const pdf = join(dir, 'calc.pdf');
  writeFileSync(pdf, await page.pdf({ format: 'A4', printBackground: true }));
  execFileSync('pdftoppm', ['-png', '-r', '30', '-f', '1', '-l', '1', pdf, join(dir, 'p')]);
  const png = readFileSync(join(dir, 'p-1.png'));
  writeFileSync(artifactPath('print-dark-theme-page1.png'), png);
  // Light paper: the page's mean luminance is that of a light page (a dark one is below 0,2).
  const img = decodePng(png);
  let sum = 0;
  for (let y = 0; y < img.height; y++) for (let x = 0; x < img.width; x++) sum += img.at(x, y).reduce((a, b) => a + b, 0) / 765;
  assert.ok(sum / (img.width * img.height) > 0.85, `mean brightness ${sum / (img.width * img.height)}`);
  await page.emulateMedia({ media: 'screen' });
  assert.notEqual((await paperColours(page)).bg, LIGHT_BG, 'dark again on screen');
  await app.close();
});

// Every box of the page but the summary's own, relative to the content's top left.
const boxes = (page) => page.evaluate(() => {
  const main = document.getElementById('main');
  const m = main.getBoundingClientRect();
  return [...main.querySelectorAll('*')].filter((e) => !e.closest('.sum-pin')).map((e) => {
    const r = e.getBoundingClientRect();
    return [r.left - m.left, r.top - m.top + main.scrollTop, r.width, r.height].map((x) => Math.round(x * 100) / 100).join(' ');
  });
});
const box = (page, sel) => page.$eval(sel, (e) => { const r = e.getBoundingClientRect(); return { top: r.top, bottom: r.bottom, left: r.left, right: r.right }; });

for (const [layout, viewport] of [['wide', { width: 1360, height: 860 }], ['stacked', { width: 1000, height: 640 }]]) {
  test(`the summary in the ${layout} layout: moves nothing, rests in the title row, stays in view while the fields scroll`, async () => {
    const app = await openApp(suite, { viewport });
    const { page } = app;
    await openCalc(page, 'steel-beam');
    assert.equal(await page.textContent('#sum .sum-main'), 'Rasio Mu/φMn0,490', 'the governing ratio');
    assert.equal(await page.$$eval('#sum .sum-cks span', (s) => s.map((e) => `${e.className}:${e.textContent}`).join(' ')), 'ok:✔ ok:✔ ok:✔ ok:✔');
    // Nothing else moves with the summary there: every box as without it.
    const withIt = await boxes(page);
    await page.$eval('.sum-pin', (e) => { e.style.display = 'none'; });
    assert.deepEqual(await boxes(page), withIt);
    await page.$eval('.sum-pin', (e) => { e.style.display = ''; });
    // At rest: in the title row, beside the title, above the first field.
    const [sum, title, field] = [await box(page, '#sum'), await box(page, '.inputs .ptitle'), await box(page, '#f_p label')];
    assert.ok(sum.bottom <= field.top && sum.left > (await page.$eval('.inputs .ptitle', (t) => { const r = document.createRange(); r.selectNodeContents(t); return r.getBoundingClientRect().right; })), 'beside the title');
    assert.ok(sum.top < title.bottom && sum.bottom > title.top, 'in the title row');
    // Scrolled into the fields: the summary stays at the top of the view, beside them.
    const lastField = await page.$eval('#f_lim', (e) => e.offsetTop);
    await page.$eval('#main', (m, y) => { m.scrollTop = y - 200; }, lastField);
    const pinned = await box(page, '#sum');
    assert.ok(pinned.top >= 0 && pinned.top < 40, `pinned at the top: ${pinned.top}`); // inside the content's padding
    const inputs = await box(page, '.panel.inputs');
    assert.ok(pinned.left >= inputs.left && pinned.right <= inputs.right, 'over the inputs panel');
    // A verdict that turns shows at once; an input at fault shows "—" for every verdict.
    await page.fill('#in_L', '12');
    assert.match(await page.textContent('#sum .sum-cks'), /✘/);
    await page.fill('#in_L', '0,1');
    assert.equal(await page.textContent('#sum .sum-cks'), '————');
    assert.match(await page.getAttribute('#sum .sum-fig', 'title'), /^Periksa isian: Bentang balok/);
    await screenshotShowing(page, `summary-${layout}-pinned.png`, { theme: 'light', shows: ['#sum'] });
    // Hidden on paper.
    await page.emulateMedia({ media: 'print' });
    assert.equal(await page.isVisible('#sum'), false);
    await app.close();
  });
}

test('the summary is hidden from screen readers but its undo button is not; a calculator without verdicts shows its result alone', async () => {
  const app = await onCalc(suite, 'fx-plain');
  const { page } = app;
  assert.equal(await page.getAttribute('#sum .sum-fig', 'aria-hidden'), 'true');
  assert.equal(await page.$('#sum .sum-cks'), null);
  await page.click('#resetBtn');
  assert.equal(await page.getAttribute('#undoBtn', 'aria-label'), 'Urungkan reset');
  assert.equal(await page.$eval('#undoBtn', (b) => b.closest('[aria-hidden]')), null);
  await app.close();
});

test('"Reset" and opening a case can be undone once ("Urungkan")', async () => {
  const app = await openApp(suite);
  const { page } = app;
  await openCalc(page, 'steel-beam');
  await page.fill('#in_L', '9');
  await page.fill('#in_qL', '4');
  assert.equal(await page.$('#undoBtn'), null, 'nothing to undo yet');
  await page.click('#resetBtn');
  assert.equal(await page.inputValue('#in_L'), '6');
  assert.equal(await page.textContent('#undoBtn'), '↶ Urungkan');
  await page.click('#undoBtn');
  assert.deepEqual([await page.inputValue('#in_L'), await page.inputValue('#in_qL')], ['9', '4']);
  assert.equal(JSON.parse(await page.evaluate(() => localStorage.getItem('kx.in.steel-beam'))).L, 9, 'stored again');
  assert.equal(await page.$('#undoBtn'), null, 'once');

  // Opening a case: the values it replaced come back; leaving the page ends the offer.
  await page.fill('#csName', 'Pendek');
  await page.fill('#in_L', '5');
  await page.click('[data-study="case-save"]');
  await page.fill('#in_L', '7,5');
  await page.click('#csList .cs-open');
  await page.waitForFunction(() => document.getElementById('in_L')?.value === '5');
  assert.equal(await page.getAttribute('#undoBtn', 'aria-label'), 'Urungkan pembukaan kasus “Pendek”');
  await page.focus('#undoBtn'); // a button like any: Enter works it
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('in_L')?.value === '7.5');
  await page.click('#csList .cs-open');
  await openCalc(page, 'steel-column');
  await openCalc(page, 'steel-beam');
  assert.equal(await page.$('#undoBtn'), null, 'not offered on a later page');
  await app.close();
});
