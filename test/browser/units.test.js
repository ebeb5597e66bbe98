// Units typed with the number in the page: what is used, what the note under the field says, and
// how it looks in both themes.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startSuite, onCalc as onCalcIn, storedRaw, screenshotShowing } from './app.js';
import { contrast } from '../../app/lib/contrast.js';

let suite;
before(async () => { suite = await startSuite(); });
after(() => suite?.stop());

const onCalc = (id, opts) => onCalcIn(suite, id, opts);
const mainRow = (page) => page.textContent('#res .ri.main b');
const field = (page, id) => page.$eval(`#f_${id}`, (f, id) => ({
  err: f.querySelector(`#in_${id}`).classList.contains('err'),
  note: [...f.querySelectorAll('.fnote')].map((n) => [n.textContent, n.classList.contains('used'), n.checkVisibility()]),
}), id);

test('a length typed in cm is used in m with a note, a force in a length field is marked with the unit it takes', async () => {
  const app = await onCalc('fx-area');
  const { page } = app;
  // The fixture's area is its length in mode a; fx-area's length field is in m, default 4.
  const cases = [
    ['750 cm', '7,50', 7.5, { err: false, note: [['750 cm = 7,5 m', true, true]] }],
    ['7,5 m', '7,50', 7.5, { err: false, note: [] }],
    ['7,5m', '7,50', 7.5, { err: false, note: [] }],
    ['0,012 km', '12', 12, { err: false, note: [['0,012 km = 12 m', true, true]] }],
    ['7,5 kN', '4', 4, { err: true, note: [['kN bukan satuan panjang — isi dalam m', false, true]] }],
    ['1.500 mm', '4', 4, { err: true, note: [['tulis 1500 mm atau 1,500 mm', false, true]] }],
    ['7,5 xy', '4', 4, { err: true, note: [['satuan “xy” tidak dikenal — isi dalam m', false, true]] }],
    ['9', '9', 9, { err: false, note: [] }],
  ];
  for (const [typed, shown, stored, state] of cases) {
    await page.fill('#in_y', typed);
    assert.deepEqual(await field(page, 'y'), state, `typed ${typed}`);
    assert.equal(await mainRow(page), shown, `result for ${typed}`);
    assert.equal(JSON.parse(await storedRaw(page, 'in.fx-area')).y, stored, `stored for ${typed}`);
  }
  await app.close();
});

test('a field without a unit takes the number only, and says so when a unit is typed', async () => {
  const app = await onCalc('fx-fail');
  const { page } = app;
  await page.fill('#in_a', '5 m');
  assert.deepEqual(await field(page, 'a'), { err: true, note: [['kolom ini tanpa satuan — isi angka saja', false, true]] });
  await page.fill('#in_a', '5');
  assert.deepEqual(await field(page, 'a'), { err: false, note: [] });
  await app.close();
});

test('the steel beam takes its span as 750 cm and its load in kg/m, and the copied text shows the values used', async () => {
  const app = await onCalc('steel-beam', { permissions: ['clipboard-read', 'clipboard-write'] });
  const { page } = app;
  await page.fill('#in_L', '750 cm');
  await page.fill('#in_qD', '200 kg/m'); // kgf/m: 200 × 9,80665 N/m = 1,96133 kN/m
  assert.deepEqual(await field(page, 'L'), { err: false, note: [['750 cm = 7,5 m', true, true]] });
  assert.deepEqual(await field(page, 'qD'), { err: false, note: [['200 kg/m = 1,96133 kN/m', true, true]] });
  const stored = JSON.parse(await storedRaw(page, 'in.steel-beam'));
  assert.deepEqual([stored.L, stored.qD], [7.5, 1.96133]);
  await page.click('#copyBtn');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  // The input lines give each number through the page's display, automatic decimals.
  assert.match(copied, /\n {2}Bentang balok: 7,50 m\n {2}Panjang tak terkekang lateral Lb: 3 m\n {2}Beban mati merata \(tanpa berat sendiri\): 1,96 kN\/m\n/);
  await app.close();
});

test('the note of a converted value reads as information, not as a fault, with enough contrast in both themes', async () => {
  for (const theme of ['light', 'dark']) {
    const app = await onCalc('fx-area', { colorScheme: theme });
    const { page } = app;
    await page.selectOption('#in_mode', 'b');
    await page.fill('#in_y', '750 cm');
    await page.fill('#in_x', '7,5 kN');
    const look = await page.evaluate(() => {
      const hex = (c) => '#' + c.match(/\d+/g).slice(0, 3).map((n) => Number(n).toString(16).padStart(2, '0')).join('');
      const panel = hex(getComputedStyle(document.querySelector('.panel.inputs')).backgroundColor);
      const used = hex(getComputedStyle(document.querySelector('#f_y .fnote')).color);
      const bad = hex(getComputedStyle(document.querySelector('#f_x .fnote')).color);
      return { panel, used, bad };
    });
    assert.notEqual(look.used, look.bad, `${theme}: a conversion note is not coloured as an error`);
    for (const c of [look.used, look.bad]) assert.ok(contrast(c, look.panel) >= 4.5, `${theme}: ${c} on ${look.panel}`);
    await screenshotShowing(page, `units-note-${theme}.png`, { theme, shows: ['#f_y .fnote', '#f_x .fnote'] });
    await app.close();
  }
});
