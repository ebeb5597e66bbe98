// The calculation report view: several named reports, each a project's title block and cases from
// any calculators in the order the user sets, laid out as A4 sheets in the page itself (so every
// engine prints the same sheets): a summary sheet with the signatures first, then every case,
// each sheet with the title block, what it holds and its page number.
//
// Laying out is a DOM step over a pure packing (report-sheets.js): each case's blocks are made
// once, measured once in a hidden box of a sheet's width, and kept with their heights; an edit
// only packs again and moves the kept blocks into new sheets. New cases are measured a few per
// frame, so no action waits for all of them; printing waits.
import { esc } from '../lib/html.js';
import { keepFocus } from '../lib/focus.js';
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
let pending = null; // the frame callback measuring what is new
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

/** Makes and measures the blocks of `cases` not kept yet, until `budget` ms are spent. Returns how many are left. */
function measureCases(cases, budget) {
  const t0 = performance.now();
  const box = measureBox();
  const todo = cases.filter((c) => kept.get(c.id)?.sig !== signature(c));
  let done = 0;
  while (done < todo.length && performance.now() - t0 < budget) {
    const batch = todo.slice(done, done + 8);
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

/** Lays the report out into `doc`: packs the kept blocks and moves them into new sheets. */
function layOut(doc, report, chosen) {
  const { room, sumHead, sign } = measureFrame(report);
  const summary = { blocks: [{ h: sumHead, rows: chosen.map((c) => kept.get(c.id).rowH) }], el: 'summary' };
  const groups = [summary, { blocks: [{ h: sign }] }, ...chosen.map((c) => ({ blocks: kept.get(c.id).blocks }))];
  const sheets = packSheets(groups, room);
  const n = sheets.length;
  const on = groupsOnSheets(sheets);
  const shells = fromHTML(sheets.map((_, i) => sheetHTML(report, i + 1, n)).join(''));
  chosen.forEach((c, i) => {
    const k = kept.get(c.id);
    k.row.querySelector('.rp-n').textContent = String(i + 1);
    const num = k.blocks[0].el.querySelector('.rp-n');
    if (num) num.textContent = String(i + 1);
  });
  sheets.forEach((pieces, s) => {
    const body = shells[s].querySelector('.rp-body');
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
    const names = on[s].filter((g) => g > 1).map((g) => { const c = chosen[g - 2]; return `${g - 1}. ${c.name} — ${calcOf(c)?.name ?? c.calc}`; });
    shells[s].querySelector('.rp-on').textContent = on[s].includes(0) ? ['Ringkasan dan pengesahan', ...names].join('; ') : names.join('; ');
  });
  doc.replaceChildren(...shells);
}

/** Builds the sheets of the open report, now as far as `budget` allows and the rest in later frames. */
function refresh(budget = 40) {
  if (pending) cancelAnimationFrame(pending);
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
  const left = measureCases(chosen, budget);
  const status = $('rpStatus');
  if (left) {
    if (status) status.textContent = `Menyusun halaman… ${chosen.length - left} dari ${chosen.length} kasus.`;
    pending = requestAnimationFrame(() => refresh(budget));
    return;
  }
  layOut(doc, report, chosen);
  if (status) status.textContent = '';
}

/** Builds the report view into `main`. */
export function renderReport(main) {
  const cases = loadCases();
  const reports = loadReports();
  main.innerHTML = '<div class="crumb"><a href="#" data-go="home">Beranda</a> / Laporan</div>'
    + `<div class="rp"><div id="rpEdit">${editorHTML(reports, openReport(reports), cases)}</div><div class="rp-doc" id="rpDoc" role="region" aria-label="Pratinjau laporan" tabindex="0"></div></div>`;
  frame = null;
  refresh();
}

/**
 * Stores `reports` and draws the editor again; the focus stays with the control it was on, or the
 * nearest one. When storage refuses them, says `failed` and draws what is stored.
 */
function redraw(reports, failed = 'Laporan tidak tersimpan') {
  const kept = saveReports(reports);
  if (!kept) reports = loadReports();
  const edit = $('rpEdit');
  keepFocus(edit, () => { edit.innerHTML = editorHTML(reports, openReport(reports), loadCases()); });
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
