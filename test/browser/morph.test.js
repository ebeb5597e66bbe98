// Parts of the page changed in place: the result is the markup written afresh, and nodes that
// only changed their values are the same nodes (the engine repaints just what differs).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startSuite, openApp, onCalc, nextFrame } from './app.js';

let suite;
before(async () => { suite = await startSuite(); });
after(() => suite?.stop());

const SVG = (body, attrs = 'viewBox="0 0 100 50"') => `<svg ${attrs} xmlns="http://www.w3.org/2000/svg" class="ill">${body}</svg>`;

// [what, before, after]
const CASES = [
  ['text of a tile', '<div class="ri"><span>Luas</span><b>12,50</b><i>m²</i></div>', '<div class="ri"><span>Luas</span><b>125,00</b><i>m²</i></div>'],
  ['a class that changes', '<div class="ck ok"><b>✔ OK</b></div>', '<div class="ck no"><b>✘ TIDAK OK</b></div>'],
  ['an attribute added', '<div class="ri"><b>1</b></div>', '<div class="ri main"><b>1</b></div><div id="x"></div>'],
  ['an attribute removed', '<p id="a" class="b">x</p>', '<p id="a">x</p>'],
  ['attributes in another order', '<p id="a" class="b">x</p>', '<p class="b" id="a">x</p>'],
  ['another tag', '<b>1</b><i>2</i>', '<i>1</i><b>2</b>'],
  ['children added', '<li>1</li>', '<li>1</li><li>2</li><li>3</li>'],
  ['children removed', '<li>1</li><li>2</li><li>3</li>', '<li>1</li>'],
  ['text becomes an element', 'plain', '<b>bold</b>'],
  ['an element becomes text', '<b>bold</b> tail', 'plain'],
  ['comments and entities', '<!-- a --><span>&lt;1&gt;</span>', '<!-- b --><span>&amp; 2</span>'],
  ['everything emptied', '<ul><li>1</li></ul>', ''],
  ['from nothing', '', '<ul><li>1</li></ul>'],
  ['a drawing rescaled', SVG('<rect x="1" y="2" width="30" height="10" class="conc"/><text x="5" y="40" class="lbl">3 m</text>'),
    SVG('<rect x="1" y="2" width="60" height="10" class="conc"/><text x="5" y="40" class="lbl">6 m</text>', 'viewBox="0 0 200 50"')],
  ['a drawing with other elements', SVG('<rect x="1" y="2" width="30" height="10"/><line x1="0" y1="0" x2="5" y2="5"/>'),
    SVG('<circle cx="3" cy="3" r="2"/><rect x="1" y="2" width="30" height="10" marker-end="url(#ar)"/>')],
  ['a drawing and a placeholder', SVG('<rect x="1" y="2" width="30" height="10"/>'), '<div class="empty">Ilustrasi tidak tersedia</div>'],
];

test('a part changed in place ends as the same markup written afresh', async () => {
  const app = await openApp(suite);
  const results = await app.page.evaluate(async (cases) => {
    const { morph } = await import('./app/lib/morph.js');
    return cases.map(([what, from, to]) => {
      const kept = document.createElement('div');
      const fresh = document.createElement('div');
      document.body.append(kept, fresh);
      kept.innerHTML = from;
      morph(kept, to);
      fresh.innerHTML = to;
      const svgs = [...kept.querySelectorAll('svg, svg *')].every((e) => e instanceof SVGElement);
      const out = [what, kept.innerHTML, fresh.innerHTML, svgs];
      kept.remove();
      fresh.remove();
      return out;
    });
  }, CASES);
  for (const [what, got, want, svgs] of results) {
    assert.equal(got, want, what);
    assert.ok(svgs, `${what}: drawing elements stay in the SVG namespace`);
  }
  await app.close();
});

test('nodes whose values alone change are kept, so only they are repainted', async () => {
  const app = await openApp(suite);
  const kept = await app.page.evaluate(async () => {
    const { morph } = await import('./app/lib/morph.js');
    const el = document.createElement('div');
    document.body.append(el);
    el.innerHTML = '<svg viewBox="0 0 10 10"><rect width="3" height="2"/><text x="1">3 m</text></svg><div class="ri"><b>1</b></div>';
    const before = [...el.querySelectorAll('*')];
    const label = el.querySelector('text').firstChild;
    morph(el, '<svg viewBox="0 0 20 10"><rect width="6" height="2"/><text x="2">6 m</text></svg><div class="ri"><b>2</b></div>');
    const after = [...el.querySelectorAll('*')];
    return { same: before.length === after.length && before.every((n, i) => n === after[i]), label: label === el.querySelector('text').firstChild, html: el.innerHTML };
  });
  assert.deepEqual(kept, {
    same: true,
    label: true,
    html: '<svg viewBox="0 0 20 10"><rect width="6" height="2"></rect><text x="2">6 m</text></svg><div class="ri"><b>2</b></div>',
  });
  await app.close();
});

test('a key on a calculator page keeps its drawing and result tiles, changing their values only', async () => {
  const app = await onCalc(suite, 'tile');
  const { page } = app;
  await page.evaluate(() => {
    window.__before = { svg: document.querySelector('#ill svg'), tiles: [...document.querySelectorAll('#res .ri')] };
    window.__text = document.querySelector('#res').textContent;
  });
  const field = await page.evaluate(() => document.querySelector('#main .fld:not([hidden]) input').id);
  await page.focus('#' + field);
  await page.keyboard.press('End');
  await page.keyboard.type('5');
  await nextFrame(page);
  const after = await page.evaluate(() => ({
    svg: document.querySelector('#ill svg') === window.__before.svg,
    tiles: [...document.querySelectorAll('#res .ri')].every((t, i) => t === window.__before.tiles[i]),
    changed: document.querySelector('#res').textContent !== window.__text,
  }));
  assert.deepEqual(after, { svg: true, tiles: true, changed: true });
  await app.close();
});
