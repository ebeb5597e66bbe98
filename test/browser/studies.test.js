// Design studies on the calculator page: the sweep panel (turns, chart, table, copy, remembered
// settings, failing points, grids) and named cases (save, open, rename, delete and undo, compare,
// copy and paste), with corrupt and hostile stored or pasted data.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startSuite, openApp, openCalc, onCalc, storedRaw, texts, ready, screenshotShowing } from './app.js';
import { SHOWN } from '../support/shown.js';

let suite;
before(async () => { suite = await startSuite(); });
after(() => suite?.stop());

const CLIP = ['clipboard-read', 'clipboard-write'];
const flips = (page) => texts(page, '.sw-flips li');
const openSweep = async (page) => {
  await page.click('[data-study="sweep-toggle"]');
  await page.waitForSelector('#swOut table');
};
/** Sets a sweep control and waits for the study to be drawn again. */
async function setSweep(page, key, value) {
  const before = await page.$('#swOut table');
  if (key === 'x' || key === 'y' || key === 'row') await page.selectOption(`[data-sw="${key}"]`, value);
  else await page.fill(`[data-sw="${key}"]`, value);
  await page.waitForFunction((old) => document.querySelector('#swOut table') && document.querySelector('#swOut table') !== old, before);
}

test('the sweep panel: closed at first; a beam span sweep states where flexure and deflection fail', async () => {
  const app = await openApp(suite, { permissions: CLIP });
  const { page } = app;
  await openCalc(page, 'steel-beam');
  assert.equal(await page.$eval('#swBody', (e) => e.hidden), true, 'closed by default');
  assert.equal(await page.$('#swOut'), null, 'nothing computed while closed');
  await page.fill('#in_Lb', '0');
  await openSweep(page);
  // Default range: the span 6 m × 0,5 … × 1,5, 21 points.
  assert.deepEqual(await page.$$eval('[data-sw]', (els) => els.filter((e) => e.tagName === 'INPUT').map((e) => e.value)), ['3', '9', '21']);
  assert.equal(await page.$$eval('#swOut tbody tr', (r) => r.length), 21);
  assert.deepEqual(await flips(page), ['Lentur Mu ≤ φMn terpenuhi sampai L = 8,57 m']);
  await setSweep(page, 'to', '12');
  await setSweep(page, 'from', '4');
  assert.deepEqual(await flips(page), [
    'Lentur Mu ≤ φMn terpenuhi sampai L = 8,57 m',
    'Lendutan ≤ L/360 = 27,1 mm terpenuhi sampai L = 9,77 m',
  ]);
  // The chart shades passing and failing stretches and draws the chosen row.
  await setSweep(page, 'row', 'Momen ultimit Mu');
  assert.ok(await page.$('.swc polyline.cv'));
  assert.ok((await page.$$('.swc rect.okb')).length >= 1 && (await page.$$('.swc rect.nob')).length >= 1);
  assert.equal((await page.$$('.swc rect.oks')).length + (await page.$$('.swc rect.nos')).length, 6, 'strips: 4 verdicts, two of them turning');
  const last = await page.$$eval('#swOut tbody tr:last-child td', (tds) => tds.map((t) => [t.textContent, t.className]));
  assert.deepEqual(last[0], ['12', '']);
  assert.deepEqual(last.slice(-4).map((c) => c[1]), ['no', 'ok', 'no', 'ok'], 'at 12 m flexure and deflection fail');

  // Typing into the calculator with the panel open sweeps again with the new values.
  await page.fill('#in_qL', '3');
  await page.waitForFunction(() => document.querySelectorAll('.sw-flips li').length === 1);
  assert.match((await flips(page))[0], /^Lentur Mu ≤ φMn terpenuhi sampai L = 9,\d\d m$/);

  // Copy: tab-separated with a header and decimal commas.
  await page.click('#swCopy');
  await page.waitForFunction(() => document.getElementById('swCopy').textContent === '✔ Tersalin');
  const tsv = (await page.evaluate(() => navigator.clipboard.readText())).split('\n');
  assert.equal(tsv.length, 22);
  assert.deepEqual(tsv[0].split('\t').slice(0, 4), ['L (m)', 'Momen ultimit Mu (kN·m)', 'Kapasitas φMn (kN·m)', 'Rasio Mu/φMn']);
  assert.match(tsv[2], /^4,4\t\d+,\d\d\t181,6\t0,\d{3}\t/);

  // Settings are remembered for this calculator; the panel itself starts closed again.
  const stored = JSON.parse(await storedRaw(page, 'sweep.steel-beam'));
  assert.deepEqual([stored.x, stored.from, stored.to, stored.n, stored.row], ['L', 4, 12, 21, 'Momen ultimit Mu']);
  await openCalc(page, 'steel-column');
  await openCalc(page, 'steel-beam');
  assert.equal(await page.$eval('#swBody', (e) => e.hidden), true);
  await openSweep(page);
  assert.deepEqual(await page.$$eval('[data-sw]', (els) => els.filter((e) => e.tagName === 'INPUT').map((e) => e.value)), ['4', '12', '21']);
  await app.close();
});

