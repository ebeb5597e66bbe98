// What a screen reader reads from the real window: the accessibility tree WebKitGTK gives over
// AT-SPI (read with Debian's pyatspi on a private session bus), where every result row and verdict
// must come with its label and every field's explanation be its description; and the focus ring,
// measured from the window's own screenshots in both themes.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFile } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { randomUUID } from 'node:crypto';
import { ROOT, launch, processesTagged } from './harness.js';
import { READY } from './page.js';
import { decodePng, inPage, openCalc, ringContrast, setTheme } from './looks.js';

const run = promisify(execFile);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// Many result tiles, verdicts of both outcomes, choices and numbers, text results.
const CALCS = ['tile', 'footing-design', 'steel-beam', 'retaining-wall', 'solar-pv'];
// Debian's interpreter, where python3-pyatspi is installed (another python3 may come first on PATH).
const PYTHON = '/usr/bin/python3';

/** A session bus of our own, so the accessibility bus it starts goes with it. */
async function startBus() {
  const tag = `BREVANTA_ATSPI_TEST=${randomUUID()}`;
  const bus = spawn('dbus-daemon', ['--session', '--nofork', '--print-address=1'], {
    env: { ...process.env, [tag.split('=')[0]]: tag.split('=')[1] }, stdio: ['ignore', 'pipe', 'ignore'],
  });
  const address = await new Promise((ok, fail) => {
    bus.stdout.once('data', (d) => ok(String(d).trim()));
    bus.once('exit', (code) => fail(new Error(`dbus-daemon ended (${code})`)));
  });
  return {
    address,
    stop() {
      // The bus and what it started (the accessibility bus launcher and registry), by their ids.
      for (const pid of processesTagged(tag)) {
        try { process.kill(pid, 'SIGTERM'); } catch { /* ended meanwhile */ }
      }
    },
  };
}

/** Text as read: embedded objects (U+FFFC) replaced by what they hold, else the object's name. */
function spoken(node) {
  if (node.text === null || node.text === undefined) {
    const inner = node.kids.map(spoken).join('');
    return inner || node.name;
  }
  let i = 0;
  return node.text.replace(/\uFFFC/g, () => (node.kids[i] ? spoken(node.kids[i++]) : ''));
}

const squash = (s) => String(s).replace(/\s+/g, '');
const walk = (node, fn) => { fn(node); for (const k of node.kids) walk(k, fn); };

describe('the accessibility tree of the real window', () => {
  let bus;
  let app;
  before(async () => {
    await run(PYTHON, ['-c', 'import pyatspi']).catch(() => {
      throw new Error('the accessibility tests need python3-pyatspi, dbus-daemon and at-spi2-core: run scripts/deps.sh');
    });
    bus = await startBus();
    app = await launch({ env: { NO_AT_BRIDGE: null, DBUS_SESSION_BUS_ADDRESS: bus.address } });
    await app.waitFor(READY);
  });
  after(async () => {
    await app?.close();
    bus?.stop();
  });

  const tree = async () => {
    const { stdout } = await run(PYTHON, [join(ROOT, 'test/window/atspi-tree.py'), String(app.appPid())],
      { env: { ...process.env, DBUS_SESSION_BUS_ADDRESS: bus.address }, maxBuffer: 1 << 28 });
    const root = JSON.parse(stdout);
    assert.equal(root.error, undefined, root.error);
    let doc = null;
    walk(root, (n) => { if (!doc && n.role === 'document web') doc = n; });
    assert.ok(doc, 'the page\'s document is in the tree');
    return doc;
  };

  test('every result row and verdict is read with its label; every explanation is its field\'s description', async (t) => {
    const missing = [];
    const counts = { rows: 0, rowsRead: 0, verdicts: 0, verdictsRead: 0, helps: 0, described: 0 };
    for (const id of CALCS) {
      await inPage(app, openCalc, id);
      const page = await app.exec(`const label = (e) => e.firstElementChild.textContent;
        const value = (e) => e.textContent.slice(label(e).length);
        return {
          rows: [...document.querySelectorAll('#res .ri')].map((r) => [label(r), value(r)]),
          verdicts: [...document.querySelectorAll('#checks .ck')].map((c) => [label(c), value(c)]),
          helps: [...document.querySelectorAll('.inputs .fld:not([hidden])')].filter((f) => f.querySelector(':scope > .h'))
            .map((f) => [f.querySelector('input, select').id, f.querySelector(':scope > .h').textContent]),
        }`);
      await sleep(300); // the tree follows the page's changes on its own bus
      const doc = await tree();
      const read = new Set();
      const described = new Map();
      walk(doc, (n) => {
        // What one object says, and what a term and the value beside it say together.
        read.add(squash(spoken(n)));
        n.kids.forEach((k, i) => { if (k.role === 'description term' && n.kids[i + 1]) read.add(squash(spoken(k) + spoken(n.kids[i + 1]))); });
        if (n.attrs.id?.startsWith('in_')) described.set(n.attrs.id, n.description);
      });
      for (const [kind, list] of [['rows', page.rows], ['verdicts', page.verdicts]]) {
        counts[kind] += list.length;
        for (const [label, value] of list) {
          // The tree says the label and then the value, as one row.
          if (read.has(squash(label + value))) counts[kind + 'Read']++;
          else missing.push(`${id}: ${kind} "${label}" "${value}"`);
        }
      }
      counts.helps += page.helps.length;
      for (const [control, help] of page.helps) {
        if (squash(described.get(control) ?? '') === squash(help)) counts.described++;
        else missing.push(`${id}: ${control} described as "${described.get(control)}", not "${help}"`);
      }
    }
    t.diagnostic(`result rows read with their label: ${counts.rowsRead} of ${counts.rows}; verdicts: ${counts.verdictsRead} of ${counts.verdicts}; `
      + `explanations as descriptions: ${counts.described} of ${counts.helps}`);
    assert.ok(counts.rows > 30 && counts.verdicts > 10, JSON.stringify(counts));
    assert.deepEqual(missing, []);
  });
});

