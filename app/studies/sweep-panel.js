// The "Variasi parameter" panel of a calculator page: closed until asked for, then a sweep of one
// numeric input (or a table of two) or of every option of one choice, with the other inputs as
// they stand: its turns or its first passing option in words, a chart and a table. Its settings
// are kept per calculator under "kx.sweep." and the calculator id.
import { fmt } from '../../core/core.js';
import { esc } from '../lib/html.js';
import { store, isPlainObject } from '../state/store.js';
import { sweepKey } from '../state/keys.js';
import { copyFromButton } from '../lib/clipboard.js';
import { keepFocus } from '../lib/focus.js';
import { evaluate } from '../calc/calc-model.js';
import {
  sweep, grid, sweepChoice, sweepableInputs, defaultRange, rangeFault, flipSentence, choiceSentence, sweepTSV, gridTSV, verdictFigures,
  verdictSpans, combinedSpans, rowColumns, checkColumns, rowAt, checkAt, allPass, heldSummary,
  MAX_POINTS, MAX_GRID, DEFAULT_POINTS, DEFAULT_GRID,
} from './sweep.js';
import { CHECK_HEAD, WITHHELD } from '../calc/input-check.js';
import { lineChart, barChart } from './chart.js';
import { readNumber, numberText } from '../lib/number-text.js';

const $ = (id) => document.getElementById(id);
// Range ends beyond a million million only make points that overflow or do not differ.
const RANGE_MAX = 1e12;
const fin = (x) => typeof x === 'number' && Number.isFinite(x) && Math.abs(x) <= RANGE_MAX;
const intIn = (x, lo, hi) => Number.isInteger(x) && x >= lo && x <= hi;

/** A range end that may stand for input `inp`: a number within reach, inside the field's limits. */
const fitsEnd = (inp, x) => fin(x) && !rangeFault(inp, x);

/**
 * The settings of this calculator's sweep at values `v`: stored ones where they still fit (an input
 * the page shows, range ends inside the field's limits, whole ones for a count), else defaults.
 * The first numeric input is swept unless a choice was chosen; a choice has no range and no grid.
 */
export function sweepSettings(def, v, raw = store.get(sweepKey(def.id), null)) {
  const offered = sweepableInputs(def, v ?? {});
  const nums = offered.filter((i) => i.type === 'num');
  if (!offered.length) return null;
  const s = isPlainObject(raw) ? raw : {};
  const x = offered.find((i) => i.id === s.x) ?? nums[0] ?? offered[0];
  const row = typeof s.row === 'string' ? s.row.slice(0, 200) : '';
  if (x.type === 'sel') return { x: x.id, from: null, to: null, n: DEFAULT_POINTS, y: '', from2: null, to2: null, n2: DEFAULT_GRID, row };
  const start = (i) => (fin(v?.[i.id]) ? v[i.id] : i.def);
  const rx = defaultRange(x, start(x));
  const same = s.x === x.id;
  const y = nums.find((i) => i.id === s.y && i !== x);
  const ry = y ? defaultRange(y, start(y)) : null;
  return {
    x: x.id,
    from: same && fitsEnd(x, s.from) ? s.from : rx.from,
    to: same && fitsEnd(x, s.to) ? s.to : rx.to,
    n: same && intIn(s.n, 2, MAX_POINTS) ? s.n : DEFAULT_POINTS,
    y: y ? y.id : '',
    from2: y && fitsEnd(y, s.from2) ? s.from2 : ry?.from ?? 0,
    to2: y && fitsEnd(y, s.to2) ? s.to2 : ry?.to ?? 1,
    n2: y && intIn(s.n2, 2, MAX_GRID) ? s.n2 : DEFAULT_GRID,
    row,
  };
}

// ---------------------------------------------------------------- panel state

/**
 * The page the panel belongs to: its calculator, the values of the last cycle and the readings of
 * its typed fields, open or not.
 */
