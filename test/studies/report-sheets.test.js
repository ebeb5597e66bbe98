// Packing a report's parts onto sheets from given heights (what the page measures): whole cases
// share a sheet when they fit, a case that fits a sheet never breaks, a longer one breaks between
// rows with its head repeated, a heading never stands alone at a sheet's foot.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { packSheets, groupsOnSheets } from '../../app/studies/report-sheets.js';

const ROOM = 100;
/** A case: heading kept with what follows, then the given blocks. */
const kase = (...blocks) => ({ blocks: [{ h: 10, keep: true }, ...blocks] });
/** Pieces as short text: "g.b" for a whole block, "g.b[from-to]" for rows. */
const show = (sheets) => sheets.map((s) => s.map((p) => `${p.g}.${p.b}${p.from === undefined ? '' : `[${p.from}-${p.to}]`}`).join(' '));

test('parts go on sheets as they fit', () => {
  const cases = [
    ['two small cases share a sheet', [kase({ h: 30 }), kase({ h: 40 })], ['0.0 0.1 1.0 1.1']],
    ['a case that does not fit what is left starts the next sheet, whole', [kase({ h: 50 }), kase({ h: 50 })], ['0.0 0.1', '1.0 1.1']],
    ['a case exactly a sheet high stays whole', [kase({ h: 90 })], ['0.0 0.1']],
    ['rows of a block that fits are one piece', [kase({ h: 5, rows: [10, 10] })], ['0.0 0.1[0-2]']],
    ['a case taller than a sheet breaks between rows, its head repeated', [kase({ h: 20 }, { h: 5, rows: [20, 20, 20, 20, 20] })],
      ['0.0 0.1 0.2[0-3]', '0.2[3-5]']],
    ['a taller case starts on a fresh sheet', [kase({ h: 20 }), kase({ h: 60 }, { h: 50 })], ['0.0 0.1', '1.0 1.1', '1.2']],
    ['a heading is not left alone: it goes over with the block after it', [kase({ h: 50 }, { h: 35 }, { h: 10, keep: true }, { h: 40 })],
      ['0.0 0.1 0.2', '0.3 0.4']],
    ['a block higher than a sheet gets a sheet of its own', [kase({ h: 30 }, { h: 150 }, { h: 20 })], ['0.0 0.1', '0.2', '0.3']],
    ['a row higher than a sheet stands alone', [kase({ h: 5, rows: [120, 10] })], ['0.0', '0.1[0-1]', '0.1[1-2]']],
    ['an empty block of rows keeps its head', [kase({ h: 5, rows: [] })], ['0.0 0.1[0-0]']],
    ['no parts, one empty sheet', [], ['']],
  ];
  for (const [what, groups, want] of cases) assert.deepEqual(show(packSheets(groups, ROOM)), want, what);
});

test('every row of every block is placed once, in order, and no sheet overflows', () => {
  // 40 cases of random sizes, some with long step lists.
  let seed = 7;
  const rnd = (n) => (seed = (seed * 16807) % 2147483647) % n;
  const groups = Array.from({ length: 40 }, () => kase({ h: 5 + rnd(30) }, { h: 4, rows: Array.from({ length: rnd(15) }, () => 3 + rnd(9)) }, { h: 5 + rnd(40) }));
  const sheets = packSheets(groups, ROOM);
  const seen = [];
  for (const s of sheets) {
    let h = 0;
    for (const p of s) {
      const b = groups[p.g].blocks[p.b];
      h += b.h + (b.rows ? b.rows.slice(p.from, p.to).reduce((a, x) => a + x, 0) : 0);
      seen.push(...(b.rows ? b.rows.slice(p.from, p.to).map((_, k) => `${p.g}.${p.b}.${p.from + k}`) : [`${p.g}.${p.b}`]));
    }
    assert.ok(h <= ROOM, `a sheet holds ${h}`);
  }
  const want = groups.flatMap((g, gi) => g.blocks.flatMap((b, bi) => (b.rows ? b.rows.map((_, k) => `${gi}.${bi}.${k}`) : [`${gi}.${bi}`])));
  assert.deepEqual(seen, want);
  // A case no taller than a sheet is never split.
  for (const [gi, g] of groups.entries()) {
    const total = g.blocks.reduce((a, b) => a + b.h + (b.rows ?? []).reduce((x, y) => x + y, 0), 0);
    if (total <= ROOM) assert.equal(groupsOnSheets(sheets).filter((on) => on.includes(gi)).length, 1, `case ${gi} of ${total}`);
  }
});
