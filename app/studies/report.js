// The calculation report view: several named reports, each a project's title block and cases from
// any calculators in the order the user sets, laid out as A4 sheets in the page itself (so every
// engine prints the same sheets): a summary sheet with the signatures first, then every case,
// each sheet with the title block, what it holds and its page number.
//
// Laying out is a DOM step over a pure packing (report-sheets.js): each case's blocks are made
// once, measured once in a hidden box of a sheet's width, and kept with their heights; an edit
// only packs again, keeps the sheets that hold what they held and moves the kept blocks into new
// sheets for the rest. New cases are measured, and new sheets put in, a few per frame, so no
// action waits for all of them; printing waits.
import { esc } from '../lib/html.js';
import { keepFocus, controlKey } from '../lib/focus.js';
import { morph } from '../lib/morph.js';
import { notSavedText } from '../views/store-notice.js';
import { loadCases, when } from './cases.js';
import { FIELDS, loadReports, saveReports, keepReports, newReport, openReport, validNamedReport } from './reports.js';
import { packSheets, groupsOnSheets } from './report-sheets.js';
import { fontsLoaded, whenFontsLoaded } from './report-fonts.js';
import { calcOf, caseOutcome, caseBlocks, caseHTML, summaryRow, summaryHTML, signHTML, sheetHTML } from './report-blocks.js';
import { checkInputs } from '../calc/input-check.js';
import { valuesFor } from '../calc/calc-model.js';
import { CALCS } from '../../core/core.js';

export { caseHTML };

const $ = (id) => document.getElementById(id);

// ---------------------------------------------------------------- the editor

function editorHTML(reports, report, cases) {
  const byId = new Map(cases.map((c) => [c.id, c]));
  const chosen = report.ids.map((id) => byId.get(id)).filter(Boolean);
  const inReport = new Set(report.ids);
  const pick = '<div class="rp-pick"><label class="sf"><span>Laporan</span><select data-rp-pick>'
    + reports.list.map((r) => `<option value="${esc(r.id)}"${r.id === report.id ? ' selected' : ''}>${esc(r.name)}</option>`).join('')
    + '</select></label><button class="btn" data-study="report-new">+ Laporan baru</button>'
    + `<button class="btn" data-study="report-remove"${reports.list.length > 1 ? '' : ' disabled'}>Hapus laporan ini</button></div>`;
  const fields = [['name', 'Nama laporan'], ...FIELDS].map(([k, label]) => `<label class="sf"><span>${label}</span>`
    + `<input data-rp="${k}" type="text" maxlength="${k === 'name' ? 80 : 200}" autocomplete="off" value="${esc(report[k])}"></label>`).join('');
  const order = chosen.length
    ? '<ol class="rp-order">' + chosen.map((c, i) => `<li><span>${i + 1}. ${esc(c.name)} <small>${esc(calcOf(c)?.name ?? c.calc)}</small></span>`
      + `<button class="lnk" data-study="report-up" data-id="${esc(c.id)}" title="Naikkan" aria-label="${esc(`Naikkan ${c.name}`)}"${i ? '' : ' disabled'}>↑</button>`
      + `<button class="lnk" data-study="report-down" data-id="${esc(c.id)}" title="Turunkan" aria-label="${esc(`Turunkan ${c.name}`)}"${i + 1 < chosen.length ? '' : ' disabled'}>↓</button>`
      + `<button class="lnk del" data-study="report-drop" data-id="${esc(c.id)}" title="Keluarkan dari laporan" aria-label="${esc(`Hapus ${c.name} dari laporan`)}">✕</button></li>`).join('') + '</ol>'
    : '<p class="cs-none">Belum ada kasus di laporan. Tambahkan dari daftar kasus tersimpan.</p>';
  const groups = new Map();
  for (const c of cases) groups.set(c.calc, [...(groups.get(c.calc) ?? []), c]);
  const names = new Map(CALCS.map((d) => [d.id, d.name]));
  const pool = cases.length
    ? [...groups].map(([calc, list]) => `<div class="rp-group"><b>${esc(names.get(calc) ?? `${calc} (tidak tersedia)`)}</b><ul>`
      + list.map((c) => `<li><span>${esc(c.name)} <small>${esc(when(c.time))}</small></span>`
        + (inReport.has(c.id) ? '<small>di laporan</small>' : `<button class="lnk" data-study="report-add" data-id="${esc(c.id)}" aria-label="${esc(`Tambah ${c.name} ke laporan`)}">+ Tambah</button>`) + '</li>').join('')
      + '</ul></div>').join('')
    : '<p class="cs-none">Belum ada kasus. Simpan kasus dari halaman kalkulator (panel “Kasus”).</p>';
  return '<div class="rp-edit">'
    + '<div class="chead"><div><h1>Laporan perhitungan</h1>'
    + '<p class="lead">Pilih kasus dari kalkulator mana pun, isi kepala laporan, atur urutannya, lalu cetak. Di dialog cetak, pilih simpan sebagai PDF untuk mendapatkan berkasnya.</p></div>'
    + '<div class="actions"><button class="btn" data-study="report-print">⎙ Cetak laporan</button></div></div>'
    + pick
    + '<div class="rp-cols">'
    + `<div class="panel"><div class="stitle">Kepala laporan</div><div class="rp-fields">${fields}</div></div>`
    + `<div class="panel"><div class="stitle">Isi laporan (${chosen.length})</div>${order}</div>`
    + `<div class="panel"><div class="stitle">Kasus tersimpan</div><div id="rpMsg" class="cs-msg" role="status"></div>${pool}</div>`
    + '</div><h2 class="rp-prev">Pratinjau</h2><p class="rp-status" id="rpStatus" role="status"></p></div>';
}

