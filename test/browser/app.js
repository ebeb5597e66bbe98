// Shared set-up for the interface tests: the loopback server built from the embedded table,
// one Chromium per test file, a fresh context per test, and small fixture calculators.
// Run in a network of its own as root: the file server is this run's alone.
import '../support/private-network.js';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { existsSync, mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { SHOWN } from '../support/shown.js';

const ROOT = fileURLToPath(new URL('../../', import.meta.url));
export const ARTIFACTS = ROOT + 'test-artifacts/';

const CHROMIUM_ARGS = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

/** Starts build/brevanta-serve on a free port; resolves to { base, stop }. */
export async function startServer() {
  const bin = ROOT + 'build/brevanta-serve';
  assert.ok(existsSync(bin), 'build/brevanta-serve is missing: run bash scripts/build.sh');
  const proc = spawn(bin, ['--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const lines = createInterface({ input: proc.stdout });
  const first = await new Promise((resolve, reject) => {
    lines.once('line', resolve);
    proc.once('exit', (code) => reject(new Error(`brevanta-serve exited with ${code}`)));
  });
  const base = new URL(first.trim()).href;
  return { base, stop: () => proc.kill() };
}

/** One server and one browser for a whole test file. */
export async function startSuite() {
  const server = await startServer();
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_ARGS });
  return {
    base: server.base,
    browser,
    async stop() {
      await browser.close();
      server.stop();
    },
  };
}

/**
 * Opens the app in a new context. `storage` presets raw local-storage entries (key → text)
 * before the page's own scripts run; `init` is an extra init script; `beforeLoad` runs on the
 * page before navigation. Every policy violation and page error is recorded.
 */
export async function openApp(suite, { storage, colorScheme = 'light', viewport, init, permissions, beforeLoad } = {}) {
  const context = await suite.browser.newContext({ colorScheme, viewport: viewport ?? { width: 1360, height: 860 } });
  if (permissions) await context.grantPermissions(permissions, { origin: new URL(suite.base).origin });
  await context.addInitScript(() => {
    window.__violations = [];
    document.addEventListener('securitypolicyviolation', (e) => window.__violations.push(`${e.violatedDirective} ${e.blockedURI}`));
  });
  if (storage) {
    await context.addInitScript((entries) => {
      // Only the first load of the page gets the preset, so reloads see what the app wrote.
      if (sessionStorage.getItem('__preset')) return;
      sessionStorage.setItem('__preset', '1');
      for (const [k, v] of Object.entries(entries)) localStorage.setItem(k, v);
    }, storage);
  }
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  settleAfterActions(page);
  const problems = [];
  page.on('console', (m) => { if (/Content Security Policy|Refused to/i.test(m.text())) problems.push(m.text()); });
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  if (beforeLoad) await beforeLoad(page);
  await page.goto(suite.base + 'index.html');
  await ready(page);
  return {
    page,
    context,
    /** Closes the context after checking the page ran with no policy violation and no uncaught error. */
    async close() {
      const violations = await page.evaluate(() => window.__violations).catch(() => []);
      await context.close();
      assert.deepEqual([...problems, ...violations], [], 'the page broke its policy or threw');
    },
  };
}

/**
 * Resolves once the page shows its last edit, or after 500 ms (a page under a paused fake clock
 * has no frames).
 */
export const nextFrame = (page) => Promise.race([
  page.evaluate(SHOWN).catch(() => {}),
  new Promise((resolve) => setTimeout(resolve, 500)),
]);

// The page's own keyboard, whose keys return at once (no frame awaited): for bursts of keys.
const rawKeys = new WeakMap();
export const burstKeyboard = (page) => rawKeys.get(page);

// The page runs a calculator's cycle in the frame after an edit, as a user sees it: each input
// action here returns once that frame has come, so a test reads what the user would see.
function settleAfterActions(page) {
  const keyboard = page.keyboard;
  rawKeys.set(page, { press: keyboard.press.bind(keyboard), type: keyboard.type.bind(keyboard) });
  const wrap = (target, names) => {
    for (const name of names) {
      const action = target[name].bind(target);
      target[name] = async (...args) => {
        const result = await action(...args);
        await nextFrame(page);
        return result;
      };
    }
  };
  wrap(page, ['fill', 'type', 'press', 'selectOption', 'check', 'click']);
  wrap(page.keyboard, ['press', 'type', 'insertText', 'down', 'up']);
}

export const ready = (page) => page.waitForSelector('html[data-ready="1"]', { state: 'attached' });

/** Raw local-storage text of a "kx." entry (null when absent). */
export const storedRaw = (page, key) => page.evaluate((k) => localStorage.getItem('kx.' + k), key);

/** Text content of every element matching `sel`. */
export const texts = (page, sel) => page.$$eval(sel, (els) => els.map((e) => e.textContent));

/** The registry as the page sees it: [{ id, cat, name }] in registration order. */
export const registry = (page) => page.evaluate(async () => {
  const { CALCS } = await import('./core/core.js');
  return CALCS.map((c) => ({ id: c.id, cat: c.cat, name: c.name }));
});

/**
 * Registers the fixture calculators in the live registry (after start, before any search).
 * Their texts use made-up words so that searches for them meet nothing else.
 */
export function addFixtures(page) {
  return page.evaluate(async () => {
    const { C, num, sel, R, OK } = await import('./core/core.js');
    const box = (body) => `<svg class="ill" viewBox="0 0 100 60" xmlns="http://www.w3.org/2000/svg">`
      + '<defs><pattern id="hConc" patternUnits="userSpaceOnUse" width="10" height="10"><rect class="concbg" width="10" height="10"/><circle class="dot" cx="2" cy="3" r="0.9"/></pattern>'
      + '<pattern id="hSoil" patternUnits="userSpaceOnUse" width="12" height="12" patternTransform="rotate(45)"><rect class="soilbg" width="12" height="12"/><line class="hatch" x1="0" y1="0" x2="0" y2="12"/></pattern></defs>'
      + body + '</svg>';
    C({
      id: 'fx-area', cat: 'beton', name: 'Zorvak Luas Uji', std: ['UJI 1', 'UJI 2', 'UJI 3', 'UJI 4'],
      desc: 'Kalkulator uji dengan aturan tampil.',
      inputs: [
        sel('mode', 'Bentuk', [['a', 'Garis'], ['b', 'Persegi']], 'a', 'Pilih <b>bentuk</b>.'),
        num('x', 'Lebar', 'm', 2, 'Lebar bidang.', { show: (v) => v.mode === 'b' }),
        num('y', 'Panjang', 'm', 4, 'Panjang bidang.', { min: 1, max: 50, step: 0.5 }),
        sel('q', 'Kelas', [[1, 'Satu'], [2, 'Dua'], [2, 'Dua lagi']], 1, 'Kelas uji.'),
      ],
      calc(v) {
        const area = v.mode === 'b' ? v.x * v.y : v.y;
        return {
          res: [R('Luas', area, 'm²', true), R('Kelas', v.q), R('Label', 'a<b & "c"'), R('Rasio', 1 / 3, '', false, 2)],
          checks: [{ label: 'Luas ≥ 3', ...OK(area >= 3) }, { label: 'Tanpa kata', ok: area < 3 }],
          notes: ['Catatan <b>tebal</b>'],
          steps: [`Luas = ${area}`, `Lebar = ${v.x}`, 'baris  dua\nbaris tiga'],
        };
      },
      svg: (v) => box(`<rect class="conc" x="5" y="5" width="${v.y * 10}" height="20"/><rect class="soil" x="5" y="30" width="90" height="20"/>`),
    });
    C({
      id: 'fx-fail', cat: 'beton', name: 'Zorvak Gagal', std: ['UJI'], desc: 'Perhitungan yang selalu gagal.',
      inputs: [num('a', 'Nilai', '', 1, '')],
      calc() { throw new Error('pembagian <nol>'); },
      svg: (v, out) => box(`<text class="lbl">${out.res[0].value}</text>`),
    });
    C({
      id: 'fx-plain', cat: 'hvac', name: 'Quillet Tanpa Langkah', std: ['UJI'], desc: 'Tanpa langkah, gambar gagal.',
      tags: 'xyzzytag',
      inputs: [num('a', 'Nilai', 'kg', 1, '')],
      calc: (v) => ({ res: [R('Bagi nol', v.a / 0, 'kg'), R('Teks', '12 × 30')] }),
      svg() { throw new Error('tidak bisa menggambar'); },
    });
    C({
      id: 'fx-quote', cat: 'arsitek', name: 'Quillet Kutip', std: ['UJI'], desc: 'Pilihan dengan tanda kutip.',
      inputs: [sel('k', 'Kutip', [['a', 'Biasa'], ['b"<x', 'Kutip "dua"']], 'a', '')],
      calc: (v) => ({ res: [R('Pilihan', v.k)] }),
      svg: () => '<svg class="ill" viewBox="0 0 10 10"></svg>',
      theory: '<p>Teori <code>k</code></p>',
    });
  });
}

/** Opens a calculator through the interface: its category list, then its card. */
export async function openCalc(page, id) {
  const cat = await page.evaluate(async (id) => (await import('./core/core.js')).CALCS.find((c) => c.id === id).cat, id);
  await page.click(`#nav .nv[data-go="${cat}"]`);
  await page.click(`.card[data-calc="${id}"] b`);
  await page.waitForSelector('#res', { state: 'attached' });
}

/** The app with the fixtures registered and calculator `id` open. */
export async function onCalc(suite, id, opts) {
  const app = await openApp(suite, opts);
  await addFixtures(app.page);
  await openCalc(app.page, id);
  return app;
}

/**
 * A screenshot for a look by eye, taken once the page shows what the picture is for: the root in
 * theme `theme`, the page's background and text in that theme (a light background under dark text
 * or the other way round), and every element of `shows` visible and inside the window.
 */
export async function screenshotShowing(page, name, { theme, shows = [], fullPage = false }) {
  const seen = await page.evaluate((sels) => {
    const luminance = (colour) => {
      const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((c) => Number(c) / 255);
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const body = getComputedStyle(document.body);
    const inWindow = (el) => {
      const r = el.getBoundingClientRect();
      return r.width > 0 && r.height > 0 && r.bottom > 0 && r.top < innerHeight && r.right > 0 && r.left < innerWidth;
    };
    return {
      theme: document.documentElement.dataset.theme,
      background: luminance(body.backgroundColor),
      text: luminance(body.color),
      hidden: sels.filter((s) => { const el = document.querySelector(s); return !el || !el.checkVisibility() || !inWindow(el); }),
    };
  }, shows);
  assert.equal(seen.theme, theme, `${name}: the theme`);
  const [light, dark] = theme === 'dark' ? [seen.text, seen.background] : [seen.background, seen.text];
  assert.ok(light > 0.5 && dark < 0.2, `${name}: ${theme} background and text (luminance ${seen.background} and ${seen.text})`);
  assert.deepEqual(seen.hidden, [], `${name}: what the picture shows is in the window`);
  await page.screenshot({ path: artifactPath(name), fullPage });
}

export function artifactPath(name) {
  mkdirSync(ARTIFACTS, { recursive: true });
  return ARTIFACTS + name;
}
