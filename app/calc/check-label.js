// A verdict's label may carry figures of its own case ("Lendutan ≤ L/360 = 21,4 mm"): where several
// cases stand side by side (the comparison, a sweep's points, a table of them) the row is headed by
// the words every case shares and each cell carries its own figures. Without the page; Node
// imports it as is.

// A figure: digits, with "." or "," between groups ("1.250", "21,4", "0,005"); a sign in front.
const FIGURE = /(-?\d+(?:[.,]\d+)*)/;
// Where a case's own figures may start: after "=" (a value worked out), before a comparison
// (a limit of its own), inside brackets; the "=" and the bracket go, a comparison stays.
const CUTS = ['=', '(', ':', '≤', '≥', '<', '>'];
const KEPT = new Set(['≤', '≥', '<', '>']);

/** The label's texts and figures, alternating: [text, figure, text, …, text]. */
const parts = (label) => String(label).split(FIGURE);

/** The same verdict whatever its figures: the label with every figure as "#". */
export const checkKey = (label) => parts(label).map((p, i) => (i % 2 ? '#' : p)).join('');

/**
 * The checks of several outcomes matched up as rows: [{ key, at: [check or undefined per outcome] }]
 * in order of first appearance. A check is known by its label without figures; a label met twice
 * in one outcome is told apart by its count.
 */
export function checkRows(outs) {
  const rows = new Map();
  outs.forEach((out, i) => {
    const seen = new Map();
    for (const c of out?.checks ?? []) {
      const base = checkKey(c.label);
      const n = (seen.get(base) ?? 0) + 1;
      seen.set(base, n);
      const key = n > 1 ? `${base}\u0000${n}` : base;
      if (!rows.has(key)) rows.set(key, { key, at: Array(outs.length).fill(undefined) });
      rows.get(key).at[i] ??= c;
    }
  });
  return [...rows.values()];
}

/** Where in `text` (a label's text between figures) its own figures start: { at, skip } or null. */
function cutIn(text) {
  let best = null;
  for (const sep of CUTS) {
    const at = text.lastIndexOf(sep);
    if (at >= 0 && (!best || at > best.at)) best = { at, skip: KEPT.has(sep) ? 0 : sep.length };
  }
  // A cut inside a bracket opened before it: the case's figures start at the bracket, which goes.
  const open = best ? text.lastIndexOf('(', best.at) : -1;
  if (open >= 0 && open < best.at && !text.slice(open, best.at).includes(')')) return { at: open, skip: 1 };
  if (best) return best;
  // No sign before the figure: its words start after the last space.
  const space = text.lastIndexOf(' ');
  return space >= 0 ? { at: space, skip: 1 } : null;
}

const closeBracket = (s, opened) => (opened && s.endsWith(')') ? s.slice(0, -1) : s);

/**
 * The labels of one verdict in several cases (`undefined` where a case has none), split into the
 * words that head their row and each case's own figures: { head, figures: [text per label] }.
 * The figures start at the first figure that is not the same in every label, from the sign before
 * it ("= 21,4 mm", "≤ 12,28%", "(40 m²)"); labels that agree throughout head the row whole,
 * figures and all, and each case's figures are ''. Labels that are not one verdict (their words
 * differ) are left whole.
 */
export function splitLabels(labels) {
  const given = labels.map((l) => (l === undefined || l === null ? null : String(l)));
  const present = given.filter((l) => l !== null);
  const none = given.map(() => '');
  if (!present.length) return { head: '', figures: none };
  const split = present.map(parts);
  const first = split[0];
  const same = split.every((p) => p.length === first.length && p.every((x, i) => i % 2 === 1 || x === first[i]));
  if (!same) return { head: present[0], figures: none };
  const k = first.findIndex((x, i) => i % 2 === 1 && split.some((p) => p[i] !== x));
  if (k < 0) return { head: present[0], figures: none };
  // The text before the first differing figure is the same in every label: so is the cut in it.
  const before = first[k - 1];
  const cut = cutIn(before);
  const headOf = (p) => (cut ? p.slice(0, k - 1).join('') + before.slice(0, cut.at) : p.slice(0, k - 1).join(''));
  const head = headOf(first).trim();
  // A label that opens with its own figure has no words of its own before it: the row is headed
  // by its words with "…" for every figure, and each cell carries its whole label.
  if (!head) return { head: first.map((x, i) => (i % 2 ? '…' : x)).join('').trim(), figures: given.map((l) => l ?? '') };
  const opened = cut?.skip === 1 && before[cut.at] === '(';
  const tail = (p) => {
    const rest = (cut ? before.slice(cut.at + cut.skip) : before) + p.slice(k).join('');
    return closeBracket(rest.trim(), opened);
  };
  let j = 0;
  return { head, figures: given.map((l) => (l === null ? '' : tail(split[j++]))) };
}
