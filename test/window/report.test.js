// The report printed from the real window (WebKitGTK's own print operation, into a PDF file
// without the dialog: the shell's test hook) and from Chromium (page.pdf), from the same stored
// state of the previous version: the same sheets in both, each with its title block and page
// number, white paper outside the drawings, and a file of a size near Chromium's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, rmSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { freshHome, launch, processesTagged, APP, ARTIFACTS } from './harness.js';
import { READY } from './page.js';
import { startSuite, openApp } from '../browser/app.js';
import { pdfPages, pdfFigures, renderPages, filledPatches, readPGM, drawingHoles } from '../support/report-pdf.js';

const FIXTURE = JSON.parse(readFileSync(new URL('../studies/fixtures/storage-report-single.json', import.meta.url), 'utf8'));
const SHEETS = 'return document.querySelectorAll("#rpDoc .rp-sheet").length';
// The report's own four faces are in (the sheets are laid out again in them when they arrive).
const FONTS_IN = ['400', '700'].flatMap((w) => [`${w} 9pt "Brevanta Laporan"`, `${w} 9pt "Brevanta Laporan Mono"`])
  .map((f) => `document.fonts.check('${f}')`).join(' && ');
const TITLE = ['Laporan perhitungan', 'Brevanta 1.1.2', 'PROYEK', 'Gedung Kantor Dua Lantai', 'LOKASI', 'Merdeka 10', 'DISUSUN OLEH',
  'Wulandari', 'DIPERIKSA OLEH', 'DISETUJUI OLEH', 'TANGGAL', '15 Desember 2026', 'REVISI', 'ISI HALAMAN'];

/** Waits until the file at `path` is a whole PDF that pdfinfo reads and its size has settled. */
async function whenWritten(path, ms = 30000) {
  const end = Date.now() + ms;
  let last = -1;
  while (Date.now() < end) {
    if (existsSync(path)) {
      const size = statSync(path).size;
      try {
        if (size === last && size > 0) return execFileSync('pdfinfo', [path], { stdio: 'pipe' }) && true;
      } catch { /* not whole yet */ }
      last = size;
    }
    await new Promise((ok) => setTimeout(ok, 300));
  }
  throw new Error(`${path} was not written`);
}

/** What both engines' PDFs must show, page by page. */
function checkPages(pdf, holes, name) {
  const pages = pdfPages(pdf);
  pages.forEach((text, i) => {
    for (const word of TITLE) assert.ok(text.includes(word), `${name}: "${word}" of the title block on page ${i + 1}`);
    assert.match(text, new RegExp(`Halaman ${i + 1} dari ${pages.length}`), `${name}: page number on page ${i + 1}`);
    assert.match(text, /Hasil merupakan estimasi awal/, `${name}: the closing paragraph on page ${i + 1}`);
  });
  const all = pages.join('\n');
  assert.match(pages[0], /Ringkasan/);
  assert.match(pages[0], /DISUSUN OLEH[\s\S]*DIPERIKSA OLEH[\s\S]*DISETUJUI OLEH[\s\S]*TANGGAL:/, `${name}: the signatures on the first page`);
  for (const s of ['1. Desain Fondasi Telapak — Telapak F1', '2. Kapasitas Balok Baja WF — Balok B1 6 m', '3. Kapasitas Balok Baja WF — Balok B2 bentang salah',
    'Periksa isian: Bentang balok di bawah batas minimum 0,5 m', 'LANGKAH PERHITUNGAN']) assert.ok(all.includes(s), `${name}: "${s}"`);
  const files = renderPages(pdf, join(ARTIFACTS, name), 50, 70);
  assert.equal(files.length, pages.length);
  files.forEach((f, i) => {
    const patches = filledPatches(readPGM(f), 50, holes[i]);
    assert.equal(patches.length, 0, `${name}: filled paper outside the drawings on page ${i + 1}, first at ${patches[0]}`);
  });
  return pages;
}

