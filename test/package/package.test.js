// The Debian package as a user meets it: what it holds, the freedesktop and Debian validators, and
// installing, starting, upgrading and removing it on this machine. Needs build/brevanta_*.deb
// (scripts/package.sh). The install steps need root; they remove the package again at the end.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { APP_ID, ROOT, START_URL, freshHome, launch } from '../window/harness.js';

const run = promisify(execFile);
const BUILD = join(ROOT, 'build');
// The version is written once, in the interface; the build takes it from there.
const VERSION = readFileSync(join(ROOT, 'app/lib/product.js'), 'utf8').match(/^export const VERSION = '([\d.]+)';$/m)[1];
const DEB = join(BUILD, `brevanta_${VERSION}_amd64.deb`);
const INSTALLED = '/usr/bin/brevanta';
const DESKTOP = `/usr/share/applications/${APP_ID}.desktop`;
const METAINFO = `/usr/share/metainfo/${APP_ID}.metainfo.xml`;
const ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512];
const FAVOURITE = 'concrete-volume';

const temp = (prefix) => {
  const dir = mkdtempSync(join(tmpdir(), prefix));
  process.on('exit', () => rmSync(dir, { recursive: true, force: true }));
  return dir;
};

/** Runs a command; resolves to { code, out } (standard output and error together) instead of throwing. */
async function sh(cmd, args, options = {}) {
  try {
    const { stdout, stderr } = await run(cmd, args, { maxBuffer: 1 << 24, ...options });
    return { code: 0, out: stdout + stderr };
  } catch (error) {
    if (typeof error.code !== 'number') throw error;
    return { code: error.code, out: `${error.stdout ?? ''}${error.stderr ?? ''}` };
  }
}

/** The keys of a desktop entry's main group. */
function desktopEntry(text) {
  const entry = {};
  for (const line of text.split('\n')) {
    const m = line.match(/^([A-Za-z0-9-]+(?:\[[^\]]+\])?)=(.*)$/);
    if (m) entry[m[1]] = m[2];
  }
  return entry;
}

