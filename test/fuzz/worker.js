// The fuzz worker: loads the catalogue files in page order, then runs the value sets of its
// share of the definitions through the cycle. It writes where it is into shared memory before
// every set, so the watchdog on the main thread can stop it when a set never ends and name the
// set; everything else it reports by message.
import { workerData, parentPort } from 'node:worker_threads';
import { valueSets, setText } from './values.js';
import { cycle, drawingJudge } from './cycle.js';
import { SLOT, takeCounts } from './slots.js';
import { loadCatalogues } from './load.js';

const { files, targets, start, seed, minSets, limitMs, progress } = workerData;
const P = new Int32Array(progress);

const byFile = await loadCatalogues(files, (url, e) =>
  parentPort.postMessage({ type: 'load-error', url, message: e instanceof Error ? e.stack : String(e) }));
const defs = targets.flatMap((url) => (byFile.get(url) || []).map((def) => ({ url, def })));
parentPort.postMessage({ type: 'ready', defs: defs.map(({ url, def }) => ({ url, id: def.id })) });

/** Faults and oddities named by what went wrong, not by the figures or rows it went wrong with. */
const kindOf = (text) => text.split(' beside ')[0].replace(/-?\d[\d.e+-]*/g, '#');

for (let d = start.def; d < defs.length; d++) {
  const { def } = defs[d];
  let sets;
  try {
    sets = valueSets(def, seed, minSets);
  } catch (e) {
    parentPort.postMessage({ type: 'fault', d, set: -1, values: '{}', texts: [`the fields cannot be read: ${e.message}`] });
    P[SLOT.sets]++;
    P[SLOT.faulty]++;
    parentPort.postMessage({ type: 'def-done', d, counts: takeCounts(P) });
    continue;
  }
  const judge = drawingJudge();
  const seen = new Set();
  // The first set of each kind of finding goes out at once: it survives the worker being stopped.
  const report = (type, s, texts) => {
    const fresh = texts.filter((t) => !seen.has(type + kindOf(t)));
    for (const t of texts) seen.add(type + kindOf(t));
    if (fresh.length) parentPort.postMessage({ type, d, set: s, values: setText(sets[s]), texts: fresh });
  };
  const busy = (on) => Atomics.store(P, SLOT.busy, on ? 1 : 0);
  for (let s = d === start.def ? start.set : 0; s < sets.length; s++) {
    P[SLOT.def] = d;
    P[SLOT.set] = s;
    Atomics.add(P, SLOT.seq, 1);
    let r = cycle(def, sets[s], limitMs, judge, busy);
    // A slow set is timed again before it counts: the machine may simply have been busy.
    if (r.ms > limitMs) {
      Atomics.add(P, SLOT.seq, 1);
      r = cycle(def, sets[s], limitMs, judge, busy);
    }
    P[SLOT.sets]++;
    if (r.error) P[SLOT.errors]++;
    if (r.placeholder) P[SLOT.placeholders]++;
    if (r.faults.length) {
      P[SLOT.faulty]++;
      report('fault', s, r.faults);
    }
    if (r.suspicious.length) {
      P[SLOT.suspicious]++;
      report('suspicious', s, r.suspicious);
    }
  }
  parentPort.postMessage({ type: 'def-done', d, counts: takeCounts(P) });
}
parentPort.postMessage({ type: 'finished' });
