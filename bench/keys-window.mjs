// The real window (WebKitGTK under Xvfb) typed into with real X key events, as a user types:
// xdotool sends the keys to the window's X server, the page is read back through WebKitWebDriver.
//
//   node bench/keys-window.mjs [--keys-only]      (build first: scripts/build.sh)
//
// Single keys: from the moment a key is sent to the page seeing its keydown, to the page laid out
// with the key's results, and to the end of the frame that paints them. Bursts: ten keys sent
// within 100 ms, from the last key sent to the end of the first frame that paints the final state
// (the field's last text and the results of it); states in between may be skipped.
//
// Clocks: the sender reads performance.timeOrigin + performance.now(), the page the same sum on
// its own clock. Each sum counts from the wall clock as it read when it began (the sender's
// process, the page's navigation), so a step of the machine's clock between the two (a virtual
// machine's time being set) puts them apart by that step: 0.3 s in one run. So before each
// calculator the sender reads the page's clock a few times and takes, from the quickest round
// trip, the page's reading less the round trip's midpoint as their offset (good to within half
// that round trip, printed with the figures). "Painted"
// is taken in a task posted from the frame's last animation-frame callback: it runs once the
// engine has finished that frame's style, layout and painting.
//
// Beside it, in the same window, the synthetic cycle over every calculator (cycle-synthetic.mjs).
import { spawn } from 'node:child_process';
import { performance } from 'node:perf_hooks';
import { launch } from '../test/window/harness.js';
import { registry, randomSets } from './cycle-node.mjs';
import { syntheticKeys, openInPage, KEYS_PER_CALC } from './cycle-synthetic.mjs';
import { guarded, stopOnSignals } from './cleanup.mjs';
import { MIN_GAP_MS } from '../app/lib/per-frame.js';

const SINGLES = 10;
const BURSTS = 3;
const HEAVIEST = 4;
const BURST_GAP_MS = 10; // ten keys within 100 ms
const REST_MS = 250; // after a key: the page has painted and is at rest before the next
const CLOCK_READS = 9;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const wallNow = () => performance.timeOrigin + performance.now();

// Keys typed into a calculator's emptied field: 10 keys, deleting on the way, ending at a text
// the field never held before.
const FIELD_BURST = ['1', '2', 'comma', '5', 'BackSpace', '7', '5', 'BackSpace', 'BackSpace', '4'];
const FIELD_BURST_TEXT = '12,4';
const QUERY = 'kabel listrik';
let round = 0;
/** The samples of this round (a late frame of the last one may still arrive). */
const READ = 'return window.__keys.filter((s) => s.round === arguments[0]);';
const keysOf = (text) => [...text].map((ch) => (ch === ' ' ? 'space' : ch));

// In the page, once: every key that makes an input event becomes a sample.
const INSTRUMENT = `
  if (window.__keys) return true;
  const now = () => performance.timeOrigin + performance.now();
  const samples = (window.__keys = []);
  let current = null;
  window.addEventListener('keydown', () => { if (window.__armed) current = { key: now(), round: window.__round }; }, true);
  window.addEventListener('input', (e) => {
    const s = current;
    current = null;
    if (!s) return;
    s.input = now();
    const target = e.target;
    // Asked for after the page's own handler has asked for its frame: runs after the page's update.
    requestAnimationFrame((frame) => {
      void document.body.offsetHeight;
      s.frame = frame;
      s.laid = now();
      s.value = target.value;
      const channel = new MessageChannel();
      channel.port1.onmessage = () => { s.painted = now(); samples.push(s); };
      channel.port2.postMessage(0);
    });
  });
  return true;`;

/** Puts the caret at the end of the first shown text field, set to `text` and shown. */
const PREPARE_FIELD = `
  window.__armed = false;
  window.__round = arguments[1];
  const el = document.querySelector('#main .fld:not([hidden]) input');
  if (arguments[0] !== null) el.value = arguments[0];
  el.dispatchEvent(new Event('input', { bubbles: true }));
  window.__keys.length = 0;
  // Focused once the page has shown the new value (the field stays shown: it held its default or
  // nothing, and both read as its default).
  return new Promise((resolve) => requestAnimationFrame(() => setTimeout(() => {
    el.focus();
    el.setSelectionRange(el.value.length, el.value.length);
    window.__armed = true;
    resolve([el.value, document.hasFocus() && document.activeElement === el, document.visibilityState]);
  })));`;

const PREPARE_SEARCH = `
  window.__armed = false;
  window.__round = arguments[1];
  const q = document.getElementById('q');
  q.value = arguments[0];
  q.dispatchEvent(new Event('input', { bubbles: true }));
  q.focus();
  q.setSelectionRange(q.value.length, q.value.length);
  window.__keys.length = 0;
  return new Promise((resolve) => requestAnimationFrame(() => setTimeout(() => {
    window.__armed = true;
    resolve([q.value, document.hasFocus(), document.visibilityState]);
  })));`;