const panel = { def: null, v: null, read: {}, open: false, settings: null, result: null, frame: 0, offered: '', faults: {} };

const optionList = (pairs, cur) => pairs.map(([value, text]) =>
  `<option value="${esc(value)}"${value === cur ? ' selected' : ''}>${esc(text)}</option>`).join('');
const inputName = (i) => (i.unit ? `${i.label} (${i.unit})` : i.label);
const field = (label, html, cls = '') => `<label class="sf${cls}"><span>${esc(label)}</span>${html}</label>`;
const box = (key, value) => `<input data-sw="${key}" type="text" inputmode="decimal" autocomplete="off" spellcheck="false" value="${esc(numberText(value))}">`;

/** The parameter list: the numeric fields, then the choices, each group named. */
function parameterList(offered, cur) {
  const group = (name, list) => (list.length ? `<optgroup label="${esc(name)}">${optionList(list.map((i) => [i.id, inputName(i)]), cur)}</optgroup>` : '');
  return group('Isian angka', offered.filter((i) => i.type === 'num')) + group('Pilihan (semua opsi)', offered.filter((i) => i.type === 'sel'));
}

/** The offered inputs at values `v`, as a key that changes when one shows or hides. */
const offeredKey = (def, v) => sweepableInputs(def, v ?? {}).map((i) => i.id).join(' ');

/** The panel's frame, closed: built with the page. */
export function sweepPanelHTML(def) {
  if (!def.inputs.some((i) => i.type === 'num' || i.type === 'sel')) return '';
  return '<div class="panel sw" id="swPanel">'
    + '<div class="stitle"><button class="sw-toggle" data-study="sweep-toggle" aria-expanded="false" aria-controls="swBody">'
    + '<span class="tw">▸</span> Variasi parameter</button></div>'
    + '<div id="swBody" hidden></div></div>';
}

function formHTML(def, v, s, rows) {
  const cur = chartRow(s, rows)?.label ?? '';
  const offered = sweepableInputs(def, v ?? {});
  const choice = offered.find((i) => i.id === s.x)?.type === 'sel';
  const yOpts = [['', '— tanpa (satu parameter) —'], ...offered.filter((i) => i.type === 'num' && i.id !== s.x).map((i) => [i.id, inputName(i)])];
  const rowOpts = rows.filter((r) => r.numeric).map((r) => [r.label, r.unit ? `${r.label} (${r.unit})` : r.label]);
  const range = choice ? '' : field('Dari', box('from', s.from)) + field('Sampai', box('to', s.to))
    + field(`Titik (≤ ${MAX_POINTS})`, box('n', s.n))
    + field('Parameter kedua (tabel dua arah)', `<select data-sw="y">${optionList(yOpts, s.y)}</select>`, ' wide')
    + (s.y ? field('Dari', box('from2', s.from2)) + field('Sampai', box('to2', s.to2)) + field(`Titik (≤ ${MAX_GRID})`, box('n2', s.n2)) : '');
  return '<div class="sw-form">'
    + field('Parameter', `<select data-sw="x">${parameterList(offered, s.x)}</select>`, ' wide')
    + range
    + (rowOpts.length ? field(s.y ? 'Nilai di tabel' : 'Grafik', `<select data-sw="row">${optionList(rowOpts, cur)}</select>`, ' wide') : '')
    + '<p class="sw-msg" id="swMsg" role="status"></p>'
    + '<div class="sw-acts"><button class="btn" data-study="sweep-copy" id="swCopy">⧉ Salin tabel</button>'
    + (choice ? '' : '<button class="btn" data-study="sweep-reset">↺ Rentang awal</button>') + '</div>'
    + '</div><div id="swOut"></div>';
}

/** The numeric rows of the outcome at the current values, the chart's choices. */
const baseRows = (def, v) => {
  const r = evaluate(def, v);
  return r.out ? rowColumns([r]) : [];
};

