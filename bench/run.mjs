// Every benchmark in one run, printed as one table: real keys in the real window, the evaluation
// cycle in Node, in Chromium and in the window, search, design studies, the case and report
// actions at 500 cases, start-up and memory of the window beside a Chromium app window and the
// engine's floor.
//
//   node bench/run.mjs          (bash scripts/bench.sh installs, builds and runs this)
//
// Progress goes to standard error; the table alone goes to standard output.
import os from 'node:os';
import { measureSize } from './size.mjs';
import { measureNodeCycle } from './cycle-node.mjs';
import { measureInterface } from './cycle-browser.mjs';
import { measureStartup } from './startup.mjs';
import { measureSweeps } from './sweep-browser.mjs';
import { measureStudiesActions, ACTION_TARGET, REPEATS as ACTION_REPEATS } from './studies-browser.mjs';
import { measureWindowKeys } from './keys-window.mjs';
import { stopOnSignals } from './cleanup.mjs';
import { median, percentile, worst, largest, us, ms, mb, kb } from './stats.mjs';

// Start-ups of each kind; BREVANTA_BENCH_RUNS sets fewer for a quicker run.
const START_RUNS = Number(process.env.BREVANTA_BENCH_RUNS) || 10;

const say = (text) => process.stderr.write(`\r\x1b[Kbench: ${text}`);

// The machine is shared: the one-minute load average, sampled through the run.
const loads = [os.loadavg()[0]];
const sampler = setInterval(() => loads.push(os.loadavg()[0]), 10000);
const began = Date.now();

stopOnSignals();
let size;
let node;
let iface;
let start;
let studies;
let actions;
let keys;
try {
  size = measureSize();
  say('calc + svg in Node');
  node = await measureNodeCycle();
  iface = await measureInterface((n, all, id) => say(`cycle in Chromium ${n}/${all} ${id}`));
  studies = await measureSweeps((r, all) => say(`design studies in Chromium, run ${r}/${all}`));
  actions = await measureStudiesActions((p) => say(`cases and report in Chromium: ${p}`));
  keys = await measureWindowKeys(say);
  say('start-up and memory');
  start = await measureStartup(START_RUNS, (p) => say(`start-up and memory: ${p}`));
} finally {
  clearInterval(sampler);
  process.stderr.write('\n');
}
loads.push(os.loadavg()[0]);

// ---------------------------------------------------------------- the table

const rows = [];
const head = (title) => rows.push([title]);
/** A row: what, the figure, the target (or ''), and whether it is met (undefined: no target). */
const row = (what, value, target = '', met = undefined) => rows.push([what, value, target, met === undefined ? '' : met ? 'yes' : 'NO']);
const over = (list, key, limit) => list.filter((r) => r[key] > limit).length;

const FRAME = 1000 / 60;
const calcKeys = keys.singles.filter((r) => r.id !== 'search box');
const searchKeys = keys.singles.find((r) => r.id === 'search box');
const perTarget = keys.singles.map((r) => ({ id: r.id, med: median(r.samples.map((x) => x.painted)), p95: percentile(r.samples.map((x) => x.painted), 95) }));
const allPainted = calcKeys.flatMap((r) => r.samples.map((x) => x.painted));
head(`Real keys in the window (WebKitGTK): xdotool → painted frame, ${calcKeys.length} calculators (every category, ` +
  `the ${calcKeys.filter((r) => r.heavy).length} largest drawings) × ${calcKeys[0]?.samples.length ?? 0} keys, and the search box`);
row('key sent → keydown in the page (median)', ms(median(calcKeys.flatMap((r) => r.samples.map((x) => x.key)))));
row('key sent → laid out (median)', ms(median(calcKeys.flatMap((r) => r.samples.map((x) => x.laid)))));
row('key sent → painted (median over all keys)', ms(median(allPainted)));
row('  p95 over all keys', ms(percentile(allPainted, 95)));
const slowMed = largest(perTarget, (r) => r.med);
const slowP95 = largest(perTarget, (r) => r.p95);
row(`largest median: ${slowMed.id}`, ms(slowMed.med), '≤ 16.7 ms each', slowMed.med <= FRAME);
if (slowMed.med > FRAME) row('calculators and search box over 16.7 ms', `${over(perTarget, 'med', FRAME)} of ${perTarget.length}`);
row(`largest p95: ${slowP95.id}`, ms(slowP95.p95), '≤ 33 ms each', slowP95.p95 <= 2 * FRAME);
row('search box: key sent → painted (median)', ms(median(searchKeys.samples.map((x) => x.painted))));
row('clocks read within ± (page against sender, largest)', ms(worst(keys.clocks.map((c) => c.within))));
const burstAll = keys.bursts.flatMap((b) => b.samples.map((x) => x.last));
const burstMed = keys.bursts.map((b) => ({ id: b.id, med: median(b.samples.map((x) => x.last)) }));
const slowBurst = largest(burstMed, (r) => r.med);
head(`Bursts in the window: 10 keys within 100 ms, last key sent → final state painted (${burstAll.length} bursts)`);
row('median over all bursts', ms(median(burstAll)), '≤ 50 ms', median(burstAll) <= 50);
row(`largest median: ${slowBurst.id}`, ms(slowBurst.med), '≤ 50 ms each', slowBurst.med <= 50);
row('frames painted per burst (median)', String(median(keys.bursts.flatMap((b) => b.samples.map((x) => x.frames)))));

