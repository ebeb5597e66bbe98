// The named cases and the report at the most the interface keeps (500 cases) in Chromium against
// brevanta-serve: every case and report action a user takes, from the event the action starts
// with (the click, the key or the choice, as dispatched to the page) to the next painted frame.
//
//   node bench/studies-browser.mjs            (build first: scripts/build.sh)
//
// The stored state is seeded before the page loads, in the shapes the page itself stores
// ("kx.cases", "kx.reports"): 499 cases over four calculators (200 of them steel-beam's, whose
// list is the one worked on), every one of them in the first of two named reports; saving one
// more makes 500. A capturing listener on the window takes the time the action's event reaches the
// page; an animation-frame callback asked for then, and a task it posts, take the time the frame
// after the page's own work has been painted. Opening the report and switching to the report of
// 500 also note when the last sheet is laid out ("done"): the page lays out new cases a few per
// frame and says "Menyusun halaman…" meanwhile.
import { startSuite, openApp } from '../test/browser/app.js';
import { guarded, stopOnSignals } from './cleanup.mjs';

export const REPEATS = 10;
const COLD_REPEATS = 5;
const LIST_CALC = 'steel-beam';

/** The seeded state: 499 cases over four calculators, all in report "r1"; a few of them in "r2". */
export function fixture() {
  const spread = [
    [LIST_CALC, 200, (i) => ({ L: 4 + (i % 80) / 10 })],
    ['beam-deflection', 100, (i) => ({ L: 3 + (i % 60) / 10 })],
    ['footing-design', 100, (i) => ({ P: 300 + i * 5 })],
    ['water-pipe', 99, (i) => ({ v: 1 + (i % 20) / 10 })],
  ];
  const cases = [];
  for (const [calc, count, values] of spread) {
    for (let i = 0; i < count; i++) {
      cases.push({ id: `b${cases.length}`, calc, name: `${calc} ${i + 1}`, time: 1700000000000 + cases.length * 60000, v: values(i) });
    }
  }
  const block = { project: 'Gedung Uji', address: 'Jl. Contoh 1', by: 'Insinyur A', checked: 'Insinyur B', approved: 'Insinyur C', date: '1 Januari 2026', revision: '0' };
  const reports = {
    open: 'r1',
    list: [
      { id: 'r1', name: 'Laporan besar', ...block, ids: cases.map((c) => c.id) },
      { id: 'r2', name: 'Laporan kecil', ...block, ids: cases.slice(0, 20).map((c) => c.id) },
    ],
  };
  return { 'kx.cases': JSON.stringify(cases), 'kx.reports': JSON.stringify(reports) };
}

// In the page: `__arm(kind)` before an action; the next event of that kind starts the sample, and
// `__sample()` resolves to { painted, done } in ms from it (done: null unless asked for with
// `__arm(kind, true)`, then when no "Menyusun halaman…" is left, a frame later).
function instrument() {
  let armed = null;
  let result = null;
  const painted = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
  const building = () => Boolean(document.getElementById('rpStatus')?.textContent);
  for (const kind of ['click', 'keydown', 'input']) {
    window.addEventListener(kind, () => {
      if (!armed || armed.kind !== kind) return;
      const { waitDone, resolve } = armed;
      armed = null;
      const t0 = performance.now();
      painted().then(async () => {
        const shown = performance.now() - t0;
        let done = null;
        if (waitDone) {
          while (building()) await painted();
          done = performance.now() - t0;
        }
        resolve({ painted: shown, done });
      });
    }, true);
  }
  window.__arm = (kind, waitDone = false) => {
    result = new Promise((resolve) => (armed = { kind, waitDone, resolve }));
  };
  window.__sample = () => Promise.race([result, new Promise((resolve) => setTimeout(() => resolve(null), 30000))]);
}

/** One sample of `act` (an async step that dispatches one event of `kind`). */
async function sample(page, kind, act, waitDone = false) {
  await page.evaluate(([k, w]) => window.__arm(k, w), [kind, waitDone]);
  await act();
  const s = await page.evaluate(() => window.__sample());
  if (!s) throw new Error(`no ${kind} reached the page`);
  // The page at rest before the next action: what an action left for later frames is done.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
  return s;
}

const CASE = (id) => `#csList [data-id="${id}"]`;

