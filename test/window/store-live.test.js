// A disk that fills while the window is open (WebKitGTK takes the page's write and drops it when its
// own database write fails): the shell sees the database differ from what the page holds and says
// so in a bar, and once the disk has room again what was typed during the fault is in the database
// on disk (read here with the sqlite3 tool) and shows after a restart.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { rmSync } from 'node:fs';
import { join } from 'node:path';
import { APP_ID, ARTIFACTS, launch } from './harness.js';
import { READY, openBeam, type } from './page.js';
import { fillDisk, filler, homeOnSmallDisk } from './small-disk.js';

const UNSAVED = 'Perubahan terakhir belum tersimpan: disk penuh. Aplikasi menyimpannya lagi begitu ada ruang.';
const RECOVERED = 'Penyimpanan pulih: semua perubahan sudah tersimpan.';
const ASKED = 'Perubahan terakhir tidak tersimpan: disk penuh.';
const KEY = 'kx.in.steel-beam';

const database = (home) => join(home.data, APP_ID, 'localstorage', 'brevanta_app_0.localstorage');

/** The entry `key` as the database on disk holds it (values are UTF-16 bytes), or null. */
function onDisk(home, key) {
  const hex = execFileSync('sqlite3', ['-readonly', database(home), `SELECT hex(value) FROM ItemTable WHERE key = '${key}'`])
    .toString().trim();
  return hex ? Buffer.from(hex, 'hex').toString('utf16le') : null;
}

/** Waits until `check()` is truthy (at most `ms`), polling in the test. */
async function until(check, what, ms = 20000) {
  const deadline = Date.now() + ms;
  while (!check()) {
    if (Date.now() > deadline) throw new Error(`timed out waiting until ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

/**
 * The window open on a small disk with a value on disk, then the disk filled and a new value typed,
 * until the bar says it is not saved: { app, home, typed } (typed: when the new value was typed),
 * or null where no small disk can be mounted.
 */
async function typedDuringFault(t) {
  const home = homeOnSmallDisk(t);
  if (!home) return null;
  const app = await launch({ home });
  try {
    await app.waitFor(READY);
    await openBeam(app);
    await type(app, '#in_L', '6');
    await until(() => JSON.parse(onDisk(home, KEY) ?? '{}').L === 6, 'the first value is on disk');
    fillDisk(home);
    const typed = Date.now();
    await type(app, '#in_L', '7,125');
    await until(() => app.driverLog.includes(UNSAVED), `the bar says "${UNSAVED}"`);
    return { app, home, typed };
  } catch (e) {
    await app.close();
    throw e;
  }
}

test('a disk that fills while the window is open: the bar says so, and what was typed is on disk once there is room', async (t) => {
  const fault = await typedDuringFault(t);
  if (!fault) return;
  const { home, typed } = fault;
  let { app } = fault;
  try {
    t.diagnostic(`the bar came ${Date.now() - typed} ms after the value was typed`);
    assert.equal(JSON.parse(await app.exec(`return localStorage.getItem("${KEY}")`)).L, 7.125, 'the page keeps what was typed');
    assert.notEqual(JSON.parse(onDisk(home, KEY) ?? '{}').L, 7.125, 'the database did not take it');
    const window = await app.nativeWindow();
    assert.ok(window.height - (await app.exec('return window.innerHeight')) > 20, 'a bar stands above the page');
    await app.x11('import', '-window', 'root', join(ARTIFACTS, 'window-store-live-full.png'));

    rmSync(filler(home));
    const freed = Date.now();
    await until(() => app.driverLog.includes(RECOVERED), `the bar says "${RECOVERED}"`);
    t.diagnostic(`on disk ${Date.now() - freed} ms after the disk was freed`);
    assert.equal(JSON.parse(onDisk(home, KEY)).L, 7.125, 'written again once there was room');
  } finally {
    await app.close();
  }

  app = await launch({ home });
  try {
    await app.waitFor(READY);
    assert.equal(JSON.parse(await app.exec(`return localStorage.getItem("${KEY}")`)).L, 7.125, 'there after a restart');
  } finally {
    await app.close();
  }
});

/** The application's windows on the screen (the main window, and the question when it is asked). */
async function windows(app) {
  const ids = await app.x11('xdotool', 'search', '--onlyvisible', '--class', APP_ID).catch(() => '');
  return ids.split('\n').filter(Boolean);
}

test('closing the window while the disk is still full asks first; back in the window, the value is kept once there is room', async (t) => {
  const fault = await typedDuringFault(t);
  if (!fault) return;
  const { home } = fault;
  let { app } = fault;
  try {
    // The close button (SIGUSR2 under --automation): a question, not a closed window.
    process.kill(app.appPid(), 'SIGUSR2');
    await until(() => app.driverLog.includes(ASKED), `the question says "${ASKED}"`);
    let shown = [];
    for (let i = 0; i < 50 && shown.length < 2; i++) {
      shown = await windows(app);
      await new Promise((r) => setTimeout(r, 100));
    }
    assert.equal(shown.length, 2, 'the window and its question');
    await app.x11('import', '-window', 'root', join(ARTIFACTS, 'window-store-live-close.png'));
    // Escape answers the default, "Kembali ke jendela": the window stays, and its page with it.
    const main = (await app.nativeWindow()).id;
    const question = shown.find((id) => Number(id) !== Number(main));
    await app.x11('xdotool', 'windowfocus', '--sync', question);
    await app.x11('xdotool', 'key', '--clearmodifiers', 'Escape');
    for (let i = 0; i < 50 && shown.length > 1; i++) {
      shown = await windows(app);
      await new Promise((r) => setTimeout(r, 100));
    }
    assert.equal(shown.length, 1, 'the question is gone, the window stays');
    assert.equal(JSON.parse(await app.exec(`return localStorage.getItem("${KEY}")`)).L, 7.125);

    rmSync(filler(home));
    await until(() => app.driverLog.includes(RECOVERED), `the bar says "${RECOVERED}"`);
    // Nothing left unsaved: the close button closes.
    process.kill(app.appPid(), 'SIGUSR2');
    await until(() => !app.appPid(), 'the window closed');
    assert.equal(JSON.parse(onDisk(home, KEY)).L, 7.125);
  } finally {
    await app.close();
  }

  app = await launch({ home });
  try {
    await app.waitFor(READY);
    assert.equal(JSON.parse(await app.exec(`return localStorage.getItem("${KEY}")`)).L, 7.125, 'there after a restart');
  } finally {
    await app.close();
  }
});
