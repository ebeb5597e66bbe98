// A verdict only for a value the user typed: on the steel beam, a span that does not read, reads
// two ways or lies below its limit, and a moment factor above its range, each say so above the
// results, withhold the verdicts on the page and in the copied text, and keep the case from being
// saved; the corrected value brings everything back. Stored cases at fault are withheld in the
// comparison and kept out of the report; a stored choice that is none of the options is the default.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startSuite, openApp, openCalc, storedRaw, texts, screenshotShowing } from './app.js';

let suite;
before(async () => { suite = await startSuite(); });
after(() => suite?.stop());

const CLIP = { permissions: ['clipboard-read', 'clipboard-write'] };
const HEAD = 'Periksa isian: ';
const DEFAULT_6M = ' — hasil di bawah memakai nilai bawaan 6 m';

/** What the page shows of its verdicts: the line above the results and each verdict's class and words. */
const verdicts = (page) => page.evaluate(() => ({
  line: document.getElementById('inWarn').textContent,
  checks: [...document.querySelectorAll('#checks .ck')].map((c) => [c.className, c.querySelector('b').textContent]),
}));

async function copied(page) {
  await page.evaluate(() => navigator.clipboard.writeText(''));
  await page.click('#copyBtn');
  await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== '');
  return (await page.evaluate(() => navigator.clipboard.readText())).split('\n');
}

test('steel beam: a value the user did not type gets no verdict, no case and a warning in the copy, until it is corrected', async () => {
  const app = await openApp(suite, CLIP);
  const { page } = app;
  await openCalc(page, 'steel-beam');
  const clean = await verdicts(page);
  assert.equal(clean.line, '');
  assert.ok(clean.checks.length >= 4 && clean.checks.every(([cls, b]) => cls === 'ck ok' && b.startsWith('✔')), 'the defaults pass');

  const cases = [
    // [field, typed, the line]
    ['L', '7,5 kN', `${HEAD}Bentang balok tidak terbaca${DEFAULT_6M}`],
    ['L', 'abc', `${HEAD}Bentang balok tidak terbaca${DEFAULT_6M}`],
    ['L', '1.500', `${HEAD}Bentang balok bermakna ganda (tulis 1500 atau 1,500)${DEFAULT_6M}`],
    ['L', '-5', `${HEAD}Bentang balok di bawah batas minimum 0,5 m`],
    ['Cb', '5', `${HEAD}Faktor modifikasi momen Cb di luar rentang 1–3`],
  ];
  for (const [id, typed, line] of cases) {
    const what = `${id} = ${JSON.stringify(typed)}`;
    await page.fill(`#in_${id}`, typed);
    const shown = await verdicts(page);
    assert.equal(shown.line, line, what);
    assert.deepEqual(shown.checks, clean.checks.map(() => ['ck na', '—']), `${what}: every verdict withheld`);

    await page.fill('#csName', 'Balok uji');
    await page.click('[data-study="case-save"]');
    assert.equal(await page.textContent('#csMsg'), `Kasus tidak disimpan. ${line}`, what);
    assert.equal(await storedRaw(page, 'cases'), null, `${what}: nothing saved`);

    const text = await copied(page);
    const at = text.indexOf('HASIL:');
    assert.equal(text[at + 1], `  PERINGATAN: ${line.slice(HEAD.length)}`, what);
    assert.equal(text.filter((l) => l.startsWith('  PERINGATAN:')).length, 1, `${what}: one warning line`);
    assert.ok(!text.some((l) => / OK | OK$|TIDAK MEMENUHI/.test(l)), `${what}: no verdict word copied`);

    // The corrected value: the line goes, the verdicts are back, the case is saved.
    await page.fill(`#in_${id}`, id === 'L' ? '6' : '1,14');
    assert.deepEqual(await verdicts(page), clean, `${what} corrected`);
    assert.equal((await copied(page)).filter((l) => l.includes('PERINGATAN')).length, 0);
  }
  await page.click('[data-study="case-save"]');
  assert.equal(await page.textContent('#csMsg'), 'Kasus “Balok uji” tersimpan.');
  assert.deepEqual(JSON.parse(await storedRaw(page, 'cases')).map((c) => [c.v.L, c.v.Cb]), [[6, 1.14]]);

  // Two fields at once, for a look in both themes.
  await page.fill('#in_L', 'abc');
  await page.fill('#in_Cb', '5');
  assert.equal((await verdicts(page)).line,
    `${HEAD}Bentang balok tidak terbaca${DEFAULT_6M}; Faktor modifikasi momen Cb di luar rentang 1–3`);
  await page.$eval('#inWarn', (e) => e.scrollIntoView({ block: 'center' }));
  await screenshotShowing(page, 'inputs-withheld-light.png', { theme: 'light', shows: ['#inWarn .inwarn', '#checks .ck.na'] });
  await page.click('#themeBtn');
  await screenshotShowing(page, 'inputs-withheld-dark.png', { theme: 'dark', shows: ['#inWarn .inwarn', '#checks .ck.na'] });
  await app.close();
});

