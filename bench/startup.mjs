// Start-up time and memory of the desktop window under Xvfb, side by side with the same embedded
// page opened as a Chromium app window (`chromium --app=URL` against brevanta-serve).
//
//   node bench/startup.mjs [runs, default 10]      (build first: scripts/build.sh)
//
// Start-up: from the process start (the kernel's start time of the process, to its 10 ms) to the
// page's own "brevanta-ready" mark, read on the page's clock (performance.timeOrigin + mark), so
// the driver's polling and round trips do not count. Cold: a fresh data folder (profile) each
// time. Warm: the folder a cold run has just left behind, again and again.
// Memory: PSS summed over every process of the application one second after the page is ready,
// and again after it has opened 20 calculators one after another through the interface.
// The two applications take turns, so a busy spell on the shared machine falls on both.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { SCREEN, launch } from '../test/window/harness.js';
import { startServer } from '../test/browser/app.js';
import { startedAt, pssOf, withDescendants, alive, commandOf } from './procs.mjs';
import { guarded, onInterrupt, stopOnSignals } from './cleanup.mjs';

const SETTLE_MS = 1000;
// The same shell built around a one-line page (scripts/bench.sh builds it): what the engine
// costs before our page adds anything.
const FLOOR_APP = fileURLToPath(new URL('../build/floor/brevanta', import.meta.url));
const OPENED = 20;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Page script (a function body): opens OPENED calculators spread over the registry, each through
// its category list and its card, letting a frame pass after every click.
const OPEN_CALCULATORS = `return (async () => {
  const { CALCS } = await import('./core/core.js');
  const frame = () => new Promise((r) => { requestAnimationFrame(() => setTimeout(r)); setTimeout(r, 100); });
  const every = Math.floor(CALCS.length / ${OPENED});
  for (let i = 0; i < ${OPENED}; i++) {
    const c = CALCS[i * every];
    document.querySelector('#nav .nv[data-go="' + c.cat + '"]').click();
    await frame();
    document.querySelector('.card[data-calc="' + c.id + '"]').click();
    await frame();
  }
  return document.querySelectorAll('#main .fld').length;
})();`;

// Then every other calculator, the same way: memory after a user has been everywhere.
const OPEN_ALL = `return (async () => {
  const { CALCS } = await import('./core/core.js');
  const frame = () => new Promise((r) => { requestAnimationFrame(() => setTimeout(r)); setTimeout(r, 100); });
  for (const c of CALCS) {
    document.querySelector('#nav .nv[data-go="' + c.cat + '"]').click();
    document.querySelector('.card[data-calc="' + c.id + '"]').click();
    await frame();
  }
  return CALCS.length;
})();`;

const READY = 'document.documentElement.dataset.ready === "1"';
const READY_AT = `const m = performance.getEntriesByName('brevanta-ready')[0];
  return m ? performance.timeOrigin + m.startTime : null;`;

// ---------------------------------------------------------------- the desktop window

/** A fresh pair of data and cache folders for the window, under `scratch`. */
function newHome(scratch) {
  const dir = mkdtempSync(join(scratch, 'home-'));
  const home = { dir, data: join(dir, 'data'), cache: join(dir, 'cache') };
  mkdirSync(home.data);
  mkdirSync(home.cache);
  return home;
}

async function windowRun(home, withCalculators, binary) {
  const app = await launch({ home, app: binary });
  return guarded(() => app.close(), async () => {
    try {
      await app.waitFor(READY, 20000);
      const ready = (await app.exec(READY_AT)) - startedAt(app.appPid());
      await sleep(SETTLE_MS);
      const run = { ready, pssStart: pssOf(app.appProcesses()) };
      if (withCalculators) {
        if (!(await app.exec(OPEN_CALCULATORS))) throw new Error('the window opened no calculator');
        await sleep(SETTLE_MS);
        run.pssOpened = pssOf(app.appProcesses());
        if (!(await app.exec(OPEN_ALL))) throw new Error('the window opened no calculator');
        await sleep(SETTLE_MS);
        run.pssAll = pssOf(app.appProcesses());
      }
      run.processes = app.appProcesses().length;
      return run;
    } finally {
      await app.close();
    }
  });
}

