// Style and themes: drawings recolour with the theme, error borders, hidden explanations,
// narrow windows, print media; screenshots of both themes for a look by eye, each taken once the
// page shows what it is for.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startSuite, openApp, openCalc, onCalc, registry, screenshotShowing } from './app.js';

let suite;
before(async () => { suite = await startSuite(); });
after(() => suite?.stop());

const style = (page, sel, props) => page.$eval(sel, (e, props) => {
  const cs = getComputedStyle(e);
  return Object.fromEntries(props.map((p) => [p, cs.getPropertyValue(p)]));
}, props);

// Theme colours of the style sheet, as computed colours.
const LIGHT = { conc: 'rgb(217, 214, 204)', hatch: 'rgb(180, 154, 108)', bad: 'rgb(179, 55, 47)', ink: 'rgb(28, 37, 48)', dot: 'rgb(154, 150, 136)' };
const DARK = { conc: 'rgb(58, 61, 66)', hatch: 'rgb(125, 106, 74)', bad: 'rgb(239, 138, 128)', ink: 'rgb(227, 232, 238)', dot: 'rgb(106, 109, 114)' };

test('switching the theme recolours the open drawing, hatch patterns included, without rebuilding', async () => {
  const app = await onCalc(suite, 'fx-area');
  const { page } = app;
  await page.fill('#in_y', '5,5');
  await page.$eval('#in_y', (e) => e.blur()); // leaving the field runs its change cycle first
  await page.$eval('#ill svg', (s) => { s.__mark = 1; });
  const colours = async () => ({
    conc: (await style(page, '#ill .concbg', ['fill'])).fill,
    dot: (await style(page, '#ill pattern .dot', ['fill'])).fill,
    hatch: (await style(page, '#ill .hatch', ['stroke'])).stroke,
  });
  assert.deepEqual(await colours(), { conc: LIGHT.conc, dot: LIGHT.dot, hatch: LIGHT.hatch });
  assert.match((await style(page, '#ill rect.conc', ['fill'])).fill, /url\("?#hConc"?\)/);
  await page.click('#themeBtn');
  assert.deepEqual(await colours(), { conc: DARK.conc, dot: DARK.dot, hatch: DARK.hatch });
  assert.equal(await page.$eval('#ill svg', (s) => s.__mark), 1, 'the drawing was not rebuilt');
  assert.equal(await page.inputValue('#in_y'), '5,5');
  await app.close();
});

test('a real drawing: arrowheads take the text colour, patterns the theme colours', async () => {
  const app = await openApp(suite);
  const { page } = app;
  const reg = await registry(page);
  // The first calculator whose drawing carries the kit's marker and patterns.
  let found = null;
  for (const c of reg) {
    await openCalc(page, c.id);
    if (await page.$('#ill svg.ill marker path.arw')) { found = c.id; break; }
  }
  assert.ok(found, 'no registered drawing with an arrowhead marker');
  for (const [t, want] of [['light', LIGHT], ['dark', DARK]]) {
    await page.evaluate((t) => { if (document.documentElement.dataset.theme !== t) document.getElementById('themeBtn').click(); }, t);
    assert.equal((await style(page, '#ill marker path.arw', ['fill'])).fill, want.ink, t);
    assert.equal((await style(page, '#ill pattern .concbg', ['fill'])).fill, want.conc, t);
  }
  await app.close();
});

test('an unreadable field shows the theme\'s --bad border', async () => {
  const app = await onCalc(suite, 'fx-area');
  const { page } = app;
  await page.fill('#in_y', 'x');
  await page.click('.chead h1'); // move the focus off the field: focus recolours the border
  assert.equal((await style(page, '#in_y', ['border-top-color']))['border-top-color'], LIGHT.bad);
  await page.click('#themeBtn');
  assert.equal((await style(page, '#in_y', ['border-top-color']))['border-top-color'], DARK.bad);
  await app.close();
});