test('sweep controls: unreadable or out-of-range counts are marked and ignored; a grid of two inputs', async () => {
  const app = await openApp(suite);
  const { page } = app;
  await openCalc(page, 'footing-design');
  await openSweep(page);
  await setSweep(page, 'x', 'Pu');
  await setSweep(page, 'from', '300');
  await setSweep(page, 'to', '1300');
  assert.deepEqual(await flips(page), [
    'Geser pons (dua arah) terpenuhi sampai Pu = 793,1 kN',
    'Geser satu arah terpenuhi sampai Pu = 1.089 kN',
  ]);
  for (const bad of ['abc', '1', '202', '2,5']) {
    await page.fill('[data-sw="n"]', bad);
    assert.equal(await page.$eval('[data-sw="n"]', (e) => e.classList.contains('err')), true, bad);
  }
  for (const bad of ['', 'x', '1e300']) {
    await page.fill('[data-sw="from"]', bad);
    assert.equal(await page.$eval('[data-sw="from"]', (e) => e.classList.contains('err')), true, bad);
  }
  await setSweep(page, 'from', '300');
  await setSweep(page, 'n', '201');
  assert.equal(await page.$$eval('#swOut tbody tr', (r) => r.length), 201);
  // A grid: thickness across, factored load down; cells green where every verdict passes.
  await setSweep(page, 'y', 'h');
  assert.equal(await page.$$eval('#swOut tbody tr', (r) => r.length), 11);
  assert.equal(await page.$$eval('#swOut tbody tr:first-child td', (r) => r.length), 21, 'at most 21 across');
  const classes = await page.$$eval('#swOut tbody td', (tds) => new Set(tds.map((t) => t.className)).size);
  assert.ok(classes >= 2, 'both passing and failing cells in the grid');
  await app.close();
});

test('a point whose calculation fails shows its error, escaped, and the sweep goes on', async () => {
  const app = await onCalc(suite, 'fx-fail');
  const { page } = app;
  await openSweep(page);
  const rows = await texts(page, '#swOut tbody tr');
  assert.ok(rows.length > 0 && rows.every((r) => r.includes('Galat: pembagian <nol>')));
  assert.equal(await page.$('#swOut nol'), null, 'the message is text, not markup');
  await app.close();
});

test('a corrupt or hostile stored sweep setting falls back to defaults without breaking the page', async () => {
  for (const raw of ['{not json', '"x"', '[1,2]', JSON.stringify({ x: '<img src=x>', from: 'a', to: null, n: 1e9, y: 'L', row: { a: 1 } }),
    JSON.stringify({ x: 'L', from: 5, to: 7, n: 2.5, y: '__proto__', n2: 99 })]) {
    const app = await openApp(suite, { storage: { 'kx.sweep.steel-beam': raw } });
    await openCalc(app.page, 'steel-beam');
    await openSweep(app.page);
    const vals = await app.page.$$eval('[data-sw]', (els) => els.filter((e) => e.tagName === 'INPUT').map((e) => e.value));
    assert.equal(vals[2], '21', raw);
    assert.equal(await app.page.$$eval('#swOut tbody tr', (r) => r.length), 21, raw);
    await app.close();
  }
});

