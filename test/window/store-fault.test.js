// Local storage filled to the origin's quota in the real window (WebKitGTK): a case that does not
// fit says so and is not there after a restart, and values typed while storage was full reach the
// disk once room comes back, with the next change or when the window is closed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { freshHome, launch } from './harness.js';
import { READY, click, type, openBeam } from './page.js';

const text = (app, css) => app.exec(`return document.querySelector(${JSON.stringify(css)})?.textContent ?? null`);
const storedInputs = async (app) => JSON.parse(await app.exec('return localStorage.getItem("kx.in.steel-beam")'));

// One entry as large as storage takes: after it a write that makes the stored text longer fails.
const FILL = `
  const fits = (n) => { try { localStorage.setItem('zz.fill', 'x'.repeat(n)); return true; } catch { return false; } };
  localStorage.removeItem('zz.fill');
  let lo = 0, hi = 1 << 24;
  while (lo < hi) { const mid = Math.ceil((lo + hi) / 2); if (fits(mid)) lo = mid; else hi = mid - 1; }
  fits(lo);
  return lo;`;
const FREE = 'localStorage.removeItem("zz.fill"); return true;';

test('a full quota in the real window: the case not saved says so and is gone after a restart; typed values reach the disk once there is room', async () => {
  const home = freshHome();
  let app = await launch({ home });
  try {
    await app.waitFor(READY);
    await openBeam(app);
    const filled = await app.exec(FILL);
    assert.ok(filled > 1_000_000, `the quota took ${filled} characters`);
    await type(app, '#csName', 'Balok B1');
    await click(app, '[data-study="case-save"]');
    await app.waitFor('document.getElementById("csMsg").textContent !== ""');
    assert.equal(await text(app, '#csMsg'), 'Kasus tidak tersimpan: ruang penyimpanan penuh.');
    assert.equal(await text(app, '#storeNotice'), 'Perubahan tidak tersimpan: ruang penyimpanan penuh.');

    // Typed while full: kept by the page, said once, and stored with the next change once freed.
    await type(app, '#in_L', '7,125');
    await app.waitFor('/Belum tersimpan: isian kalkulator/.test(document.getElementById("storeNotice").textContent)');
    await app.screenshot('window-store-full');
    // Typed key by key: the first, as long as the old value, still fitted; the longer ones did not.
    assert.notEqual((await storedInputs(app)).L, 7.125);
    await app.exec(FREE);
    await type(app, '#in_qD', '12');
    await app.waitFor('document.getElementById("storeNotice").textContent.startsWith("Penyimpanan pulih")');
    assert.deepEqual([(await storedInputs(app)).L, (await storedInputs(app)).qD], [7.125, 12]);

    // Typed while full again, room freed, and the window closed before anything else is written.
    await app.exec(FILL);
    await type(app, '#in_L', '10,375');
    await app.waitFor('/Belum tersimpan/.test(document.getElementById("storeNotice").textContent)');
    await app.exec(FREE);
  } finally {
    await app.close();
  }

  app = await launch({ home });
  try {
    await app.waitFor(READY);
    assert.equal(await app.exec('return localStorage.getItem("kx.cases")'), null, 'the case said not saved is not there');
    const stored = await storedInputs(app);
    assert.deepEqual([stored.qD], [12], 'stored with the next change');
    assert.equal(stored.L, 10.375, 'stored when the window closed');
  } finally {
    await app.close();
  }
});