// Both engines measure the sheets' blocks alike because the report brings its own fonts and lays
// lines out in whole px (web/studies.css); WebKitGTK's file stays near Chromium's because it embeds
// a whole font file for every face and colour printed, and the report prints few of either.
test('the report prints the same sheets from the real window and from Chromium', async () => {
  const pdf = join(ARTIFACTS, 'report-window.pdf');
  rmSync(pdf, { force: true });
  const app = await launch({ home: freshHome(), env: { BREVANTA_PRINT_TO: pdf } });
  let window;
  try {
    await app.waitFor(READY);
    await app.exec(`const s = arguments[0]; for (const k of Object.keys(s)) localStorage.setItem(k, s[k]); return true;`, FIXTURE);
    await app.exec('document.getElementById("reportBtn").click(); return true;');
    await app.waitFor(`document.querySelectorAll("#rpDoc .rp-sheet").length > 0 && ${FONTS_IN}`);
    window = { sheets: await app.exec(SHEETS), holes: await app.exec(drawingHoles) };
    // The report stored by the earlier version is the first named report now.
    assert.equal(await app.exec('return document.querySelector("[data-rp-pick]").selectedOptions[0].textContent'), 'Gedung Kantor Dua Lantai');
    await app.screenshot('window-report-sheets');
    // The page's own print button (light paper, every sheet laid out), then WebKitGTK's print
    // operation of the page into the file: WebKit drops the print request of a page WebDriver
    // drives, so the shell's test hook starts the same operation on a signal.
    await app.exec('document.querySelector("[data-study=report-print]").click(); return true;');
    const shell = processesTagged(app.tag).find((pid) => readFileSync(`/proc/${pid}/cmdline`, 'utf8').startsWith(APP));
    process.kill(shell, 'SIGUSR1');
    await whenWritten(pdf);
  } finally {
    await app.close();
  }

  // Chromium with the window's font set-up (shell/linux/fonts.conf) for what the report's own fonts
  // lack, so both fall back alike.
  process.env.FONTCONFIG_FILE = join(import.meta.dirname, '../../shell/linux/fonts.conf');
  const suite = await startSuite();
  let chromium;
  const cpdf = join(ARTIFACTS, 'report-chromium.pdf');
  try {
    const c = await openApp(suite, { storage: FIXTURE });
    await c.page.click('#reportBtn');
    await c.page.waitForSelector('#rpDoc .rp-sheet');
    await c.page.waitForFunction(FONTS_IN);
    chromium = { sheets: await c.page.evaluate(SHEETS.replace('return ', '')), holes: await c.page.evaluate(`(() => { ${drawingHoles} })()`) };
    await c.page.pdf({ path: cpdf, preferCSSPageSize: true });
    await c.close();
  } finally {
    await suite.stop();
  }

  const w = pdfFigures(pdf);
  const c = pdfFigures(cpdf);
  console.log(`report PDF: window ${w.pages} pages ${w.bytes} bytes ${w.width}×${w.height} pt; Chromium ${c.pages} pages ${c.bytes} bytes ${c.width}×${c.height} pt`);
  assert.equal(window.sheets, chromium.sheets, 'both engines lay out as many sheets');
  assert.equal(w.pages, window.sheets, 'the window prints one page a sheet');
  assert.equal(c.pages, chromium.sheets, 'Chromium prints one page a sheet');
  for (const f of [w, c]) assert.deepEqual([Math.round(f.width / 2.835), Math.round(f.height / 2.835)], [210, 297], 'A4 portrait');
  assert.ok(w.bytes <= 2 * c.bytes, `the window's PDF, ${w.bytes} bytes, within twice Chromium's ${c.bytes}`);
  const wp = checkPages(pdf, window.holes, 'report-window-page');
  const cp = checkPages(cpdf, chromium.holes, 'report-chromium-page');
  // The same text on every page, whatever each engine's line breaks.
  const words = (t) => t.split(/\s+/).filter(Boolean).sort().join(' ');
  wp.forEach((t, i) => assert.equal(words(t), words(cp[i]), `the same words on page ${i + 1}`));
});
