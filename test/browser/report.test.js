// The calculation report: cases from two calculators under one title block, ordered, printed to
// PDF by Chromium and read back with poppler: every case there, the title block and a page number
// on every page, nothing drawn into the outer margin (nothing cut at the page edge).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync, rmSync } from 'node:fs';
import { startSuite, openApp, openCalc, storedRaw, texts, artifactPath, ARTIFACTS, screenshotShowing, ready } from './app.js';

let suite;
before(async () => { suite = await startSuite(); });
after(() => suite?.stop());

async function saveCase(page, name) {
  await page.fill('#csName', name);
  await page.click('[data-study="case-save"]');
}

/** Grey pixels of a binary PGM (P5) file: { w, h, px }. */
function readPGM(file) {
  const buf = readFileSync(file);
  const head = buf.toString('latin1', 0, 64).match(/^P5\s+(\d+)\s+(\d+)\s+(\d+)\s/);
  assert.ok(head, `${file} is not a PGM`);
  const [all, w, h] = head;
  return { w: +w, h: +h, px: buf.subarray(all.length) };
}

/** Pixels darker than paper within `mm` millimetres of an edge of the page (at `dpi`). */
function inkNearEdges({ w, h, px }, dpi, mm) {
  const band = Math.round((mm / 25.4) * dpi);
  let ink = 0;
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const edge = x < band || x >= w - band || y < band || y >= h - Math.round(band / 3);
      if (edge && px[y * w + x] < 235) ink++;
    }
  }
  return ink;
}

test('a report of three cases from two calculators prints every case with title block and page numbers', async () => {
  const app = await openApp(suite, { colorScheme: 'dark' });
  const { page } = app;
  await openCalc(page, 'footing-design');
  await page.selectOption('#in_d', '13');
  await saveCase(page, 'Telapak F1 D13');
  await page.selectOption('#in_d', '16');
  await page.fill('#in_Pu', '900');
  await saveCase(page, 'Telapak F2 D16');
  await openCalc(page, 'steel-beam');
  await page.fill('#in_L', '7,5');
  await saveCase(page, 'Balok B1 <bentang>');

  await page.click('[data-study="report"]');
  await page.fill('[data-rp="project"]', 'Gedung Kantor <Dua> Lantai');
  await page.fill('[data-rp="address"]', 'Jl. Merdeka 10, Bandung');
  await page.fill('[data-rp="by"]', 'Ir. Sari Wulandari');
  await page.fill('[data-rp="date"]', '15 Desember 2026');
  for (let i = 0; i < 3; i++) await page.click('[data-study="report-add"] >> nth=0');
  // Put the beam first.
  await page.click('.rp-order li:nth-child(3) [data-study="report-up"]');
  await page.click('.rp-order li:nth-child(2) [data-study="report-up"]');
  assert.deepEqual((await texts(page, '#rpDoc .rp-head h2')), [
    '1. Kapasitas Balok Baja WF — Balok B1 <bentang>',
    '2. Desain Fondasi Telapak — Telapak F1 D13',
    '3. Desain Fondasi Telapak — Telapak F2 D16',
  ]);
  const rep = JSON.parse(await storedRaw(page, 'reports')).list[0];
  assert.equal(rep.project, 'Gedung Kantor <Dua> Lantai');
  assert.equal(rep.ids.length, 3);
  await screenshotShowing(page, 'studies-report-dark.png', { theme: 'dark', shows: ['.rp-edit h1', '.rp-order'], fullPage: true });

  // The print button prints on light paper and gives the screen its theme back afterwards.
  await page.evaluate(() => {
    window.__printed = [];
    window.print = () => { window.__printed.push(document.documentElement.dataset.theme); window.dispatchEvent(new Event('afterprint')); };
  });
  await page.click('[data-study="report-print"]');
  assert.deepEqual(await page.evaluate(() => [window.__printed, document.documentElement.dataset.theme]), [['light'], 'dark']);

  await page.click('#themeBtn');
  const pdf = artifactPath('studies-report.pdf');
  await page.pdf({ path: pdf, preferCSSPageSize: true });
  const pages = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' }).split('\f').filter((p) => p.trim());
  assert.ok(pages.length >= 3, `${pages.length} pages`);
  pages.forEach((text, i) => {
    // The title block's columns may wrap their words over two lines.
    for (const word of ['Laporan', 'PROYEK', 'Gedung Kantor', 'LOKASI', 'Merdeka 10', 'DISUSUN OLEH', 'Wulandari', 'TANGGAL', '15 Desember']) {
      assert.ok(text.includes(word), `"${word}" of the title block on page ${i + 1}`);
    }
    assert.match(text, new RegExp(`Halaman ${i + 1} dari ${pages.length}`), `page number on page ${i + 1}`);
  });
  const all = pages.join('\n');
  const starts = ['1. Kapasitas Balok Baja WF — Balok B1 <bentang>', '2. Desain Fondasi Telapak — Telapak F1 D13', '3. Desain Fondasi Telapak — Telapak F2 D16']
    .map((h) => pages.findIndex((p) => p.includes(h)));
  assert.ok(starts.every((s) => s >= 0), `every case printed: ${starts}`);
  assert.ok(starts[0] <= starts[1] && starts[1] <= starts[2], 'the cases in order');
  for (const s of ['Lentur Mu ≤ φMn', 'Geser pons (dua arah)', 'LANGKAH PERHITUNGAN', 'qn = qa − γ·Df', 'TIDAK MEMENUHI', '139,0 kN·m']) {
    assert.ok(all.includes(s), `"${s}" printed`);
  }

  // Mu = wu·L²/8 = 19,768 × 7,5² / 8 = 139,0 kN·m for the beam case (see the sweep tests for wu).
  // Nothing runs into the outer margin of any page.
  const prefix = artifactPath('studies-report-page');
  for (const f of readdirSync(ARTIFACTS).filter((f) => f.startsWith('studies-report-page'))) rmSync(ARTIFACTS + f);
  execFileSync('pdftoppm', ['-r', '40', '-gray', pdf, prefix]);
  execFileSync('pdftoppm', ['-r', '60', '-png', pdf, prefix]);
  const grey = readdirSync(ARTIFACTS).filter((f) => f.startsWith('studies-report-page') && f.endsWith('.pgm')).sort();
  assert.equal(grey.length, pages.length);
  for (const f of grey) assert.equal(inkNearEdges(readPGM(ARTIFACTS + f), 40, 7), 0, `${f}: ink in the outer 7 mm`);
  await app.close();
});

