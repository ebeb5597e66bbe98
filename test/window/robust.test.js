// The real window when things go wrong: navigation away from the page, a web process that dies,
// the window closing under a pending clipboard write, and several starts on one storage folder.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { chmodSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, realpathSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { APP, APP_ID, START_URL, freshHome, launch } from './harness.js';
import { READY } from './page.js';
import { fnv64 } from '../support/fnv.js';

const FAILURE = 'gagal menjalankan aplikasi Brevanta';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function until(what, check, timeoutMs = 15000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(50);
  }
}

const cmdline = (pid) => {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0');
  } catch {
    return [];
  }
};
const environ = (pid) => {
  try {
    return readFileSync(`/proc/${pid}/environ`, 'latin1').split('\0');
  } catch {
    return [];
  }
};

/** Live processes of this session (by its tag) whose program is `exe`. */
function tagged(app, exe) {
  return readdirSync('/proc').filter((n) => /^\d+$/.test(n)).map(Number)
    .filter((pid) => cmdline(pid)[0] === exe && environ(pid).includes(app.tag));
}
const webProcesses = (app) => app.appProcesses().filter((pid) => cmdline(pid)[0].endsWith('/WebKitWebProcess'));
const shells = (app) => tagged(app, APP);

/**
 * A launcher standing in for the application binary, so a test sees what WebDriver hides: the
 * exit status and the error output of every start it makes. `starts` copies start at once.
 */
function recorder(starts = 1) {
  const dir = mkdtempSync(join(tmpdir(), 'brevanta-recorder-'));
  process.on('exit', () => rmSync(dir, { recursive: true, force: true }));
  const script = join(dir, 'brevanta');
  const lines = ['#!/bin/sh'];
  for (let i = 0; i < starts; i++) lines.push(`("${APP}" "$@" 2>"${dir}/err${i}"; echo $? >"${dir}/status${i}") &`);
  lines.push('wait');
  writeFileSync(script, lines.join('\n') + '\n');
  chmodSync(script, 0o755);
  const read = (name) => (existsSync(join(dir, name)) ? readFileSync(join(dir, name), 'utf8') : null);
  return {
    app: script,
    /** Exit statuses once every start has ended. */
    statuses: () => until('every start to end', () => {
      const all = Array.from({ length: starts }, (_, i) => read(`status${i}`));
      return all.every((s) => s !== null) && all.map((s) => Number(s.trim()));
    }),
    /** Exit statuses of the starts that have ended so far. */
    ended: () => Array.from({ length: starts }, (_, i) => read(`status${i}`)).filter((s) => s !== null).map((s) => Number(s.trim())),
    errors: (i = 0) => read(`err${i}`) ?? '',
  };
}

/** Ends the WebDriver session, which closes every window of the application. */
async function endSession(app) {
  await app.request('DELETE', `/session/${app.sessionId}`).catch(() => {});
  app.sessionId = undefined;
}

/** A fresh WebDriver session on the running application (the old one died with its page). */
async function reattach(app) {
  const [shell] = shells(app);
  const address = environ(shell).find((e) => e.startsWith('WEBKIT_INSPECTOR_SERVER=')).split('=')[1];
  await until('the driver to drop the old session', () => app.exec('return 1').then(
    () => false,
    (error) => /invalid session id/.test(error.message),
  ));
  const capabilities = { alwaysMatch: { 'webkitgtk:browserOptions': { targetAddress: address } } };
  app.sessionId = (await app.request('POST', '/session', { capabilities })).sessionId;
  await app.waitFor(READY);
}

