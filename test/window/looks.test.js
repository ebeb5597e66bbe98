// How the pages look in the real window (WebKitGTK draws controls and text its own way): every
// drawing inside its box at any value, labels apart, values inside their tiles, no sideways
// scrolling, readable contrast in both themes, and a set of screenshots to look at.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { ARTIFACTS, launch } from './harness.js';
import { READY } from './page.js';
import { auditCalc, auditContrast, decodePng, inPage, openCalc, pixelContrast, setTheme } from './looks.js';

const SCALES = [0.3, 3, 10];
const THEMES = ['light', 'dark'];
// Drawings with many marks and labels, where a fault shows first.
const HEAVY = ['retaining-wall', 'beam-sfd-bmd', 'roof', 'culvert', 'space-program'];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

describe('looks in the real window', () => {
  let app;
  let ids;
  const resize = async (width, height) => {
    await app.cmd('POST', '/window/rect', { width, height });
    await app.waitFor(`innerWidth === ${width}`);
  };
  // Cards and tiles ease their colours for a tenth of a second after a theme switch.
  const theme = async (t) => {
    await inPage(app, setTheme, t);
    await sleep(300);
  };
  const home = () => app.exec('document.querySelector(".brand").click()');

  before(async () => {
    app = await launch();
    await app.waitFor(READY);
    ids = await app.exec('return import("./core/core.js").then((m) => m.CALCS.map((c) => c.id))');
  });
  after(() => app?.close());

  test('every drawing stays in its box, labels apart, values in their tiles, no sideways scroll', async () => {
    assert.ok(ids.length >= 160);
    const faults = [];
    for (const id of ids) {
      await inPage(app, openCalc, id);
      faults.push(...await inPage(app, auditCalc, id, SCALES, THEMES));
    }
    assert.deepEqual(faults, []);
  });

  test('at the narrowest window the same holds, and a long title takes the row above the buttons', async () => {
    await resize(960, 620);
    try {
      const faults = [];
      for (const id of ids) {
        await inPage(app, openCalc, id);
        faults.push(...await inPage(app, auditCalc, id, [10], ['light']));
      }
      assert.deepEqual(faults, []);
      await inPage(app, openCalc, 'beam-sfd-bmd');
      const [title, buttons] = await app.exec(`return ['.chead h1', '.chead .actions']
        .map((s) => document.querySelector(s).getBoundingClientRect()).map((r) => ({ top: r.top, bottom: r.bottom, width: r.width }))`);
      assert.ok(buttons.top >= title.bottom, 'the buttons stand below the title');
      assert.ok(title.width > 500, `the title has the width of the page (${title.width} px)`);
    } finally {
      await resize(1360, 860);
    }
  });

  test('every text reads at WCAG 2.1 AA contrast on the home page and a calculator page in both themes', async () => {
    // Some recent calculators from several categories, so the home page shows their category
    // lines; a favourite, so the marked star shows.
    for (const id of ['concrete-volume', 'cable-sizing', 'daylight', 'sprinkler-count']) {
      await inPage(app, openCalc, id);
    }
    await app.exec('document.getElementById("favBtn").click()');
    const faults = [];
    let counted = 0;
    for (const t of THEMES) {
      await home();
      await theme(t);
      for (const [where, open] of [['home', () => home()], ['calculator', () => inPage(app, openCalc, 'sprinkler-count')]]) {
        await open();
        await sleep(300);
        const { count, faults: found } = await inPage(app, auditContrast, `${where} ${t}`);
        counted += count;
        faults.push(...found);
      }
    }
    await app.exec('document.getElementById("favBtn").click()');
    assert.ok(counted > 400, `texts measured: ${counted}`);
    assert.deepEqual(faults, []);
  });

  test('a drop-down and its open list read in both themes, from the screen\'s pixels', async () => {
    await inPage(app, openCalc, 'sprinkler-count');
    const win = await app.nativeWindow();
    for (const t of THEMES) {
      await theme(t);
      const rect = await app.exec(`
        const label = [...document.querySelectorAll('.fld label')].find((l) => /Klasifikasi bahaya/.test(l.textContent));
        const select = label.parentElement.querySelector('select');
        select.blur();
        select.scrollIntoView({ block: 'center' });
        const r = select.getBoundingClientRect();
        // The text alone: the engine's own arrow at the right end is drawn in its own colours.
        return { left: r.left, top: r.top, width: r.width - 40, height: r.height };`);
      const page = decodePng(readFileSync(await app.screenshot(`looks-select-${t}`)));
      const closed = pixelContrast(page, rect);
      assert.ok(closed.ratio >= 4.5, `${t}, closed: ${closed.ratio.toFixed(2)}:1, ink ${closed.ink} on ${closed.ground}`);

      // Opened by a real click, the list is a window of its own over the page: only a picture of
      // the screen shows it. Its second and third rows lie in the middle band measured.
      const x = win.x + Math.round(rect.left + 40);
      const y = win.y + Math.round(rect.top + rect.height / 2);
      await app.x11('xdotool', 'mousemove', String(x), String(y), 'click', '1');
      await sleep(800);
      const file = join(ARTIFACTS, `looks-select-open-${t}.png`);
      await app.x11('import', '-window', 'root', '-crop', `${win.width}x${win.height}+${win.x}+${win.y}`, '+repage', file);
      await app.x11('xdotool', 'key', 'Escape');
      const list = { left: rect.left, top: rect.top + rect.height, width: rect.width, height: 4 * 23 };
      const open = pixelContrast(decodePng(readFileSync(file)), list);
      assert.notDeepEqual(open.ground, pixelContrast(page, list).ground, `${t}: the list opened over the page`);
      assert.ok(open.ratio >= 4.5, `${t}, open: ${open.ratio.toFixed(2)}:1, ink ${open.ink} on ${open.ground}`);
    }
  });

  test('screenshots: home and heavy drawings, both themes, 1360 and 960 wide', async () => {
    for (const [width, height] of [[1360, 860], [960, 620]]) {
      await resize(width, height);
      for (const t of THEMES) {
        await home();
        await theme(t);
        await app.screenshot(`looks-${width}-${t}-home`);
        for (const id of HEAVY) {
          await inPage(app, openCalc, id);
          // One column below 1100 pixels: the heading and inputs first, the drawing below them.
          if (width < 1100) await app.screenshot(`looks-${width}-${t}-${id}-top`);
          if (width < 1100) await app.exec('document.getElementById("ill").scrollIntoView({ block: "start" })');
          await app.screenshot(`looks-${width}-${t}-${id}`);
        }
      }
    }
    await resize(1360, 860);
  });
});
