// The interface in the real window (WebKitGTK): a decimal comma typed into a field, the copy
// button, and the theme, favourites and inputs surviving a restart of the application.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { freshHome, launch } from './harness.js';

const READY = 'document.documentElement.dataset.ready === "1"';

// A calculator of our own, so the expected figures are ours: half of the typed value.
const REGISTER_FIXTURE = `
  return import('./core/core.js').then(({ C, num, R }) => {
    C({ id: 'fx-half', cat: 'umum', name: 'Uji Setengah', std: ['UJI'], desc: 'Setengah dari nilai.',
      inputs: [num('a', 'Nilai', 'm', 4, 'Nilai uji.')],
      calc: (v) => ({ res: [R('Setengah', v.a / 2, 'm', true)], steps: ['a / 2'] }) });
    return true;
  });`;

async function element(app, css) {
  return Object.values(await app.cmd('POST', '/element', { using: 'css selector', value: css }))[0];
}
const click = async (app, css) => app.cmd('POST', `/element/${await element(app, css)}/click`, {});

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
