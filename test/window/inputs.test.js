// In the real window (WebKitGTK), with real keys: a steel-beam span that does not read, reads two
// ways or lies below its limit, and a moment factor above its range, each say so above the
// results, withhold every verdict, keep the case from being saved and put one warning line in
// the copied text; the corrected value brings the verdicts back.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './harness.js';
import { READY, click } from './page.js';

const HEAD = 'Periksa isian: ';
const DEFAULT_6M = ' — hasil di bawah memakai nilai bawaan 6 m';

// What the copy button hands to the clipboard, kept by the page as it passes.
const RECORD_COPY = `
  const write = navigator.clipboard.writeText.bind(navigator.clipboard);
  navigator.clipboard.writeText = (text) => { window.__copied = text; return write(text); };
  return true;`;
const VERDICTS = `return { line: document.getElementById("inWarn").textContent,
  checks: [...document.querySelectorAll("#checks .ck")].map((c) => [c.className, c.querySelector("b").textContent]) };`;

test('steel beam in the real window: no verdict and no saved case for a value the user did not type, until it is corrected', async () => {
  const app = await launch();
  // Keys 30 ms apart come faster than the page runs its cycle: wait for the field, then for the page.
  const retype = async (id, text) => {
    await click(app, `#in_${id}`);
    await app.waitFor(`document.activeElement.id === "in_${id}"`);
    await app.x11('xdotool', 'key', 'ctrl+a');
    // xdotool reads a leading "-" as an option of its own: the minus goes as a key.
    if (text.startsWith('-')) await app.x11('xdotool', 'key', 'minus');
    await app.x11('xdotool', 'type', '--delay', '30', text.replace(/^-/, ''));
    await app.waitFor(`document.getElementById("in_${id}").value === ${JSON.stringify(text)}`);
    await app.nextFrame();
  };
  const copied = async () => {
    await app.exec('window.__copied = ""; return true;');
    await click(app, '#copyBtn');
    await app.waitFor('window.__copied !== ""');
    return (await app.exec('return window.__copied')).split('\n');
  };
  try {
    await app.waitFor(READY);
    await click(app, '#nav .nv[data-go="baja"]');
    await click(app, '.card[data-calc="steel-beam"] b');
    await app.waitFor('document.getElementById("in_L") !== null');
    await app.exec(RECORD_COPY);
    const clean = await app.exec(VERDICTS);
    assert.equal(clean.line, '');
    assert.ok(clean.checks.length >= 4 && clean.checks.every(([cls]) => cls === 'ck ok'), 'the defaults pass');

    for (const [id, typed, line] of [
      ['L', '7,5 kN', `${HEAD}Bentang balok tidak terbaca${DEFAULT_6M}`],
      ['L', '1.500', `${HEAD}Bentang balok bermakna ganda (tulis 1500 atau 1,500)${DEFAULT_6M}`],
      ['L', '-5', `${HEAD}Bentang balok di bawah batas minimum 0,5 m`],
      ['Cb', '5', `${HEAD}Faktor modifikasi momen Cb di luar rentang 1–3`],
    ]) {
      const what = `${id} = ${JSON.stringify(typed)}`;
      await retype(id, typed);
      assert.deepEqual(await app.exec(VERDICTS), { line, checks: clean.checks.map(() => ['ck na', '—']) }, what);
      if (typed === '-5') await app.screenshot('window-inputs-withheld');

      await click(app, '[data-study="case-save"]');
      assert.equal(await app.exec('return document.getElementById("csMsg").textContent'), `Kasus tidak disimpan. ${line}`, what);
      assert.equal(await app.exec('return localStorage.getItem("kx.cases")'), null, `${what}: nothing saved`);

      const text = await copied();
      assert.equal(text[text.indexOf('HASIL:') + 1], `  PERINGATAN: ${line.slice(HEAD.length)}`, what);
      assert.ok(!text.some((l) => / OK | OK$|TIDAK MEMENUHI/.test(l)), `${what}: no verdict word copied`);

      await retype(id, id === 'L' ? '6' : '1,14');
      assert.deepEqual(await app.exec(VERDICTS), clean, `${what} corrected`);
    }
    await click(app, '[data-study="case-save"]');
    assert.equal(await app.exec('return document.getElementById("csMsg").textContent'), 'Kasus “Kasus 1” tersimpan.');
    assert.ok(!(await copied()).some((l) => l.includes('PERINGATAN')));
  } finally {
    await app.close();
  }
});
