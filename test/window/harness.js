// Drives the real application window under Xvfb through WebKitWebDriver.
//
//   const app = await launch();                 // fresh, empty storage
//   await app.exec('return document.title');    // runs in the page; a returned promise is awaited
//   await app.screenshot('home');               // test-artifacts/home.png
//   await app.close();                          // ends the app, the driver and Xvfb
//
// Every process started here carries a tag in its environment, so close() can prove that none
// is left behind (and end any that is, by its id).
import '../support/private-network.js';
import { spawn, execFile } from 'node:child_process';
import { randomUUID } from 'node:crypto';
import { existsSync, mkdtempSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { delimiter, join, resolve } from 'node:path';
import { promisify } from 'node:util';
import { SHOWN } from '../support/shown.js';

// Run in a network of its own as root: the driver starts any browser a session names.
export { OUTSIDE } from '../support/private-network.js';

export const ROOT = resolve(import.meta.dirname, '../..');
// BREVANTA_APP runs the tests against another build of the application.
export const APP = resolve(process.env.BREVANTA_APP ?? join(ROOT, 'build/brevanta'));
export const ARTIFACTS = join(ROOT, 'test-artifacts');
export const SCREEN = { width: 1920, height: 1080 };
export const APP_ID = 'id.brevanta.Brevanta';
export const START_URL = 'brevanta://app/index.html';

const run = promisify(execFile);
// No panel, menus or key bindings: only the frames and the window states.
const JWM_CONFIG = join(ROOT, 'test/window/jwmrc');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function onPath(tool) {
  return (process.env.PATH ?? '').split(delimiter).some((dir) => existsSync(join(dir, tool)));
}

/** Fails with a clear message when something the window tests need is missing. */
export function checkTools(app = APP) {
  const needs = [
    ['xvfb-run', 'Debian package xvfb'],
    ['xauth', 'Debian package xauth'],
    ['WebKitWebDriver', 'Debian package webkit2gtk-driver'],
    ['xprop', 'Debian package x11-utils'],
    ['xwininfo', 'Debian package x11-utils'],
    ['xdotool', 'Debian package xdotool'],
    ['jwm', 'Debian package jwm'],
  ];
  const missing = needs.filter(([tool]) => !onPath(tool)).map(([tool, from]) => `${tool} (${from})`);
  if (missing.length) throw new Error(`window tests need ${missing.join(', ')}: run scripts/deps.sh`);
  if (!existsSync(app)) throw new Error(`${app} is missing: run scripts/build.sh`);
}

/**
 * A fresh pair of per-user data and cache folders; pass it to launch() again to reopen with the
 * same storage. Removed when the test process exits.
 */
export function freshHome() {
  const dir = mkdtempSync(join(tmpdir(), 'brevanta-window-'));
  process.on('exit', () => rmSync(dir, { recursive: true, force: true }));
  const home = { dir, data: join(dir, 'data'), cache: join(dir, 'cache') };
  mkdirSync(home.data);
  mkdirSync(home.cache);
  return home;
}

async function freePort() {
  const server = createServer();
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const { port } = server.address();
  await new Promise((ok) => server.close(ok));
  return port;
}

/** Ids of live processes whose environment holds `tag`. */
export function processesTagged(tag) {
  const pids = [];
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      if (readFileSync(`/proc/${name}/environ`, 'latin1').split('\0').includes(tag)) pids.push(Number(name));
    } catch {
      // gone meanwhile, or not ours to read
    }
  }
  return pids;
}

function commandOf(pid) {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0').filter(Boolean);
  } catch {
    return [];
  }
}

/** The first line the child writes to standard output. */
function firstLine(child, timeoutMs) {
  return new Promise((resolveLine, reject) => {
    let text = '';
    let errors = '';
    const timer = setTimeout(() => reject(new Error(`xvfb-run printed nothing in ${timeoutMs} ms: ${errors}`)), timeoutMs);
    child.stderr.on('data', (d) => (errors += d));
    child.stdout.on('data', (d) => {
      text += d;
      const end = text.indexOf('\n');
      if (end >= 0) {
        clearTimeout(timer);
        resolveLine(text.slice(0, end));
      }
    });
    child.on('exit', (code) => reject(new Error(`xvfb-run ended (${code}) before the driver started: ${errors}`)));
  });
}

class WebDriverError extends Error {}