/**
 * The row the user chose, else the first main numeric row that changes along the points (a
 * constant capacity makes a flat, telling-nothing chart), else any numeric row that changes.
 */
function chartRow(s, rows, pts = []) {
  const numeric = rows.filter((r) => r.numeric);
  const chosen = numeric.find((r) => r.label === s.row);
  if (chosen) return chosen;
  const varies = (r) => new Set(pts.map((p) => rowAt(p, r.label)?.value)).size > 1;
  return numeric.find((r) => r.main && varies(r)) ?? numeric.find(varies) ?? numeric.find((r) => r.main) ?? numeric[0] ?? null;
}

function drawForm() {
  const { def, v, settings } = panel;
  panel.offered = offeredKey(def, v);
  panel.faults = {};
  const body = $('swBody');
  keepFocus(body, () => {
    body.innerHTML = settings ? formHTML(def, v, settings, baseRows(def, v)) : '<p class="sw-cap">Tidak ada isian yang dapat divariasikan.</p>';
  });
}

// ---------------------------------------------------------------- results

// A table that scrolls takes focus, so the keys scroll it, and says what it is.
const scrolls = (name) => ` tabindex="0" role="region" aria-label="${esc(name)}"`;
const cellValue = (r) => (r ? esc(fmt(r.value, r.dec)) : '');
// The point's own figures of the verdict go with its words in the mark's title.
const mark = (c, figures) => (c ? `<td class="${c.ok ? 'ok' : 'no'}" title="${esc(figures ? verdictFigures(c, figures) : c.text || '')}">${c.ok ? '✔' : '✘'}</td>` : '<td></td>');
const heldMark = (p) => `<td class="na" title="${esc(p.held.message)}">${WITHHELD}</td>`;

/** The line above a study some of whose points carry faulty inputs: what, and at how many points (or options). */
function warnHTML(pts, at = 'titik') {
  const { text, held, total } = heldSummary(pts);
  if (!held) return '';
  return `<p class="inwarn">${esc(`${CHECK_HEAD}${text} (syarat tidak ditampilkan di ${held} dari ${total} ${at})`)}</p>`;
}

function sweepHTML(res, row, rows) {
  const { input } = res;
  const checks = checkColumns(res.points);
  const shownRows = rows.filter((r) => r.main || r.label === row?.label);
  const bands = verdictSpans(res);
  let html = warnHTML(res.points);
  if (checks.length && !res.points.every((p) => p.held)) {
    const said = res.flips.map((f) => `<li>${esc(flipSentence(input, f))}</li>`);
    const none = res.points.every((p) => p.out && !p.held && p.out.checks.every((c) => c.ok))
      ? 'Semua syarat terpenuhi pada seluruh rentang.' : 'Tidak ada syarat yang berubah di antara titik-titik yang terhitung.';
    html += `<ul class="sw-flips">${said.length ? said.join('') : `<li class="none">${none}</li>`}</ul>`;
  }
  if (row) {
    const ys = res.points.map((p) => {
      const r = rowAt(p, row.label);
      return r && typeof r.value === 'number' ? r.value : null;
    });
    html += '<div class="sw-chart">' + lineChart({
      xs: res.xs, ys,
      xTitle: input.unit ? `${input.id} (${input.unit})` : input.id,
      yTitle: row.unit ? `${row.label} (${row.unit})` : row.label,
      overall: combinedSpans(bands, res.xs[0], res.xs[res.xs.length - 1]),
      bands,
    }) + '</div>';
    if (bands.length) {
      html += '<ol class="sw-legend">' + bands.map((b) => `<li>${esc(b.label)}</li>`).join('') + '</ol>'
        + '<p class="sw-key"><span class="k ok"></span> terpenuhi <span class="k no"></span> tidak terpenuhi</p>';
    }
  }
  const head = `<th scope="col">${esc(input.unit ? `${input.id} (${input.unit})` : input.id)}</th>`
    + shownRows.map((r) => `<th scope="col">${esc(r.unit ? `${r.label} (${r.unit})` : r.label)}</th>`).join('')
    + checks.map((c, i) => `<th class="vk" scope="col" title="${esc(c.label)}">${i + 1}</th>`).join('');
  const body = res.points.map((p, i) => {
    const x = `<td>${esc(fmt(p.x))}</td>`;
    if (p.error !== undefined) return `<tr class="err">${x}<td colspan="${shownRows.length + checks.length}">Galat: ${esc(p.error)}</td></tr>`;
    const marks = checks.map((c) => (p.held ? heldMark(p) : mark(checkAt(p, c.key), c.figures[i]))).join('');
    return `<tr>${x}${shownRows.map((r) => `<td>${cellValue(rowAt(p, r.label))}</td>`).join('')}${marks}</tr>`;
  }).join('');
  return html + `<div class="sw-table"${scrolls(`Tabel variasi ${input.id}`)}><table><thead><tr>${head}</tr></thead><tbody>${body}</tbody></table></div>`;
}

