// Local storage filled to the origin's quota (as by three large pasted texts, or another program
// of the same origin): an action whose write fails says so where it was taken and nothing claims
// success, the page says once that changes are not kept, and what was written during the fault is
// written again when room comes back (with the next write that works, or when the page is left).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startSuite, openApp, openCalc, ready, storedRaw } from './app.js';

let suite;
before(async () => { suite = await startSuite(); });
after(() => suite?.stop());

const FILL = 'zz.fill';

/**
 * Fills the origin's quota with one entry as large as storage takes, less `spare` characters:
 * after it a write that makes the stored text longer fails, one of the same length or shorter
 * works. Resolves to the filler's length.
 */
const fillQuota = (page, spare = 0) => page.evaluate(({ key, spare }) => {
  localStorage.removeItem(key);
  const fits = (n) => {
    try {
      localStorage.setItem(key, 'x'.repeat(n));
      return true;
    } catch {
      return false;
    }
  };
  let lo = 0;
  let hi = 1 << 24;
  while (lo < hi) {
    const mid = Math.ceil((lo + hi) / 2);
    if (fits(mid)) lo = mid;
    else hi = mid - 1;
  }
  if (!fits(Math.max(0, lo - spare))) throw new Error('the filler no longer fits');
  return lo;
}, { key: FILL, spare });

const freeQuota = (page) => page.evaluate((key) => localStorage.removeItem(key), FILL);
const notice = (page) => page.evaluate(() => document.getElementById('storeNotice')?.textContent ?? null);
const msg = (page) => page.textContent('#csMsg');
const caseNames = (page) => page.$$eval('#csList .cs-open', (els) => els.map((e) => e.textContent));

async function reload(page) {
  await page.reload();
  await ready(page);
}

test('a full quota: save, import, rename and favourites say they were not saved, nothing says "tersimpan", and after a reload nothing claimed is there', async () => {
  const app = await openApp(suite);
  const { page } = app;
  await openCalc(page, 'footing-design');
  await page.fill('#csName', 'Sudah ada');
  await page.click('[data-study="case-save"]');
  assert.equal(await msg(page), 'Kasus “Sudah ada” tersimpan.');
  const filler = await fillQuota(page);
  assert.ok(filler > 1_000_000, `the quota took ${filler} characters`);

  await page.fill('#csName', 'Pondasi F1');
  await page.click('[data-study="case-save"]');
  assert.equal(await msg(page), 'Kasus tidak tersimpan: ruang penyimpanan penuh.');
  assert.deepEqual(await caseNames(page), ['Sudah ada'], 'the list shows only what is stored');
  assert.equal(await page.inputValue('#csName'), 'Pondasi F1', 'the name stays, to save again');
  assert.equal(await notice(page), 'Perubahan tidak tersimpan: ruang penyimpanan penuh.');

  // An import that would not fit is refused whole; its text stays.
  const text = JSON.stringify({ format: 'brevanta-kasus', versi: 1, kasus: [{ calc: 'footing-design', name: 'Impor', time: 5, v: { P: 250 } }] });
  await page.click('[data-study="case-paste"]');
  await page.fill('#csPasteText', text);
  await page.click('[data-study="case-import"]');
  assert.equal(await msg(page), 'Kasus tidak diimpor: ruang penyimpanan penuh.');
  assert.equal(await page.inputValue('#csPasteText'), text);

  // A longer name does not fit; the old one stands.
  await page.click('#csList [data-study="case-rename"]');
  await page.fill('#csRename', 'Sudah ada, dengan nama yang jauh lebih panjang');
  await page.keyboard.press('Enter');
  assert.equal(await msg(page), 'Nama kasus tidak tersimpan: ruang penyimpanan penuh.');

  // A favourite the page keeps showing: the notice names what waits.
  await page.click('#favBtn');
  assert.equal(await page.textContent('#favBtn'), '★ Favorit');
  assert.match(await notice(page), /^Perubahan tidak tersimpan: ruang penyimpanan penuh\. Belum tersimpan: favorit\. .*bila ditutup sebelum itu, perubahan ini hilang\.$/);
  assert.doesNotMatch(await page.textContent('#main'), /” tersimpan\.|kasus diimpor/, 'no success anywhere');

  assert.deepEqual(JSON.parse(await storedRaw(page, 'cases')).map((c) => c.name), ['Sudah ada']);
  await reload(page);
  await openCalc(page, 'footing-design');
  assert.deepEqual(await caseNames(page), ['Sudah ada'], 'after a reload: only the case that was said to be saved');
  await app.close();
});