const PAINT_ONE_PIXEL = `
  const dot = document.createElement('div');
  dot.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;opacity:0.01;pointer-events:none';
  document.body.append(dot);
  requestAnimationFrame(() => requestAnimationFrame(() => dot.remove()));`;

/**
 * Starts Xvfb, WebKitWebDriver and the application (`build/brevanta --automation`), and waits until
 * the start page has loaded. `home` (from freshHome()) keeps storage across launches; without it
 * every launch starts with empty storage. `env` adds to the environment (null removes a name).
 * `windowManager` runs a small window manager (jwm) on the display, for what only one does:
 * minimising, the active window, the list of client windows.
 */
export async function launch({
  home = freshHome(), app = APP, loadTimeoutMs = 20000, env: extraEnv = {}, windowManager = false,
} = {}) {
  checkTools(app);
  const tag = `BREVANTA_WINDOW_TEST=${randomUUID()}`;
  const port = await freePort();
  const env = {
    ...process.env,
    XDG_DATA_HOME: home.data,
    XDG_CACHE_HOME: home.cache,
    NO_AT_BRIDGE: '1', // no accessibility bus to start (and to outlive us)
    [tag.split('=')[0]]: tag.split('=')[1],
    ...extraEnv,
  };
  for (const [name, value] of Object.entries(env)) if (value === null) delete env[name];
  const manager = windowManager ? `jwm -f '${JWM_CONFIG}' & ` : '';
  const child = spawn(
    'xvfb-run',
    ['-a', '-s', `-screen 0 ${SCREEN.width}x${SCREEN.height}x24`, 'sh', '-c',
      `echo "$DISPLAY $XAUTHORITY"; ${manager}exec WebKitWebDriver --port=${port} --host=local`],
    { env, detached: true, stdio: ['ignore', 'pipe', 'pipe'] },
  );
  const session = new Window({ child, tag, port, home, app });
  try {
    const [display, xauthority] = (await firstLine(child, 15000)).split(' ');
    session.x11Env = { ...process.env, DISPLAY: display, XAUTHORITY: xauthority };
    if (windowManager) await session.waitForWindowManager();
    await session.start(app, loadTimeoutMs);
  } catch (error) {
    await session.close();
    throw error;
  }
  return session;
}

class Window {
  constructor({ child, tag, port, home, app }) {
    this.child = child;
    this.app = app;
    this.tag = tag;
    this.home = home;
    this.base = `http://127.0.0.1:${port}`;
    this.exited = new Promise((ok) => child.on('exit', ok));
    this.driverLog = '';
    child.stderr.on('data', (d) => (this.driverLog += d));
  }

  async request(method, path, body) {
    const response = await fetch(this.base + path, {
      method,
      headers: body ? { 'content-type': 'application/json' } : {},
      body: body ? JSON.stringify(body) : undefined,
      signal: AbortSignal.timeout(30000), // a hung command fails the test instead of stalling it
    });
    const reply = await response.json();
    if (!response.ok) {
      const { error, message } = reply.value ?? {};
      throw new WebDriverError(`${method} ${path}: ${error}: ${message}`);
    }
    return reply.value;
  }

  async waitForWindowManager() {
    const deadline = Date.now() + 10000;
    while (!/window id # 0x/.test(await this.x11('xprop', '-root', '_NET_SUPPORTING_WM_CHECK').catch(() => ''))) {
      if (Date.now() > deadline) throw new Error('the window manager did not start');
      await sleep(50);
    }
  }

  /**
   * Calls the driver for this session: cmd('GET', '/title'). An edit or click returns once the
   * page shows it.
   */
  async cmd(method, path, body) {
    const value = await this.request(method, `/session/${this.sessionId}${path}`, body);
    if (method === 'POST' && /^\/(element\/[^/]+\/(value|clear|click)|actions)$/.test(path)) await this.nextFrame();
    return value;
  }

  /** Resolves once the page shows its last edit (at most 500 ms). */
  nextFrame() {
    return this.exec(`return Promise.race([${SHOWN}, new Promise((resolve) => setTimeout(resolve, 500))]);`).catch(() => {});
  }

