// The interface in the real window (WebKitGTK): a decimal comma typed into a field, the copy
// button, the theme, favourites and inputs surviving a restart of the application, and search.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { freshHome, launch } from './harness.js';
import { READY, element, click } from './page.js';
import { auditContrast, inPage, setTheme } from './looks.js';

// A calculator of our own, so the expected figures are ours: half of the typed value.
const REGISTER_FIXTURE = `
  return import('./core/core.js').then(({ C, num, R }) => {
    C({ id: 'fx-half', cat: 'umum', name: 'Uji Setengah', std: ['UJI'], desc: 'Setengah dari nilai.',
      inputs: [num('a', 'Nilai', 'm', 4, 'Nilai uji.')],
      calc: (v) => ({ res: [R('Setengah', v.a / 2, 'm', true)], steps: ['a / 2'] }) });
    return true;
  });`;

async function openFixture(app) {
  await app.waitFor(READY);
  await app.exec(REGISTER_FIXTURE);
  await click(app, '#nav .nv[data-go="umum"]');
  await click(app, '.card[data-calc="fx-half"] b');
  await app.waitFor('document.getElementById("in_a") !== null');
}

const mainResult = (app) => app.exec('return document.querySelector("#res .ri.main b").textContent');

test('typing 2,5 in the real window gives 2.5; copy reports success; state survives a restart', async () => {
  const home = freshHome();
  let app = await launch({ home });
  try {
    await openFixture(app);
    assert.equal(await mainResult(app), '2'); // 4 / 2
    const field = await element(app, '#in_a');
    await app.cmd('POST', `/element/${field}/clear`, {});
    await app.cmd('POST', `/element/${field}/value`, { text: '2,5' });
    assert.equal(await mainResult(app), '1,25'); // 2.5 / 2, automatic decimals
    assert.equal(await app.exec('return document.getElementById("in_a").classList.contains("err")'), false);
    assert.equal(await app.exec('return localStorage.getItem("kx.in.fx-half")'), '{"a":2.5}');

    await click(app, '#copyBtn');
    await app.waitFor('document.getElementById("copyBtn").textContent !== "⧉ Salin hasil"');
    assert.equal(await app.exec('return document.getElementById("copyBtn").textContent'), '✔ Tersalin');

    await click(app, '#favBtn');
    await click(app, '#themeBtn');
    assert.equal(await app.exec('return document.documentElement.dataset.theme'), 'dark');
  } finally {
    await app.close();
  }

  app = await launch({ home });
  try {
    await app.waitFor(READY);
    assert.equal(await app.exec('return document.documentElement.dataset.theme'), 'dark');
    assert.equal(await app.exec('return localStorage.getItem("kx.favs")'), '["fx-half"]');
    assert.equal(await app.exec('return document.querySelector(\'#nav .nv[data-go="fav"] .ct\').textContent'), '1');
    await openFixture(app);
    assert.equal(await app.exec('return document.getElementById("in_a").value'), '2.5');
    assert.equal(await mainResult(app), '1,25');
    assert.equal(await app.exec('return document.getElementById("favBtn").textContent'), '★ Favorit');
  } finally {
    await app.close();
  }
});

