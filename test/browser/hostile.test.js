// Hostile stored state and hostile text: entries of every kind that the interface cannot use,
// storage that fails or is full, and script or markup typed or planted where text goes. The app
// must start, show defaults, leave what it cannot read alone, run nothing and keep its structure.
// Every test ends in close(), which also fails on any policy violation or uncaught page error.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startSuite, openApp, addFixtures, openCalc, storedRaw, texts } from './app.js';

let suite;
before(async () => { suite = await startSuite(); });
after(() => suite?.stop());

// Each payload would set window.__pwned if it ever ran.
const PAYLOADS = [
  '<img src=x onerror="window.__pwned=1">',
  '"><svg onload="window.__pwned=1">',
  '</textarea><script>window.__pwned=1</script>',
  "'><iframe srcdoc=\"<script>parent.__pwned=1</script>\"></iframe>",
  'javascript:window.__pwned=1',
  "{{constructor.constructor('window.__pwned=1')()}}",
  '${window.__pwned=1}',
  '<a href="javascript:window.__pwned=1">x</a>',
  '\u202Egnp.exe\u202C \u200B\u200C\u200D\uFEFF \u0645\u0631\u062D\u0628\u0627',
  '<style>*{display:none}</style><b>',
  '<!--',
  '&lt;img src=x onerror=window.__pwned=1&gt;',
];
const LONG = '<img src=x onerror="window.__pwned=1">'.repeat(25_000); // about 1 MB
const MEGA = 'x'.repeat(1 << 20);

const pwned = (page) => page.evaluate(() => window.__pwned);

/** Every console error the page logs from now on (a failed calculation or drawing among them). */
function consoleErrors(page) {
  const seen = [];
  page.on('console', (m) => { if (m.type() === 'error') seen.push(m.text()); });
  return seen;
}

/** The page frame as built: the storage notice, sidebar and content, the navigation, no foreign elements anywhere. */
const frame = (page) => page.evaluate(() => ({
  top: [...document.getElementById('app').children].map((e) => `${e.tagName.toLowerCase()}#${e.id}`),
  nav: document.querySelectorAll('#nav > button.nv').length,
  heads: document.querySelectorAll('#nav > .nvh').length,
  // The interface's own links lead to "#" or "#main" (the click handler does what they name).
  foreign: document.querySelectorAll('script:not([src]), iframe, object, embed, img, style, [onerror], [onload], a[href]:not([href="#"]):not([href="#main"])').length,
  svgInMain: [...document.querySelectorAll('#main svg')].filter((s) => !s.closest('#ill')).length,
  // The document title names the view: the start page's own title at home, else "… — Brevanta".
  title: document.title === 'Brevanta — Kalkulator Teknik Sipil, Arsitektur & MEP' || document.title.endsWith(' — Brevanta'),
}));
const SOUND_FRAME = {
  top: ['div#storeNotice', 'aside#side', 'main#main'],
  nav: 2 + 12,
  heads: 3,
  foreign: 0,
  svgInMain: 0,
  title: true,
};

/** Raw text of every local-storage entry, read around any stand-in the test put on Storage. */
const allStored = (page) => page.evaluate(() => {
  const raw = window.__rawGet ?? ((k) => localStorage.getItem(k));
  const out = {};
  for (let i = 0; i < localStorage.length; i++) out[localStorage.key(i)] = raw(localStorage.key(i));
  return out;
});

test('hostile text typed into the search box is shown as typed and runs nothing', async () => {
  const app = await openApp(suite);
  const { page } = app;
  const errors = consoleErrors(page);
  for (const q of [...PAYLOADS, LONG, `  ${PAYLOADS[0]}  `]) {
    const label = q.slice(0, 40);
    await page.fill('#q', q);
    assert.equal(await page.textContent('#main h1'), `Hasil pencarian “${q.trim()}”`, label);
    assert.equal(await page.textContent('#main .crumb'), `Beranda / Hasil pencarian “${q.trim()}”`, label);
    assert.deepEqual(await frame(page), SOUND_FRAME, label);
    assert.equal(await page.title(), `Hasil pencarian “${q.trim()}” — Brevanta`, `${label}: the title shows the query as typed`);
    assert.equal(await page.$$eval('#main > *', (els) => els.length), 5, `${label}: crumb, heading, count, lead, list`);
    assert.equal(await pwned(page), undefined, label);
  }
  // The box still works after all that: Escape goes home, a plain query finds calculators.
  await page.press('#q', 'Escape');
  assert.equal(await page.inputValue('#q'), '');
  assert.ok(await page.$('#main .hero'));
  await page.fill('#q', 'beton');
  assert.ok((await page.$$('#main .card')).length > 0);
  assert.deepEqual(errors, []);
  await app.close();
});