/** xdotool reading commands from standard input: a key goes out as soon as its line is written. */
function keySender(env) {
  const child = spawn('xdotool', ['-'], { env, stdio: ['pipe', 'ignore', 'inherit'] });
  const exited = new Promise((resolve) => child.on('exit', resolve));
  return {
    send(keysym) {
      const at = wallNow();
      child.stdin.write(`key --delay 0 ${keysym}\n`);
      return at;
    },
    async close() {
      child.stdin.end();
      await Promise.race([exited, sleep(2000)]);
      if (child.exitCode === null) child.kill();
    },
  };
}

/** The calculators typed into: the first of every category and the largest drawings. */
async function targets() {
  const defs = await registry();
  const picked = new Map();
  for (const def of defs) if (![...picked.values()].some((d) => d.cat === def.cat)) picked.set(def.id, def);
  const elements = (def) => {
    const v = Object.fromEntries(def.inputs.map((i) => [i.id, i.def]));
    try {
      return (def.svg(v, def.calc(v)).match(/</g) ?? []).length;
    } catch {
      return 0;
    }
  };
  const sized = defs.map((def) => [def, elements(def)]).sort((a, b) => b[1] - a[1]);
  for (const [def] of sized.slice(0, HEAVIEST)) picked.set(def.id, def);
  return [...picked.values()].map((def) => ({ id: def.id, cat: def.cat, heavy: sized.findIndex(([d]) => d === def) < HEAVIEST }));
}

function checkReady([, focused, visibility], what) {
  if (!focused || visibility !== 'visible') throw new Error(`${what}: the window is not focused and shown (${focused}, ${visibility})`);
}

/** `{ offset, within }`: the page's clock less the sender's, good to within ± `within` ms. */
async function readClocks(app) {
  let best = null;
  for (let i = 0; i < CLOCK_READS; i++) {
    const before = wallNow();
    const page = await app.exec('return performance.timeOrigin + performance.now();');
    const after = wallNow();
    if (!best || after - before < best.trip) best = { trip: after - before, offset: page - (before + after) / 2 };
  }
  return { offset: best.offset, within: best.trip / 2 };
}

/** One key after `prepare`: { key, laid, painted } in ms after it was sent, or null. */
async function singleKey(app, sender, clocks, prepare, arg, keysym) {
  const r = ++round;
  checkReady(await app.exec(prepare, arg, r), keysym);
  await sleep(REST_MS);
  const sent = sender.send(keysym) + clocks.offset;
  const deadline = Date.now() + 5000;
  let s;
  do {
    await sleep(REST_MS);
    [s] = await app.exec(READ, r);
  } while (!s && Date.now() < deadline);
  if (!s?.painted) return null;
  return { key: s.key - sent, laid: s.laid - sent, painted: s.painted - sent };
}

/** Ten keys in 100 ms: ms from the last one sent to the first frame painting `finalText`. */
async function burst(app, sender, clocks, prepare, arg, keysyms, finalText) {
  const r = ++round;
  checkReady(await app.exec(prepare, arg, r), 'burst');
  await sleep(REST_MS);
  const start = wallNow();
  let last = 0;
  for (let i = 0; i < keysyms.length; i++) {
    while (wallNow() < start + i * BURST_GAP_MS); // on time to the millisecond
    last = sender.send(keysyms[i]);
  }
  // Read back once the final text has been painted (a busy machine may take its time).
  const deadline = Date.now() + 10000;
  let samples = [];
  do {
    await sleep(REST_MS);
    samples = await app.exec(READ, r);
  } while (!samples.some((s) => s.value === finalText) && Date.now() < deadline);
  await sleep(REST_MS);
  samples = await app.exec(READ, r);
  const final = samples.filter((s) => s.value === finalText).sort((a, b) => a.painted - b.painted)[0];
  if (!final) throw new Error(`a burst never painted "${finalText}" (${samples.map((s) => s.value).join(' ')})`);
  return { last: final.painted - clocks.offset - last, frames: new Set(samples.map((s) => s.frame)).size, sentOver: last - start };
}

async function openCalculator(app, id) {
  if (!(await app.exec(`return (${openInPage})(arguments[0]);`, id))) throw new Error(`${id} did not open`);
}

/**
 * { synthetic: [{ id, input: [ms] }], singles: [{ id, samples: [{ key, laid, painted }] }],
 *   bursts: [{ id, samples: [{ last, frames }] }], clocks: [{ offset, within }] }
 */
