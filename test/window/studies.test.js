// Design studies in the real window (WebKitGTK): a sweep of a beam span and of its section list,
// two saved cases that survive a restart of the application, their comparison and the report
// view; screenshots of the panels in both themes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { freshHome, launch } from './harness.js';
import { READY, click, type, openBeam } from './page.js';

const scrollTo = (app, css) => app.exec(`document.querySelector(${JSON.stringify(css)}).scrollIntoView(); return true;`);
const caseNames = (app) => app.exec('return [...document.querySelectorAll("#csList .cs-open")].map((e) => e.textContent)');

test('sweep and cases in the real window; cases survive a restart', async () => {
  const home = freshHome();
  let app = await launch({ home });
  try {
    await app.waitFor(READY);
    await openBeam(app);
    await type(app, '#in_Lb', '0');
    await click(app, '[data-study="sweep-toggle"]');
    await app.waitFor('document.querySelector("#swOut table") !== null');
    await type(app, '[data-sw="to"]', '12');
    await type(app, '[data-sw="from"]', '4');
    await app.waitFor('document.querySelectorAll(".sw-flips li").length === 2');
    assert.deepEqual(await app.exec('return [...document.querySelectorAll(".sw-flips li")].map((e) => e.textContent)'), [
      'Lentur Mu ≤ φMn terpenuhi sampai L = 8,57 m',
      'Lendutan ≤ L/360 = 27,1 mm terpenuhi sampai L = 9,77 m',
    ]);
    await scrollTo(app, '#swPanel');
    await app.screenshot('window-studies-sweep-light');
    // The section list as the parameter: the hand-worked first passing section of the sweep's
    // Node tests (span 6 m, fully braced), drawn as bars with their figures and marks.
    await type(app, '#in_L', '6');
    await click(app, '[data-sw="x"] option[value="p"]');
    await app.waitFor('document.querySelector(".sw-table.choice") !== null && document.querySelector(".sw-flips li") !== null');
    assert.equal(await app.exec('return document.querySelector(".sw-flips li").textContent'), 'Pilihan pertama yang memenuhi semua syarat: WF 300×150×6,5×9');
    assert.deepEqual(await app.exec('return [...document.querySelectorAll(".sw-table.choice tr.first > *")].map((c) => c.textContent).slice(-4)'), ['✔', '✔', '✔', '✔']);
    assert.match(await app.exec('return document.querySelector(".swc.bars").getAttribute("aria-label")'), /^Grafik batang .* untuk 15 pilihan Profil; batang hijau: semua syarat terpenuhi/);
    await scrollTo(app, '#swPanel');
    await app.screenshot('window-studies-sweep-choice-light');

    await type(app, '#csName', 'Balok B1 6 m');
    await click(app, '[data-study="case-save"]');
    await type(app, '#in_L', '9');
    await type(app, '#csName', 'Balok B1 9 m');
    await click(app, '[data-study="case-save"]');
    assert.deepEqual(await caseNames(app), ['Balok B1 6 m', 'Balok B1 9 m']);
    await click(app, '#csList li:nth-child(1) .cs-pick');
    await click(app, '#csList li:nth-child(2) .cs-pick');
    await click(app, '[data-study="case-compare"]');
    await app.waitFor('document.querySelector(".cs-cmp") !== null');
    await click(app, '#themeBtn');
    await scrollTo(app, '#swPanel');
    await app.screenshot('window-studies-sweep-dark');
    await scrollTo(app, '#csPanel');
    await app.screenshot('window-studies-cases-dark');
  } finally {
    await app.close();
  }

  app = await launch({ home });
  try {
    await app.waitFor(READY);
    const stored = JSON.parse(await app.exec('return localStorage.getItem("kx.cases")'));
    assert.deepEqual(stored.map((c) => [c.calc, c.name, c.v.L, c.v.Lb]), [['steel-beam', 'Balok B1 6 m', 6, 0], ['steel-beam', 'Balok B1 9 m', 9, 0]]);
    await openBeam(app);
    assert.deepEqual(await caseNames(app), ['Balok B1 6 m', 'Balok B1 9 m']);
    await click(app, '#csList li:nth-child(1) .cs-open');
    await app.waitFor('document.getElementById("in_L")?.value === "6"');
    assert.equal(await app.exec('return document.querySelector(".ck.ok dt")?.textContent'), 'Lentur Mu ≤ φMn');
    await click(app, '#reportBtn');
    await app.waitFor('document.querySelector(".rp-edit") !== null');
    await click(app, '[data-study="report-add"]');
    await app.waitFor('document.querySelectorAll("#rpDoc .rp-head").length === 1');
    await click(app, '[data-study="report-add"]');
    await app.waitFor('document.querySelectorAll("#rpDoc .rp-head").length === 2');
    await type(app, '[data-rp="project"]', 'Gedung Uji');
    await app.screenshot('window-studies-report-dark');
    await click(app, '#themeBtn');
    await scrollTo(app, '.rp-doc');
    await app.screenshot('window-studies-report-light');
  } finally {
    await app.close();
  }
});