test('hostile favourites and recent ids never reach the page; the registered ones still do', async () => {
  const ids = [...PAYLOADS, LONG, '', ' ', 'constructor', '__proto__', 'concrete-volume '];
  const app = await openApp(suite, {
    storage: {
      'kx.favs': JSON.stringify([...ids, 'rebar-weight']),
      'kx.recent': JSON.stringify([...ids, 'concrete-volume', 'no-such-calc', 'rebar-weight']),
    },
  });
  const { page } = app;
  const errors = consoleErrors(page);
  assert.deepEqual(await frame(page), SOUND_FRAME);
  // Unregistered ids are skipped before the first four are taken.
  assert.deepEqual(await page.$$eval('#main .card', (cs) => cs.map((c) => c.dataset.calc)), ['concrete-volume', 'rebar-weight']);
  await page.click('#nav .nv[data-go="fav"]');
  assert.deepEqual(await page.$$eval('#main .card', (cs) => cs.map((c) => c.dataset.calc)), ['rebar-weight']);
  assert.deepEqual(await frame(page), SOUND_FRAME);

  // A favourite toggled now keeps the entries it cannot show, in their order.
  await page.click('#nav .nv[data-go="beton"]');
  await page.click('.card[data-calc="concrete-volume"] .star');
  assert.deepEqual(JSON.parse(await storedRaw(page, 'favs')), [...ids, 'rebar-weight', 'concrete-volume']);
  await page.click('.card[data-calc="concrete-volume"] b');
  assert.deepEqual(JSON.parse(await storedRaw(page, 'recent')), ['concrete-volume', ...ids.slice(0, 7)]);
  assert.equal(await pwned(page), undefined);
  assert.deepEqual(errors, []);
  await app.close();
});

test('hostile values planted in stored inputs give the defaults and break no field', async () => {
  const planted = (inputs) => JSON.stringify(Object.fromEntries([
    ...PAYLOADS.map((p) => [p, p]),
    ...inputs.map((id, i) => [id, i % 2 ? LONG : PAYLOADS[i % PAYLOADS.length]]),
  ]));
  const app = await openApp(suite, {
    storage: {
      'kx.in.fx-area': planted(['mode', 'x', 'y', 'q']),
      'kx.in.fx-quote': planted(['k']),
    },
  });
  const { page } = app;
  const errors = consoleErrors(page);
  await addFixtures(page);
  await openCalc(page, 'fx-area');
  assert.deepEqual(
    await page.$$eval('#main .fld', (fs) => fs.map((f) => [f.id, f.querySelectorAll('input, select').length, f.querySelector('input, select').value])),
    [['f_mode', 1, 'a'], ['f_x', 1, '2'], ['f_y', 1, '4'], ['f_q', 1, '1']],
  );
  assert.equal(await page.textContent('#res .ri.main b'), '4');
  assert.deepEqual(JSON.parse(await storedRaw(page, 'in.fx-area')), { mode: 'a', x: 2, y: 4, q: 1 });
  await openCalc(page, 'fx-quote');
  assert.equal(await page.inputValue('#in_k'), 'a');
  assert.deepEqual(await texts(page, '#res .ri b'), ['a']);
  assert.deepEqual(await frame(page), SOUND_FRAME);
  assert.equal(await pwned(page), undefined);
  assert.deepEqual(errors, []);
  await app.close();
});