const BAD = { id: 'bad1', calc: 'steel-beam', name: 'Bentang minus', time: 1700000000000, v: { L: -5 } };
const GOOD = { id: 'good1', calc: 'steel-beam', name: 'Bentang 6 m', time: 1700000100000, v: { L: 6 } };

test('stored cases out of range: withheld in the comparison, kept out of the report', async () => {
  const app = await openApp(suite, { storage: { 'kx.cases': JSON.stringify([BAD, GOOD]) } });
  const { page } = app;
  await openCalc(page, 'steel-beam');
  await page.click('#csList li:nth-child(1) .cs-pick');
  await page.click('#csList li:nth-child(2) .cs-pick');
  await page.click('[data-study="case-compare"]');
  const row = (label) => page.$eval(`.cs-cmp tbody tr:has(th:text-is("${label}"))`, (tr) => [...tr.cells].slice(1).map((c) => [c.className, c.textContent]));
  assert.deepEqual(await row('Periksa isian'), [['na', 'Bentang balok di bawah batas minimum 0,5 m'], ['', '']]);
  assert.deepEqual(await row('Lentur Mu ≤ φMn'), [['na', '—'], ['ok', '✔ AMAN / OK']]);

  await page.click('[data-study="report"]');
  await page.waitForSelector('.rp-edit');
  await page.click('.rp-group li:has-text("Bentang minus") [data-study="report-add"]');
  assert.equal(await page.textContent('#rpMsg'),
    'Kasus “Bentang minus” tidak ditambahkan ke laporan. Periksa isian: Bentang balok di bawah batas minimum 0,5 m');
  assert.equal((await page.$$('#rpDoc .rp-head')).length, 0);
  await page.click('.rp-group li:has-text("Bentang 6 m") [data-study="report-add"]');
  assert.deepEqual(await texts(page, '#rpDoc .rp-head h2'), ['1. Kapasitas Balok Baja WF — Bentang 6 m']);
  await app.close();
});

test('a stored choice that is none of the options opens as the default, which the page shows and stores', async () => {
  const app = await openApp(suite, { storage: { 'kx.in.rebar-lap': JSON.stringify({ d: 17, fc: 30 }) } });
  const { page } = app;
  await openCalc(page, 'rebar-lap');
  assert.equal(await page.$eval('#in_d', (e) => e.value), '16');
  assert.deepEqual(JSON.parse(await storedRaw(page, 'in.rebar-lap')).d, 16);
  assert.equal(await page.$eval('#in_fc', (e) => e.value), '30');
  await app.close();
});

test('saving a case right after a key the page has not shown yet judges that key, not the values before it', async () => {
  const app = await openApp(suite, { beforeLoad: (page) => page.clock.install({ time: new Date('2030-01-01T00:00:00Z') }) });
  const { page } = app;
  await openCalc(page, 'steel-beam');
  await page.clock.pauseAt(new Date('2030-01-02T00:00:00Z')); // no frame comes: the key waits for its cycle
  await page.fill('#in_L', 'abc');
  assert.equal(await page.textContent('#inWarn'), '', 'the page has not run the key yet');
  await page.click('[data-study="case-save"]');
  assert.equal(await page.textContent('#csMsg'), `Kasus tidak disimpan. ${HEAD}Bentang balok tidak terbaca${DEFAULT_6M}`);
  assert.equal(await storedRaw(page, 'cases'), null);
  await app.close();
});