describe('the window stays on its page', () => {
  let app;
  let outside;
  before(async () => {
    outside = createServer((req, res) => {
      outside.hits.push(req.url);
      res.end('<p>outside</p>');
    });
    outside.hits = [];
    await new Promise((ok) => outside.listen(0, '127.0.0.1', ok));
    app = await launch();
    await app.waitFor(READY);
  });
  after(async () => {
    outside?.close();
    await app?.close();
  });

  // The marker lives as long as this document: a navigation or reload would drop it.
  async function stays(target, how) {
    await app.exec('window.marker = 1; window.pwned = 0; document.querySelector(".brand").dataset.marker = "1"');
    await app.exec(how, target);
    await sleep(300);
    const [href, marker, pwned, nav] = await app.exec(
      'return [location.href, window.marker, window.pwned, document.querySelectorAll("#nav button.nv").length]');
    assert.equal(href, START_URL, `${target}: the page was left`);
    assert.equal(marker, 1, `${target}: the page was replaced`);
    assert.equal(pwned, 0, `${target}: a script ran`);
    assert.ok(nav > 0, `${target}: the page lost its navigation`);
  }

  test('outside addresses of every kind are refused by address bar, link and new window', async () => {
    const port = outside.address().port;
    const targets = [
      `http://127.0.0.1:${port}/`, `https://127.0.0.1:${port}/`, 'file:///etc/hostname', 'file:///',
      'data:text/html,<script>opener.pwned=1</script>', 'data:text/html;base64,PHA+eDwvcD4=',
      'brevanta://elsewhere/index.html', 'brevanta://app.other/index.html', 'brevanta://app@other/index.html',
      'brevanta://app:1/index.html', 'javascript:window.pwned=1', 'JaVaScRiPt:window.pwned=1', 'about:srcdoc',
    ];
    const ways = {
      'address': 'location.href = arguments[0];',
      'replace': 'location.replace(arguments[0]);',
      'link': 'const a = Object.assign(document.createElement("a"), { href: arguments[0] }); document.body.append(a); a.click(); a.remove();',
      'new window': 'window.opened = window.open(arguments[0]);',
    };
    for (const target of targets) for (const [way, how] of Object.entries(ways)) await stays(target, how).catch((e) => {
      e.message = `${way}: ${e.message}`;
      throw e;
    });
    assert.equal(await app.exec('return window.opened'), null);
    assert.deepEqual(outside.hits, []);
  });

  test('a missing path, a script or a style sheet of our own never replaces the page', async () => {
    for (const path of ['nowhere.html', 'calcs/nowhere.js', 'core/core.js', 'style.css', 'index.html/', '%2e%2e/etc/hostname']) {
      await stays(`brevanta://app/${path}`, 'location.href = arguments[0];');
    }
    // The page itself may still be loaded again (the first load and a reload are this).
    await app.exec('location.href = arguments[0];', START_URL);
    await app.waitFor('window.marker === undefined');
    await app.waitFor(READY);
  });
});

describe('a web process that dies', () => {
  test('is replaced: the page comes back with its storage, and the new page works', async () => {
    const app = await launch();
    try {
      await app.waitFor(READY);
      await app.exec('localStorage.setItem("kx.crash-test", "kept")');
      const [first] = webProcesses(app);
      process.kill(first, 'SIGKILL');
      const [second] = await until('a new web process', () => {
        const now = webProcesses(app);
        return now.length && !now.includes(first) && now;
      });
      await reattach(app);
      assert.equal(await app.exec('return location.href'), START_URL);
      assert.equal(await app.exec('return localStorage.getItem("kx.crash-test")'), 'kept');
      assert.equal(await app.exec('return document.documentElement.dataset.theme'), 'light');
      await app.exec('document.getElementById("themeBtn").click()');
      assert.equal(await app.exec('return localStorage.getItem("kx.theme")'), '"dark"');
      assert.deepEqual(webProcesses(app), [second]);
      assert.equal(shells(app).length, 1, 'the shell itself lives on');
    } finally {
      await app.close();
    }
  });

  test('again and again: no reload loop, the application ends with its failure message', async () => {
    const starts = recorder();
    const app = await launch({ app: starts.app });
    try {
      await app.waitFor(READY);
      // Three reloads a minute are allowed; the fourth death within it ends the application.
      // Each page is let load first: WebKit itself gives up on a web process killed while starting.
      for (let death = 1; death <= 4; death++) {
        if (death > 1) await reattach(app);
        const [web] = webProcesses(app);
        process.kill(web, 'SIGKILL');
        await until(`web process ${death} to go`, () => !webProcesses(app).includes(web));
      }
      assert.deepEqual(await starts.statuses(), [1]);
      assert.match(starts.errors(), new RegExp(`^${FAILURE}\\n`, 'm'));
      assert.deepEqual(webProcesses(app), [], 'no page was started again after the last death');
    } finally {
      await app.close();
    }
  });
});