const synW = keys.synthetic.flatMap((r) => r.input);
const synC = iface.synthetic.flatMap((r) => r.input);
head(`Synthetic cycle, input event → laid out, ${keys.synthetic.length} calculators × ${keys.synthetic[0]?.input.length ?? 0} events, both engines`);
row('WebKitGTK (the window): median', ms(median(synW)), '≤ 2 ms', median(synW) <= 2);
row('WebKitGTK: p95', ms(percentile(synW, 95)), '≤ 5 ms', percentile(synW, 95) <= 5);
row('WebKitGTK: worst', ms(worst(synW)));
row('Chromium: median', ms(median(synC)));
row('Chromium: p95', ms(percentile(synC, 95)));
row('WebKit ÷ Chromium, medians', (median(synW) / median(synC)).toFixed(2), '≤ 1.2', median(synW) / median(synC) <= 1.2);
row('WebKit ÷ Chromium, p95', (percentile(synW, 95) / percentile(synC, 95)).toFixed(2), '≤ 1.2',
  percentile(synW, 95) / percentile(synC, 95) <= 1.2);

head(`Size`);
row('executable, all calculators in it', kb(size.executable), '≤ 1.5 MB', size.executable <= 1.5 * 1048576);
row(`embedded files (${size.files}), raw`, kb(size.raw));
row('embedded files, Brotli as held', kb(size.compressed));

const n = node.map((r) => ({ ...r }));
const slowN = largest(n, (r) => r.median);
const worstN = largest(n, (r) => r.worst);
head(`calc + svg in Node, ${n.length} calculators × 200 random value sets (fastest of 3 per set)`);
row('median of the calculators\' medians', us(median(n.map((r) => r.median))));
row(`largest median: ${slowN.id}`, us(slowN.median), '≤ 50 µs each',
  slowN.median <= 0.05);
if (slowN.median > 0.05) row('calculators over 50 µs', `${over(n, 'median', 0.05)} of ${n.length}`);
row(`worst set: ${worstN.id}`, ms(worstN.worst));

const c = iface.calculators.map((r) => ({ id: r.id, med: median(r.input), p95: percentile(r.input, 95), max: worst(r.input), key: median(r.key) }));
const p95C = largest(c, (r) => r.p95);
const maxC = largest(c, (r) => r.max);
head(`Cycle in Chromium, input event → results, verdicts, steps, drawing laid out (${iface.calculators[0]?.input.length ?? 0} keys each)`);
row('median of the calculators\' medians', ms(median(c.map((r) => r.med))));
row('median calculator\'s p95', ms(median(c.map((r) => r.p95))));
row(`largest p95: ${p95C.id}`, ms(p95C.p95), '≤ 4 ms each', p95C.p95 <= 4);
if (p95C.p95 > 4) {
  row('calculators with p95 over 4 ms', `${over(c, 'p95', 4)} of ${c.length}`);
  for (const r of [...c].sort((a, b) => b.p95 - a.p95).slice(1, 5)) row(`  next: ${r.id}`, ms(r.p95));
}
row(`worst key: ${maxC.id}`, ms(maxC.max), '≤ 16 ms each', maxC.max <= 16);
if (maxC.max > 16) {
  row('calculators with a key over 16 ms', `${over(c, 'max', 16)} of ${c.length}`);
  for (const r of c.filter((x) => x.max > 16 && x !== maxC).sort((a, b) => b.max - a.max)) row(`  also: ${r.id}`, ms(r.max));
}
row('from the keydown instead (median)', ms(median(c.map((r) => r.key))));

const s = iface.search;
head(`Search over all ${n.length} calculators, input event → result list laid out (${s.input.length} keys)`);
row('median', ms(median(s.input)), '≤ 2 ms', median(s.input) <= 2);
row('p95', ms(percentile(s.input, 95)));
row('worst', ms(worst(s.input)));
row('from the keydown instead (median)', ms(median(s.key)));

