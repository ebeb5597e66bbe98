// The interface's own cycles in Chromium against brevanta-serve: an edit in a field of every
// calculator to its updated result grid, verdicts, notes, steps and drawing, and a key press in
// the search box to the result list.
//
//   node bench/cycle-browser.mjs            (build first: scripts/build.sh)
//
// Capturing listeners on the window take the time when the page gets the key (keydown) and when
// its input event starts; a listener on the window as the event bubbles out takes it when the
// page's handler has finished, then forces style and layout and takes it again; two callbacks
// in the next frame take the page's work there. The cycle is judged from the input event to laid
// out: the whole work the next frame needs before it can paint. From keydown adds the engine's own
// key handling and text editing before the input event.
import { startSuite, openApp, openCalc } from '../test/browser/app.js';
import { registry, randomSets } from './cycle-node.mjs';
import { guarded, stopOnSignals } from './cleanup.mjs';
import { syntheticKeys, KEYS_PER_CALC as SYNTHETIC_KEYS } from './cycle-synthetic.mjs';
import { MIN_GAP_MS } from '../app/lib/per-frame.js';

const KEYS_PER_CALC = 30;
// Keys typed first and not counted, so that the interface's own code is compiled as it is after
// a minute of use.
const WARM_UP = { calculators: 8, keys: 10 };

/** Search queries typed letter by letter; every letter is one sample. */
export const QUERIES = ['beton', 'baja profil', 'pipa air', 'tangga', 'kabel listrik', 'saluran drainase', 'pondasi',
  'parkir', 'ac ruang', 'sni 2847', 'jalan', 'bata', 'kolom', 'tekanan', 'lampu', 'a', 'e', 'x'];

// In the page: `__arm()` before a key resolves once the page has settled (see `settled`);
// `__sample()` after it resolves to that key's sample (null if no input event came in 5 s).
//
// The page may run the cycle in the input handler or in the next frame, so a sample is both: from
// the input event to the end of the handler with the layout it leaves, plus, in the next frame,
// from its first animation-frame callback (asked for before the page's own) to laid out after the
// page's (asked for after it). The wait for the frame itself is not counted.
function instrument(gap) {
  let key = 0;
  let input = 0;
  let frameStart = 0;
  let settle = null;
  let pending = null;
  // Keys come at typing pace: the page has painted the last change before the next key. While
  // edits come fast the page runs its cycle at most every `gap` ms, so a frame alone is not
  // enough: the caret moved into a field is an edit too (the field left fires its change event),
  // and so is the last search letter.
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
  window.__settled = async () => {
    await frame();
    await new Promise((resolve) => setTimeout(resolve, gap));
    await frame();
  };
  window.__arm = async () => {
    await window.__settled();
    pending = new Promise((resolve) => (settle = resolve));
  };
  window.__sample = () => Promise.race([pending, new Promise((resolve) => setTimeout(() => resolve(null), 5000))]);
  // Letters, digits and deleting only: Escape and the caret keys are set-up, not samples.
  window.addEventListener('keydown', (e) => {
    if (settle && (e.key.length === 1 || e.key === 'Backspace')) key = performance.now();
  }, true);
  window.addEventListener('input', () => {
    if (!key) return;
    input = performance.now();
    requestAnimationFrame(() => (frameStart = performance.now()));
  }, true);
  // The page's own handler listens on the document, so this one, on the window as the event
  // bubbles out, runs right after it has finished (whether it wrote anything or not).
  window.addEventListener('input', () => {
    if (!key || !input || !settle) return;
    const written = performance.now();
    void document.body.offsetHeight; // style and layout, now instead of before the next frame
    const laid = performance.now();
    const done = settle;
    settle = null;
    const sample = [key, input, written, laid];
    key = input = 0;
    requestAnimationFrame(() => {
      void document.body.offsetHeight;
      done([...sample, frameStart, performance.now()]);
    });
  });
}

/** Milliseconds of work from the input event to laid out, and from the key to laid out. */
const inFrame = ([, , , , frameStart, frameLaid]) => frameLaid - frameStart;
const fromInput = (s) => s[3] - s[1] + inFrame(s);
const fromKey = (s) => s[3] - s[0] + inFrame(s);

/**
 * Writes a value set into the controls and runs one cycle on it (not a sample), so the fields its
 * show rules hide are hidden; then puts the caret at the end of shown field `k` and arms.
 */
async function prepare({ set, k }) {
  for (const [id, x] of Object.entries(set)) {
    const el = document.getElementById('in_' + id);
    if (el) el.value = String(x);
  }
  // Not a sample: no key came first.
  document.querySelector('#main .fld input, #main .fld select')?.dispatchEvent(new Event('input', { bubbles: true }));
  await window.__settled();
  const fields = [...document.querySelectorAll('#main .fld:not([hidden]) input')];
  if (!fields.length) return false;
  const el = fields[k % fields.length];
  el.focus();
  el.setSelectionRange(el.value.length, el.value.length);
  await window.__arm();
  return true;
}

async function press(page, key) {
  await page.keyboard.press(key);
  return page.evaluate(() => window.__sample());
}