test('closing the window while a clipboard write is pending exits cleanly', async () => {
  const starts = recorder();
  const app = await launch({ app: starts.app });
  try {
    await app.waitFor(READY);
    await app.exec('document.querySelector(\'#nav .nv[data-go="beton"]\').click()');
    await app.exec('document.querySelector(".card b").click()');
    await app.waitFor('document.getElementById("copyBtn") !== null');
    // After the page's own click handler has started the write, close the window at once.
    await app.exec(`document.addEventListener('click', (e) => {
      if (e.target.id === 'copyBtn') window.close();
    });`);
    const button = Object.values(await app.cmd('POST', '/element', { using: 'css selector', value: '#copyBtn' }))[0];
    await app.cmd('POST', `/element/${button}/click`, {}).catch(() => {}); // the window may be gone first
    assert.deepEqual(await starts.statuses(), [0]);
    assert.equal(starts.errors(), '');
  } finally {
    await app.close();
  }
});

/** Mapped top-level windows of the application on the display. */
async function mappedWindows(app) {
  const tree = await app.x11('xwininfo', '-root', '-tree');
  const ids = [...tree.matchAll(/^\s*(0x[0-9a-f]+) "[^"]*": \("([^"]*)"/gm)].filter((m) => m[2] === APP_ID).map((m) => m[1]);
  const mapped = [];
  for (const id of ids) if ((await app.x11('xwininfo', '-id', id)).includes('IsViewable')) mapped.push(id);
  return mapped;
}

/** Starts the application once more on the same display and storage; resolves to its exit status. */
function startAgain(app) {
  const later = spawn(APP, [], {
    env: { ...app.x11Env, XDG_DATA_HOME: app.home.data, XDG_CACHE_HOME: app.home.cache, NO_AT_BRIDGE: '1', [app.tag.split('=')[0]]: app.tag.split('=')[1] },
    stdio: 'ignore',
  });
  return new Promise((ok) => later.on('exit', ok));
}

describe('several starts on one storage folder', () => {
  // WebKit cannot share local storage between two processes (the second one's writes are
  // dropped), so the first start owns it and the others bring its one window to the front.
  for (const count of [2, 3]) {
    test(`${count} at once and one more later: one window, its page untouched, every value written survives`, async () => {
      const home = freshHome();
      const starts = recorder(count);
      const app = await launch({ home, app: starts.app });
      const value = `${count}-${Math.random()}`;
      try {
        await app.waitFor(READY);
        await app.exec('window.marker = 1; localStorage.setItem("kx.several", arguments[0])', value);
        const others = await until('the other starts to end', () => starts.ended().length === count - 1 && starts.ended());
        assert.deepEqual(others, Array(count - 1).fill(0), 'the other starts handed over and ended');
        assert.equal(await startAgain(app), 0, 'a later start hands over and ends');
        await sleep(500); // a window opened by mistake would be mapped by now
        assert.equal(shells(app).length, 1, 'one process owns the storage');
        assert.equal((await app.cmd('GET', '/window/handles')).length, 1, 'one window');
        assert.equal((await mappedWindows(app)).length, 1, 'one window on the screen');
        assert.equal(await app.exec('return window.marker'), 1, 'the page was not loaded again');
        await endSession(app);
        assert.deepEqual(await starts.statuses(), Array(count).fill(0));
        assert.equal(Array.from({ length: count }, (_, i) => starts.errors(i)).join(''), '');
      } finally {
        await app.close();
      }
      const again = await launch({ home });
      try {
        await again.waitFor(READY);
        assert.equal(await again.exec('return localStorage.getItem("kx.several")'), value);
      } finally {
        await again.close();
      }
    });
  }

  test('a later start restores the minimised window and gives it the focus', async () => {
    const app = await launch({ windowManager: true });
    let other;
    try {
      await app.waitFor(READY);
      const { id } = await app.nativeWindow();
      const state = async () => (await app.x11('xprop', '-id', id, 'WM_STATE')).match(/window state: (\w+)/)?.[1];
      const active = async () => Number((await app.x11('xprop', '-root', '_NET_ACTIVE_WINDOW')).match(/# (0x[0-9a-f]+)/)?.[1]);
      // Another application takes the focus, and ours is minimised.
      other = spawn('xmessage', ['another application'], { env: app.x11Env, stdio: 'ignore' });
      await until('the other window to have the focus', async () => (await active()) && (await active()) !== Number(id));
      await app.x11('xdotool', 'windowminimize', id);
      await until('the window to be minimised', async () => (await state()) === 'Iconic');

      assert.equal(await startAgain(app), 0);
      await until('the window to be restored', async () => (await state()) === 'Normal');
      await until('the window to have the focus', async () => (await active()) === Number(id));
      assert.match(await app.x11('xprop', '-id', id, '_NET_WM_STATE'), /_NET_WM_STATE_FOCUSED/);
      const clients = (await app.x11('xprop', '-root', '_NET_CLIENT_LIST')).match(/0x[0-9a-f]+/g).map(Number);
      assert.equal(clients.length, 2, 'ours and the other application, no second window of ours');
      assert.ok(clients.includes(Number(id)));
      assert.equal((await app.cmd('GET', '/window/handles')).length, 1);
    } finally {
      other?.kill();
      await app.close();
    }
  });
});

/**
 * A process of the user `nobody` listening at `address` (a path, or "@name" for an abstract
 * socket) that answers "ok" to everyone who comes, or only holds the address. In Perl (always on
 * Debian), as Node pads abstract names to the full address length.
 */
async function squatter(address, answers) {
  const dir = mkdtempSync(join(tmpdir(), 'brevanta-squatter-'));
  process.on('exit', () => rmSync(dir, { recursive: true, force: true }));
  chmodSync(dir, 0o755);
  const script = join(dir, 'squat.pl');
  writeFileSync(script, `use strict; use Socket;
my ($name, $answers) = @ARGV;
$name =~ s/^@/\\0/;
socket(my $server, AF_UNIX, SOCK_STREAM, 0) or die "socket: $!";
bind($server, pack_sockaddr_un($name)) or die "bind: $!";
listen($server, 16) or die "listen: $!";
$| = 1;
print "listening\\n";
my @held;
while (accept(my $client, $server)) {
  if ($answers) { syswrite($client, "ok\\n"); close($client); } else { push @held, $client; }
}
`);
  chmodSync(script, 0o644);
  const child = spawn('setpriv', ['--reuid=65534', '--regid=65534', '--clear-groups', 'perl', script, address, answers ? '1' : '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  await new Promise((ok, fail) => {
    child.stdout.on('data', ok);
    child.on('exit', (code) => fail(new Error(`the squatter ended (${code})`)));
  });
  return child;
}

/** The abstract socket name earlier versions derived from the storage folder (FNV-1a 64 of its path). */
function abstractName(folder) {
  return `@${APP_ID}.${fnv64(Buffer.from(folder)).toString(16).padStart(16, '0')}`;
}

/** Entries under `dir` that anyone but their owner may read, write or enter. */
function notPrivate(dir) {
  return readdirSync(dir, { recursive: true }).map((name) => join(dir, name)).concat(dir)
    .filter((path) => (statSync(path).mode & 0o077) !== 0);
}

describe('another local user', { skip: process.getuid() !== 0 && 'needs root to act as another user' }, () => {
  // Whoever gets to a name first must not decide whether the user's window opens.
  const squats = {
    'answers "ok" on the name earlier versions met at': { answers: true, at: abstractName },
    'holds the name earlier versions met at': { answers: false, at: abstractName },
    'answers "ok" in the storage folder while it was open to all': { answers: true, at: (folder) => join(folder, 'instance.sock'), open: true },
  };
  for (const [what, { answers, at, open }] of Object.entries(squats)) {
    test(`cannot stop or delay a start: a squatter that ${what}`, async () => {
      const home = freshHome();
      const folder = join(home.data, APP_ID);
      mkdirSync(folder);
      if (open) for (const dir of [home.dir, home.data, folder]) chmodSync(dir, open && dir === folder ? 0o777 : 0o755);
      const squat = await squatter(at(realpathSync(folder)), answers);
      try {
        const app = await launch({ home });
        try {
          await app.waitFor(READY);
          await app.exec('localStorage.setItem("kx.theme", "\\"dark\\"")');
          assert.equal(shells(app).length, 1);
        } finally {
          await app.close();
        }
        assert.deepEqual(notPrivate(folder), [], 'the storage folder and all in it are the user\'s alone');
      } finally {
        squat.kill('SIGKILL');
      }
    });
  }
});
