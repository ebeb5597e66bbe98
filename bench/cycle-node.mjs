// calc + svg of every registered calculator in Node, over seeded random value sets: the part of
// the evaluation cycle that is the calculators' own, without the page around it.
//
//   node bench/cycle-node.mjs
//
// Every calculator runs its sets twice untimed (so the engine has compiled its code, as it has
// after the first keystrokes), then every set is timed three times and keeps its fastest run:
// what the set itself costs, without the other developers' processes that share the machine
// and without a collection of garbage that earlier sets left behind.
import { performance } from 'node:perf_hooks';
import { CALCS } from '../core/core.js';
import { evaluate, shownOutcome } from '../app/calc/calc-model.js';
import { catalogueFiles } from '../test/fuzz/harness.js';
import { loadCatalogues } from '../test/fuzz/load.js';
import { valueSets } from '../test/fuzz/values.js';
import { median, worst, largest, us } from './stats.mjs';

export const SEED = 20240601;
const SETS = 200;
const WARM_UP = 2;
const RUNS = 3;

/**
 * What the page does with one value set, short of the page itself: show rules, calc (a failure
 * becomes the error outcome), svg with that outcome, and the drawing read through once, as
 * placing it in the page does (the engine builds long texts lazily, as ropes).
 */
function cycle(def, v) {
  for (const inp of def.inputs) {
    try {
      inp.show?.(v);
    } catch {
      // the page shows the field
    }
  }
  const out = shownOutcome(evaluate(def, v));
  try {
    const svg = def.svg(v, out);
    return typeof svg === 'string' ? svg.charCodeAt(svg.length >> 1) : 0;
  } catch {
    return 0; // the page shows its placeholder
  }
}

function timed(def, v) {
  const t0 = performance.now();
  cycle(def, v);
  return performance.now() - t0;
}

const fastest = (def, v) => Math.min(...Array.from({ length: RUNS }, () => timed(def, v)));

/** The last `SETS` of a calculator's value sets: the random ones (the fixed ones come first). */
export const randomSets = (def) => valueSets(def, SEED, 0).slice(-SETS);

/** Loads every catalogue file in page order; resolves to the registry. */
export async function registry() {
  if (!CALCS.length) {
    await loadCatalogues(catalogueFiles(), (url, e) => {
      throw new Error(`${url} does not load: ${e.message}`);
    });
  }
  return CALCS;
}

/** Per calculator: { id, median, worst } in milliseconds over its random sets. */
export async function measureNodeCycle() {
  const all = (await registry()).map((def) => ({ def, sets: randomSets(def) }));
  // Every calculator first, so the shared helpers are compiled before the first one is timed.
  for (let k = 0; k < WARM_UP; k++) for (const { def, sets } of all) for (const v of sets) cycle(def, v);
  return all.map(({ def, sets }) => {
    const times = sets.map((v) => fastest(def, v));
    return { id: def.id, median: median(times), worst: worst(times) };
  });
}

if (import.meta.main ?? process.argv[1] === new URL(import.meta.url).pathname) {
  const rows = await measureNodeCycle();
  const slow = largest(rows, (r) => r.median);
  const bad = largest(rows, (r) => r.worst);
  console.log(`${rows.length} calculators × ${SETS} sets`);
  console.log(`median of the medians ${us(median(rows.map((r) => r.median)))}`);
  console.log(`slowest median ${us(slow.median)} (${slow.id}); worst set ${us(bad.worst)} (${bad.id})`);
  for (const r of [...rows].sort((a, b) => b.median - a.median).slice(0, 8)) {
    console.log(`  ${r.id.padEnd(32)} median ${us(r.median).padStart(10)}  worst ${us(r.worst).padStart(10)}`);
  }
}
