// The "Variasi parameter" panel of a calculator page: closed until asked for, then a sweep of one
// input (or a grid of two) with the other inputs as they stand, its turns in words, a chart and
// a table. Its settings are kept per calculator under "kx.sweep." and the calculator id.
import { fmt } from '../../core/core.js';
import { esc } from '../lib/html.js';
import { store, isPlainObject } from '../state/store.js';
import { sweepKey } from '../state/keys.js';
import { copyFromButton } from '../lib/clipboard.js';
import { keepFocus } from '../lib/focus.js';
import { evaluate } from '../calc/calc-model.js';
import {
  sweep, grid, numericInputs, defaultRange, flipSentence, sweepTSV, gridTSV, verdictSpans, combinedSpans,
  rowColumns, checkColumns, rowAt, checkAt, allPass, heldSummary, MAX_POINTS, MAX_GRID, DEFAULT_POINTS, DEFAULT_GRID,
} from './sweep.js';
import { CHECK_HEAD, WITHHELD } from '../calc/input-check.js';
import { lineChart } from './chart.js';
import { readNumber, numberText } from '../lib/number-text.js';

const $ = (id) => document.getElementById(id);
// Range ends beyond a million million only make points that overflow or do not differ.
const RANGE_MAX = 1e12;
const fin = (x) => typeof x === 'number' && Number.isFinite(x) && Math.abs(x) <= RANGE_MAX;
const intIn = (x, lo, hi) => Number.isInteger(x) && x >= lo && x <= hi;

/** The settings of this calculator's sweep: stored ones where they still fit, else defaults. */
export function sweepSettings(def, v, raw = store.get(sweepKey(def.id), null)) {
  const nums = numericInputs(def);
  if (!nums.length) return null;
  const s = isPlainObject(raw) ? raw : {};
  const x = nums.find((i) => i.id === s.x) ?? nums[0];
  const rx = defaultRange(x, fin(v[x.id]) ? v[x.id] : x.def);
  const same = s.x === x.id;
  const y = nums.find((i) => i.id === s.y && i !== x);
  const ry = y ? defaultRange(y, fin(v[y.id]) ? v[y.id] : y.def) : null;
  return {
    x: x.id,
    from: same && fin(s.from) ? s.from : rx.from,
    to: same && fin(s.to) ? s.to : rx.to,
    n: same && intIn(s.n, 2, MAX_POINTS) ? s.n : DEFAULT_POINTS,
    y: y ? y.id : '',
    from2: y && fin(s.from2) ? s.from2 : ry?.from ?? 0,
    to2: y && fin(s.to2) ? s.to2 : ry?.to ?? 1,
    n2: y && intIn(s.n2, 2, MAX_GRID) ? s.n2 : DEFAULT_GRID,
    row: typeof s.row === 'string' ? s.row.slice(0, 200) : '',
  };
}

// ---------------------------------------------------------------- panel state

/**
 * The page the panel belongs to: its calculator, the values of the last cycle and the readings of
 * its typed fields, open or not.
 */
const panel = { def: null, v: null, read: {}, open: false, settings: null, result: null, frame: 0 };

const optionList = (pairs, cur) => pairs.map(([value, text]) =>
  `<option value="${esc(value)}"${value === cur ? ' selected' : ''}>${esc(text)}</option>`).join('');
const inputName = (i) => (i.unit ? `${i.label} (${i.unit})` : i.label);
const field = (label, html, cls = '') => `<label class="sf${cls}"><span>${esc(label)}</span>${html}</label>`;
const box = (key, value) => `<input data-sw="${key}" type="text" inputmode="decimal" autocomplete="off" spellcheck="false" value="${esc(numberText(value))}">`;

/** The panel's frame, closed: built with the page. */
export function sweepPanelHTML(def) {
  if (!numericInputs(def).length) return '';
  return '<div class="panel sw" id="swPanel">'
    + '<div class="stitle"><button class="sw-toggle" data-study="sweep-toggle" aria-expanded="false" aria-controls="swBody">'
    + '<span class="tw">▸</span> Variasi parameter</button></div>'
    + '<div id="swBody" hidden></div></div>';
}

