// Design studies in Chromium against brevanta-serve, for every calculator at its defaults: a
// 201-point sweep of its first numeric input over the default range (with the bisection of every
// verdict turn), and a 21 × 21 grid of its first two numeric inputs. Each is timed twice: the
// study alone (the calculator's own calc at every point), and the study with its turns, chart and
// table written into the page and laid out, as the open panel shows it.
//
//   node bench/sweep-browser.mjs            (build first: scripts/build.sh)
import { startSuite, openApp } from '../test/browser/app.js';
import { guarded, stopOnSignals } from './cleanup.mjs';

const RUNS = 3; // per calculator and kind; the fastest counts (the machine is shared)

/** In the page: per calculator { id, sweep, sweepShown, grid, gridShown } in ms (null: not possible). */
async function measure() {
  const { CALCS } = await import('./core/core.js');
  const { sweepSettings, study } = await import('./app/studies/sweep-panel.js');
  const { sweep, grid, numericInputs } = await import('./app/studies/sweep.js');
  const box = document.createElement('div');
  document.getElementById('main').append(box);
  const fastest = (fn) => {
    let best = Infinity;
    for (let i = 0; i < 3; i++) {
      const t = performance.now();
      fn();
      best = Math.min(best, performance.now() - t);
    }
    return best;
  };
  const rows = [];
  for (const def of CALCS) {
    const v = Object.fromEntries(def.inputs.map((i) => [i.id, i.def]));
    const nums = numericInputs(def);
    const row = { id: def.id, sweep: null, sweepShown: null, grid: null, gridShown: null, flips: 0 };
    const one = sweepSettings(def, v, {});
    if (one) {
      one.n = 201;
      row.sweep = fastest(() => sweep(def, v, { id: one.x, from: one.from, to: one.to, n: one.n }));
      row.flips = sweep(def, v, { id: one.x, from: one.from, to: one.to, n: one.n }).flips.length;
      row.sweepShown = fastest(() => {
        box.innerHTML = study(def, v, one).html;
        void box.offsetHeight;
      });
    }
    if (nums.length > 1) {
      const two = sweepSettings(def, v, { x: nums[0].id, y: nums[1].id, n: 21, n2: 21 });
      two.n = 21;
      two.n2 = 21;
      const [gx, gy] = [{ id: two.x, from: two.from, to: two.to, n: 21 }, { id: two.y, from: two.from2, to: two.to2, n: 21 }];
      row.grid = fastest(() => grid(def, v, gx, gy));
      row.gridShown = fastest(() => {
        box.innerHTML = study(def, v, two).html;
        void box.offsetHeight;
      });
    }
    rows.push(row);
  }
  box.remove();
  return rows;
}

/** Rows over every calculator, fastest of RUNS page runs each. */
export async function measureSweeps(onProgress = () => {}) {
  const suite = await startSuite();
  return guarded(() => suite.stop(), async () => {
    try {
      let best = null;
      for (let r = 0; r < RUNS; r++) {
        const app = await openApp(suite);
        const rows = await app.page.evaluate(measure);
        await app.close();
        best = best ? best.map((b, i) => Object.fromEntries(Object.entries(b).map(([k, x]) => [k, typeof x === 'number' && k !== 'flips' ? Math.min(x, rows[i][k]) : x]))) : rows;
        onProgress(r + 1, RUNS);
      }
      return best;
    } finally {
      await suite.stop();
    }
  });
}

if (import.meta.main ?? process.argv[1] === new URL(import.meta.url).pathname) {
  const { median, largest, ms } = await import('./stats.mjs');
  stopOnSignals();
  const rows = await measureSweeps((n, all) => process.stderr.write(`\rrun ${n}/${all}`));
  process.stderr.write('\n');
  for (const [key, what] of [['sweep', '201-point sweep with bisections'], ['sweepShown', '  … with turns, chart and table laid out'],
    ['grid', '21 × 21 grid'], ['gridShown', '  … with its table laid out']]) {
    const have = rows.filter((r) => r[key] !== null);
    const top = largest(have, (r) => r[key]);
    console.log(`${what.padEnd(44)} ${have.length} calculators: median ${ms(median(have.map((r) => r[key])))}, worst ${ms(top[key])} (${top.id})`);
  }
  console.log(`verdict turns bisected: ${rows.reduce((s, r) => s + r.flips, 0)} over ${rows.filter((r) => r.flips).length} calculators`);
}