// ---------------------------------------------------------------- the Chromium app window

/** A private X server for the Chromium windows; stop() ends it (its process group). */
async function startXvfb() {
  const child = spawn('xvfb-run', ['-a', '-s', `-screen 0 ${SCREEN.width}x${SCREEN.height}x24`, 'sh', '-c',
    'echo "$DISPLAY $XAUTHORITY"; exec sleep 3600'], { detached: true, stdio: ['ignore', 'pipe', 'pipe'] });
  const line = await new Promise((resolve, reject) => {
    let text = '';
    child.stdout.on('data', (d) => {
      text += d;
      if (text.includes('\n')) resolve(text.split('\n')[0]);
    });
    child.on('exit', (code) => reject(new Error(`xvfb-run ended (${code}) before its X server was up`)));
  });
  const [display, xauthority] = line.split(' ');
  const exited = new Promise((ok) => child.on('exit', ok));
  return {
    env: { ...process.env, DISPLAY: display, XAUTHORITY: xauthority, NO_AT_BRIDGE: '1' },
    async stop() {
      try {
        process.kill(-child.pid, 'SIGTERM');
      } catch {
        // already ended
      }
      await Promise.race([exited, sleep(5000)]);
    },
  };
}

// As a user would start it, plus what running as root and staying offline need.
const CHROMIUM_ARGS = ['--no-sandbox', '--no-first-run', '--no-default-browser-check', '--password-store=basic',
  '--disable-background-networking', '--disable-component-update', `--window-size=${1360},${860}`];

async function chromiumRun(x, url, profile, withCalculators) {
  // Chromium picks a free port for DevTools and writes it into the profile.
  const portFile = join(profile, 'DevToolsActivePort');
  rmSync(portFile, { force: true });
  const child = spawn('/usr/bin/chromium',
    [...CHROMIUM_ARGS, `--user-data-dir=${profile}`, '--remote-debugging-port=0', `--app=${url}`],
    { env: x.env, detached: true, stdio: 'ignore' });
  const started = startedAt(child.pid);
  // Its helpers (zygotes, GPU, network, renderers) start with an environment of their own, so
  // they are found as descendants; every one seen is remembered, to be sure it ends.
  const seen = new Set([child.pid]);
  const processes = () => {
    const now = withDescendants(child.pid);
    for (const pid of now) seen.add(pid);
    return now;
  };
  const left = () => [...seen].filter((pid) => alive(pid) && commandOf(pid)[0]?.includes('chromium'));
  const kill = (pids) => {
    for (const pid of pids) {
      try {
        process.kill(pid, 'SIGKILL');
      } catch {
        // ended meanwhile
      }
    }
  };
  const forget = onInterrupt(() => kill(left()));
  let browser;
  try {
    const deadline = Date.now() + 30000;
    let page;
    while (!page) {
      if (Date.now() > deadline) throw new Error('the Chromium app window did not come up');
      try {
        const port = Number(readFileSync(portFile, 'utf8').split('\n')[0]);
        browser ??= await chromium.connectOverCDP(`http://127.0.0.1:${port}`, { timeout: 5000 });
        page = browser.contexts().flatMap((c) => c.pages()).find((p) => p.url().startsWith(url));
      } catch {
        // not listening yet
      }
      if (!page) await sleep(20);
    }
    for (;;) {
      if (await page.evaluate(READY).catch(() => false)) break;
      if (Date.now() > deadline) throw new Error('the page in the Chromium app window never became ready');
      await sleep(20);
    }
    const ready = (await page.evaluate(`(() => { ${READY_AT} })()`)) - started;
    await sleep(SETTLE_MS);
    const run = { ready, pssStart: pssOf(processes()) };
    if (withCalculators) {
      if (!(await page.evaluate(`(() => { ${OPEN_CALCULATORS} })()`))) throw new Error('Chromium opened no calculator');
      await sleep(SETTLE_MS);
      run.pssOpened = pssOf(processes());
    }
    run.processes = processes().length;
    return run;
  } finally {
    // Closed as a user closes it, so the profile is written out whole for the warm runs.
    try {
      const cdp = await browser?.newBrowserCDPSession();
      await cdp?.send('Browser.close');
    } catch {
      // already closing
    }
    processes();
    for (let i = 0; i < 200 && left().length; i++) await sleep(50);
    const stray = left();
    kill(stray);
    forget();
    if (stray.length) console.error(`Chromium left ${stray.map((p) => commandOf(p)[0]).join(', ')} running; ended`);
  }
}