test('the page says once that changes are not kept, however many keys are typed', async () => {
  const app = await openApp(suite);
  const { page } = app;
  await openCalc(page, 'steel-beam');
  await fillQuota(page);
  await page.evaluate(() => {
    window.__said = [];
    new MutationObserver(() => window.__said.push(document.getElementById('storeNotice').textContent))
      .observe(document.getElementById('storeNotice'), { childList: true, characterData: true, subtree: true });
  });
  await page.fill('#in_L', '6,25');
  for (const key of '1234') await page.press('#in_L', key);
  const said = await page.evaluate(() => window.__said);
  assert.equal(said.length, 1, `told once: ${JSON.stringify(said)}`);
  assert.match(said[0], /Belum tersimpan: isian kalkulator\./);
  assert.equal(await page.getAttribute('#storeNotice', 'role'), 'alert');
  await app.close();
});

test('written during the fault, stored once room comes back: with the next write, or when the page is left', async () => {
  const app = await openApp(suite);
  const { page } = app;
  await openCalc(page, 'steel-beam');
  await fillQuota(page);
  await page.fill('#in_L', '7,125');
  await page.click('#favBtn');
  assert.equal(JSON.parse(await storedRaw(page, 'in.steel-beam')).L, 6, 'the span did not fit');
  assert.equal(await storedRaw(page, 'favs'), null);
  // Room comes back (something else was deleted); the next change stores it and what waited.
  await freeQuota(page);
  await page.fill('#in_qD', '12');
  const inputs = JSON.parse(await storedRaw(page, 'in.steel-beam'));
  assert.deepEqual([inputs.L, inputs.qD], [7.125, 12]);
  assert.equal(await storedRaw(page, 'favs'), '["steel-beam"]');
  assert.equal(await notice(page), 'Penyimpanan pulih: semua perubahan sudah tersimpan.');

  // Again, but the page is left (reloaded) before anything else is written: leaving writes it.
  await fillQuota(page);
  await page.fill('#in_L', '10,375');
  assert.match(await notice(page), /Belum tersimpan: isian kalkulator/);
  await freeQuota(page);
  await reload(page);
  assert.equal(JSON.parse(await storedRaw(page, 'in.steel-beam')).L, 10.375);
  await app.close();
});

test('what still fails when the page is left is lost: the page had said so, and the next start says so too', async () => {
  const app = await openApp(suite);
  const { page } = app;
  await page.click('#reportBtn');
  // Room for a few characters (the mark that tells the next start), not for a project's name.
  await fillQuota(page, 50);
  await page.fill('[data-rp="project"]', 'Gedung kantor tiga lantai, Jalan Merdeka 17, Kota Bandung — tahap perencanaan ulang 2027');
  assert.match(await notice(page), /^Perubahan tidak tersimpan: ruang penyimpanan penuh\. Belum tersimpan: kepala dan isi laporan\./);
  await reload(page);
  assert.equal(await storedRaw(page, 'reports'), null);
  assert.equal(await page.textContent('#storeNotice span'), 'Perubahan terakhir sesi sebelumnya tidak tersimpan: penyimpanan menolaknya sampai jendela tertutup.');
  await page.click('#storeNotice [data-notice="close"]');
  assert.equal(await notice(page), '');
  await reload(page);
  assert.equal(await notice(page), '', 'said once');
  await app.close();
});

test('the report: adding a case that does not fit says so and leaves it out', async () => {
  const cases = [{ id: 'a1', calc: 'footing-design', name: 'Pondasi A', time: 1700000000000, v: {} }];
  const app = await openApp(suite, { storage: { 'kx.cases': JSON.stringify(cases) } });
  const { page } = app;
  await page.click('#reportBtn');
  await fillQuota(page);
  await page.click('[data-study="report-add"]');
  assert.equal(await page.textContent('#rpMsg'), 'Kasus “Pondasi A” tidak ditambahkan ke laporan: ruang penyimpanan penuh.');
  assert.match(await page.textContent('.rp-edit'), /Belum ada kasus di laporan/);
  await freeQuota(page);
  await page.click('[data-study="report-add"]');
  assert.equal(await page.textContent('#rpMsg'), '');
  assert.deepEqual(JSON.parse(await storedRaw(page, 'reports')).list[0].ids, ['a1']);
  await app.close();
});