export async function measureWindowKeys(onProgress = () => {}, { synthetic: withSynthetic = true } = {}) {
  const app = await launch();
  return guarded(() => app.close(), async () => {
    let sender;
    try {
      await app.waitFor('document.documentElement.dataset.ready === "1"', 20000);
      const win = await app.nativeWindow();
      await app.x11('xdotool', 'windowfocus', '--sync', win.id);
      await app.exec(INSTRUMENT);
      sender = keySender(app.x11Env);

      const defs = await registry();
      const synthetic = [];
      for (const def of withSynthetic ? defs : []) {
        await openCalculator(app, def.id);
        const sets = randomSets(def).slice(0, KEYS_PER_CALC)
          .map((set) => Object.fromEntries(Object.entries(set).map(([k, x]) => [k, String(x)])));
        synthetic.push({ id: def.id, input: await app.exec(`return (${syntheticKeys})(arguments[0]);`, { sets, gap: MIN_GAP_MS }) });
        onProgress(`synthetic cycle in the window ${synthetic.length}/${defs.length} ${def.id}`);
      }

      const singles = [];
      const bursts = [];
      const clocks = [];
      for (const t of await targets()) {
        await openCalculator(app, t.id);
        const clock = await readClocks(app);
        clocks.push(clock);
        const def = defs.find((d) => d.id === t.id);
        const first = await app.exec(`return document.querySelector('#main .fld:not([hidden]) input')?.id ?? null;`);
        if (!first) continue;
        const start = String(def.inputs.find((i) => 'in_' + i.id === first).def);
        const row = { id: t.id, cat: t.cat, heavy: t.heavy, samples: [] };
        for (let k = 0; k < SINGLES; k++) {
          const s = await singleKey(app, sender, clock, PREPARE_FIELD, start, k % 2 ? '0' : '1');
          if (s) row.samples.push(s);
        }
        singles.push(row);
        const b = { id: t.id, samples: [] };
        for (let k = 0; k < BURSTS; k++) b.samples.push(await burst(app, sender, clock, PREPARE_FIELD, '', FIELD_BURST, FIELD_BURST_TEXT));
        bursts.push(b);
        onProgress(`real keys in the window: ${t.id}`);
      }

      await app.exec('document.querySelector(".brand").click();');
      const clock = await readClocks(app);
      clocks.push(clock);
      const search = { id: 'search box', cat: '', heavy: false, samples: [] };
      for (let k = 0; k < QUERY.length; k++) {
        const s = await singleKey(app, sender, clock, PREPARE_SEARCH, QUERY.slice(0, k), keysOf(QUERY[k])[0]);
        if (s) search.samples.push(s);
      }
      singles.push(search);
      const sb = { id: 'search box', samples: [] };
      const burstQuery = QUERY.slice(0, 10);
      for (let k = 0; k < BURSTS; k++) sb.samples.push(await burst(app, sender, clock, PREPARE_SEARCH, '', keysOf(burstQuery), burstQuery));
      bursts.push(sb);
      return { synthetic, singles, bursts, clocks };
    } finally {
      await sender?.close();
      await app.close();
    }
  });
}

if (import.meta.main ?? process.argv[1] === new URL(import.meta.url).pathname) {
  const { median, percentile, worst, ms } = await import('./stats.mjs');
  stopOnSignals();
  const r = await measureWindowKeys((p) => process.stderr.write(`\r\x1b[K${p}`), { synthetic: !process.argv.includes('--keys-only') });
  process.stderr.write('\n');
  const syn = r.synthetic.flatMap((x) => x.input);
  console.log(`synthetic cycle, ${r.synthetic.length} calculators: median ${ms(median(syn))} p95 ${ms(percentile(syn, 95))} worst ${ms(worst(syn))}`);
  for (const row of r.singles) {
    const p = row.samples.map((s) => s.painted);
    console.log(`${row.id.padEnd(28)} key ${ms(median(row.samples.map((s) => s.key))).padStart(8)} laid ${ms(median(row.samples.map((s) => s.laid))).padStart(8)} ` +
      `painted ${ms(median(p)).padStart(8)} p95 ${ms(percentile(p, 95)).padStart(8)}`);
  }
  const offsets = r.clocks.map((c) => c.offset);
  console.log(`clocks: page − sender ${ms(Math.min(...offsets))} to ${ms(Math.max(...offsets))}, read within ± ${ms(worst(r.clocks.map((c) => c.within)))}`);
  for (const b of r.bursts) {
    console.log(`burst ${b.id.padEnd(28)} last key → final painted ${b.samples.map((s) => ms(s.last)).join(', ')} (frames ${b.samples.map((s) => s.frames).join(', ')})`);
  }
}
