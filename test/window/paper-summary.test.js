// The calculator page on paper and the summary beside the fields, in the real window (WebKitGTK).
// WebDriver cannot switch the page to print media, so the test has the engine apply its own style
// sheets as it does for paper: every rule for print applies, every rule for the screen does not
// (the media lists rewritten in place), then reads the computed colours and takes a picture.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './harness.js';
import { READY, click, type } from './page.js';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// In the page: sets each media rule's list to what it says on paper ("all" or "not all"), or back.
const PAPER = `
  const on = arguments[0];
  for (const sheet of document.styleSheets) for (const rule of sheet.cssRules) {
    if (!(rule instanceof CSSMediaRule)) continue;
    if (on) {
      rule.__was = rule.media.mediaText;
      const t = rule.__was;
      if (t === 'print') rule.media.mediaText = 'all';
      else if (t === 'screen') rule.media.mediaText = 'not all';
    } else if (rule.__was !== undefined) {
      rule.media.mediaText = rule.__was;
    }
  }
  const cs = (sel) => getComputedStyle(document.querySelector(sel));
  return { bg: cs('body').backgroundColor, panel: cs('.panel').backgroundColor, ink: cs('h1').color,
    side: cs('#side').display, sum: cs('.sum-pin').display };`;

// Every box of the content but the summary's own, relative to the content's top.
const BOXES = `
  const main = document.getElementById('main');
  const m = main.getBoundingClientRect();
  return [...main.querySelectorAll('*')].filter((e) => !e.closest('.sum-pin')).map((e) => {
    const r = e.getBoundingClientRect();
    return [r.left - m.left, r.top - m.top + main.scrollTop, r.width, r.height].map((x) => Math.round(x * 100) / 100).join(' ');
  });`;
const RECT = (sel) => `const r = document.querySelector(${JSON.stringify(sel)}).getBoundingClientRect(); return { top: r.top, left: r.left, right: r.right };`;

test('the real window: the dark theme prints light; the summary moves nothing and stays in view in both layouts', async () => {
  const app = await launch();
  try {
    await app.waitFor(READY);
    await click(app, '#nav .nv[data-go="baja"]');
    await click(app, '.card[data-calc="steel-beam"] b');
    await app.waitFor('document.getElementById("sum")?.textContent.includes("✔")');
    if (await app.exec('return document.documentElement.dataset.theme') !== 'dark') await click(app, '#themeBtn');
    assert.equal(await app.exec('return getComputedStyle(document.body).backgroundColor'), 'rgb(18, 23, 29)', 'dark on screen');

    // On paper: the light theme, the sidebar and the summary left out.
    assert.deepEqual(await app.exec(PAPER, true), { bg: 'rgb(243, 241, 234)', panel: 'rgb(255, 253, 248)', ink: 'rgb(28, 37, 48)', side: 'none', sum: 'none' });
    await app.screenshot('window-print-media-dark-theme');
    assert.equal((await app.exec(PAPER, false)).bg, 'rgb(18, 23, 29)', 'the screen again');

    for (const layout of ['wide', 'stacked']) {
      if (layout === 'stacked') {
        await app.x11('xdotool', 'windowsize', '--sync', (await app.nativeWindow()).id, '1000', '680');
        await app.waitFor('document.getElementById("main").clientWidth < 1100 - 268');
        await sleep(200);
      }
      await app.exec('document.getElementById("main").scrollTop = 0; return true;');
      const withIt = await app.exec(BOXES);
      await app.exec('document.querySelector(".sum-pin").style.display = "none"; return true;');
      assert.deepEqual(await app.exec(BOXES), withIt, `${layout}: nothing moves for the summary`);
      await app.exec('document.querySelector(".sum-pin").style.display = ""; return true;');
      // Scrolled into the fields, the summary stays at the top of the view over the inputs panel.
      await app.exec('const m = document.getElementById("main"); m.scrollTop = document.getElementById("f_lim").offsetTop - 250; return true;');
      const pinned = await app.exec(RECT('#sum'));
      const inputs = await app.exec(RECT('.panel.inputs'));
      assert.ok(pinned.top >= 0 && pinned.top < 40, `${layout}: pinned at the top (${pinned.top})`);
      assert.ok(pinned.left >= inputs.left && pinned.right <= inputs.right, `${layout}: over the inputs panel`);
      await type(app, '#in_qL', '40');
      await app.waitFor('document.querySelector("#sum .sum-cks")?.textContent.includes("✘")');
      await app.screenshot(`window-summary-${layout}-dark`);
      await type(app, '#in_qL', '6');
    }
  } finally {
    await app.close();
  }
});