// ---------------------------------------------------------------- the sheets

// Each case's blocks and summary row as elements with their measured heights, by what the case
// holds; the sheet's room and the fixed heights of the summary's head and the signatures.
const kept = new Map();
let frame = null; // { room, sumHead, sign }
let pending = null; // { frame, task }: the callbacks laying out more, after the next frame is painted
let remeasure = false; // whether the report's fonts were not in yet and everything is measured again when they are

const signature = (c) => JSON.stringify([c.calc, c.name, c.time, c.v]);

function fromHTML(html) {
  const t = document.createElement('template');
  t.innerHTML = html;
  return [...t.content.children];
}

/** Height of an element in CSS pixels; rows: the heights of its `data-r` rows and its own rest. */
function measure(el) {
  const h = el.getBoundingClientRect().height;
  // Inputs beside the drawing stay one block: a piece of them would carry the drawing along.
  const rows = el.matches('.rp-grid') ? [] : [...el.querySelectorAll('[data-r]')].map((r) => r.getBoundingClientRect().height);
  return rows.length ? { h: Math.max(0, h - rows.reduce((s, x) => s + x, 0)), rows } : { h };
}

function measureBox() {
  let box = $('rpMeasure');
  if (!box) {
    box = document.createElement('div');
    box.id = 'rpMeasure';
    box.className = 'rp-measure rp-body';
    box.setAttribute('aria-hidden', 'true');
    document.querySelector('.rp')?.append(box);
  }
  return box;
}

/** The sheet's room and the fixed parts, measured once in a sheet of the report's own style. */
function measureFrame(report) {
  if (frame) return frame;
  const box = measureBox();
  box.innerHTML = sheetHTML(report, 1, 1);
  const body = box.querySelector('.rp-body');
  body.innerHTML = summaryHTML('') + signHTML(report);
  const [sum, sign] = body.children;
  // A hair less than the body: print engines round font metrics a little apart from the screen.
  frame = { room: Math.floor(body.clientHeight * 0.98), sumHead: measure(sum).h, sign: measure(sign).h };
  box.innerHTML = '';
  return frame;
}

const BATCH = 8;

/**
 * Makes and measures the blocks of `cases` not kept yet, until `budget` ms are spent; with `few`,
 * only when they are one batch at most (the first measuring lays out the whole page, which the
 * frame of an action that drew it pays anyway). Returns how many are left.
 */