// ---------------------------------------------------------------- cases

const caseNames = (page) => texts(page, '#csList .cs-open');
const stored = async (page) => JSON.parse(await storedRaw(page, 'cases'));

async function saveCase(page, name) {
  await page.fill('#csName', name);
  await page.click('[data-study="case-save"]');
}

test('cases: save, open, rename, delete with undo, compare side by side', async () => {
  const app = await openApp(suite);
  const { page } = app;
  await openCalc(page, 'footing-design');
  await page.selectOption('#in_d', '13');
  await saveCase(page, 'F1 — D13');
  await page.selectOption('#in_d', '16');
  await page.fill('#in_Pu', '900');
  await saveCase(page, 'F2 <i>D16</i>');
  await page.click('[data-study="case-save"]'); // no name: numbered
  assert.deepEqual(await caseNames(page), ['F1 — D13', 'F2 <i>D16</i>', 'Kasus 3']);
  const list = await stored(page);
  assert.deepEqual(list.map((c) => [c.calc, c.name, c.v.d, c.v.Pu]),
    [['footing-design', 'F1 — D13', 13, 540], ['footing-design', 'F2 <i>D16</i>', 16, 900], ['footing-design', 'Kasus 3', 16, 900]]);
  assert.ok(list.every((c) => Number.isFinite(c.time) && /^[a-z0-9]+$/.test(c.id)));

  // Open: the first case's inputs are back in the fields.
  await page.click('#csList .cs-open >> text=F1 — D13');
  await page.waitForFunction(() => document.getElementById('in_Pu')?.value === '540');
  assert.equal(await page.$eval('#in_d', (e) => e.value), '13');

  // Rename, then delete and undo (back in its place).
  await page.click('#csList li:nth-child(3) [data-study="case-rename"]');
  await page.fill('#csRename', 'F3 tebal 400');
  await page.keyboard.press('Enter');
  assert.deepEqual(await caseNames(page), ['F1 — D13', 'F2 <i>D16</i>', 'F3 tebal 400']);
  await page.click('#csList li:nth-child(2) [data-study="case-delete"]');
  assert.deepEqual(await caseNames(page), ['F1 — D13', 'F3 tebal 400']);
  assert.equal((await stored(page)).length, 2);
  assert.match(await page.textContent('.cs-undo'), /Kasus “F2 <i>D16<\/i>” dihapus/);
  await page.click('[data-study="case-undo"]');
  assert.deepEqual(await caseNames(page), ['F1 — D13', 'F2 <i>D16</i>', 'F3 tebal 400']);

  // Compare needs two to four cases.
  await page.click('#csList li:nth-child(1) .cs-pick');
  await page.click('[data-study="case-compare"]');
  assert.equal(await page.textContent('#csMsg'), 'Centang 2–4 kasus untuk dibandingkan.');
  await page.click('#csList li:nth-child(2) .cs-pick');
  await page.click('[data-study="case-compare"]');
  const head = await texts(page, '.cs-cmp thead th');
  assert.equal(head.length, 3);
  assert.match(head[1], /^F1 — D13/);
  const row = (label) => page.$eval(`.cs-cmp tbody tr:has(th:text-is("${label}"))`, (tr) => [tr.className, ...[...tr.cells].slice(1).map((c) => c.textContent)]);
  assert.deepEqual(await row('Diameter tulangan'), ['diff', 'D13', 'D16']);
  assert.deepEqual(await row('Beban terfaktor Pu (kN)'), ['diff', '540', '900']);
  assert.deepEqual(await row('Beban layan kolom (D + L) (kN)'), ['', '400', '400']);
  assert.deepEqual(await row('Geser pons (dua arah)'), ['diff', '✔ AMAN / OK', '✘ TIDAK MEMENUHI']);
  assert.deepEqual(await page.$$eval('.cs-cmp tbody tr:has(th:text-is("Geser pons (dua arah)")) td', (tds) => tds.map((t) => t.className)), ['ok', 'no']);
  await page.$eval('#csPanel', (e) => e.scrollIntoView());
  await screenshotShowing(page, 'studies-cases-light.png', { theme: 'light', shows: ['#csPanel .stitle', '.cs-cmp'] });
  await page.click('#themeBtn');
  await screenshotShowing(page, 'studies-cases-dark.png', { theme: 'dark', shows: ['#csPanel .stitle', '.cs-cmp'] });
  await app.close();
});

