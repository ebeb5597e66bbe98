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
  // The legend and the numbered columns name the deflection check without any span's figures; each
  // point's mark carries its own limit: 4000/360 = 11,1 mm at the first, 12000/360 = 33,3 mm at the last.
  assert.deepEqual(await texts(page, '.sw-legend li'), ['Lentur Mu ≤ φMn', 'Geser Vu ≤ φVn', 'Lendutan ≤ L/360', 'Sayap kompak bf/2tf = 8,0 ≤ 11,0']);
  assert.equal(await page.getAttribute('#swOut thead th.vk:nth-last-child(2)', 'title'), 'Lendutan ≤ L/360');
  assert.deepEqual(await page.$$eval('#swOut tbody tr', (trs) => [trs[0], trs[trs.length - 1]].map((tr) => tr.cells[tr.cells.length - 2].title)),
    ['AMAN / OK (11,1 mm)', 'TIDAK MEMENUHI (33,3 mm)']);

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

test('a sweep over the section list names the first section that passes, with a bar chart and ✔/✘ in the table', async () => {
  const app = await openApp(suite, { permissions: CLIP });
  const { page } = app;
  await openCalc(page, 'steel-beam');
  await page.fill('#in_Lb', '0');
  await openSweep(page);
  // The choices are offered in their own group; a choice has no range to type.
  assert.deepEqual(await page.$$eval('[data-sw="x"] optgroup', (gs) => gs.map((g) => [g.label, g.children.length])),
    [['Isian angka', 5], ['Pilihan (semua opsi)', 3]]);
  await setSweep(page, 'x', 'p');
  assert.equal(await page.$('[data-sw="from"]'), null);
  assert.equal(await page.$('[data-sw="y"]'), null);
  // The hand-worked answer of the sweep's own tests: WF 250 fails flexure, WF 300 passes all four.
  assert.deepEqual(await flips(page), ['Pilihan pertama yang memenuhi semua syarat: WF 300×150×6,5×9']);
  const rows = await page.$$eval('#swOut tbody tr', (trs) => trs.map((tr) => [tr.className, tr.cells[0].textContent, [...tr.cells].slice(-4).map((c) => c.textContent).join('')]));
  assert.equal(rows.length, 15);
  assert.deepEqual(rows.slice(2, 4), [['', 'WF 250×125×6×9', '✘✔✔✔'], ['first', 'WF 300×150×6,5×9', '✔✔✔✔']]);
  assert.equal(await page.getAttribute('.sw-table.choice', 'aria-label'), 'Tabel pilihan Profil');
  assert.equal((await texts(page, '.sw-legend li')).length, 4, 'the four verdicts the numbered columns stand for');
  // The chart: one bar per section, named for a screen reader, the figure and mark beside each bar.
  await setSweep(page, 'row', 'Rasio Mu/φMn');
  assert.equal(await page.getAttribute('.swc.bars', 'aria-label'),
    'Grafik batang Rasio Mu/φMn untuk 15 pilihan Profil; batang hijau: semua syarat terpenuhi, merah: ada yang tidak terpenuhi');
  assert.deepEqual(await page.$$eval('.swc.bars rect', (rs) => rs.map((r) => r.getAttribute('class'))).then((c) => c.slice(0, 5)),
    ['nobar', 'nobar', 'nobar', 'okbar first', 'okbar']);
  assert.deepEqual((await texts(page, '.swc.bars .bv')).slice(2, 4), ['1,16 ✘', '0,783 ✔']);
  // Typing into the calculator sweeps again: at 30 m no section carries the load.
  await page.fill('#in_L', '30');
  await page.waitForFunction(() => document.querySelector('.sw-flips li')?.textContent === 'Tidak ada pilihan yang memenuhi semua syarat.');
  // Copy: one line per section, named by its own text.
  await page.click('#swCopy');
  await page.waitForFunction(() => document.getElementById('swCopy').textContent === '✔ Tersalin');
  const tsv = (await page.evaluate(() => navigator.clipboard.readText())).split('\n');
  assert.equal(tsv.length, 16);
  assert.deepEqual([tsv[0].split('\t')[0], tsv[4].split('\t')[0]], ['Profil', 'WF 300×150×6,5×9']);
  const stored = JSON.parse(await storedRaw(page, 'sweep.steel-beam'));
  assert.equal(stored.x, 'p');
  await page.fill('#in_L', '6');
  await page.waitForFunction(() => /WF 300/.test(document.querySelector('.sw-flips li')?.textContent));
  await page.$eval('#swPanel', (e) => e.scrollIntoView());
  await screenshotShowing(page, 'studies-sweep-choice-light.png', { theme: 'light', shows: ['#swPanel .stitle', '.sw-chart svg'] });
  await page.click('#themeBtn');
  await screenshotShowing(page, 'studies-sweep-choice-dark.png', { theme: 'dark', shows: ['#swPanel .stitle', '.sw-chart svg'] });
  await app.close();
});

