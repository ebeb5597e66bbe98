// Fast typing in the real window: real X key events (xdotool) sent faster than the page paints
// end where a page built on the same inputs is, with every key in the field and stored.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './harness.js';
import { READY } from './page.js';
import { calcPageSnapshot } from '../support/page-snapshot.js';
import { SHOWN } from '../support/shown.js';

let app;
before(async () => {
  app = await launch();
  await app.waitFor(READY);
  await app.x11('xdotool', 'windowfocus', '--sync', (await app.nativeWindow()).id);
});
after(() => app?.close());

const OPEN = `return import('./core/core.js').then(({ CALCS }) => {
  const def = CALCS.find((c) => c.id === arguments[0]);
  document.querySelector('#nav .nv[data-go="' + def.cat + '"]').click();
  document.querySelector('.card[data-calc="' + def.id + '"]').click();
  return document.getElementById('res') !== null;
});`;

// Empties field `arguments[0]` and puts the caret in it; the keys then go to it.
const EMPTY_AND_FOCUS = `
  const el = document.getElementById(arguments[0]);
  el.value = '';
  el.dispatchEvent(new Event('input', { bubbles: true }));
  el.focus();
  return document.activeElement === el;`;

const SNAPSHOT = `return (${calcPageSnapshot})(arguments[0]);`;

// The same page built again and given every field's text at once: one cycle, no keys.
const REBUILT = `
  const [id, fields] = arguments;
  document.querySelector('.crumb a[data-go="home"]').click();
  return import('./core/core.js').then(({ CALCS }) => {
    const def = CALCS.find((c) => c.id === id);
    document.querySelector('#nav .nv[data-go="' + def.cat + '"]').click();
    document.querySelector('.card[data-calc="' + id + '"]').click();
    for (const [block, , value] of fields) document.querySelector('#' + block + ' input, #' + block + ' select').value = value;
    document.querySelector('#main .fld input, #main .fld select').dispatchEvent(new Event('input', { bubbles: true }));
    return ${SHOWN};
  });`;

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

for (const [id, field, keys, text] of [
  ['sprinkler-count', null, '1 2 5 0 BackSpace 0 comma 5 BackSpace 7', '1250,7'],
  ['parking', null, '3 6 0 0 BackSpace BackSpace 5 0 comma 5', '3650,5'],
  ['beam-sfd-bmd', null, '7 comma 2 5 BackSpace BackSpace 5 BackSpace 7 5', '7,75'],
]) {
  test(`ten keys in 100 ms into ${id} end where a page built on the same inputs is`, async () => {
    assert.equal(await app.exec(OPEN, id), true);
    const target = field ?? (await app.exec(`return document.querySelector('#main .fld:not([hidden]) input').id;`));
    assert.equal(await app.exec(EMPTY_AND_FOCUS, target), true, 'the field has the focus');
    await sleep(200);
    await app.x11('xdotool', 'key', '--delay', '10', ...keys.split(' '));
    await app.waitFor(`document.getElementById('${target}').value === '${text}'`, 10000);
    await sleep(300);
    await app.nextFrame();
    const typed = await app.exec(SNAPSHOT, id);
    assert.equal(typed.fields.find(([block]) => 'in_' + block.slice(2) === target)[2], text, 'every key is in the field');
    await app.exec(REBUILT, id, typed.fields);
    assert.deepEqual(typed, await app.exec(SNAPSHOT, id));
  });
}
