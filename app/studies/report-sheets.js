// Which parts of a report go on which sheet, from their measured heights (the page measures them:
// report.js). Pure: heights in, pieces per sheet out.
//
// A report is a list of groups (the summary, the signatures, each case), a group a list of blocks
// (a case: its heading, inputs, results and verdicts, drawing, notes, steps). A block is either
// whole, { h }, or made of rows under a head that every piece of it repeats, { h, rows }, where
// `h` is the head's own height. `keep` keeps a block on the sheet of the block after it (a
// heading is never left alone at the foot of a sheet).

/** Height of a block whole. */
const whole = (b) => b.h + (b.rows ? b.rows.reduce((s, r) => s + r, 0) : 0);

/** The least of a block that may stand on a sheet: the whole block, or its head and first row. */
const least = (b) => (b.rows?.length ? b.h + b.rows[0] : whole(b));

/**
 * Packs `groups` onto sheets whose body holds `room`. Returns the sheets, each a list of pieces
 * { g, b, from, to }: block `b` of group `g`, rows `from` … `to − 1` for a block of rows. A group
 * goes whole on the sheet it starts on when it fits there, on a fresh sheet when it fits on one,
 * else from the top of a fresh sheet on as many as it needs. A block taller than a sheet by
 * itself still gets a sheet of its own (the page scales a drawing to fit; rows never do that).
 */
export function packSheets(groups, room) {
  const sheets = [[]];
  let used = 0;
  const fresh = () => {
    if (sheets[sheets.length - 1].length) sheets.push([]);
    used = 0;
  };
  const put = (piece, h) => {
    sheets[sheets.length - 1].push(piece);
    used += h;
  };
  groups.forEach((group, g) => {
    const total = group.blocks.reduce((s, b) => s + whole(b), 0);
    if (total > room - used) fresh();
    if (total <= room - used) {
      group.blocks.forEach((b, i) => put(piece(g, i, b), whole(b)));
      return;
    }
    group.blocks.forEach((b, i) => {
      const next = group.blocks[i + 1];
      const need = least(b) + (b.keep && next ? least(next) : 0);
      if (need > room - used) fresh();
      if (!b.rows) return put(piece(g, i, b), b.h);
      let from = 0;
      while (from < b.rows.length) {
        let to = from;
        let h = b.h;
        while (to < b.rows.length && h + b.rows[to] <= room - used) h += b.rows[to++];
        if (to === from && used === 0) h += b.rows[to++]; // a row taller than a sheet: alone
        if (to === from) {
          fresh();
          continue;
        }
        put({ g, b: i, from, to }, h);
        from = to;
        if (from < b.rows.length) fresh();
      }
      if (!b.rows.length) put({ g, b: i, from: 0, to: 0 }, b.h);
    });
  });
  return sheets;
}

const piece = (g, b, block) => (block.rows ? { g, b, from: 0, to: block.rows.length } : { g, b });

/** The groups each sheet shows a part of: [[g …] …], for the title block's line of cases. */
export const groupsOnSheets = (sheets) => sheets.map((s) => [...new Set(s.map((p) => p.g))]);