test('every registered calculator opens on hostile stored inputs with sound fields and sound stored values', async () => {
  const app = await openApp(suite);
  const { page } = app;
  const errors = consoleErrors(page);
  const problems = await page.evaluate(async ([payloads, long]) => {
    const { CALCS } = await import('./core/core.js');
    const bad = [];
    CALCS.forEach((def, n) => {
      const hostile = {};
      def.inputs.forEach((inp, i) => { hostile[inp.id] = (n + i) % 3 === 2 ? long : payloads[(n + i) % payloads.length]; });
      localStorage.setItem('kx.in.' + def.id, JSON.stringify(hostile));
    });
    for (const def of CALCS) {
      document.querySelector(`#nav .nv[data-go="${def.cat}"]`).click();
      document.querySelector(`.card[data-calc="${def.id}"] b`).click();
      const say = (what) => bad.push(`${def.id}: ${what}`);
      if (document.querySelectorAll('#main .fld').length !== def.inputs.length) say('field count');
      const stored = JSON.parse(localStorage.getItem('kx.in.' + def.id));
      for (const inp of def.inputs) {
        const el = document.getElementById('in_' + inp.id);
        const v = stored[inp.id];
        if (inp.type === 'sel') {
          if (!inp.options.some(([o]) => String(o) === el.value)) say(`${inp.id} shows no option`);
          if (!inp.options.some(([o]) => String(o) === String(v))) say(`${inp.id} stored ${String(v).slice(0, 30)}`);
        } else {
          if (el.classList.contains('err')) say(`${inp.id} marked unreadable`);
          if (v !== inp.def) say(`${inp.id} stored ${String(v).slice(0, 30)} instead of the default`);
        }
      }
      if (document.querySelectorAll('#main script, #main iframe, #main img, #main [onerror], #main [onload]').length) say('foreign element');
    }
    return bad;
  }, [PAYLOADS, LONG.slice(0, 4000)]);  // 160 entries of a megabyte would not fit the quota
  assert.deepEqual(problems, []);
  assert.equal(await pwned(page), undefined);
  assert.deepEqual(errors, [], 'every calculation and drawing ran on the defaults');
  await app.close();
});

test('a megabyte in each entry: the app starts with its defaults and rewrites only what it owns', async () => {
  const storage = {
    'kx.theme': JSON.stringify(MEGA),
    'kx.help': JSON.stringify(MEGA.slice(1 << 19)),
    'kx.favs': JSON.stringify([MEGA]),
    'kx.recent': JSON.stringify([MEGA]),
    'kx.in.fx-area': JSON.stringify({ mode: MEGA, x: 'x', y: '4', q: {} }),
  };  // about 4.5 million characters: the origin holds about 5.2
  const app = await openApp(suite, { storage });
  const { page } = app;
  assert.equal(await page.evaluate(() => document.documentElement.dataset.theme), 'light');
  assert.equal(await page.evaluate(() => document.body.classList.contains('nohelp')), false);
  assert.equal(await page.$('text=Terakhir dibuka'), null);
  assert.deepEqual(await frame(page), SOUND_FRAME);
  const stored = await allStored(page);
  // Theme and explanations are written at every start; the lists wait for a change of their own.
  assert.equal(stored['kx.theme'], '"light"');
  assert.equal(stored['kx.help'], 'true');
  assert.equal(stored['kx.favs'], storage['kx.favs']);
  assert.equal(stored['kx.recent'], storage['kx.recent']);
  await addFixtures(page);
  await openCalc(page, 'fx-area');
  assert.deepEqual(JSON.parse(await storedRaw(page, 'in.fx-area')), { mode: 'a', x: 2, y: 4, q: 1 });
  await app.close();
});

test('entries the app cannot read are left as they are, and so is everything not its own', async () => {
  const untouched = {
    'kx.favs': '[oops',
    'kx.recent': '{"not":"a list"}',
    'kx.in.fx-area': '{"y":',
    'kx.in.no-such-calc': '{"a":1}',
    'kx.future-setting': 'anything',
    'kx.': '',
    'other.app': '<img src=x onerror="window.__pwned=1">',
  };
  for (const [name, init] of Object.entries({
    'unparsable entries': undefined,
    'reads that throw': () => {
      // Set up before the page reads anything: every read fails, writes still land.
      const get = Storage.prototype.getItem;
      window.__rawGet = (k) => get.call(localStorage, k);
      Storage.prototype.getItem = () => { throw new DOMException('tidak terbaca', 'UnknownError'); };
    },
  })) {
    const app = await openApp(suite, { storage: untouched, init });
    const { page } = app;
    assert.deepEqual(await frame(page), SOUND_FRAME, name);
    // Browse every view but a calculator (opening one writes the recent list and its inputs).
    await addFixtures(page);
    await page.click('#nav .nv[data-go="fav"]');
    await page.click('#nav .nv[data-go="beton"]');
    await page.fill('#q', 'zorvak');
    await page.press('#q', 'Escape');
    await page.click('.brand');
    const stored = await allStored(page);
    for (const [key, value] of Object.entries(untouched)) assert.equal(stored[key], value, `${name}: ${key}`);
    assert.equal(await pwned(page), undefined, name);
    await app.close();
  }
});