function gridHTML(g, row) {
  const name = (i) => (i.unit ? `${i.id} (${i.unit})` : i.id);
  const cap = `Baris: ${name(g.inputY)}; kolom: ${name(g.inputX)}; isi: ${row ? row.label : 'status syarat'}. Hijau: semua syarat terpenuhi.`;
  const head = `<th scope="col">${esc(g.inputY.id)} \\ ${esc(g.inputX.id)}</th>` + g.xs.map((x) => `<th scope="col">${esc(fmt(x))}</th>`).join('');
  const body = g.ys.map((y, r) => `<tr><th scope="row">${esc(fmt(y))}</th>${g.cells[r].map((p) => {
    if (p.error !== undefined) return `<td class="err" title="${esc(p.error)}">!</td>`;
    const hit = row ? rowAt(p, row.label) : null;
    if (p.held) return `<td class="na" title="${esc(p.held.message)}">${hit ? cellValue(hit) : WITHHELD}</td>`;
    const pass = allPass(p);
    // The mark as text too: green and red cells are barely apart in lightness.
    const mark = pass ? '✔' : '✘';
    return `<td class="${pass ? 'ok' : 'no'}">${hit ? `${cellValue(hit)} ${mark}` : mark}</td>`;
  }).join('')}</tr>`).join('');
  return `${warnHTML(g.cells.flat())}<p class="sw-cap">${esc(cap)}</p><div class="sw-table grid"${scrolls(`Tabel dua arah ${g.inputY.id} terhadap ${g.inputX.id}`)}><table><thead><tr>${head}</tr></thead><tbody>${body}</tbody></table></div>`;
}

/** Each option's state for the chart and the table: every verdict passed, some failed, or not judged. */
const optionState = (p) => (!p.out || p.held || !p.out.checks.length ? 'none' : allPass(p) ? 'ok' : 'no');

/** The list of verdicts the numbered columns stand for. */
const legendHTML = (checks) => '<ol class="sw-legend">' + checks.map((c) => `<li>${esc(c.label)}</li>`).join('') + '</ol>';

