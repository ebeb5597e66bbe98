// Start-up figures of the desktop application under Xvfb: the executable's size and, over five
// runs with fresh storage, the wall time from the process start until the page's scripts have
// run (the interface marks "brevanta-ready" when it has drawn its first view), plus the memory
// its three processes hold then.
//
//   node bench/startup.mjs            (build first: scripts/build.sh)
//
// The page-side moment is read from the page's own clock (performance.timeOrigin + mark), so it
// does not include the WebDriver round trips; the time until the driver first gets that result
// back is printed beside it.
import { readFileSync, statSync } from 'node:fs';
import { APP, launch } from '../test/window/harness.js';

const RUNS = 5;
const TICKS_PER_SECOND = 100; // USER_HZ on Linux

const uptime = () => Number(readFileSync('/proc/uptime', 'utf8').split(' ')[0]);
// Field 22 of /proc/<pid>/stat (start time since boot), counted after the command name.
const startTicks = (pid) => Number(readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ')[19]);
const kb = (file, field) => Number(readFileSync(file, 'utf8').match(new RegExp(`${field}:\\s+(\\d+)`))[1]);
const rssMb = (pid) => kb(`/proc/${pid}/status`, 'VmRSS') / 1024;
// Proportional share: libraries mapped by all three processes count once in the sum.
const pssMb = (pid) => kb(`/proc/${pid}/smaps_rollup`, 'Pss') / 1024;
const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];
const ms = (s) => `${Math.round(s * 1000)} ms`;

const runs = [];
for (let i = 0; i < RUNS; i++) {
  const app = await launch();
  try {
    await app.waitFor('document.documentElement.dataset.ready === "1"');
    const answeredUptime = uptime();
    const bootEpoch = Date.now() / 1000 - answeredUptime;
    const startEpoch = bootEpoch + startTicks(app.appPid()) / TICKS_PER_SECOND;
    const readyEpoch = (await app.exec(`
      const mark = performance.getEntriesByName('brevanta-ready')[0];
      return mark ? performance.timeOrigin + mark.startTime : null;`)) / 1000;
    const pids = app.appProcesses();
    const rss = pids.reduce((sum, pid) => sum + rssMb(pid), 0);
    const pss = pids.reduce((sum, pid) => sum + pssMb(pid), 0);
    const run = { ready: readyEpoch - startEpoch, answered: answeredUptime + bootEpoch - startEpoch, rss, pss };
    runs.push(run);
    console.log(`run ${i + 1}: page ready ${ms(run.ready)} after process start, driver had the result at ` +
      `${ms(run.answered)}, ${rss.toFixed(0)} MB RSS (${pss.toFixed(0)} MB PSS) in ${pids.length} processes`);
  } finally {
    await app.close();
  }
}

console.log(`executable: ${statSync(APP).size} bytes (${APP})`);
console.log(`process start to page ready, median of ${RUNS}: ${ms(median(runs.map((r) => r.ready)))}`);
console.log(`process start to first script result through WebDriver, median: ${ms(median(runs.map((r) => r.answered)))}`);
console.log(`summed RSS of the three processes, median: ${median(runs.map((r) => r.rss)).toFixed(0)} MB` +
  ` (PSS ${median(runs.map((r) => r.pss)).toFixed(0)} MB)`);