const GOOD = { id: 'good1', calc: 'footing-design', name: 'Tersimpan baik', time: 1700000000000, v: { P: 500, d: 19 } };

test('corrupt and hostile stored cases never break the page nor take the good ones with them', async () => {
  const hostile = [
    GOOD,
    null, 7, 'x', [], {},
    { id: 'bad1', calc: 'footing-design', name: '', time: 1, v: {} },
    { id: 'bad2', calc: '<script>', name: 'x', time: 1, v: {} },
    { id: 'bad3', calc: 'footing-design', name: 'tanpa waktu', v: {} },
    { id: '../../x', calc: 'footing-design', name: 'id jahat', time: 1, v: {} },
    { ...GOOD }, // the same id again
    { id: 'evil1', calc: 'footing-design', name: '<img src=x onerror="window.__pwned=1">', time: 2, v: JSON.parse('{"__proto__":{"polluted":1},"P":"<b>","h":1e400,"qa":[1],"fc":30}') },
    { id: 'gone1', calc: 'no-such-calculator', name: 'Kalkulator hilang', time: 3, v: { a: 1 } },
  ];
  for (const raw of ['{not json', '"kasus"', '{"a":1}', JSON.stringify(hostile)]) {
    const app = await openApp(suite, { storage: { 'kx.cases': raw } });
    const { page } = app;
    await openCalc(page, 'footing-design');
    const names = await caseNames(page);
    if (raw.startsWith('[')) {
      assert.deepEqual(names, ['Tersimpan baik', '<img src=x onerror="window.__pwned=1">']);
      // A case opens with its own inputs where they fit and defaults for the rest.
      await page.click('#csList .cs-open >> nth=1');
      await page.waitForFunction(() => document.getElementById('in_fc')?.value === '30');
      assert.deepEqual(await page.$$eval('#in_P, #in_qa, #in_h', (els) => els.map((e) => e.value)), ['400', '150', '350'], 'text, bad type and infinite fall back to the defaults');
      assert.equal(await page.evaluate(() => window.__pwned ?? ({}).polluted ?? null), null);
      // Saving keeps what was stored, the case of a calculator this version lacks included.
      await saveCase(page, 'baru');
      assert.deepEqual((await stored(page)).map((c) => c.id).slice(0, 3), ['good1', 'evil1', 'gone1']);
    } else {
      assert.deepEqual(names, []);
    }
    await app.close();
  }
});