// ---------------------------------------------------------------- both, taking turns

/**
 * { window, chromium, floor }, each { cold: [ms], warm: [ms], pssStart: [bytes], pssOpened: [bytes],
 * processes } (memory from the warm runs, where the application is as a user has it).
 */
export async function measureStartup(runs = 10, onProgress = () => {}) {
  const scratch = mkdtempSync(join(tmpdir(), 'brevanta-bench-'));
  const server = await startServer();
  const x = await startXvfb().catch((e) => {
    server.stop();
    throw e;
  });
  const stop = async () => {
    await x.stop();
    server.stop();
    rmSync(scratch, { recursive: true, force: true });
  };
  const result = {};
  for (const k of ['window', 'chromium', 'floor']) result[k] = { cold: [], warm: [], pssStart: [], pssOpened: [], pssAll: [], processes: 0 };
  const add = (k, kind, run) => {
    result[k][kind].push(run.ready);
    if (kind === 'warm') {
      result[k].pssStart.push(run.pssStart);
      if (run.pssOpened !== undefined) result[k].pssOpened.push(run.pssOpened);
      if (run.pssAll !== undefined) result[k].pssAll.push(run.pssAll);
    }
    result[k].processes = Math.max(result[k].processes, run.processes);
  };
  return guarded(stop, async () => {
    try {
      const url = `${server.base}index.html`;
      let home;
      let profile;
      for (let i = 0; i < runs; i++) {
        home = newHome(scratch);
        add('window', 'cold', await windowRun(home, false));
        profile = mkdtempSync(join(scratch, 'profile-'));
        add('chromium', 'cold', await chromiumRun(x, url, profile, false));
        onProgress(`cold start ${i + 1}/${runs}`);
      }
      // The folders the last cold runs left behind.
      const floorHome = existsSync(FLOOR_APP) ? newHome(scratch) : null;
      for (let i = 0; i < runs; i++) {
        add('window', 'warm', await windowRun(home, true));
        if (floorHome) add('floor', 'warm', await windowRun(floorHome, false, FLOOR_APP));
        add('chromium', 'warm', await chromiumRun(x, url, profile, true));
        onProgress(`warm start ${i + 1}/${runs}`);
      }
      return result;
    } finally {
      await stop();
    }
  });
}

if (import.meta.main ?? process.argv[1] === new URL(import.meta.url).pathname) {
  const { median, ms, mb } = await import('./stats.mjs');
  stopOnSignals();
  const r = await measureStartup(Number(process.argv[2]) || 10, (p) => process.stderr.write(`\r${p}   `));
  process.stderr.write('\n');
  const part = (label, xs, unit) => (xs.length ? `${label} ${unit(median(xs))}` : '');
  for (const [k, v] of Object.entries(r)) {
    if (!v.warm.length) continue;
    const parts = [part('cold', v.cold, ms), part('warm', v.warm, ms), part('PSS after start', v.pssStart, mb),
      part(`after ${OPENED} calculators`, v.pssOpened, mb), part('after all', v.pssAll, mb)];
    console.log(`${k.padEnd(9)} ${parts.filter(Boolean).join(', ')} (${v.processes} processes)`);
  }
}