function formHTML(def, s, rows) {
  const cur = chartRow(s, rows)?.label ?? '';
  const nums = numericInputs(def);
  const xOpts = nums.map((i) => [i.id, inputName(i)]);
  const yOpts = [['', '— tanpa (satu parameter) —'], ...nums.filter((i) => i.id !== s.x).map((i) => [i.id, inputName(i)])];
  const rowOpts = rows.filter((r) => r.numeric).map((r) => [r.label, r.unit ? `${r.label} (${r.unit})` : r.label]);
  return '<div class="sw-form">'
    + field('Parameter', `<select data-sw="x">${optionList(xOpts, s.x)}</select>`, ' wide')
    + field('Dari', box('from', s.from)) + field('Sampai', box('to', s.to))
    + field(`Titik (≤ ${MAX_POINTS})`, box('n', s.n))
    + field('Parameter kedua (grid)', `<select data-sw="y">${optionList(yOpts, s.y)}</select>`, ' wide')
    + (s.y ? field('Dari', box('from2', s.from2)) + field('Sampai', box('to2', s.to2)) + field(`Titik (≤ ${MAX_GRID})`, box('n2', s.n2)) : '')
    + (rowOpts.length ? field(s.y ? 'Nilai di tabel' : 'Grafik', `<select data-sw="row">${optionList(rowOpts, cur)}</select>`, ' wide') : '')
    + '<div class="sw-acts"><button class="btn" data-study="sweep-copy" id="swCopy">⧉ Salin tabel</button>'
    + '<button class="btn" data-study="sweep-reset">↺ Rentang awal</button></div>'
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
  const body = $('swBody');
  keepFocus(body, () => { body.innerHTML = formHTML(def, settings, baseRows(def, v)); });
}

// ---------------------------------------------------------------- results

// A table that scrolls takes focus, so the keys scroll it, and says what it is.
const scrolls = (name) => ` tabindex="0" role="region" aria-label="${esc(name)}"`;
const cellValue = (r) => (r ? esc(fmt(r.value, r.dec)) : '');
const mark = (c) => (c ? `<td class="${c.ok ? 'ok' : 'no'}" title="${esc(c.text || '')}">${c.ok ? '✔' : '✘'}</td>` : '<td></td>');
const heldMark = (p) => `<td class="na" title="${esc(p.held.message)}">${WITHHELD}</td>`;

/** The line above a study some of whose points carry faulty inputs: what, and at how many points. */
function warnHTML(pts) {
  const { text, held, total } = heldSummary(pts);
  if (!held) return '';
  return `<p class="inwarn">${esc(`${CHECK_HEAD}${text} (verdict tidak ditampilkan di ${held} dari ${total} titik)`)}</p>`;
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
      ? 'Semua verdict terpenuhi pada seluruh rentang.' : 'Tidak ada verdict yang berubah di antara titik-titik yang terhitung.';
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
  const body = res.points.map((p) => {
    const x = `<td>${esc(fmt(p.x))}</td>`;
    if (p.error !== undefined) return `<tr class="err">${x}<td colspan="${shownRows.length + checks.length}">Galat: ${esc(p.error)}</td></tr>`;
    const marks = checks.map((c) => (p.held ? heldMark(p) : mark(checkAt(p, c.key)))).join('');
    return `<tr>${x}${shownRows.map((r) => `<td>${cellValue(rowAt(p, r.label))}</td>`).join('')}${marks}</tr>`;
  }).join('');
  return html + `<div class="sw-table"${scrolls(`Tabel variasi ${input.id}`)}><table><thead><tr>${head}</tr></thead><tbody>${body}</tbody></table></div>`;
}

function gridHTML(g, row) {
  const name = (i) => (i.unit ? `${i.id} (${i.unit})` : i.id);
  const cap = `Baris: ${name(g.inputY)}; kolom: ${name(g.inputX)}; isi: ${row ? row.label : 'status verdict'}. Hijau: semua verdict terpenuhi.`;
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
  return `${warnHTML(g.cells.flat())}<p class="sw-cap">${esc(cap)}</p><div class="sw-table grid"${scrolls(`Grid variasi ${g.inputY.id} terhadap ${g.inputX.id}`)}><table><thead><tr>${head}</tr></thead><tbody>${body}</tbody></table></div>`;
}

/**
 * The study of settings `s` at values `v`: { result, row, html }, `result` being what the copy
 * button copies and `html` the turns, chart and table.
 */
export function study(def, v, s, read = {}) {
  const rows = baseRows(def, v);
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
  const { def, v, settings, read } = panel;
  if (!panel.open || !def || !$('swOut')) return;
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
  Object.assign(panel, { def, v: null, read: {}, open: false, settings: null, result: null, frame: 0 });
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
    const n = readNumber(el.value).value;
    const whole = key === 'n' || key === 'n2';
    const ok = fin(n) && (!whole || (Number.isInteger(n) && n >= 2 && n <= (key === 'n' ? MAX_POINTS : MAX_GRID)));
    el.classList.toggle('err', !ok);
    if (!ok) return;
    s[key] = n;
  }
  saveSettings();
  schedule();
}