test('a full quota: the app works from memory, keeps what is already stored and says its changes are not kept', async () => {
  const fill = () => {
    if (sessionStorage.getItem('__filled')) return;
    sessionStorage.setItem('__filled', '1');
    localStorage.setItem('kx.in.fx-plain', '{"a":3}');
    // Fill the origin's quota with entries of halving size until not one more character fits.
    let n = 0;
    for (let size = 1 << 22; size >= 1; ) {
      try {
        localStorage.setItem(`filler.${n}`, 'f'.repeat(size));
        n++;
      } catch {
        size >>= 1;
      }
    }
  };
  const app = await openApp(suite, { init: fill, colorScheme: 'dark' });
  const { page } = app;
  const full = await page.evaluate(() => {
    try {
      localStorage.setItem('probe', 'x');
      return false;
    } catch (e) {
      return e.name;
    }
  });
  assert.equal(full, 'QuotaExceededError');
  const before = await allStored(page);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.theme), 'dark');
  assert.deepEqual(await frame(page), SOUND_FRAME);

  await addFixtures(page);
  await openCalc(page, 'fx-area');
  await page.click('#favBtn');
  await page.fill('#in_y', '7');
  assert.equal(await page.textContent('#res .ri.main b'), '7');
  await openCalc(page, 'fx-plain');
  assert.equal(await page.inputValue('#in_a'), '3', 'what was stored before is still read');
  // Back on the first calculator: the value typed in this run is still there.
  await openCalc(page, 'fx-area');
  assert.equal(await page.inputValue('#in_y'), '7');
  assert.equal(await page.textContent('#nav .nv[data-go="fav"] .ct'), '1');
  await page.click('#themeBtn');
  assert.equal(await page.evaluate(() => document.documentElement.dataset.theme), 'light');
  assert.match(await page.textContent('#storeNotice'), /^Perubahan tidak tersimpan: ruang penyimpanan penuh\. Belum tersimpan: isian kalkulator, favorit, tema, tampilan penjelasan, daftar terakhir dibuka\./);
  const after = await allStored(page);
  for (const [key, value] of Object.entries(before)) {
    if (key.startsWith('filler.')) assert.equal(after[key], value, key);
  }
  assert.equal(after['kx.in.fx-plain'], '{"a":3}');
  await app.close();
});

test('writes that always fail: inputs typed in this run and a reset still show on reopening', async () => {
  const app = await openApp(suite, {
    storage: { 'kx.in.fx-area': '{"mode":"b","x":3,"y":9,"q":2}' },
    init: () => {
      Storage.prototype.setItem = () => { throw new DOMException('penuh', 'QuotaExceededError'); };
    },
  });
  const { page } = app;
  await addFixtures(page);
  await openCalc(page, 'fx-area');
  assert.equal(await page.inputValue('#in_y'), '9');
  assert.equal(await page.textContent('#res .ri.main b'), '27'); // 3 × 9
  await page.fill('#in_y', '5');
  await page.click('.brand');
  await openCalc(page, 'fx-area');
  assert.equal(await page.inputValue('#in_y'), '5', 'the last edit, not the stale stored value');
  await page.click('#resetBtn');
  assert.deepEqual(
    await page.$$eval('#main .fld input, #main .fld select', (els) => els.map((e) => e.value)),
    ['a', '2', '4', '1'],
  );
  assert.equal(await page.textContent('#res .ri.main b'), '4');
  await page.click('.brand');
  await openCalc(page, 'fx-area');
  assert.equal(await page.inputValue('#in_y'), '4', 'still the defaults after the reset');
  assert.equal(await storedRaw(page, 'in.fx-area'), '{"mode":"b","x":3,"y":9,"q":2}', 'nothing could be written');
  assert.match(await page.textContent('#storeNotice'), /^Perubahan tidak tersimpan: ruang penyimpanan penuh\. Belum tersimpan: isian kalkulator,/, 'and the page says so');
  await app.close();
});