test('a hidden choice is not offered, and one that hides while swept gives way to the first numeric field', async () => {
  const app = await openApp(suite);
  const { page } = app;
  await openCalc(page, 'steel-column');
  await openSweep(page);
  const offered = () => page.$$eval('[data-sw="x"] option', (os) => os.map((o) => o.value));
  assert.ok((await offered()).includes('p'));
  await setSweep(page, 'x', 'p');
  assert.match((await flips(page))[0] ?? '', /^(Pilihan pertama yang memenuhi semua syarat: |Tidak ada pilihan)/);
  await page.selectOption('#in_shape', 'pipe');
  await page.waitForFunction(() => document.querySelector('[data-sw="x"]')?.value === 'B');
  assert.ok(!(await offered()).includes('p'), 'the section list is hidden for a pipe');
  assert.ok(await page.$('[data-sw="from"]'), 'a numeric range again');
  await app.close();
});

test('range ends outside the field\'s limits or fractions of a count are refused and said why; counts step by whole units', async () => {
  const app = await openApp(suite);
  const { page } = app;
  await openCalc(page, 'steel-beam');
  await openSweep(page);
  await setSweep(page, 'from', '4');
  const cases = [
    ['from', '0,2', 'Dari: Bentang balok di bawah batas minimum 0,5 m.'],
    ['to', 'abc', 'Sampai: tidak terbaca.'],
    ['n', '300', 'Titik: bilangan bulat 2–201.'],
  ];
  for (const [key, text, why] of cases) {
    await page.fill(`[data-sw="${key}"]`, text);
    assert.deepEqual(await page.$eval(`[data-sw="${key}"]`, (e) => [e.classList.contains('err'), e.getAttribute('aria-invalid'), e.getAttribute('aria-describedby')]), [true, 'true', 'swMsg'], key);
    assert.ok((await page.textContent('#swMsg')).includes(why), `${key} ${text}`);
  }
  assert.match(await page.textContent('#swMsg'), /Variasi tetap memakai nilai sah sebelumnya\.$/);
  assert.equal(await page.$eval('#swOut tbody tr td', (e) => e.textContent), '4', 'the study keeps the last good range');
  for (const [key] of cases) await page.fill(`[data-sw="${key}"]`, key === 'n' ? '21' : key === 'to' ? '9' : '4');
  assert.equal(await page.textContent('#swMsg'), '');
  assert.equal(await page.$$eval('[aria-invalid]', (els) => els.length), 0);
  await page.fill('[data-sw="from"]', '5');
  assert.equal(await page.$$eval('.sw-form .err', (els) => els.length), 0);

  // A count of floors: fractions refused, whole points only.
  await openCalc(page, 'load-takedown');
  await openSweep(page);
  await setSweep(page, 'x', 'n');
  await page.fill('[data-sw="to"]', '7,5');
  assert.match(await page.textContent('#swMsg'), /^Sampai: Jumlah lantai \(termasuk atap\) berupa bilangan bulat\./);
  await setSweep(page, 'to', '40');
  const xs = await page.$$eval('#swOut tbody tr', (trs) => trs.map((tr) => tr.cells[0].textContent));
  assert.ok(xs.length <= 21 && xs.every((x) => /^\d+$/.test(x)), xs.join(' '));
  assert.equal(xs[xs.length - 1], '40');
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

test('cases keep up: ticks outlast delete, undo and rename; the comparison follows; each case in brief', async () => {
  const app = await openApp(suite, { viewport: { width: 1360, height: 860 } });
  const { page } = app;
  await openCalc(page, 'steel-beam');
  // The panel's buttons stand where they are whether there are no cases, one or two.
  const where = () => page.$$eval('#csActs .btn', (bs) => bs.map((b) => `${b.textContent}@${Math.round(b.getBoundingClientRect().left)},${Math.round(b.offsetTop)}:${b.disabled}`));
  const place = (list) => list.map((x) => x.replace(/:(true|false)$/, ''));
  const none = await where();
  assert.deepEqual(none.map((x) => x.split('@')[0]), ['⇆ Bandingkan', '⧉ Salin kasus', '⎘ Tempel kasus', '▤ Laporan']);
  assert.deepEqual(none.map((x) => x.endsWith(':true')), [true, true, false, false], 'nothing to compare or copy yet');
  await saveCase(page, 'B1 6 m');
  await page.fill('#in_L', '9');
  await saveCase(page, 'B1 9 m');
  await page.fill('#in_L', '7');
  await saveCase(page, 'B1 7 m');
  assert.deepEqual(place(await where()), place(none), 'no button moved');
  assert.ok((await where()).every((x) => x.endsWith(':false')));
  // Each case: the mark of its verdicts and its governing ratio (Mu/φMn), in words for a reader.
  const briefs = await page.$$eval('#csList .cs-sum', (s) => s.map((e) => [e.className, e.firstElementChild.textContent, e.lastElementChild.textContent]));
  assert.deepEqual(briefs.map((b) => b[0]), ['cs-sum ok', 'cs-sum no', 'cs-sum ok']);
  assert.match(briefs[0][1], /^✔ 0,\d{3}$/);
  assert.match(briefs[1][1], /^✘ 1,\d{3}$/);
  assert.match(briefs[1][2], /^\d dari 4 syarat tidak memenuhi; Rasio Mu\/φMn 1,\d{3}$/);

  await page.click('#csList li:nth-child(1) .cs-pick');
  await page.click('#csList li:nth-child(2) .cs-pick');
  await page.click('#csList li:nth-child(3) .cs-pick');
  await page.click('[data-study="case-compare"]');
  const heads = () => texts(page, '.cs-cmp thead th');
  const rowCells = (label) => page.$$eval(`.cs-cmp tbody tr:has(th:text-is("${label}")) td`, (tds) => tds.map((t) => t.textContent));
  assert.equal((await heads()).length, 4);
  // The deflection limit of each span: L/360 = 6000/360 = 16,7; 9000/360 = 25,0; 7000/360 = 19,4 mm.
  const defl = await rowCells('Lendutan ≤ L/360');
  assert.deepEqual(defl.map((t) => t.replace(/^.* (?=\d)/, '')), ['16,7 mm', '25,0 mm', '19,4 mm']);
  assert.ok((await texts(page, '.cs-cmp tr.sec th')).includes('Pemeriksaan'));

  const ticked = () => page.$$eval('#csList .cs-pick', (bs) => bs.map((b) => b.checked));
  // Rename: the comparison takes the new name at once; the ticks stay.
  await page.click('#csList li:nth-child(2) [data-study="case-rename"]');
  await page.fill('#csRename', 'B1 bentang 9 m');
  await page.keyboard.press('Enter');
  assert.match((await heads())[2], /^B1 bentang 9 m/);
  assert.deepEqual(await ticked(), [true, true, true]);
  // Delete: the case leaves the comparison; undo brings it back, ticked, in its column.
  await page.click('#csList li:nth-child(1) [data-study="case-delete"]');
  assert.equal((await heads()).length, 3);
  assert.deepEqual(await ticked(), [true, true]);
  await page.click('[data-study="case-undo"]');
  assert.equal((await heads()).length, 4);
  assert.match((await heads())[1], /^B1 6 m/);
  assert.deepEqual(await ticked(), [true, true, true]);
  // Fewer than two left: no comparison; a tick taken off stays off through a delete.
  await page.click('#csList li:nth-child(3) .cs-pick');
  await page.click('#csList li:nth-child(1) [data-study="case-delete"]');
  assert.deepEqual(await ticked(), [true, false]);
  assert.equal((await heads()).length, 3, 'still two of the compared cases');
  await page.click('#csList li:nth-child(1) [data-study="case-delete"]');
  assert.equal(await page.$('.cs-cmp'), null, 'one case left: nothing to compare');
  // Opening a case keeps the ticks of those that remain.
  await page.click('[data-study="case-undo"]');
  await page.click('#csList .cs-open >> text=B1 7 m');
  await page.waitForFunction(() => document.getElementById('in_L')?.value === '7');
  assert.deepEqual(await ticked(), [true, false]);
  await app.close();
});