function measureCases(cases, budget, few = false) {
  const t0 = performance.now();
  const box = measureBox();
  const todo = cases.filter((c) => kept.get(c.id)?.sig !== signature(c));
  if (few && todo.length > BATCH) return todo.length;
  let done = 0;
  while (done < todo.length && performance.now() - t0 < budget) {
    const batch = todo.slice(done, done + BATCH);
    const made = batch.map((c) => {
      const o = caseOutcome(c);
      const blocks = caseBlocks(c, 0, o).map((b) => ({ ...b, el: fromHTML(b.html)[0] }));
      const row = fromHTML(`<table><tbody>${summaryRow(c, 0, o)}</tbody></table>`)[0].querySelector('tr');
      return { c, blocks, row };
    });
    const sum = fromHTML(summaryHTML(''))[0];
    box.append(sum);
    for (const m of made) {
      box.append(...m.blocks.map((b) => b.el));
      sum.querySelector('tbody').append(m.row);
    }
    for (const m of made) {
      kept.set(m.c.id, {
        sig: signature(m.c),
        serial: ++serial,
        blocks: m.blocks.map((b) => ({ el: b.el, keep: b.keep, ...measure(b.el) })),
        row: m.row,
        rowH: m.row.getBoundingClientRect().height,
      });
    }
    for (const m of made) m.blocks.forEach((b) => b.el.remove());
    sum.remove();
    done += batch.length;
  }
  return todo.length - done;
}

/** Part of a block of rows: a copy holding rows from … to − 1. */
function rowsPiece(el, from, to) {
  const copy = el.cloneNode(true);
  [...copy.querySelectorAll('[data-r]')].forEach((r, i) => { if (i < from || i >= to) r.remove(); });
  return copy;
}

/** Sets an element's text only when it differs: an equal text written again is laid out again. */
function setText(el, text) {
  if (el && el.textContent !== text) el.textContent = text;
}

// The sheets shown, by what they hold (see `sheetKey`): a sheet whose pieces are the same after an
// edit is kept as it stands, and only its page number and line of cases follow; the rest are made.
let shown = new Map();
let serial = 0; // a new one for every case measured, so a case measured again makes its sheets anew
const SHEETS_PER_FRAME = 40;

/** What a sheet of `pieces` holds, as a key: which rows of the summary, the signatures, which parts of which case. */
function sheetKey(report, chosen, pieces) {
  return report.id + ' ' + pieces.map((p) => {
    if (p.g === 0) return `s${p.from > 0 ? '+' : ''}:${chosen.slice(p.from, p.to).map((c) => c.id).join(',')}`;
    if (p.g === 1) return 'sign';
    return `${chosen[p.g - 2].id}@${kept.get(chosen[p.g - 2].id).serial}:${p.b}:${p.from ?? ''}-${p.to ?? ''}`;
  }).join(' ');
}

/** A new sheet holding `pieces`: the kept blocks moved into it, rows of a longer block copied. */
function makeSheet(shell, report, chosen, groups, pieces) {
  const body = shell.querySelector('.rp-body');
  for (const p of pieces) {
    if (p.g === 0) {
      const sum = fromHTML(summaryHTML(''))[0];
      const tbody = sum.querySelector('tbody');
      for (let r = p.from; r < p.to; r++) tbody.append(kept.get(chosen[r].id).row);
      if (p.from > 0) sum.querySelector('h2').textContent = 'Ringkasan (lanjutan)';
      body.append(sum);
    } else if (p.g === 1) {
      body.append(fromHTML(signHTML(report))[0]);
    } else {
      const b = groups[p.g].blocks[p.b];
      const whole = !b.rows || (p.from === 0 && p.to === b.rows.length);
      body.append(whole ? b.el : rowsPiece(b.el, p.from, p.to));
    }
  }
  return shell;
}

/**
 * Lays the report out into `doc`: packs the kept blocks; sheets that hold what they held are kept,
 * the others made with the kept blocks moved into them. Returns { left, done }: how many sheets
 * are still to come in, and how many cases stand whole on those in.
 */