/** { action: [{ painted, done }…] } over REPEATS of every action. */
export async function measureStudies(suite, onProgress = () => {}) {
  const app = await openApp(suite, { storage: fixture() });
  const { page } = app;
  await page.evaluate(instrument);
  const out = {};
  const add = (name, s) => (out[name] ??= []).push(s);
  const step = async (name, kind, act, waitDone) => add(name, await sample(page, kind, act, waitDone));
  const cat = await page.evaluate(async (id) => (await import('./core/core.js')).CALCS.find((c) => c.id === id).cat, LIST_CALC);

  for (let r = 0; r < REPEATS; r++) {
    onProgress(`cases, round ${r + 1}/${REPEATS}`);
    await page.click(`#nav .nv[data-go="${cat}"]`);
    await step('open the cases list (200 of 499 cases)', 'click', () => page.click(`.card[data-calc="${LIST_CALC}"] b`));
    await page.waitForSelector('#csList .cs-list');
    await page.fill('#csName', `Baru ${r}`);
    await step('save a case (499 → 500)', 'click', () => page.click('[data-study="case-save"]'));
    const id = await page.evaluate(() => JSON.parse(localStorage.getItem('kx.cases')).at(-1).id);
    await step('rename: "Ubah nama"', 'click', () => page.click(`${CASE(id)}[data-study="case-rename"]`));
    await page.fill('#csRename', `Baru ${r} diubah`);
    await step('rename: Enter keeps the name', 'keydown', () => page.press('#csRename', 'Enter'));
    await step('delete a case', 'click', () => page.click(`${CASE(id)}[data-study="case-delete"]`));
    await step('undo the delete', 'click', () => page.click('[data-study="case-undo"]'));
    await page.click(`${CASE(id)}[data-study="case-delete"]`); // back to 499
    await page.click('#csList .cs-pick >> nth=0');
    await page.click('#csList .cs-pick >> nth=1');
    await step('"Bandingkan" two ticked cases', 'click', () => page.click('[data-study="case-compare"]'));
    await page.click('#csList .cs-pick >> nth=0');
    await page.click('#csList .cs-pick >> nth=1');
    await step('open a case', 'click', () => page.click(`${CASE('b' + (r + 1))}[data-study="case-open"]`));
    await page.waitForSelector('#csList .cs-list');
  }
  for (let r = 0; r < REPEATS; r++) {
    onProgress(`report, round ${r + 1}/${REPEATS}`);
    await step('open the report (500 cases)', 'click', () => page.click('#reportBtn'), true);
    const at = `b${100 + r}`;
    const order = (act) => `.rp-order [data-study="${act}"][data-id="${at}"]`;
    await step('move a case up', 'click', () => page.click(order('report-up')));
    await step('move a case down', 'click', () => page.click(order('report-down')));
    await step('remove a case from the report', 'click', () => page.click(order('report-drop')));
    await step('add a case to the report', 'click', () => page.click(`.rp-group [data-study="report-add"][data-id="${at}"]`));
    await page.click('[data-rp="project"]');
    await page.press('[data-rp="project"]', 'End');
    await step('edit a title-block field (one key)', 'keydown', () => page.keyboard.press('x'));
    await step('switch named report (500 → 20 cases)', 'input', () => page.selectOption('[data-rp-pick]', 'r2'), true);
    await step('switch named report (20 → 500 cases)', 'input', () => page.selectOption('[data-rp-pick]', 'r1'), true);
    await page.click(`#nav .nv[data-go="${cat}"]`); // left, so the next round opens it afresh
  }
  await app.close();
  // The first opening after a start, when no case is laid out yet: a fresh page each time.
  for (let r = 0; r < COLD_REPEATS; r++) {
    onProgress(`report after a start, ${r + 1}/${COLD_REPEATS}`);
    const cold = await openApp(suite, { storage: fixture() });
    await cold.page.evaluate(instrument);
    add('open the report after a start (500 cases)', await sample(cold.page, 'click', () => cold.page.click('#reportBtn'), true));
    await cold.close();
  }
  return out;
}

/** All of it in one browser that is stopped however it ends. */
export async function measureStudiesActions(onProgress = () => {}) {
  const suite = await startSuite();
  return guarded(() => suite.stop(), async () => {
    try {
      return await measureStudies(suite, onProgress);
    } finally {
      await suite.stop();
    }
  });
}

/** The target of every action: its painted frame within this many ms. */
export const ACTION_TARGET = 100;

if (import.meta.main ?? process.argv[1] === new URL(import.meta.url).pathname) {
  const { median, percentile, ms } = await import('./stats.mjs');
  stopOnSignals();
  const rows = await measureStudiesActions((p) => process.stderr.write(`\r\x1b[K${p}`));
  process.stderr.write('\n');
  console.log(`${'action, event → painted frame'.padEnd(44)} ${'median'.padStart(9)} ${'p95'.padStart(9)}   last sheet laid out (median)`);
  for (const [name, samples] of Object.entries(rows)) {
    const p = samples.map((s) => s.painted);
    const done = samples.filter((s) => s.done !== null).map((s) => s.done);
    console.log(`${name.padEnd(44)} ${ms(median(p)).padStart(9)} ${ms(percentile(p, 95)).padStart(9)}   ${done.length ? ms(median(done)) : ''}`);
  }
}
