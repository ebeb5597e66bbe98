// The automatic accessibility rules (axe-core, WCAG 2.1 A and AA) over every view a user can reach:
// home, each category, favourites, search results, every calculator page, the open sweep and grid,
// the cases panel with its comparison, and the report, in both themes at a wide and a narrow
// window. axe is put into the page through the driver, outside the page's own policy, which stays on.
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { startSuite, openApp, openCalc, registry } from './app.js';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];

let suite;
before(async () => { suite = await startSuite(); });
after(() => suite?.stop());

/** The violations of the page as it stands: one text per rule broken, with the first elements. */
async function audit(page, view) {
  const found = await page.evaluate(async (tags) => {
    const r = await window.axe.run(document, { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] });
    return r.violations.map((v) => ({ id: v.id, n: v.nodes.length, at: v.nodes.slice(0, 3).map((x) => x.target.join(' ')) }));
  }, TAGS);
  return found.map((v) => `${view}: ${v.id} ×${v.n} at ${v.at.join(', ')}`);
}

async function saveCase(page, name) {
  await page.fill('#csName', name);
  await page.click('[data-study="case-save"]');
}

/** Every view of the interface in turn, audited where it stands; resolves to the violations. */
async function auditEveryView(page) {
  const faults = [];
  const at = async (view) => faults.push(...await audit(page, view));
  const calcs = await registry(page);
  await at('home');
  for (const cat of await page.$$eval('#nav .nv[data-go]', (bs) => bs.map((b) => b.dataset.go))) {
    await page.click(`#nav .nv[data-go="${cat}"]`);
    await at(`list ${cat}`);
  }
  await page.fill('#q', 'balok');
  await page.waitForSelector('.card');
  await at('search balok');
  await page.fill('#q', '');
  for (const c of calcs) {
    await openCalc(page, c.id);
    await at(c.id);
  }
  // Favourites with cards in them, a sweep and a grid, cases compared, a report of them.
  await openCalc(page, 'footing-design');
  await page.click('#favBtn');
  await page.click('[data-study="sweep-toggle"]');
  await page.waitForSelector('#swOut table');
  await at('footing-design sweep');
  const second = await page.$eval('[data-sw="y"] option:nth-child(2)', (o) => o.value);
  await page.selectOption('[data-sw="y"]', second);
  await page.waitForSelector('#swOut .sw-table.grid');
  await at('footing-design grid');
  await saveCase(page, 'Telapak F1');
  await page.fill('#in_Pu', '900');
  await saveCase(page, 'Telapak F2');
  await page.click('#csList li:nth-child(1) .cs-pick');
  await page.click('#csList li:nth-child(2) .cs-pick');
  await page.click('[data-study="case-compare"]');
  await page.waitForSelector('.cs-cmp');
  await at('footing-design cases');
  await page.click('#nav .nv[data-go="fav"]');
  await at('favourites');
  await page.click('#reportBtn');
  await page.click('[data-study="report-add"] >> nth=0');
  await page.click('[data-study="report-add"] >> nth=0');
  await at('report');
  return faults;
}

describe('no WCAG 2.1 A/AA violation in any view', () => {
  for (const theme of ['light', 'dark']) {
    for (const width of [1360, 960]) {
      test(`${theme}, ${width} px`, async (t) => {
        const app = await openApp(suite, { colorScheme: theme, viewport: { width, height: 860 } });
        const { page } = app;
        await page.evaluate(AXE);
        const faults = await auditEveryView(page);
        t.diagnostic(`${faults.length} violations`);
        assert.deepEqual(faults, []);
        await app.close();
      });
    }
  }
});