test('typing 65.000 with real keys into the tile price marks the field, says how to write it, and costs at the default', async () => {
  const app = await launch();
  const costRow = 'return [...document.querySelectorAll("#res .ri")].find((r) => r.querySelector("dt").textContent === "Biaya").querySelector("b").textContent';
  const field = 'return [document.getElementById("in_price").classList.contains("err"), [...document.querySelectorAll("#f_price .fnote")].map((n) => n.textContent)]';
  // Keys 30 ms apart come faster than the page runs its cycle: wait for the field, then for the
  // page to show it.
  const retype = async (text) => {
    await app.x11('xdotool', 'key', 'ctrl+a');
    await app.x11('xdotool', 'type', '--delay', '30', text);
    await app.waitFor(`document.getElementById("in_price").value === ${JSON.stringify(text)}`);
    await app.nextFrame();
  };
  try {
    await app.waitFor(READY);
    await click(app, '#nav .nv[data-go="umum"]');
    await click(app, '.card[data-calc="tile"] b');
    await app.waitFor('document.getElementById("in_price") !== null');
    // 4 × 3 m of 40 × 40 cm with 3 mm joints: ⌈12/0,403² × 1,05⌉ = 78 tiles, ⌈78/6⌉ = 13 boxes.
    assert.equal(await app.exec(costRow), 'Rp 845.000');
    await click(app, '#in_price');
    await app.waitFor('document.activeElement.id === "in_price"');

    await retype('65.000');
    assert.deepEqual(await app.exec(field), [true, ['tulis 65000 atau 65,000']]);
    assert.equal(await app.exec('const r = document.querySelector("#f_price .fnote").getBoundingClientRect(); return r.height > 0 && r.bottom <= innerHeight'),
      true, 'the note under the last field is scrolled into sight');
    assert.equal(await app.exec(costRow), 'Rp 845.000', 'the default price, never Rp 65 a box');
    assert.equal(await app.exec('return JSON.parse(localStorage.getItem("kx.in.tile")).price'), 65000);
    await app.screenshot('window-ambiguous-price');

    await retype('72.500,5');
    assert.deepEqual(await app.exec(field), [false, []]);
    assert.equal(await app.exec(costRow), 'Rp 942.507'); // 13 × 72 500,5 = 942 506,5, rounded half up

    await retype('1.500');
    assert.deepEqual(await app.exec(field), [true, ['tulis 1500 atau 1,500']]);
    await retype('70000');
    assert.deepEqual(await app.exec(field), [false, []]);
    assert.equal(await app.exec(costRow), 'Rp 910.000');
  } finally {
    await app.close();
  }
});

test('a trade phrase typed with real keys finds its calculators; the count line reads in both themes', async () => {
  const app = await launch();
  const shown = 'return { line: document.querySelector("#main h1 + .list-count")?.textContent, cards: [...document.querySelectorAll("#main .card")].map((c) => c.dataset.calc) }';
  try {
    await app.waitFor(READY);
    await app.x11('xdotool', 'key', 'ctrl+k');
    await app.waitFor('document.activeElement.id === "q"');
    await app.x11('xdotool', 'type', '--delay', '30', 'bore pile');
    await app.waitFor('document.querySelector("#main h1")?.textContent === "Hasil pencarian “bore pile”"');
    await app.nextFrame();
    const { line, cards } = await app.exec(shown);
    // The single pile and the pile group are the calculators written "tiang".
    assert.deepEqual([...cards].sort(), ['pile-capacity', 'pile-group']);
    assert.equal(line, '2 kalkulator');
    for (const theme of ['light', 'dark']) {
      await inPage(app, setTheme, theme);
      await new Promise((r) => setTimeout(r, 300)); // cards ease their colours after a switch
      const { faults } = await inPage(app, auditContrast, `search ${theme}`);
      assert.deepEqual(faults, [], theme);
      await app.screenshot(`window-search-count-${theme}`);
    }
  } finally {
    await app.close();
  }
});

test('typing a span in cm and a force in it with real keys: the cm are used in m, the force is marked with the unit it takes', async () => {
  const app = await launch();
  const field = 'return [document.getElementById("in_L").classList.contains("err"), [...document.querySelectorAll("#f_L .fnote")].map((n) => n.textContent)]';
  const retype = async (text) => {
    await app.x11('xdotool', 'key', 'ctrl+a');
    await app.x11('xdotool', 'type', '--delay', '30', text);
    await app.waitFor(`document.getElementById("in_L").value === ${JSON.stringify(text)}`);
    await app.nextFrame();
  };
  const span = 'return JSON.parse(localStorage.getItem("kx.in.steel-beam")).L';
  try {
    await app.waitFor(READY);
    await click(app, '#nav .nv[data-go="baja"]');
    await click(app, '.card[data-calc="steel-beam"] b');
    await app.waitFor('document.getElementById("in_L") !== null');
    await click(app, '#in_L');
    await app.waitFor('document.activeElement.id === "in_L"');

    await retype('750 cm');
    assert.deepEqual(await app.exec(field), [false, ['750 cm = 7,5 m']]);
    assert.equal(await app.exec(span), 7.5);
    await app.screenshot('window-units-span-cm');

    await retype('7,5 kN');
    assert.deepEqual(await app.exec(field), [true, ['kN bukan satuan panjang — isi dalam m']]);
    assert.equal(await app.exec(span), 6, 'the default span, not 7,5 m');

    await retype('7,5m');
    assert.deepEqual(await app.exec(field), [false, []]);
    assert.equal(await app.exec(span), 7.5);
  } finally {
    await app.close();
  }
});