function layOut(doc, report, chosen, deadline) {
  const { room, sumHead, sign } = measureFrame(report);
  const summary = { blocks: [{ h: sumHead, rows: chosen.map((c) => kept.get(c.id).rowH) }], el: 'summary' };
  const groups = [summary, { blocks: [{ h: sign }] }, ...chosen.map((c) => ({ blocks: kept.get(c.id).blocks }))];
  const sheets = packSheets(groups, room);
  const n = sheets.length;
  const on = groupsOnSheets(sheets);
  chosen.forEach((c, i) => {
    const k = kept.get(c.id);
    setText(k.row.querySelector('.rp-n'), String(i + 1));
    setText(k.blocks[0].el.querySelector('.rp-n'), String(i + 1));
  });
  const keys = sheets.map((pieces) => sheetKey(report, chosen, pieces));
  const old = shown;
  shown = new Map();
  const els = keys.map((key) => (old.get(key)?.parentNode === doc ? old.get(key) : null));
  keys.forEach((key, i) => els[i] && shown.set(key, els[i]));
  const label = (el, s) => {
    const page = `Halaman ${s + 1} dari ${n}`;
    if (el.getAttribute('aria-label') !== page) el.setAttribute('aria-label', page);
    setText(el.querySelector('.rp-foot .rp-pg'), page);
    const names = on[s].filter((g) => g > 1).map((g) => { const c = chosen[g - 2]; return `${g - 1}. ${c.name} — ${calcOf(c)?.name ?? c.calc}`; });
    setText(el.querySelector('.rp-on'), on[s].includes(0) ? ['Ringkasan dan pengesahan', ...names].join('; ') : names.join('; '));
  };
  // The sheets no longer shown go; those kept stay where they are and the new ones are made and
  // come in between, in order, SHEETS_PER_FRAME at most and until `deadline`: the engine's styling
  // and laying out of hundreds of new sheets held the frame for long (a report of 500 cases: ~640
  // sheets, ~120 ms), so the rest come in the frames after.
  const keep = new Set(els);
  for (const el of [...doc.children]) if (!keep.has(el)) el.remove();
  els.forEach((el, s) => el && label(el, s));
  let at = doc.firstElementChild;
  let put = 0;
  for (let s = 0; s < els.length; s++) {
    let el = els[s];
    if (!el) {
      // Printing (no deadline) puts every sheet in at once.
      if (put && deadline !== Infinity && (put >= SHEETS_PER_FRAME || performance.now() > deadline)) return { left: els.filter((x) => !x).length, done: casesOn(sheets, s) };
      el = makeSheet(fromHTML(sheetHTML(report, s + 1, n))[0], report, chosen, groups, sheets[s]);
      shown.set(keys[s], el);
      label(el, s);
      put++;
    }
    if (el === at) at = at.nextElementSibling;
    else doc.insertBefore(el, at);
  }
  return { left: 0, done: chosen.length };
}

/** How many cases stand whole on the first `s` sheets. */
function casesOn(sheets, s) {
  let last = 1;
  for (const p of sheets.slice(0, s).flat()) last = Math.max(last, p.g);
  const cut = s < sheets.length && sheets[s].some((p) => p.g === last);
  return Math.max(0, last - (cut ? 2 : 1));
}

// What a frame may spend on the sheets: less in the frame of the user's own action, which has
// drawn the editor too, than in the frames after it.
const ACTION_BUDGET = 20;
const FRAME_BUDGET = 40;

/**
 * Builds the sheets of the open report, now as far as `budget` allows and the rest after each
 * frame is painted; `continued` when it goes on with that rest.
 */