// The ring measured where it stands on each kind of background: the dark sidebar (the search box
// and a button), a text field, a marked field (red border) and a choice on the input panel, and
// a button on the page.
const RING_AT = ['#q', '#themeBtn', '#in_L', '#in_price.err', '#in_pat', '#resetBtn'];

describe('the focus ring in the real window', () => {
  let app;
  before(async () => {
    app = await launch();
    await app.waitFor(READY);
  });
  after(() => app?.close());

  test('2 px, at least 3:1 against its background, in both themes, on marked fields too', async () => {
    const faults = [];
    for (const theme of ['light', 'dark']) {
      await inPage(app, openCalc, 'tile');
      await inPage(app, setTheme, theme);
      await sleep(300); // tiles and cards ease their colours after a theme switch
      for (const sel of RING_AT) {
        const plain = sel.replace('.err', '');
        if (sel.endsWith('.err')) {
          await app.exec(`const e = document.querySelector('${plain}'); e.value = 'abc'; e.dispatchEvent(new Event('input', { bubbles: true }));`);
          await app.waitFor(`document.querySelector('${sel}') !== null`);
        }
        // Reached by real keys, as a keyboard user reaches it.
        await app.exec(`document.querySelector('${plain}').focus()`);
        await app.x11('xdotool', 'key', 'shift+Tab');
        await app.x11('xdotool', 'key', 'Tab');
        await app.waitFor(`document.activeElement === document.querySelector('${plain}') && document.activeElement.matches(':focus-visible')`);
        assert.equal(await app.exec(`return getComputedStyle(document.querySelector('${plain}')).outlineWidth`), '2px', sel);
        const rect = await app.exec(`const r = document.querySelector('${plain}').getBoundingClientRect(); return { left: r.left, top: r.top, width: r.width, height: r.height }`);
        const on = decodePng(readFileSync(await app.screenshot(`window-focus-${theme}-${plain.slice(1)}`)));
        await app.exec(`document.querySelector('${plain}').blur()`);
        const off = decodePng(readFileSync(await app.screenshot(`window-focus-${theme}-${plain.slice(1)}-off`)));
        const ring = ringContrast(on, off, rect);
        if (ring.ratio < 3 || ring.cover < 0.95) faults.push(`${theme} ${sel}: ${ring.ratio.toFixed(2)}:1, covers ${ring.cover.toFixed(2)} (${ring.ring} on ${ring.ground})`);
      }
    }
    assert.deepEqual(faults, []);
  });
});
