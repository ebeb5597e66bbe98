// What a screen reader and a keyboard user get in Chromium: result rows and verdicts as terms with
// their values, fields described by their explanations, drawings named, one announcement after
// typing pauses, toggles with their pressed state, repeated buttons named by what they act on, and
// a focus ring that stands out from its background (measured from screenshots).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startSuite, openApp, openCalc, onCalc, registry, burstKeyboard, screenshotShowing } from './app.js';
import { decodePng, ringContrast } from '../window/looks.js';

let suite;
before(async () => { suite = await startSuite(); });
after(() => suite?.stop());

test('result rows and verdicts read as label and value; a field is described by its explanation; the drawing is one named picture', async () => {
  const app = await onCalc(suite, 'fx-area');
  const { page } = app;
  assert.equal(await page.locator('#res').ariaSnapshot(), [
    '- term: Luas', '- definition: 4m²', '- term: Kelas', '- definition: "1"',
    '- term: Label', '- definition: a<b & "c"', '- term: Rasio', '- definition: 0,33',
  ].join('\n'));
  assert.equal(await page.locator('#checks').ariaSnapshot(),
    ['- term: Luas ≥ 3', '- definition: ✔ AMAN / OK', '- term: Tanpa kata', '- definition: ✘ TIDAK OK'].join('\n'));
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const described = nodes.filter((n) => ['textbox', 'combobox'].includes(n.role?.value) && /^(Bentuk|Lebar|Panjang|Kelas)/.test(n.name?.value))
    .map((n) => [n.name.value, n.description?.value]);
  assert.deepEqual(described, [['Bentuk', 'Pilih bentuk.'], ['Panjang m', 'Panjang bidang.'], ['Kelas', 'Kelas uji.']], 'Lebar is hidden');
  const picture = nodes.find((n) => n.role?.value === 'image' && n.name?.value.startsWith('Ilustrasi'));
  assert.equal(picture?.name.value, 'Ilustrasi Zorvak Luas Uji: Luas: 4 m²');
  await page.fill('#in_y', '7');
  assert.equal(await page.getAttribute('#ill', 'aria-label'), 'Ilustrasi Zorvak Luas Uji: Luas: 7 m²', 'the name follows the values');
  await openCalc(page, 'fx-plain');
  assert.deepEqual(await page.$eval('#ill', (e) => [e.getAttribute('role'), e.getAttribute('aria-label'), e.textContent]),
    [null, null, 'Ilustrasi tidak tersedia'], 'a failed drawing reads as its placeholder');
  await app.close();
});

test('every explanation of every calculator is its field\'s description', async () => {
  const app = await openApp(suite);
  const { page } = app;
  let fields = 0;
  const loose = [];
  for (const { id } of await registry(page)) {
    await openCalc(page, id);
    const seen = await page.$$eval('.inputs .fld', (fs) => fs.filter((f) => f.querySelector(':scope > .h')).map((f) => {
      const control = f.querySelector('input, select');
      const ids = (control.getAttribute('aria-describedby') ?? '').split(' ');
      return { id: control.id, tied: ids.map((x) => document.getElementById(x)).includes(f.querySelector(':scope > .h')) };
    }));
    fields += seen.length;
    loose.push(...seen.filter((s) => !s.tied).map((s) => `${id} ${s.id}`));
  }
  assert.ok(fields > 1000, `${fields} explanations`);
  assert.deepEqual(loose, []);
  await app.close();
});