test('the sheets are set in the report\'s own fonts, served by the program', async () => {
  const cases = [{ id: 'c1', calc: 'steel-beam', name: 'Balok B1', time: 1, v: {} }];
  const app = await openApp(suite, { storage: { 'kx.cases': JSON.stringify(cases), 'kx.report': JSON.stringify({ ids: ['c1'] }) } });
  const { page } = app;
  await page.click('#reportBtn');
  await page.waitForSelector('#rpDoc .rp-sheet');
  // A face the program fails to serve (not embedded, wrong type, refused by the content policy)
  // ends in "error", and the sheets would quietly be measured and printed in the system's fonts.
  const faces = await page.evaluate(async () => {
    await document.fonts.ready;
    return [...document.fonts].map((f) => `${f.family.replace(/"/g, '')} ${f.weight} ${f.status}`).sort();
  });
  assert.deepEqual(faces, ['Brevanta Laporan 400 loaded', 'Brevanta Laporan 700 loaded', 'Brevanta Laporan Mono 400 loaded', 'Brevanta Laporan Mono 700 loaded']);
  const family = (sel) => page.$eval(sel, (e) => getComputedStyle(e).fontFamily.split(',')[0].replace(/"/g, ''));
  assert.equal(await family('#rpDoc .rp-sheet'), 'Brevanta Laporan');
  assert.equal(await family('#rpDoc .rp-t td.n'), 'Brevanta Laporan Mono');
  await app.close();
});

test('a case whose calculator no longer exists is kept and reported as unavailable', async () => {
  const cases = [{ id: 'gone1', calc: 'no-such-calculator', name: 'Lama', time: 1, v: {} }];
  const app = await openApp(suite, { storage: { 'kx.cases': JSON.stringify(cases), 'kx.report': JSON.stringify({ project: 7, ids: ['gone1', 'x y', 'gone1'] }) } });
  const { page } = app;
  await page.click('#reportBtn');
  assert.deepEqual(await texts(page, '#rpDoc .rp-head h2'), ['1. no-such-calculator — Lama']);
  assert.equal(await page.textContent('#rpDoc .empty'), 'Kalkulator kasus ini tidak tersedia di versi ini.');
  assert.match(await page.textContent('.rp-group b'), /no-such-calculator \(tidak tersedia\)/);
  await app.close();
});

test('after every edit the sheets kept and the sheets made read as a report laid out afresh', async () => {
  // 60 cases over two calculators, all in the first report: the summary alone runs over sheets.
  const cases = Array.from({ length: 60 }, (_, i) => (i % 2
    ? { id: `c${i}`, calc: 'steel-beam', name: `Balok ${i}`, time: 1700000000000 + i, v: { L: 4 + (i % 9) } }
    : { id: `c${i}`, calc: 'footing-design', name: `Telapak ${i}`, time: 1700000000000 + i, v: { P: 300 + i * 10 } }));
  const reports = { open: 'r1', list: [{ id: 'r1', name: 'Besar', ids: cases.map((c) => c.id) }, { id: 'r2', name: 'Kecil', ids: ['c3', 'c4'] }] };
  // Stored by the page itself, not preset, so a second page of the same profile reads what it stores.
  const app = await openApp(suite);
  const { page } = app;
  await page.evaluate(([c, r]) => { localStorage.setItem('kx.cases', c); localStorage.setItem('kx.reports', r); }, [JSON.stringify(cases), JSON.stringify(reports)]);
  await page.reload();
  await ready(page);
  const built = (p) => p.waitForFunction(() => !document.getElementById('rpStatus').textContent && document.querySelector('#rpDoc .rp-sheet'));
  const laidOut = () => built(page);
  const sheets = (p) => p.$eval('#rpDoc', (d) => d.innerHTML);
  /** The sheets as another page, opened on what is stored now, lays them out from nothing. */
  const afresh = async () => {
    const fresh = await page.context().newPage();
    await fresh.goto(page.url());
    await ready(fresh);
    await fresh.click('#reportBtn');
    await built(fresh);
    const html = await sheets(fresh);
    await fresh.close();
    return html;
  };
  // Printing right away prints every sheet: what is not laid out yet is laid out first.
  await page.evaluate(() => { window.print = () => { window.__printed = document.querySelectorAll('#rpDoc .rp-sheet').length; }; });
  await page.click('#reportBtn');
  await page.click('[data-study="report-print"]');
  await laidOut();
  const all = await page.$$eval('#rpDoc .rp-sheet', (s) => s.length);
  assert.ok(all > 40, `${all} sheets`);
  assert.equal(await page.evaluate(() => window.__printed), all);
  const edits = [
    ['up', () => page.click('.rp-order [data-study="report-up"][data-id="c31"]')],
    ['down', () => page.click('.rp-order [data-study="report-down"][data-id="c2"]')],
    ['out', () => page.click('.rp-order [data-study="report-drop"][data-id="c10"]')],
    ['in again, last', () => page.click('.rp-group [data-study="report-add"][data-id="c10"]')],
    ['title', () => page.fill('[data-rp="project"]', 'Gedung <Uji>')],
    ['other report and back', async () => { await page.selectOption('[data-rp-pick]', 'r2'); await laidOut(); await page.selectOption('[data-rp-pick]', 'r1'); }],
  ];
  for (const [what, edit] of edits) {
    await edit();
    await laidOut();
    const kept = await sheets(page);
    assert.ok(kept.includes('Halaman 2 dari'), what);
    assert.equal(kept, await afresh(), `after "${what}"`);
  }
  assert.match(await page.textContent('#rpDoc .rp-sheet:last-child .rp-on'), /^60\. Telapak 10 — /);
  await app.close();
});