function refresh(budget = ACTION_BUDGET, continued = false) {
  if (pending) {
    cancelAnimationFrame(pending.frame);
    clearTimeout(pending.task);
  }
  pending = null;
  const doc = $('rpDoc');
  if (!doc) return;
  if (!fontsLoaded() && !remeasure) {
    // Laid out now in the fallback fonts, and measured and laid out again once the report's own are in.
    remeasure = true;
    whenFontsLoaded().then(() => { kept.clear(); frame = null; refresh(budget); });
  }
  const report = openReport(loadReports());
  const byId = new Map(loadCases().map((c) => [c.id, c]));
  const chosen = report.ids.map((id) => byId.get(id)).filter(Boolean);
  const t0 = performance.now();
  // In the frame of an action, a case or two is measured now; more wait for the frames after it.
  const left = measureCases(chosen, budget, !continued && budget !== Infinity);
  const status = $('rpStatus');
  // Once the frame is painted, not in its frame callbacks: they would hold that frame, and the
  // next one would come before the page was seen.
  const later = (done) => {
    if (status) status.textContent = `Menyusun halaman… ${done} dari ${chosen.length} kasus.`;
    const p = { frame: 0, task: 0 };
    p.frame = requestAnimationFrame(() => { p.task = setTimeout(() => refresh(FRAME_BUDGET, true)); });
    pending = p;
  };
  if (left) return later(chosen.length - left);
  const laid = layOut(doc, report, chosen, t0 + budget);
  if (laid.left) return later(laid.done);
  if (status) status.textContent = '';
}

/** Builds the report view into `main`. */
export function renderReport(main) {
  const cases = loadCases();
  const reports = loadReports();
  main.innerHTML = '<div class="crumb"><a href="#" data-go="home">Beranda</a> / Laporan</div>'
    + `<div class="rp"><div id="rpEdit">${editorHTML(reports, openReport(reports), cases)}</div><div class="rp-doc" id="rpDoc" role="region" aria-label="Pratinjau laporan" tabindex="0"></div></div>`;
  frame = null;
  shown = new Map();
  refresh();
}

/**
 * Brings the editor to `html` in place: written whole, it had the engine lay out the editor and
 * every sheet below it again (a report of 500 cases: ~30 ms). The focus stays with its control.
 */
function drawEditor(edit, html) {
  keepFocus(edit, () => {
    const had = document.activeElement;
    const key = edit.contains(had) ? controlKey(had) : '';
    morph(edit, html);
    // A field and the report list show what their markup says, as they would written afresh.
    for (const el of edit.querySelectorAll('input[data-rp]')) {
      const value = el.getAttribute('value') ?? '';
      if (el.value !== value) el.value = value;
    }
    const pick = edit.querySelector('[data-rp-pick]');
    const chosen = pick?.querySelector('option[selected]');
    if (chosen && pick.value !== chosen.value) pick.value = chosen.value;
    // A control kept in place may now stand for another (the case below moved up into its row):
    // let go of it, so the focus goes on with the control it was on, wherever that is now.
    if (key && had.isConnected && controlKey(had) !== key) had.blur();
  });
}

/**
 * Stores `reports` and draws the editor again; the focus stays with the control it was on, or the
 * nearest one. When storage refuses them, says `failed` and draws what is stored.
 */
function redraw(reports, failed = 'Laporan tidak tersimpan') {
  const kept = saveReports(reports);
  if (!kept) reports = loadReports();
  drawEditor($('rpEdit'), editorHTML(reports, openReport(reports), loadCases()));
  refresh();
  if (!kept) $('rpMsg').textContent = notSavedText(failed);
}

function move(ids, id, by) {
  const i = ids.indexOf(id);
  const j = i + by;
  if (i < 0 || j < 0 || j >= ids.length) return ids;
  const out = ids.slice();
  [out[i], out[j]] = [out[j], out[i]];
  return out;
}

/** Prints the report on light paper whatever the theme on screen, every sheet laid out first. */
function print() {
  if (!fontsLoaded()) return void whenFontsLoaded().then(print);
  if (pending) refresh(Infinity);
  const root = document.documentElement;
  const theme = root.dataset.theme;
  root.dataset.theme = 'light';
  const back = () => { root.dataset.theme = theme; window.removeEventListener('afterprint', back); };
  window.addEventListener('afterprint', back);
  window.print();
}