function choiceHTML(res, row, rows) {
  const { input, points: pts, first } = res;
  const checks = checkColumns(pts);
  const shownRows = rows.filter((r) => r.main || r.label === row?.label);
  let html = warnHTML(pts, 'pilihan');
  const said = choiceSentence(res);
  if (said) html += `<ul class="sw-flips"><li${first < 0 ? ' class="none"' : ''}>${esc(said)}</li></ul>`;
  if (row) {
    const bars = pts.map((p) => {
      const r = rowAt(p, row.label);
      return { label: p.label, y: r && typeof r.value === 'number' ? r.value : null, state: optionState(p) };
    });
    html += '<div class="sw-chart">' + barChart({ bars, title: input.label, yTitle: row.unit ? `${row.label} (${row.unit})` : row.label, first }) + '</div>';
  }
  if (checks.length) html += legendHTML(checks);
  const head = `<th scope="col">${esc(input.label)}</th>`
    + shownRows.map((r) => `<th scope="col">${esc(r.unit ? `${r.label} (${r.unit})` : r.label)}</th>`).join('')
    + checks.map((c, i) => `<th class="vk" scope="col" title="${esc(c.label)}">${i + 1}</th>`).join('');
  const body = pts.map((p, i) => {
    const name = `<th scope="row">${esc(p.label)}</th>`;
    const cls = i === first ? ' class="first"' : '';
    if (p.error !== undefined) return `<tr class="err">${name}<td colspan="${shownRows.length + checks.length}">Galat: ${esc(p.error)}</td></tr>`;
    const marks = checks.map((c) => (p.held ? heldMark(p) : mark(checkAt(p, c.key), c.figures[i]))).join('');
    return `<tr${cls}>${name}${shownRows.map((r) => `<td>${cellValue(rowAt(p, r.label))}</td>`).join('')}${marks}</tr>`;
  }).join('');
  return html + `<div class="sw-table choice"${scrolls(`Tabel pilihan ${input.label}`)}><table><thead><tr>${head}</tr></thead><tbody>${body}</tbody></table></div>`;
}

/**
 * The study of settings `s` at values `v`: { result, row, html }, `result` being what the copy
 * button copies and `html` the turns (or the first passing option), chart and table.
 */
export function study(def, v, s, read = {}) {
  const rows = baseRows(def, v);
  if (def.inputs.find((i) => i.id === s.x)?.type === 'sel') {
    const res = sweepChoice(def, v, s.x, read);
    const row = chartRow(s, rows, res.points);
    const result = { sweep: res, row, rows: rowColumns(res.points) };
    return { result, row, html: choiceHTML(res, row, result.rows) };
  }
  if (s.y) {
    const g = grid(def, v, { id: s.x, from: s.from, to: s.to, n: Math.min(s.n, MAX_GRID) }, { id: s.y, from: s.from2, to: s.to2, n: s.n2 }, read);
    const row = chartRow(s, rows, g.cells.flat());
    return { result: { grid: g, row }, row, html: gridHTML(g, row) };
  }
  const res = sweep(def, v, { id: s.x, from: s.from, to: s.to, n: s.n }, read);
  const row = chartRow(s, rows, res.points);
  const result = { sweep: res, row, rows: rowColumns(res.points) };
  return { result, row, html: sweepHTML(res, row, result.rows) };
}

/** Runs the study at the current values and shows it. */
function compute() {
  const { def, v, read } = panel;
  if (!panel.open || !def) return;
  // An input that shows or hides with the values just typed joins or leaves the list; a study of
  // one that hid falls back to the first one offered.
  if (offeredKey(def, v) !== panel.offered) {
    panel.settings = sweepSettings(def, v, panel.settings);
    drawForm();
  }
  const { settings } = panel;
  if (!settings || !$('swOut')) return;
  const { result, row, html } = study(def, v, settings, read);
  panel.result = result;
  const out = $('swOut');
  keepFocus(out, () => { out.innerHTML = html; });
  const pick = document.querySelector('#swBody [data-sw="row"]');
  if (pick && row) pick.value = row.label;
}

/** Runs the study before the next frame, once however many edits come before it. */
function schedule() {
  if (panel.frame) return;
  panel.frame = requestAnimationFrame(() => {
    panel.frame = 0;
    compute();
  });
}

// ---------------------------------------------------------------- hooks from the page

/** A new page: the panel starts closed. */
export function sweepPageBuilt(def) {
  if (panel.frame) cancelAnimationFrame(panel.frame);
  Object.assign(panel, { def, v: null, read: {}, open: false, settings: null, result: null, frame: 0, offered: '', faults: {} });
}

/** After every cycle: the values the study runs with; while open, the study follows them. */
export function sweepAfterCycle(def, v, read = {}) {
  if (panel.def !== def) sweepPageBuilt(def);
  panel.v = v;
  panel.read = read;
  if (panel.open) schedule();
}

