// The fuzz harness: runs every registered calculator over its seeded value sets in worker
// threads, with a watchdog that stops a worker whose set never ends, names that set and goes on
// with the next calculator. Results come back per definition: how many sets ran, how often the
// page would show its error note or drawing placeholder, and the faults and suspicious outcomes
// found, each with the first value set that shows it.
import { Worker } from 'node:worker_threads';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { SLOT, SLOTS, takeCounts } from './slots.js';
import { valueSets, setText } from './values.js';
import { loadCatalogues } from './load.js';
import { CALCS } from '../../core/core.js';
import { CATALOGUES } from '../support/catalogues.js';

/** The module addresses of the catalogue files that exist now; one still being written is skipped. */
export function catalogueFiles() {
  return CATALOGUES.map((name) => new URL(`../../calcs/${name}.js`, import.meta.url))
    .filter((url) => existsSync(fileURLToPath(url)))
    .map(String);
}

const WORKER = new URL('./worker.js', import.meta.url);
const TICK_MS = 50;

/**
 * Runs one worker from `start` until it finishes or is stopped. Resolves with
 * { stopped: false } or { stopped: true, def, set, why }.
 */
function runWorker(job, start, P, on) {
  return new Promise((resolve, reject) => {
    const worker = new Worker(WORKER, {
      workerData: { ...job, start, progress: P.buffer },
      resourceLimits: { maxOldGenerationSizeMb: job.memoryMb },
    });
    let armed = false;
    let seq = 0;
    let since = 0;
    let stopping = null;
    let finished = false;
    const dog = setInterval(() => {
      if (!armed) return;
      const now = Date.now();
      const s = Atomics.load(P, SLOT.seq);
      // Only calc and svg are timed; judging a drawing may take its time.
      if (s !== seq || !Atomics.load(P, SLOT.busy)) {
        seq = s;
        since = now;
      } else if (now - since > job.limitMs + 4 * TICK_MS && !stopping) {
        stopping = `no end after ${job.limitMs} ms (stopped)`;
        worker.terminate();
      }
    }, TICK_MS);
    worker.on('message', (m) => {
      if (m.type === 'ready') {
        armed = true;
        seq = Atomics.load(P, SLOT.seq);
        since = Date.now();
      }
      if (m.type === 'finished') finished = true;
      on(m);
    });
    worker.on('error', (e) => {
      stopping ??= `the worker died: ${e.message}`;
    });
    worker.on('exit', () => {
      clearInterval(dog);
      if (finished) resolve({ stopped: false });
      else if (!armed) reject(new Error(`the fuzz worker stopped while loading: ${stopping ?? 'no reason given'}`));
      else resolve({ stopped: true, def: P[SLOT.def], set: P[SLOT.set], why: stopping ?? 'the worker exited' });
    });
  });
}

/**
 * Fuzzes the definitions registered by `targets` (module addresses, loaded after `files`, which
 * must list them too, in page order). Options: `seed`, `minSets` (per definition), `limitMs`
 * (per set), `workers` (how many run at once), `memoryMb` (heap per worker).
 * Returns { defs: [{ url, id, sets, errors, placeholders, faulty, suspicious, faults, odd, stopped }], loadErrors }.
 */
export async function fuzz({ files, targets = files, seed = 20240601, minSets = 1000, limitMs = 1000, workers = 2, memoryMb = 512 }) {
  const shares = Array.from({ length: Math.max(1, Math.min(workers, targets.length)) }, () => []);
  targets.forEach((url, k) => shares[k % shares.length].push(url));
  const loadErrors = new Map();
  // The set a stopped worker was on, rebuilt here from the seed: the worker could not say.
  let here;
  const setOf = async (d, s) => {
    await (here ??= loadCatalogues(files, () => {}));
    return setText(valueSets(CALCS.find((x) => x.id === d.id), seed, minSets)[s]);
  };
  const results = await Promise.all(shares.map(async (share) => {
    const job = { files, targets: share, seed, minSets, limitMs, memoryMb };
    const P = new Int32Array(new SharedArrayBuffer(4 * SLOTS));
    const defs = [];
    const on = (m) => {
      if (m.type === 'load-error') loadErrors.set(m.url, m.message);
      if (m.type === 'ready' && !defs.length) {
        for (const d of m.defs) defs.push({ ...d, faults: [], odd: [], stopped: false });
      }
      // A worker started again after a stop may report a finding its predecessor already had.
      const add = (list) => {
        for (const text of m.texts) if (!list.some((x) => x.text === text)) list.push({ text, set: m.set, values: m.values });
      };
      if (m.type === 'fault') add(defs[m.d].faults);
      if (m.type === 'suspicious') add(defs[m.d].odd);
      if (m.type === 'def-done') Object.assign(defs[m.d], m.counts);
    };
    let start = { def: 0, set: 0 };
    let again = false; // the start set has been stopped once already
    for (;;) {
      const r = await runWorker(job, start, P, on);
      if (!r.stopped) break;
      const firstTime = !(again && r.def === start.def && r.set === start.set);
      if (firstTime) {
        // Once more from the same set, in a fresh worker, before calling it a fault.
        start = { def: r.def, set: r.set };
        again = true;
        continue;
      }
      const d = defs[r.def];
      P[SLOT.sets]++;
      P[SLOT.faulty]++;
      Object.assign(d, takeCounts(P), { stopped: true });
      d.faults.push({ text: r.why, set: r.set, values: await setOf(d, r.set) });
      start = { def: r.def + 1, set: 0 };
      again = false;
    }
    return defs;
  }));
  // Back into page order: file order, then registration order inside each file (a stable sort).
  const defs = results.flat().sort((a, b) => targets.indexOf(a.url) - targets.indexOf(b.url));
  return { defs, loadErrors };
}