/** Why case `c` cannot go into a report (its inputs are at fault), or '' when it can. */
export function refusal(c) {
  const def = c && calcOf(c);
  const held = def ? checkInputs(def, valuesFor(def, c.v)) : null;
  return held ? `Kasus “${c.name}” tidak ditambahkan ke laporan. ${held.message}` : '';
}

let removed = null; // the report last removed, with its place, until another is

/** `reports` with the open report changed by `fn`. */
const withOpen = (reports, fn) => ({ ...reports, list: reports.list.map((r) => (r.id === reports.open ? validNamedReport(fn(r)) : r)) });

export function reportClick(act, el) {
  if (!act.startsWith('report-') || !$('rpEdit')) return false;
  let reports = loadReports();
  const id = el.dataset.id;
  if (act === 'report-print') return print(), true;
  if (act === 'report-add') {
    const why = refusal(loadCases().find((c) => c.id === id));
    if (why) return ($('rpMsg').textContent = why), true;
    reports = withOpen(reports, (r) => (r.ids.includes(id) ? r : { ...r, ids: [...r.ids, id] }));
  }
  if (act === 'report-drop') reports = withOpen(reports, (r) => ({ ...r, ids: r.ids.filter((x) => x !== id) }));
  if (act === 'report-up') reports = withOpen(reports, (r) => ({ ...r, ids: move(r.ids, id, -1) }));
  if (act === 'report-down') reports = withOpen(reports, (r) => ({ ...r, ids: move(r.ids, id, 1) }));
  if (act === 'report-new') {
    const r = newReport(reports.list, `Laporan ${reports.list.length + 1}`, Date.now());
    reports = { open: r.id, list: [...reports.list, r] };
  }
  if (act === 'report-remove' && reports.list.length > 1) {
    const at = reports.list.findIndex((r) => r.id === reports.open);
    removed = { report: reports.list[at], at };
    const list = reports.list.filter((_, i) => i !== at);
    reports = { open: list[Math.min(at, list.length - 1)].id, list };
  }
  if (act === 'report-restore' && removed) {
    const list = reports.list.slice();
    list.splice(Math.min(removed.at, list.length), 0, { ...removed.report, id: reports.list.some((r) => r.id === removed.report.id) ? newReport(list, '', 0).id : removed.report.id });
    reports = { open: list[Math.min(removed.at, list.length - 1)].id, list };
    removed = null;
  }
  const name = loadCases().find((c) => c.id === id)?.name ?? '';
  const failed = {
    'report-add': `Kasus “${name}” tidak ditambahkan ke laporan`,
    'report-drop': `Kasus “${name}” tidak dikeluarkan dari laporan`,
    'report-up': 'Urutan laporan tidak tersimpan',
    'report-down': 'Urutan laporan tidak tersimpan',
  };
  redraw(reports, failed[act]);
  if (act === 'report-remove' && removed) {
    $('rpMsg').innerHTML = `Laporan “${esc(removed.report.name)}” dihapus; kasusnya tetap tersimpan. <button class="lnk" data-study="report-restore">Urungkan</button>`;
  }
  return true;
}

/** A typed title-block field: kept, and every sheet's title block follows; another report chosen: opened. */
export function reportInput(el) {
  if (el.matches('[data-rp-pick]')) {
    const reports = loadReports();
    if (reports.list.some((r) => r.id === el.value)) redraw({ ...reports, open: el.value });
    return;
  }
  const key = el.dataset.rp;
  if (!key) return;
  const reports = withOpen(loadReports(), (r) => ({ ...r, [key]: el.value }));
  keepReports(reports); // typed text is kept by the page and written again when a write failed
  const report = openReport(reports);
  if (key === 'name') {
    const opt = document.querySelector(`[data-rp-pick] option[value="${CSS.escape(report.id)}"]`);
    if (opt) opt.textContent = report.name;
    return;
  }
  const text = report[key] || '–';
  for (const t of document.querySelectorAll(`#rpDoc [data-tb="${key}"]`)) t.textContent = text;
}