/** Width and height from a PNG's header chunk. */
function pngSize(file) {
  const bytes = readFileSync(file);
  assert.equal(bytes.toString('latin1', 1, 4), 'PNG', `${file} is a PNG`);
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

const apt = (...args) =>
  sh('apt-get', ['-y', '-q', '-o', 'DPkg::Lock::Timeout=300', ...args], {
    env: { ...process.env, DEBIAN_FRONTEND: 'noninteractive' },
  });

async function installedVersion() {
  const { code, out } = await sh('dpkg-query', ['-W', '-f', '${db:Status-Abbrev} ${Version}', 'brevanta']);
  return code === 0 && out.startsWith('ii') ? out.split(' ').pop().trim() : null;
}

/** Regular files (not the instance socket) under `dir` whose bytes hold every one of `texts`, each in UTF-8 or UTF-16 (WebKit's storage keeps both). */
function filesHolding(dir, ...texts) {
  const holds = (bytes, text) => [Buffer.from(text, 'utf8'), Buffer.from(text, 'utf16le')].some((n) => bytes.includes(n));
  const found = [];
  const walk = (d) => {
    for (const name of readdirSync(d)) {
      const path = join(d, name);
      const kind = statSync(path);
      if (kind.isDirectory()) walk(path);
      else if (kind.isFile() && texts.every((text) => holds(readFileSync(path), text))) found.push(path);
    }
  };
  if (existsSync(dir)) walk(dir);
  return found;
}

describe('the Debian package', () => {
  let root;
  before(async () => {
    assert.ok(existsSync(DEB), `${DEB} is missing: run scripts/package.sh`);
    root = temp('brevanta-deb-');
    assert.equal((await sh('dpkg-deb', ['-x', DEB, root])).code, 0);
  });

  test('declares its name, version, architecture and the libraries the executable links', async () => {
    const field = async (name) => (await sh('dpkg-deb', ['-f', DEB, name])).out.trim();
    assert.equal(await field('Package'), 'brevanta');
    assert.equal(await field('Version'), VERSION);
    assert.equal(await field('Architecture'), 'amd64');
    const depends = (await field('Depends')).split(/,\s*/).map((d) => d.split(' ')[0]);
    for (const library of ['libc6', 'libstdc++6', 'libgtk-3-0', 'libwebkit2gtk-4.1-0', 'libbrotli1'])
      assert.ok(depends.includes(library), `depends on ${library}: ${depends}`);
    assert.deepEqual(depends.filter((d) => d.endsWith('-dev') || d.includes('gtest')), [], 'no build-only packages');
  });

  test('holds the executable, the desktop entry, the icon at every size, the metadata and no loose interface files', async () => {
    const files = (await sh('dpkg-deb', ['-c', DEB])).out;
    const paths = files.split('\n').map((l) => l.split(/\s+/).pop().replace(/^\./, '')).filter((p) => p && !p.endsWith('/'));
    const icons = ICON_SIZES.map((n) => `/usr/share/icons/hicolor/${n}x${n}/apps/${APP_ID}.png`);
    const expected = [
      INSTALLED, DESKTOP, METAINFO, `/usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg`, ...icons,
      '/usr/share/man/man1/brevanta.1.gz', '/usr/share/doc/brevanta/copyright', '/usr/share/doc/brevanta/changelog.gz',
      '/usr/share/brevanta/fonts.conf',
    ];
    assert.deepEqual([...paths].sort(), [...expected].sort());
    assert.match(files, /^-rwxr-xr-x root\/root .* \.\/usr\/bin\/brevanta$/m);
    for (const [i, n] of ICON_SIZES.entries()) assert.deepEqual(pngSize(join(root, icons[i])), [n, n], icons[i]);
  });

  test('the desktop entry passes desktop-file-validate and names the window class', async () => {
    const file = join(root, DESKTOP);
    const { code, out } = await sh('desktop-file-validate', [file]);
    assert.equal(code, 0, out);
    assert.doesNotMatch(out, /error:|warning:/, out);
    const entry = desktopEntry(readFileSync(file, 'utf8'));
    assert.equal(entry.Type, 'Application');
    assert.equal(entry.Name, 'Brevanta');
    assert.match(entry.Comment, /^Kalkulator teknik sipil, MEP dan arsitektur/);
    assert.equal(entry.Exec, 'brevanta');
    assert.equal(entry.Icon, APP_ID);
    assert.equal(entry.Categories, 'Education;Engineering;Science;');
    assert.equal(entry.StartupNotify, 'true');
    assert.equal(entry.StartupWMClass, APP_ID);
  });

  test('the AppStream metadata passes appstreamcli and points at the desktop entry', async () => {
    for (const args of [['validate', '--no-net', join(root, METAINFO)], ['validate-tree', '--no-net', root]]) {
      const { code, out } = await sh('appstreamcli', args);
      assert.equal(code, 0, out);
      assert.doesNotMatch(out, /^\s*[EW]: /m, out);
    }
    const xml = readFileSync(join(root, METAINFO), 'utf8');
    assert.match(xml, new RegExp(`<id>${APP_ID.replaceAll('.', '\\.')}</id>`));
    assert.match(xml, new RegExp(`<launchable type="desktop-id">${APP_ID.replaceAll('.', '\\.')}\\.desktop</launchable>`));
    assert.match(xml, /<summary>[^<]+<\/summary>/);
    assert.match(xml, /<description>\s*<p>/);
    assert.equal(xml.match(/<release version="([^"]+)"/)[1], VERSION, 'the newest release is this version');
    assert.match(xml, /<content_rating type="oars-1\.1"/);
    // Each screenshot address names a picture of the window kept in packaging/screenshots/.
    const shots = [...xml.matchAll(/<image type="source" width="(\d+)" height="(\d+)">(https:\/\/[^<]+\/([\w-]+\.png))<\/image>/g)];
    assert.equal(shots.length, (xml.match(/<image/g) ?? []).length, 'every screenshot is a source image with its size');
    assert.ok(shots.length >= 1);
    for (const [, width, height, , name] of shots)
      assert.deepEqual(pngSize(join(ROOT, 'packaging/screenshots', name)), [+width, +height], name);
  });

  test('lintian finds no errors and no warnings', async () => {
    const { out } = await sh('lintian', ['--no-tag-display-limit', DEB]);
    const found = out.split('\n').filter((l) => /^[EW]: /.test(l));
    assert.deepEqual(found, [], out);
  });
});

describe('installing, upgrading and removing the package', { skip: process.getuid?.() !== 0 && 'needs root' }, () => {
  const home = freshHome();
  const dataFolder = join(home.data, APP_ID);

  before(async () => {
    assert.ok(existsSync(DEB), `${DEB} is missing: run scripts/package.sh`);
    const { code, out } = await apt('install', DEB);
    assert.equal(code, 0, out);
  });
  after(async () => {
    if (await installedVersion()) await apt('remove', 'brevanta');
  });

  test('the installed application shows its home page from the embedded files under the desktop entry\'s class', async () => {
    assert.equal(await installedVersion(), VERSION);
    const owned = (await sh('dpkg', ['-L', 'brevanta'])).out.split('\n');
    assert.deepEqual(owned.filter((p) => /\.(html|css|js)$/.test(p)), [], 'the interface lives inside the executable');
    const { StartupWMClass } = desktopEntry(readFileSync(DESKTOP, 'utf8'));

    const app = await launch({ home, app: INSTALLED });
    try {
      assert.equal(app.appPid() > 0, true, 'the installed executable runs');
      await app.waitFor('document.documentElement.dataset.ready === "1"');
      assert.equal(await app.exec('return location.href'), START_URL);
      assert.equal(await app.exec('return document.querySelector("#main .hero h1").textContent'),
        'Kalkulator Teknik Sipil, MEP & Arsitektur');
      assert.equal(await app.exec('return document.querySelector("#main .stats b").textContent'), '160');

      const win = await app.nativeWindow();
      const wmClass = (await app.x11('xprop', '-id', win.id, 'WM_CLASS')).trim();
      assert.equal(wmClass, `WM_CLASS(STRING) = "${StartupWMClass}", "${StartupWMClass}"`);

      await app.exec(`document.querySelector('#nav .nv[data-go="beton"]').click()`);
      await app.exec(`document.querySelector('.card[data-calc="${FAVOURITE}"]').click()`);
      await app.waitFor('document.getElementById("favBtn") !== null');
      await app.exec('document.getElementById("favBtn").click()');
      assert.equal(await app.exec('return localStorage.getItem("kx.favs")'), `["${FAVOURITE}"]`);
    } finally {
      await app.close();
    }
    assert.notDeepEqual(filesHolding(dataFolder, 'kx.favs', FAVOURITE), [], 'the favourite is stored in the user\'s data folder');
  });

  test('a newer build installs over it and finds the stored favourite', async () => {
    const out = temp('brevanta-newer-');
    const built = await sh('cpack', ['-G', 'DEB', '--config', join(BUILD, 'CPackConfig.cmake'),
      '-D', 'CPACK_DEBIAN_PACKAGE_RELEASE=2', '-B', out], { cwd: BUILD });
    assert.equal(built.code, 0, built.out);
    const { code, out: log } = await apt('install', join(out, `brevanta_${VERSION}-2_amd64.deb`));
    assert.equal(code, 0, log);
    assert.equal(await installedVersion(), `${VERSION}-2`);

    const app = await launch({ home, app: INSTALLED });
    try {
      await app.waitFor('document.documentElement.dataset.ready === "1"');
      assert.equal(await app.exec('return localStorage.getItem("kx.favs")'), `["${FAVOURITE}"]`);
      assert.equal(await app.exec(`return document.querySelector('#nav .nv[data-go="fav"] .ct').textContent`), '1');
    } finally {
      await app.close();
    }
  });

  test('removing it takes the executable and leaves the user\'s data', async () => {
    const { code, out } = await apt('remove', 'brevanta');
    assert.equal(code, 0, out);
    assert.equal(await installedVersion(), null);
    for (const path of [INSTALLED, DESKTOP, METAINFO]) assert.equal(existsSync(path), false, `${path} is gone`);
    assert.notDeepEqual(filesHolding(dataFolder, 'kx.favs', FAVOURITE), [], 'the favourite is still in the data folder');
  });
});