const saveSettings = () => store.set(sweepKey(panel.def.id), panel.settings);

function toggle(btn) {
  panel.open = !panel.open;
  btn.setAttribute('aria-expanded', String(panel.open));
  btn.querySelector('.tw').textContent = panel.open ? '▾' : '▸';
  $('swPanel').classList.toggle('open', panel.open);
  $('swBody').hidden = !panel.open;
  if (!panel.open) return;
  panel.settings = sweepSettings(panel.def, panel.v);
  drawForm();
  compute();
}

/** What is wrong with the text of range box `key`, or '' when it can be used; `n` its number. */
function boxFault(key, n) {
  const name = { from: 'Dari', to: 'Sampai', from2: 'Dari', to2: 'Sampai', n: 'Titik', n2: 'Titik' }[key];
  if (key === 'n' || key === 'n2') {
    const most = key === 'n' ? MAX_POINTS : MAX_GRID;
    return intIn(n, 2, most) ? '' : `${name}: bilangan bulat 2–${most}.`;
  }
  if (!fin(n)) return `${name}: tidak terbaca.`;
  const inp = panel.def.inputs.find((i) => i.id === (key === 'from' || key === 'to' ? panel.settings.x : panel.settings.y));
  const why = inp ? rangeFault(inp, n) : '';
  return why ? `${name}: ${why}.` : '';
}

/** Marks box `el` by its fault and says every box's fault in one line under the form. */
function showFault(el, key, text) {
  if (text) panel.faults[key] = text;
  else delete panel.faults[key];
  el.classList.toggle('err', Boolean(text));
  if (text) el.setAttribute('aria-invalid', 'true');
  else el.removeAttribute('aria-invalid');
  const msg = $('swMsg');
  const all = Object.values(panel.faults);
  if (msg) msg.textContent = all.length ? `${all.join(' ')} Variasi tetap memakai nilai sah sebelumnya.` : '';
  if (text) el.setAttribute('aria-describedby', 'swMsg');
  else el.removeAttribute('aria-describedby');
}

async function copyTable(btn) {
  const r = panel.result;
  if (!r) return;
  const text = r.grid ? gridTSV(r.grid, r.row?.label ?? '') : sweepTSV(r.sweep, r.rows.filter((x) => x.main || x.label === r.row?.label).map((x) => x.label));
  await copyFromButton(text, () => (btn.isConnected ? btn : null), '⧉ Salin tabel', { restoreFailure: true });
}

/** A click on one of the panel's buttons. */
export function sweepClick(act, el) {
  if (act === 'sweep-toggle') return toggle(el), true;
  if (act === 'sweep-copy') return copyTable(el), true;
  if (act === 'sweep-reset') {
    panel.settings = sweepSettings(panel.def, panel.v, { x: panel.settings.x, y: panel.settings.y, row: panel.settings.row });
    saveSettings();
    drawForm();
    compute();
    return true;
  }
  return false;
}

/** An edit in one of the panel's controls. */
export function sweepInput(el) {
  const key = el.dataset.sw;
  if (!key || !panel.settings) return;
  const s = panel.settings;
  if (key === 'x' || key === 'y') {
    panel.settings = sweepSettings(panel.def, panel.v, key === 'x' ? { x: el.value, row: s.row } : { ...s, y: el.value, from2: undefined, to2: undefined, n2: undefined });
    saveSettings();
    drawForm();
    return schedule();
  }
  if (key === 'row') {
    s.row = el.value;
  } else {
    // A range end outside the field's limits (or a fraction of a count) is refused, not clamped:
    // the box keeps what was typed, marked, and the line under the form says why.
    const n = readNumber(el.value).value;
    const fault = boxFault(key, n);
    showFault(el, key, fault);
    if (fault) return;
    s[key] = n;
  }
  saveSettings();
  schedule();
}