test('cases copy as text and paste into another installation; bad pastes are refused', async () => {
  const app = await openApp(suite, { permissions: CLIP, storage: { 'kx.cases': JSON.stringify([GOOD]) } });
  const { page } = app;
  await openCalc(page, 'footing-design');
  await page.click('[data-study="case-copy"]');
  await page.waitForFunction(() => /tersalin/.test(document.getElementById('csMsg').textContent));
  const text = await page.evaluate(() => navigator.clipboard.readText());
  assert.deepEqual(JSON.parse(text).kasus, [{ calc: 'footing-design', name: 'Tersimpan baik', time: 1700000000000, v: { P: 500, d: 19 } }]);
  await app.close();

  const other = await openApp(suite);
  const p = other.page;
  await openCalc(p, 'footing-design');
  const paste = async (t) => {
    if (await p.$eval('#csPaste', (e) => e.hidden)) await p.click('[data-study="case-paste"]');
    await p.fill('#csPasteText', t);
    await p.click('[data-study="case-import"]');
    return p.textContent('#csMsg');
  };
  assert.equal(await paste('hello'), 'Teks bukan salinan kasus Brevanta.');
  assert.equal(await paste('{"format":"lain","kasus":[]}'), 'Teks bukan salinan kasus Brevanta.');
  assert.equal(await storedRaw(p, 'cases'), null, 'nothing written for a refused paste');
  const mixed = JSON.parse(text);
  mixed.kasus.push({ calc: 'footing-design', name: '<svg onload=alert(1)>', time: 5, v: { P: 250 } }, { calc: 1, name: 'x' }, 'junk');
  assert.equal(await paste(JSON.stringify(mixed)), '2 kasus diimpor (2 untuk kalkulator ini); 2 entri tidak sah dilewati.');
  assert.deepEqual(await caseNames(p), ['Tersimpan baik', '<svg onload=alert(1)>']);
  const ids = (await stored(p)).map((c) => c.id);
  assert.equal(new Set(ids).size, 2, 'pasted cases get ids of their own');
  await paste(JSON.stringify(mixed));
  assert.equal((await stored(p)).length, 4, 'pasting twice keeps both copies apart');
  // What no page of this installation would use is not stored: a calculator it lacks, an input the
  // calculator does not have, a bar diameter among no options.
  const odd = { format: 'brevanta-kasus', versi: 1, kasus: [
    { calc: 'no-such-calculator', name: 'Hilang', time: 5, v: { a: 1 } },
    { calc: 'footing-design', name: 'Ganjil', time: 5, v: { P: 300, d: 17, pad: 'x'.repeat(200) } },
  ] };
  assert.equal(await paste(JSON.stringify(odd)),
    '1 kasus diimpor (1 untuk kalkulator ini); 1 kasus kalkulator yang tidak ada di versi ini dilewati; 2 nilai yang tidak cocok dengan isiannya dibuang.');
  assert.deepEqual((await stored(p)).at(-1).v, { P: 300 });
  await other.close();
});

test('the open sweep panel shows its chart and table in both themes (screenshots of both)', async () => {
  for (const scheme of ['light', 'dark']) {
    const app = await openApp(suite, { colorScheme: scheme });
    const { page } = app;
    await openCalc(page, 'steel-beam');
    await page.fill('#in_Lb', '0');
    await openSweep(page);
    await setSweep(page, 'from', '4');
    await setSweep(page, 'to', '12');
    await setSweep(page, 'row', 'Rasio Mu/φMn');
    await page.$eval('#swPanel', (e) => e.scrollIntoView());
    await screenshotShowing(page, `studies-sweep-${scheme}.png`, { theme: scheme, shows: ['#swPanel .stitle', '.sw-chart svg'] });
    await app.close();
  }
});

test('typing stays as before while the panel is closed: no study runs', async () => {
  const app = await openApp(suite);
  const { page } = app;
  await openCalc(page, 'steel-beam');
  await page.evaluate(async () => {
    const { CALCS } = await import('./core/core.js');
    const def = CALCS.find((d) => d.id === 'steel-beam');
    const calc = def.calc;
    window.__calls = 0;
    def.calc = function counted(v) { window.__calls++; return calc.call(this, v); };
  });
  await page.type('#in_L', '5');
  // The frames in which a study would run once the cycle has asked for one.
  await page.evaluate(SHOWN);
  assert.equal(await page.evaluate(() => window.__calls), 1, 'one calculation for one key');
  await app.close();
});

test('the report button opens the report from any page', async () => {
  const app = await openApp(suite);
  await app.page.click('#reportBtn');
  assert.equal(await app.page.textContent('.rp-edit h1'), 'Laporan perhitungan');
  await app.page.reload();
  await ready(app.page);
  await app.close();
});
