// Stored state survives starts on a disk that cannot take writes: a data folder on a full disk, a
// read-only one, and a damaged database file. After each fault is cleared, everything stored
// before is there. Full and read-only disks are small tmpfs mounts: the tests run as root, and
// are skipped with a message where mounting is refused.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { closeSync, mkdirSync, openSync, readdirSync, readFileSync, rmSync, writeSync } from 'node:fs';
import { join } from 'node:path';
import { APP_ID, ARTIFACTS, freshHome, launch } from './harness.js';
import { READY } from './page.js';
import { fillDisk, filler, homeOnSmallDisk } from './small-disk.js';

const DISK_FULL = 'Ruang disk penuh: perubahan tidak akan disimpan sampai ruang dikosongkan.';
const READ_ONLY = 'Folder data tidak dapat ditulis: perubahan tidak akan disimpan sampai folder dapat ditulis kembali.';
const RESTORED = 'Data tersimpan yang hilang atau rusak telah dipulihkan dari salinan terakhir yang utuh.';
const HELD = 'Data tersimpan sedang dipakai atau tidak dapat dibaca: perubahan tidak akan disimpan pada sesi ini.';

// Everything the interface remembers: theme, explanations, favourites, recent list and inputs.
const STORED = {
  'kx.theme': '"dark"',
  'kx.help': 'false',
  'kx.favs': '["concrete-volume","steel-beam"]',
  'kx.recent': '["steel-beam","concrete-volume"]',
  'kx.in.concrete-volume': '{"shape":"box","L":6,"W":0.25,"T":0.5,"n":3,"waste":5}',
};

const database = (home) => join(home.data, APP_ID, 'localstorage', 'brevanta_app_0.localstorage');

const storedEntries = (app) => app.exec(`
  const all = {};
  for (let i = 0; i < localStorage.length; i++) {
    const key = localStorage.key(i);
    if (key.startsWith('kx.')) all[key] = localStorage.getItem(key);
  }
  return all;`);

/** How many pixels of the window's height something above the page takes (the notice bar). */
async function barHeight(app) {
  const window = await app.nativeWindow();
  return window.height - (await app.exec('return window.innerHeight'));
}

/** The notices the shell logged in this session (the same words the bar shows). */
const logged = (app, text) => app.driverLog.includes(text);

async function storeEverything(home) {
  const app = await launch({ home });
  try {
    await app.waitFor(READY);
    await app.exec('for (const [k, v] of Object.entries(arguments[0])) localStorage.setItem(k, v);', STORED);
    assert.deepEqual(await storedEntries(app), STORED);
  } finally {
    await app.close();
  }
}

/** A start after the fault is cleared: everything stored before is there, and no notice shows. */
async function everythingIsBack(home) {
  const app = await launch({ home });
  try {
    await app.waitFor(READY);
    assert.deepEqual(await storedEntries(app), STORED);
    assert.equal(await app.exec('return document.documentElement.dataset.theme'), 'dark');
    assert.equal(await app.exec('return document.querySelector(\'#nav .nv[data-go="fav"] .ct\').textContent'), '2');
    assert.equal(await barHeight(app), 0, 'no notice above the page');
  } finally {
    await app.close();
  }
}

/** A start on the faulty disk: the stored state shows, the notice is up, and a change is not kept. */
async function startOnFault(home, notice, picture) {
  const app = await launch({ home });
  try {
    await app.waitFor(READY);
    assert.deepEqual(await storedEntries(app), STORED, 'the stored state shows while the disk cannot take writes');
    assert.ok((await barHeight(app)) > 20, 'a notice bar stands above the page');
    assert.ok(logged(app, notice), `the notice says "${notice}"`);
    mkdirSync(ARTIFACTS, { recursive: true });
    await app.x11('import', '-window', 'root', join(ARTIFACTS, `${picture}.png`)); // the bar is outside the page
    await app.exec('localStorage.setItem("kx.favs", "[]")');
  } finally {
    await app.close();
  }
}

describe('stored state survives a start that cannot write', () => {
  test('a full disk: the start keeps everything, and it is all there once space is freed', async (t) => {
    const home = homeOnSmallDisk(t);
    if (!home) return;
    await storeEverything(home);
    const before = readFileSync(database(home));
    fillDisk(home);

    await startOnFault(home, DISK_FULL, 'storage-full-disk');
    assert.deepEqual(readFileSync(database(home)), before, 'the database file is untouched');

    rmSync(filler(home));
    await everythingIsBack(home);
  });

  test('a read-only data folder: the start keeps everything, and it is all there once writable again', async (t) => {
    const home = homeOnSmallDisk(t);
    if (!home) return;
    await storeEverything(home);
    execFileSync('mount', ['-o', 'remount,ro', home.data]);

    await startOnFault(home, READ_ONLY, 'storage-read-only');

    execFileSync('mount', ['-o', 'remount,rw', home.data]);
    await everythingIsBack(home);
  });

  test('a damaged database file: the last verified copy is put back and the damaged bytes are kept', async (t) => {
    const home = freshHome();
    await storeEverything(home);
    await everythingIsBack(home); // a start on the good database keeps a verified copy of it

    const file = database(home);
    const fd = openSync(file, 'r+');
    writeSync(fd, Buffer.alloc(100, 0x5a), 0, 100, 0);
    closeSync(fd);
    const damaged = readFileSync(file);

    const app = await launch({ home });
    try {
      await app.waitFor(READY);
      assert.deepEqual(await storedEntries(app), STORED);
      assert.ok((await barHeight(app)) > 20, 'a notice bar stands above the page');
      assert.ok(logged(app, RESTORED), `the notice says "${RESTORED}"`);
    } finally {
      await app.close();
    }
    const backups = join(home.data, APP_ID, 'localstorage-backup');
    const aside = readdirSync(backups).filter((name) => /\.localstorage\.damaged-[\d-]+$/.test(name));
    assert.equal(aside.length, 1, `the damaged file is set aside in ${backups}`);
    assert.deepEqual(readFileSync(join(backups, aside[0])), damaged);
    t.diagnostic(`set aside as ${aside[0]}`);
  });

  test('a database another process holds: the window shows its latest state, not the older backup', async () => {
    const home = freshHome();
    await storeEverything(home);
    await everythingIsBack(home); // the backup now holds STORED
    // Another process writes a newer theme, then holds the database.
    const holder = spawn('python3', ['-c', `import sqlite3, sys
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("UPDATE ItemTable SET value = CAST('\\"light\\"' AS BLOB) WHERE key = 'kx.theme'")
db.execute('BEGIN EXCLUSIVE')
print('held', flush=True)
sys.stdin.read()`, database(home)], { stdio: ['pipe', 'pipe', 'inherit'] });
    try {
      await new Promise((ok, fail) => {
        holder.stdout.once('data', ok);
        holder.on('exit', (code) => fail(new Error(`the holder ended (${code})`)));
      });
      const app = await launch({ home });
      try {
        await app.waitFor(READY);
        assert.equal(await app.exec('return localStorage.getItem("kx.theme")'), '"light"', 'the newer state shows');
        assert.ok(logged(app, HELD), `the notice says "${HELD}"`);
        assert.ok(!logged(app, 'salinan cadangan'), 'the notice does not speak of a backup');
      } finally {
        await app.close();
      }
    } finally {
      holder.stdin.end();
      holder.kill();
    }
  });
});