head(`Design studies in Chromium, every calculator at its defaults (fastest of 3 × 3)`);
for (const [key, what, limit] of [
  ['sweep', '201-point sweep with bisections, computed', 50],
  ['sweepShown', '  … with turns, chart and table laid out', 50],
  ['grid', '21 × 21 grid, computed', 150],
  ['gridShown', '  … with its table laid out', 150],
]) {
  const have = studies.filter((r) => r[key] !== null);
  const top = largest(have, (r) => r[key]);
  row(`${what}: median of ${have.length}`, ms(median(have.map((r) => r[key]))));
  row(`  worst: ${top.id}`, ms(top[key]), `≤ ${limit} ms each`, top[key] <= limit);
  if (top[key] > limit) row('  calculators over the target', `${over(have, key, limit)} of ${have.length}`);
}

head(`Cases and report at 500 cases in Chromium, event → painted frame (median, p95 of ${ACTION_REPEATS}; after a start: of 5)`);
for (const [what, samples] of Object.entries(actions)) {
  const painted = samples.map((x) => x.painted);
  const med = median(painted);
  row(what, `${ms(med)}, ${ms(percentile(painted, 95))}`, `≤ ${ACTION_TARGET} ms each`, med <= ACTION_TARGET);
  const done = samples.filter((x) => x.done !== null).map((x) => x.done);
  if (done.length && median(done) > med) row('  every sheet laid out (median)', ms(median(done)));
}

const w = start.window;
const b = start.chromium;
const fl = start.floor;
head(`Start-up, process start → page ready, median of ${START_RUNS}`);
row('window, cold (fresh data folder)', ms(median(w.cold)), '≤ 700 ms', median(w.cold) <= 700);
row('window, warm', ms(median(w.warm)), '≤ 700 ms', median(w.warm) <= 700);
if (fl.warm.length) {
  row('  the same window with a one-line page, warm', ms(median(fl.warm)));
  row('  window ÷ one-line page, warm', (median(w.warm) / median(fl.warm)).toFixed(2), '≤ 1.10', median(w.warm) / median(fl.warm) <= 1.1);
}
row('Chromium app window, cold (fresh profile)', ms(median(b.cold)));
row('Chromium app window, warm', ms(median(b.warm)));
row('window ÷ Chromium, cold', (median(w.cold) / median(b.cold)).toFixed(2), '< 1', median(w.cold) < median(b.cold));
row('window ÷ Chromium, warm', (median(w.warm) / median(b.warm)).toFixed(2), '< 1', median(w.warm) < median(b.warm));

head(`Memory, PSS summed over all processes, median of ${START_RUNS} warm runs`);
row(`window after start (${w.processes} processes)`, mb(median(w.pssStart)));
row('window after 20 calculators', mb(median(w.pssOpened)), '≤ 200 MB', median(w.pssOpened) <= 200 * 1048576);
row('window after all calculators', mb(median(w.pssAll)), '≤ 20 calculators + 10 MB', median(w.pssAll) <= median(w.pssOpened) + 10 * 1048576);
if (fl.pssStart.length) {
  row('  the same window with a one-line page, after start', mb(median(fl.pssStart)));
  row('  window after 20 calculators − one-line page', mb(median(w.pssOpened) - median(fl.pssStart)), '≤ 20 MB',
    median(w.pssOpened) - median(fl.pssStart) <= 20 * 1048576);
}
row(`Chromium app window after start (${b.processes} processes)`, mb(median(b.pssStart)));
row('Chromium app window after 20 calculators', mb(median(b.pssOpened)));
row('window ÷ Chromium, after 20 calculators', (median(w.pssOpened) / median(b.pssOpened)).toFixed(2), '< 1',
  median(w.pssOpened) < median(b.pssOpened));

head('Machine');
row('cores, memory', `${os.availableParallelism?.() ?? os.cpus().length}, ${(os.totalmem() / 2 ** 30).toFixed(1)} GiB`);
row('load average (1 min) min / median / max', `${Math.min(...loads).toFixed(2)} / ${median(loads).toFixed(2)} / ${Math.max(...loads).toFixed(2)}`);
row('duration', `${((Date.now() - began) / 60000).toFixed(1)} min`);

const widths = [0, 1, 2, 3].map((k) => Math.max(...rows.filter((r) => r.length > 1).map((r) => String(r[k]).length)));
const line = (r) => `${r[0].padEnd(widths[0])}  ${r[1].padStart(widths[1])}  ${r[2].padEnd(widths[2])}  ${r[3]}`.trimEnd();
console.log(line(['', 'measured', 'target', 'met']));
for (const r of rows) console.log(r.length === 1 ? `\n${r[0]}` : line(r));
