// The real application window under Xvfb: window properties, the embedded files over the
// custom scheme, the content policy, storage across runs, refused navigation, zoom keys.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { promisify } from 'node:util';
import { APP, APP_ID, SCREEN, START_URL, checkTools, freshHome, launch } from './harness.js';

const TITLE = 'Brevanta — Kalkulator Teknik Sipil, MEP & Arsitektur';
const POLICY = "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; script-src 'self'";
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/** A loopback HTTP server that counts the requests it gets. */
async function witness() {
  const server = createServer((req, res) => {
    server.hits.push(req.url);
    res.end('<p>outside</p>');
  });
  server.hits = [];
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  server.url = `http://127.0.0.1:${server.address().port}/`;
  return server;
}

describe('main window', () => {
  let app;
  before(async () => {
    app = await launch();
    await app.waitFor('document.documentElement.dataset.ready === "1"');
  });
  after(() => app?.close());

  test('opens centred with its title, size, icon and role, and takes the focus', async () => {
    const win = await app.nativeWindow();
    assert.equal(win.title, TITLE);
    assert.deepEqual([win.width, win.height], [1360, 860]);
    assert.deepEqual([win.x, win.y], [(SCREEN.width - 1360) / 2, (SCREEN.height - 860) / 2]);
    assert.deepEqual(await app.exec('return [innerWidth, innerHeight, devicePixelRatio]'), [1360, 860, 1]);

    const props = await app.x11('xprop', '-id', win.id);
    assert.match(props, /_NET_WM_NAME\(UTF8_STRING\) = "Brevanta — Kalkulator Teknik Sipil, MEP & Arsitektur"/);
    assert.match(props, /minimum size: 960 by 620/);
    assert.doesNotMatch(props, /maximum size/);
    assert.match(props, /WM_WINDOW_ROLE\(STRING\) = "main"/);
    // Both halves name the desktop entry (its StartupWMClass), whichever one the desktop matches.
    assert.match(props, /WM_CLASS\(STRING\) = "id\.brevanta\.Brevanta", "id\.brevanta\.Brevanta"$/m);
    for (const size of [32, 48, 64, 128]) assert.match(props, new RegExp(`Icon \\(${size} x ${size}\\)`));
    assert.equal(await app.exec('return document.hasFocus()'), true);
  });

  test('serves index.html, its style sheet and its modules over brevanta://app', async () => {
    assert.equal(await app.exec('return location.href'), START_URL);
    assert.equal(await app.exec('return document.title'), 'Brevanta — Kalkulator Teknik Sipil, Arsitektur & MEP');
    const sheet = await app.exec(`
      const s = [...document.styleSheets].find((s) => s.href === 'brevanta://app/style.css');
      return s ? s.cssRules.length : -1;`);
    assert.ok(sheet > 0, 'style.css is applied');

    const heads = await app.exec(`
      const head = async (path) => {
        const r = await fetch(path);
        return [r.status, r.headers.get('content-type'), r.headers.get('content-security-policy')];
      };
      return Promise.all(['/index.html', '/style.css', '/core/core.js'].map(head));`);
    assert.deepEqual(heads, [
      [200, 'text/html; charset=utf-8', POLICY],
      [200, 'text/css; charset=utf-8', null],
      [200, 'text/javascript; charset=utf-8', null],
    ]);
  });

  test('runs the ES modules: the registry starts with the nine concrete calculators', async () => {
    const ids = await app.exec(`
      return import('./core/core.js').then(({ CALCS }) => CALCS.slice(0, 9).map((c) => c.cat + ':' + c.id));`);
    assert.deepEqual(ids, [
      'concrete-volume', 'rebar-weight', 'slab-thickness', 'concrete-cover', 'stirrup-count',
      'rebar-lap', 'rebar-grid', 'concrete-mix-ratio', 'wire-mesh',
    ].map((id) => `beton:${id}`));
    // The interface module ran after the catalogues and drew the navigation.
    assert.ok(await app.exec('return document.querySelectorAll("#nav button").length') > 0);
  });

  test('the policy blocks inline scripts and eval but allows inline styles and data: images', async () => {
    const seen = await app.exec(`
      const violations = [];
      document.addEventListener('securitypolicyviolation', (e) => violations.push(e.effectiveDirective));
      const script = document.createElement('script');
      script.textContent = 'window.inlineRan = true;';
      document.body.append(script);
      let evalRan = false;
      try { evalRan = eval('true'); } catch {}
      let functionRan = false;
      try { functionRan = new Function('return true')(); } catch {}
      const styled = document.createElement('span');
      styled.setAttribute('style', 'color: rgb(1, 2, 3)');
      document.body.append(styled);
      const color = getComputedStyle(styled).color;
      styled.remove();
      const image = await new Promise((done) => {
        const img = new Image();
        img.onload = () => done('loaded');
        img.onerror = () => done('blocked');
        img.src = 'data:image/gif;base64,R0lGODlhAQABAAAAACwAAAAAAQABAAA=';
      });
      await new Promise((r) => setTimeout(r, 50));
      return { inline: window.inlineRan === true, evalRan, functionRan, color, image, violations };`);
    assert.equal(seen.inline, false, 'inline script ran');
    assert.equal(seen.evalRan, false, 'eval ran');
    assert.equal(seen.functionRan, false, 'new Function ran');
    assert.equal(seen.color, 'rgb(1, 2, 3)');
    assert.equal(seen.image, 'loaded');
    assert.ok(seen.violations.includes('script-src-elem') || seen.violations.includes('script-src'), seen.violations);
  });

  test('a path that is not embedded fails', async () => {
    const answers = await app.exec(`
      const status = (path) => fetch(path).then((r) => r.status, () => 'failed');
      const load = (path) => import(path).then(() => 'loaded', () => 'failed');
      return Promise.all([
        load('./calcs/nowhere.js'),
        status('/calcs/nowhere.js'), status('/web/index.html'), status('/index.html/'), status('/CORE/core.js'),
        status('/%2569ndex.html'), status('brevanta://elsewhere/index.html'),
      ]);`);
    assert.equal(answers[0], 'failed');
    for (const answer of answers.slice(1)) assert.ok(answer === 404 || answer === 'failed', String(answer));
  });

  test('refuses to navigate or open windows outside the embedded files', async () => {
    const outside = await witness();
    try {
      await app.exec(`
        const link = Object.assign(document.createElement('a'), { href: arguments[0], target: '_blank' });
        document.body.append(link);
        link.click();
        link.remove();
        window.opened = window.open(arguments[0]);`, outside.url);
      await sleep(300);
      assert.equal(await app.exec('return window.opened'), null);
      for (const target of [outside.url, 'brevanta://elsewhere/index.html', 'about:blank']) {
        await app.exec('location.href = arguments[0];', target);
        await sleep(500);
        assert.equal(await app.exec('return location.href'), START_URL, target);
      }
      assert.deepEqual(outside.hits, []);
      // Still the same page, not a reload of it.
      assert.equal(await app.exec('return typeof window.opened'), 'object');
    } finally {
      outside.close();
    }
  });

  // Real X key and wheel events (xdotool), so they pass through the window's own key handling.
  test('zoom keys and Ctrl+wheel do not zoom; other Ctrl keys still reach the page', async () => {
    const view = 'return [innerWidth, innerHeight, visualViewport.scale, document.activeElement.id]';
    await app.exec('document.activeElement?.blur()');
    for (const keys of ['ctrl+plus', 'ctrl+shift+equal', 'ctrl+equal', 'ctrl+minus', 'ctrl+0', 'ctrl+KP_Add',
      'ctrl+KP_Subtract', 'ctrl+KP_0']) {
      await app.x11('xdotool', 'key', keys);
      await sleep(100);
      assert.deepEqual(await app.exec(view), [1360, 860, 1, ''], keys);
    }
    await app.x11('xdotool', 'mousemove', '700', '400', 'keydown', 'ctrl', 'click', '--repeat', '3', '4', 'keyup', 'ctrl');
    await sleep(200);
    assert.deepEqual(await app.exec(view), [1360, 860, 1, ''], 'Ctrl+wheel');

    await app.x11('xdotool', 'key', 'ctrl+k');
    assert.equal(await app.waitFor('document.activeElement.id'), 'q', 'Ctrl+K focuses the search box');
    await app.exec('document.activeElement.blur()');
  });

  test('looks right (screenshot in test-artifacts/window-home.png)', async () => {
    const file = await app.screenshot('window-home');
    assert.ok(existsSync(file));
  });

  test('shrinks no further than 960 × 620 and grows freely', async () => {
    await app.cmd('POST', '/window/rect', { width: 500, height: 300 });
    await sleep(300);
    assert.deepEqual(await app.exec('return [innerWidth, innerHeight]'), [960, 620]);
    await app.screenshot('window-smallest');
    await app.cmd('POST', '/window/rect', { width: 1700, height: 1000 });
    await sleep(300);
    assert.deepEqual(await app.exec('return [innerWidth, innerHeight]'), [1700, 1000]);
  });
});