test('hidden explanations leave labels, units and controls in place', async () => {
  const app = await onCalc(suite, 'fx-area');
  const { page } = app;
  assert.equal(await page.isVisible('#f_y .h'), true);
  await page.click('#helpBtn');
  assert.equal(await page.isVisible('#f_y .h'), false);
  for (const sel of ['#f_y label', '#f_y .u', '#in_y']) assert.equal(await page.isVisible(sel), true, sel);
  await app.close();
});

test('between 960 and 1100 pixels the calculator stacks; at 760 the sidebar folds into its menu button', async () => {
  const app = await onCalc(suite, 'fx-area', { viewport: { width: 1000, height: 700 } });
  const { page } = app;
  const cols = (await style(page, '.calc', ['grid-template-columns']))['grid-template-columns'].split(' ');
  assert.equal(cols.length, 1);
  const top = (sel) => page.$eval(sel, (e) => e.getBoundingClientRect().top);
  assert.ok(await top('.panel.inputs') < await top('#ill'), 'inputs above the illustration');
  assert.ok(await top('#ill') < await top('#res'));
  assert.ok(await top('#res') < await top('#steps'));
  assert.equal(await page.isVisible('#side'), true);

  assert.equal(await page.isVisible('#menuBtn'), false, 'no menu button beside a full sidebar');

  await page.setViewportSize({ width: 740, height: 700 });
  // The sidebar is a bar above the content holding the brand and the menu button; the rest waits
  // behind the button.
  for (const [sel, shown] of [['.brand', true], ['#menuBtn', true], ['#q', false], ['#nav', false], ['.side-foot', false]]) {
    assert.equal(await page.isVisible(sel), shown, sel);
  }
  const bar = await page.$eval('#side', (e) => e.getBoundingClientRect().toJSON());
  const content = await page.$eval('#main', (e) => e.getBoundingClientRect().toJSON());
  assert.equal(content.top, bar.bottom, 'the content starts below the bar');
  assert.equal(content.width, 740, 'the content takes the whole width');
  assert.equal((await style(page, '#main', ['padding-left']))['padding-left'], '18px');
  await app.close();
});

test('print leaves out the sidebar, actions and closing paragraph and lays the page out in two equal columns', async () => {
  const app = await onCalc(suite, 'fx-area');
  const { page } = app;
  await page.emulateMedia({ media: 'print' });
  for (const sel of ['#side', '.actions', '.disc']) assert.equal((await style(page, sel, ['display'])).display, 'none', sel);
  assert.equal((await style(page, '#app', ['display'])).display, 'block');
  assert.equal((await style(page, '#main', ['overflow-y']))['overflow-y'], 'visible');
  const [left, right] = await page.$$eval('.calc > *', (cols) => cols.map((c) => {
    const r = c.getBoundingClientRect();
    return { top: r.top, left: r.left, width: r.width };
  }));
  assert.equal(left.top, right.top, 'side by side');
  assert.ok(right.left > left.left + left.width, 'inputs left, drawing and results right');
  assert.ok(Math.abs(left.width - right.width) < 1, `equal columns: ${left.width} and ${right.width}`);
  await page.emulateMedia({ media: 'screen' });
  assert.equal(await page.isVisible('#side'), true);
  await app.close();
});

test('the home page and a calculator take the colour scheme\'s theme, top and scrolled (screenshots of both)', async () => {
  for (const colorScheme of ['light', 'dark']) {
    const app = await openApp(suite, { colorScheme });
    const { page } = app;
    await screenshotShowing(page, `home-${colorScheme}.png`, { theme: colorScheme, shows: ['#side', '.hero', '.cats'] });
    const [first] = await registry(page);
    await openCalc(page, first.id);
    await screenshotShowing(page, `calc-${colorScheme}.png`, { theme: colorScheme, shows: ['.chead h1', '.inputs', '#ill svg'] });
    // The content area scrolls by itself: a second shot shows the results and steps.
    await page.$eval('#main', (m) => { m.scrollTop = m.scrollHeight; });
    await screenshotShowing(page, `calc-${colorScheme}-lower.png`, { theme: colorScheme, shows: ['#steps', '.disc'] });
    await app.close();
  }
});