  async start(app, loadTimeoutMs) {
    const deadline = Date.now() + 15000;
    for (;;) {
      try {
        if ((await this.request('GET', '/status')).ready) break;
      } catch (error) {
        if (Date.now() > deadline) throw new Error(`WebKitWebDriver did not answer: ${error.message}\n${this.driverLog}`);
      }
      await sleep(50);
    }
    const capabilities = { alwaysMatch: { 'webkitgtk:browserOptions': { binary: app, args: ['--automation'] } } };
    this.sessionId = (await this.request('POST', '/session', { capabilities })).sessionId;
    await this.waitFor('document.readyState === "complete"', loadTimeoutMs);
  }

  /** Runs `body` as a function in the page with `args`; returns its value (promises awaited). */
  exec(body, ...args) {
    return this.cmd('POST', '/execute/sync', { script: body, args });
  }

  /** Waits until the page expression `condition` is truthy; returns its value. */
  async waitFor(condition, timeoutMs = 10000) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      let value;
      try {
        value = await this.exec(`return (${condition});`);
      } catch (error) {
        if (!(error instanceof WebDriverError)) throw error;
      }
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${condition}`);
      await sleep(20);
    }
  }

  /** Saves a PNG of the page to test-artifacts/<name>.png and returns its path. */
  async screenshot(name) {
    mkdirSync(ARTIFACTS, { recursive: true });
    const file = join(ARTIFACTS, `${name}.png`);
    // Without GPU compositing the driver's screenshot waits for the next paint, which a page at
    // rest never makes: keep repainting one invisible pixel until the picture arrives.
    let taken = false;
    const picture = this.cmd('GET', '/screenshot').finally(() => (taken = true));
    picture.catch(() => {});
    while (!taken) {
      await this.exec(PAINT_ONE_PIXEL);
      await Promise.race([picture, sleep(100)]).catch(() => {});
    }
    writeFileSync(file, Buffer.from(await picture, 'base64'));
    return file;
  }

  /** Runs an X11 tool (xprop, xwininfo, xdotool) against this session's display. */
  async x11(tool, ...args) {
    return (await run(tool, args, { env: this.x11Env })).stdout;
  }

  /** The application's main window as the X server sees it: { id, title, width, height, x, y }. */
  async nativeWindow() {
    const tree = await this.x11('xwininfo', '-root', '-tree');
    for (const line of tree.split('\n')) {
      const m = line.match(/^\s*(0x[0-9a-f]+) "(.*)": \("([^"]*)" "[^"]*"\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+)/);
      if (!m || m[3] !== APP_ID) continue;
      if (!(await this.x11('xwininfo', '-id', m[1])).includes('IsViewable')) continue;
      return { id: m[1], title: m[2], width: +m[4], height: +m[5], x: +m[6], y: +m[7] };
    }
    throw new Error(`no mapped window of ${APP_ID} on the screen:\n${tree}`);
  }

  /** Ids of the application's own processes (the shell and its web processes). */
  appProcesses() {
    return processesTagged(this.tag).filter((pid) => {
      const [exe = ''] = commandOf(pid);
      return exe === this.app || exe.includes('webkit2gtk-4.1/WebKit');
    });
  }

  /** The id of the shell process itself. */
  appPid() {
    return processesTagged(this.tag).find((pid) => commandOf(pid)[0] === this.app);
  }

  /**
   * Ends the session (the window closes), then the driver and Xvfb. Throws if any process
   * started for this session is still alive afterwards (after ending it by its id).
   */
  async close() {
    if (this.sessionId) {
      try {
        await this.request('DELETE', `/session/${this.sessionId}`);
      } catch {
        // the application may already be gone
      }
      this.sessionId = undefined;
    }
    // The web processes write local storage out after the window has gone; stopping them early
    // would lose it, which no user closing the window ever sees.
    const waited = Date.now();
    while (this.appProcesses().length && Date.now() - waited < 10000) await sleep(50);
    this.lingeredMs = Date.now() - waited;
    try {
      process.kill(-this.child.pid, 'SIGTERM'); // xvfb-run, the driver and Xvfb: our own group
    } catch {
      // already ended
    }
    await Promise.race([this.exited, sleep(5000)]);
    let stray = [];
    for (let i = 0; i < 50; i++) {
      stray = processesTagged(this.tag);
      if (!stray.length) return;
      await sleep(100);
    }
    const names = stray.map((pid) => `${pid} ${commandOf(pid).join(' ')}`);
    for (const pid of stray) {
      try {
        process.kill(pid, 'SIGKILL');
      } catch {
        // ended meanwhile
      }
    }
    throw new Error(`processes outlived the window session:\n${names.join('\n')}`);
  }
}