test('typing is announced once it pauses: the main result and the verdicts passing and failing', async () => {
  const app = await onCalc(suite, 'fx-area');
  const { page } = app;
  // Every text the live region is given, in order.
  await page.evaluate(() => {
    window.__said = [];
    const region = document.getElementById('announce');
    new MutationObserver(() => { if (region.textContent) window.__said.push(region.textContent); })
      .observe(region, { childList: true, characterData: true, subtree: true });
  });
  assert.deepEqual(await page.$eval('#announce', (e) => [e.getAttribute('role'), e.getAttribute('aria-live'), e.textContent]),
    ['status', 'polite', ''], 'a page just opened says nothing');
  await page.click('#in_y', { clickCount: 3 });
  await burstKeyboard(page).type('12');
  await page.waitForFunction(() => window.__said.length > 0);
  // Luas 12 m²: "Luas ≥ 3" holds, "Tanpa kata" (area < 3) does not.
  assert.deepEqual(await page.evaluate(() => window.__said), ['Luas: 12 m². 1 syarat memenuhi, 1 tidak memenuhi.'], 'one announcement for the burst');
  await page.fill('#in_y', '2');
  await page.waitForFunction(() => window.__said.length > 1);
  assert.equal(await page.evaluate(() => window.__said.at(-1)), 'Luas: 2 m². 1 syarat memenuhi, 1 tidak memenuhi.');
  assert.equal(await page.$$eval('[aria-live], [role="status"]', (e) => e.length), 2, 'the announcer and the cases panel\'s message line, nothing else');
  await app.close();
});

test('toggles say whether they are on: the favourite, the stars, the explanations', async () => {
  const app = await onCalc(suite, 'fx-area');
  const { page } = app;
  const pressed = (sel) => page.getAttribute(sel, 'aria-pressed');
  assert.equal(await pressed('#favBtn'), 'false');
  await page.click('#favBtn');
  assert.equal(await pressed('#favBtn'), 'true');
  assert.equal(await pressed('#helpBtn'), 'true');
  await page.click('#helpBtn');
  assert.equal(await pressed('#helpBtn'), 'false');
  await page.click('#nav .nv[data-go="beton"]');
  const star = page.getByRole('button', { name: 'Favorit Zorvak Luas Uji' });
  assert.equal(await star.getAttribute('aria-pressed'), 'true');
  await star.click();
  assert.equal(await page.getByRole('button', { name: 'Favorit Zorvak Luas Uji' }).getAttribute('aria-pressed'), 'false');
  await app.close();
});

test('repeated buttons are named by the case they act on; the comparison\'s headers are complete', async () => {
  const app = await onCalc(suite, 'fx-area');
  const { page } = app;
  for (const name of ['Balok lantai 2', 'Balok atap']) {
    await page.fill('#csName', name);
    await page.click('[data-study="case-save"]');
  }
  for (const name of ['Hapus kasus Balok lantai 2', 'Ubah nama kasus Balok atap', 'Hapus kasus Balok atap']) {
    assert.equal(await page.getByRole('button', { name, exact: true }).count(), 1, name);
  }
  await page.getByRole('checkbox', { name: 'Pilih Balok lantai 2 untuk dibandingkan' }).check();
  await page.getByRole('checkbox', { name: 'Pilih Balok atap untuk dibandingkan' }).check();
  await page.click('[data-study="case-compare"]');
  assert.deepEqual(await page.$$eval('.cs-cmp thead th', (ths) => ths.map((t) => [t.scope, t.textContent.trim() !== ''])),
    [['col', true], ['col', true], ['col', true]]);
  assert.deepEqual(await page.$$eval('.cs-cmp tbody th', (ths) => [...new Set(ths.map((t) => t.scope))].sort()), ['colgroup', 'row']);
  assert.equal(await page.getByRole('region', { name: 'Perbandingan kasus' }).getAttribute('tabindex'), '0');
  await page.click('[data-study="report"]');
  await page.click('[data-study="report-add"] >> nth=0');
  await page.click('[data-study="report-add"] >> nth=0');
  for (const name of ['Naikkan Balok atap', 'Turunkan Balok lantai 2', 'Hapus Balok lantai 2 dari laporan', 'Hapus Balok atap dari laporan']) {
    assert.equal(await page.getByRole('button', { name, exact: true }).count(), 1, name);
  }
  assert.match(await page.getAttribute('.rp-ill', 'aria-label'), /^Ilustrasi Zorvak Luas Uji: Luas: /);
  await app.close();
});

