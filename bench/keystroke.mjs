// Keystroke latency: the time from a key press in a numeric field to the updated result grid,
// and to the next painted frame, over every registered calculator, in Chromium against
// brevanta-serve. Not a test: it prints a small table.
//
//   node bench/keystroke.mjs [keystrokes per calculator, default 6]
import { startSuite, openApp, openCalc, registry } from '../test/browser/app.js';

const PRESSES = Number(process.argv[2]) || 6;

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? (s[(s.length - 1) >> 1] + s[s.length >> 1]) / 2 : NaN;
};
const ms = (x) => x.toFixed(2).padStart(8);

const suite = await startSuite();
try {
  const app = await openApp(suite);
  const { page } = app;
  // Stamps every key press and the first change of the result grid after it.
  await page.evaluate(() => {
    window.__lat = [];
    let pressed = 0;
    document.addEventListener('keydown', (e) => { pressed = e.timeStamp; }, true);
    new MutationObserver(() => {
      if (!pressed || !document.getElementById('res')) return;
      const t0 = pressed;
      pressed = 0;
      const grid = performance.now() - t0;
      requestAnimationFrame(() => setTimeout(() => window.__lat.push([grid, performance.now() - t0])));
    }).observe(document.getElementById('main'), { childList: true, subtree: true, characterData: true });
  });

  const rows = [];
  let skipped = 0;
  for (const calc of await registry(page)) {
    await openCalc(page, calc.id);
    const field = await page.$('#main .fld:not([hidden]) input');
    if (!field) { skipped++; continue; }
    await field.click();
    await page.keyboard.press('End');
    await page.evaluate(() => { window.__lat = []; });
    for (let i = 0; i < PRESSES; i++) {
      await page.keyboard.press(i % 2 ? 'Backspace' : '1');
      await page.waitForFunction((n) => window.__lat.length >= n, i + 1);
    }
    const lat = await page.evaluate(() => window.__lat);
    rows.push({ id: calc.id, grid: median(lat.map((l) => l[0])), paint: median(lat.map((l) => l[1])), worst: Math.max(...lat.map((l) => l[0])) });
  }
  await app.close();

  const grid = rows.map((r) => r.grid);
  const paint = rows.map((r) => r.paint);
  const slowest = [...rows].sort((a, b) => b.worst - a.worst).slice(0, 5);
  console.log(`keystroke → result grid, ${rows.length} calculators × ${PRESSES} keys (${skipped} without a numeric field)`);
  console.log('                       median      worst   (ms, per-calculator medians)');
  console.log(`grid updated       ${ms(median(grid))} ${ms(Math.max(...grid))}`);
  console.log(`next frame painted ${ms(median(paint))} ${ms(Math.max(...paint))}`);
  console.log(`single worst key   ${ms(Math.max(...rows.map((r) => r.worst)))}`);
  console.log('slowest calculators (worst key, ms):');
  for (const r of slowest) console.log(`  ${r.id.padEnd(32)} ${ms(r.worst)}`);
} finally {
  await suite.stop();
}