/**
 * Per calculator: { id, input: [ms…], key: [ms…] } over KEYS_PER_CALC key presses, each on one of
 * its seeded random value sets (the same sets as in Node), in turn on each shown field.
 */
export async function measureBrowserCycle(suite, onProgress = () => {}) {
  const defs = await registry();
  const app = await openApp(suite);
  const { page } = app;
  await page.evaluate(instrument, MIN_GAP_MS);
  for (const def of defs.slice(0, WARM_UP.calculators)) {
    await openCalc(page, def.id);
    const sets = randomSets(def);
    for (let k = 0; k < WARM_UP.keys; k++) {
      if (await page.evaluate(prepare, { set: sets[sets.length - 1 - k], k })) await press(page, k % 2 ? '0' : '1');
    }
  }
  const rows = [];
  for (const def of defs) {
    await openCalc(page, def.id);
    const sets = randomSets(def);
    const row = { id: def.id, input: [], key: [] };
    for (let k = 0; k < KEYS_PER_CALC; k++) {
      if (!(await page.evaluate(prepare, { set: sets[k % sets.length], k }))) continue;
      const sample = await press(page, k % 2 ? '0' : '1');
      if (!sample) throw new Error(`a key in ${def.id} made no input event`);
      row.input.push(fromInput(sample));
      row.key.push(fromKey(sample));
    }
    rows.push(row);
    onProgress(rows.length, defs.length, def.id);
  }
  await app.close();
  return rows;
}

/** Every letter of QUERIES typed into the search box: { input: [ms…], key: [ms…] }. */
export async function measureSearch(suite) {
  const app = await openApp(suite);
  const { page } = app;
  await page.evaluate(instrument, MIN_GAP_MS);
  const out = { input: [], key: [] };
  await page.click('#q');
  for (const q of QUERIES) {
    for (const ch of q) {
      await page.evaluate(() => window.__arm());
      // A space adds no word: the same list is drawn again all the same.
      const sample = await press(page, ch === ' ' ? 'Space' : ch);
      if (!sample) throw new Error(`typing "${ch}" into the search box made no input event`);
      out.input.push(fromInput(sample));
      out.key.push(fromKey(sample));
    }
    await page.keyboard.press('Escape');
  }
  await app.close();
  return out;
}

/** The synthetic cycle (cycle-synthetic.mjs) over every calculator: [{ id, input: [ms…] }]. */
export async function measureSyntheticCycle(suite, onProgress = () => {}) {
  const defs = await registry();
  const app = await openApp(suite);
  const rows = [];
  for (const def of defs) {
    await openCalc(app.page, def.id);
    const sets = randomSets(def).slice(0, SYNTHETIC_KEYS)
      .map((set) => Object.fromEntries(Object.entries(set).map(([k, x]) => [k, String(x)])));
    rows.push({ id: def.id, input: await app.page.evaluate(syntheticKeys, { sets, gap: MIN_GAP_MS }) });
    onProgress(rows.length, defs.length, def.id);
  }
  await app.close();
  return rows;
}

/** All three, in one browser that is stopped however they end. */
export async function measureInterface(onProgress = () => {}) {
  const suite = await startSuite();
  return guarded(() => suite.stop(), async () => {
    try {
      const calculators = await measureBrowserCycle(suite, onProgress);
      const search = await measureSearch(suite);
      const synthetic = await measureSyntheticCycle(suite, (n, all, id) => onProgress(n, all, `synthetic ${id}`));
      return { calculators, search, synthetic };
    } finally {
      await suite.stop();
    }
  });
}

if (import.meta.main ?? process.argv[1] === new URL(import.meta.url).pathname) {
  const { median, percentile, worst, largest, ms } = await import('./stats.mjs');
  stopOnSignals();
  const { calculators: rows, search: s } = await measureInterface((n, all, id) => process.stderr.write(`\r${n}/${all} ${id}          `));
  process.stderr.write('\n');
  const per = rows.map((r) => ({ id: r.id, med: median(r.input), p95: percentile(r.input, 95), max: worst(r.input), key: median(r.key) }));
  const top = (k) => largest(per, (r) => r[k]);
  console.log(`input event → laid-out page, ${rows.length} calculators × ${KEYS_PER_CALC} keys`);
  console.log(`median of medians ${ms(median(per.map((r) => r.med)))} (from keydown ${ms(median(per.map((r) => r.key)))}), ` +
    `largest p95 ${ms(top('p95').p95)} (${top('p95').id}), worst ${ms(top('max').max)} (${top('max').id})`);
  for (const r of [...per].sort((a, b) => b.p95 - a.p95).slice(0, 10)) {
    console.log(`  ${r.id.padEnd(32)} median ${ms(r.med).padStart(9)} p95 ${ms(r.p95).padStart(9)} worst ${ms(r.max).padStart(9)}`);
  }
  console.log(`search: ${s.input.length} keys, median ${ms(median(s.input))} p95 ${ms(percentile(s.input, 95))} ` +
    `worst ${ms(worst(s.input))} (from keydown: median ${ms(median(s.key))})`);
}