test('the sweep: the chart is named, the grid says pass and fail in text, the table takes focus', async () => {
  const app = await onCalc(suite, 'fx-area');
  const { page } = app;
  // The width shows (and so can be swept) for a rectangle only.
  await page.selectOption('#in_mode', 'b');
  await page.click('[data-study="sweep-toggle"]');
  await page.waitForSelector('#swOut table');
  assert.match(await page.getAttribute('.swc', 'aria-label'), /^Grafik Luas \(m²\) terhadap x \(m\), 1 sampai 3/);
  assert.deepEqual(await page.$eval('.sw-table', (e) => [e.tabIndex, e.getAttribute('role'), e.getAttribute('aria-label')]), [0, 'region', 'Tabel variasi x']);
  // A footing's grid of factored load across thickness: light loads pass, heavy ones fail.
  await openCalc(page, 'footing-design');
  await page.click('[data-study="sweep-toggle"]');
  await page.waitForSelector('#swOut table');
  await page.selectOption('[data-sw="x"]', 'Pu');
  await page.fill('[data-sw="from"]', '300');
  await page.fill('[data-sw="to"]', '1300');
  await page.selectOption('[data-sw="y"]', 'h');
  await page.waitForSelector('.sw-table.grid');
  const cells = await page.$$eval('.sw-table.grid td', (tds) => tds.map((t) => [t.className, t.textContent.slice(-1)]));
  assert.ok(cells.length > 0 && cells.every(([cls, mark]) => mark === (cls === 'ok' ? '✔' : '✘')), JSON.stringify(cells.slice(0, 4)));
  assert.ok(new Set(cells.map(([cls]) => cls)).size === 2, 'both passing and failing cells');
  assert.equal(await page.getAttribute('.sw-table.grid', 'aria-label'), 'Tabel dua arah h terhadap Pu');
  await app.close();
});

// Where the ring is measured: the sidebar's search box and a sidebar button (on the dark sidebar),
// a text field, a marked field (red border), a choice and a button on the content's panels.
const RING_AT = ['#q', '#themeBtn', '#in_y', '#in_y.err', '#in_mode', '#resetBtn'];

test('the focus ring: 2 px, at least 3:1 against its background, in both themes, marked fields too', async () => {
  for (const theme of ['light', 'dark']) {
    const app = await onCalc(suite, 'fx-area', { colorScheme: theme });
    const { page } = app;
    const faults = [];
    for (const sel of RING_AT) {
      if (sel === '#in_y.err') await page.fill('#in_y', 'abc');
      // Reached by keys, as a keyboard user reaches it: the ring is for them.
      await page.focus(sel);
      await page.keyboard.press('Shift+Tab');
      await page.keyboard.press('Tab');
      assert.equal(await page.$eval(sel, (e) => e === document.activeElement && e.matches(':focus-visible')), true, sel);
      const r = await page.$eval(sel, (e) => { const b = e.getBoundingClientRect(); return { left: b.left, top: b.top, width: b.width, height: b.height }; });
      const clip = { x: r.left - 10, y: r.top - 10, width: r.width + 20, height: r.height + 20 };
      const shot = () => page.screenshot({ clip, caret: 'hide', animations: 'disabled' });
      const on = decodePng(await shot());
      assert.equal(await page.$eval(sel, (e) => getComputedStyle(e).outlineWidth), '2px', sel);
      await page.$eval(sel, (e) => e.blur());
      const off = decodePng(await shot());
      const ring = ringContrast(on, off, { left: 10, top: 10, width: r.width, height: r.height });
      if (ring.ratio < 3 || ring.cover < 0.95) faults.push(`${theme} ${sel}: ${ring.ratio.toFixed(2)}:1, covers ${ring.cover.toFixed(2)} (${ring.ring} on ${ring.ground})`);
    }
    assert.deepEqual(faults, []);
    await page.focus('#in_y');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Tab');
    await screenshotShowing(page, `focus-marked-${theme}.png`, { theme, shows: ['#in_y'] });
    await app.close();
  }
});