describe('local storage', () => {
  const home = freshHome();
  const value = JSON.stringify({ saved: Math.random() });

  test('persists in the application\'s own data folder from one run to the next', async () => {
    let app = await launch({ home });
    try {
      assert.equal(await app.exec('return localStorage.getItem("kx.window-test")'), null, 'storage starts empty');
      await app.exec('localStorage.setItem("kx.window-test", arguments[0])', value);
    } finally {
      await app.close();
    }
    assert.deepEqual(readdirSync(home.data), [APP_ID], 'nothing stored beside the application folder');
    app = await launch({ home });
    try {
      assert.equal(await app.exec('return localStorage.getItem("kx.window-test")'), value);
    } finally {
      await app.close();
    }
  });

  test('survives the application being killed right after a write', async () => {
    let app = await launch({ home });
    try {
      await app.exec('localStorage.setItem("kx.window-test", "after-kill")');
      process.kill(app.appPid(), 'SIGKILL');
      // As after a crash: the web processes notice and end by themselves.
      for (let i = 0; i < 100 && app.appProcesses().length; i++) await sleep(50);
      assert.deepEqual(app.appProcesses(), [], 'web processes outlived the application');
    } finally {
      await app.close();
    }
    app = await launch({ home });
    try {
      assert.equal(await app.exec('return localStorage.getItem("kx.window-test")'), 'after-kill');
    } finally {
      await app.close();
    }
  });
});

test('without a display it says it failed and exits non-zero', async () => {
  checkTools();
  const env = { ...process.env, XDG_DATA_HOME: freshHome().data };
  delete env.DISPLAY;
  delete env.WAYLAND_DISPLAY;
  const failure = await promisify(execFile)(APP, [], { env, timeout: 10000 }).then(
    () => assert.fail('the application started without a display'),
    (error) => error,
  );
  assert.ok(failure.code > 0, `exit code ${failure.code}`);
  assert.match(failure.stderr, /^gagal menjalankan aplikasi Brevanta\n/);
});
