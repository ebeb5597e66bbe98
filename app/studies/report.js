// The calculation report: cases from any calculators under one title block, in the order the user
// sets, each printed with its inputs, results, verdicts, notes, numbered steps and drawing, a page
// break between cases. Kept under "kx.report" (title block and case ids).
import { CALCS } from '../../core/core.js';
import { esc } from '../lib/html.js';
import { loadCases, loadReport, saveReport, keepReport, validReport, when } from './cases.js';
import { notSavedText } from '../views/store-notice.js';
import { drawingLabel } from '../calc/speech.js';
import { valuesFor, isShown, evaluate, shownOutcome, inputText, rowValue, verdictLine, drawing } from '../calc/calc-model.js';
import { checkInputs, WITHHELD } from '../calc/input-check.js';

const $ = (id) => document.getElementById(id);
const calcOf = (c) => CALCS.find((d) => d.id === c.calc);

const FIELDS = [['project', 'Proyek'], ['address', 'Alamat'], ['by', 'Disusun oleh'], ['date', 'Tanggal']];

const titleBlock = (r) => '<div class="rp-title"><b>Laporan perhitungan</b>'
  + FIELDS.map(([k, label]) => `<span><small>${label}</small>${esc(r[k]) || '–'}</span>`).join('') + '</div>';

/** One case as printed: under the title block, which the page repeats on every printed page. */
export function caseHTML(report, c, n) {
  const def = calcOf(c);
  const head = `<h2>${n}. ${esc(def ? def.name : c.calc)} — ${esc(c.name)}</h2>`;
  let body;
  if (!def) {
    body = head + '<p class="empty">Kalkulator kasus ini tidak tersedia di versi ini.</p>';
  } else {
    const v = valuesFor(def, c.v);
    const out = shownOutcome(evaluate(def, v));
    const held = checkInputs(def, v);
    const inputs = def.inputs.filter((i) => isShown(i, v))
      .map((i) => `<tr><td>${esc(i.label)}</td><td class="n">${esc(inputText(i, v[i.id]))}</td><td>${esc(i.unit ?? '')}</td></tr>`).join('');
    const res = out.res.map((x) => `<tr${x.main ? ' class="main"' : ''}><td>${esc(x.label)}</td><td class="n">${esc(rowValue(x))}</td><td>${esc(x.unit ?? '')}</td></tr>`).join('');
    const checks = out.checks.map((k) => (held
      ? `<li class="na"><span>${esc(k.label)}</span><b>${WITHHELD}</b></li>`
      : `<li class="${k.ok ? 'ok' : 'no'}"><span>${esc(k.label)}</span><b>${esc(verdictLine(k))}</b></li>`)).join('');
    body = head
      + `<p class="rp-meta">${esc((def.std || []).join(' · '))} — kasus disimpan ${esc(when(c.time))}</p>`
      + '<div class="rp-grid"><div>'
      + `<h3>Input</h3><table class="rp-t">${inputs}</table>`
      + '<h3>Hasil</h3>'
      + (held ? `<p class="inwarn">${esc(held.message)}</p>` : '')
      + `<table class="rp-t">${res}</table>`
      + (checks ? `<ul class="rp-checks">${checks}</ul>` : '')
      + `</div><div class="rp-ill"${def.svg ? ` role="img" aria-label="${esc(drawingLabel(def, out))}"` : ''}>${drawing(def, v, out)}</div></div>`
      + (out.notes.length ? `<ul class="notes">${out.notes.map((x) => `<li>${x}</li>`).join('')}</ul>` : '')
      + '<h3>Langkah perhitungan</h3>'
      + `<ol class="steps">${out.steps.length ? out.steps.map((s) => `<li>${esc(s)}</li>`).join('') : '<li>—</li>'}</ol>`;
  }
  return `<section class="rp-case"><table class="rp-page"><thead><tr><td>${titleBlock(report)}</td></tr></thead>`
    + `<tbody><tr><td>${body}</td></tr></tbody></table></section>`;
}

// ---------------------------------------------------------------- the view

function editorHTML(report, cases) {
  const byId = new Map(cases.map((c) => [c.id, c]));
  const chosen = report.ids.map((id) => byId.get(id)).filter(Boolean);
  const fields = FIELDS.map(([k, label]) => `<label class="sf"><span>${label}</span>`
    + `<input data-rp="${k}" type="text" maxlength="200" autocomplete="off" value="${esc(report[k])}"></label>`).join('');
  const order = chosen.length
    ? '<ol class="rp-order">' + chosen.map((c, i) => `<li><span>${i + 1}. ${esc(c.name)} <small>${esc(calcOf(c)?.name ?? c.calc)}</small></span>`
      + `<button class="lnk" data-study="report-up" data-id="${esc(c.id)}" title="Naikkan" aria-label="${esc(`Naikkan ${c.name}`)}"${i ? '' : ' disabled'}>↑</button>`
      + `<button class="lnk" data-study="report-down" data-id="${esc(c.id)}" title="Turunkan" aria-label="${esc(`Turunkan ${c.name}`)}"${i + 1 < chosen.length ? '' : ' disabled'}>↓</button>`
      + `<button class="lnk del" data-study="report-drop" data-id="${esc(c.id)}" title="Keluarkan dari laporan" aria-label="${esc(`Hapus ${c.name} dari laporan`)}">✕</button></li>`).join('') + '</ol>'
    : '<p class="cs-none">Belum ada kasus di laporan. Tambahkan dari daftar kasus tersimpan.</p>';
  const groups = new Map();
  for (const c of cases) groups.set(c.calc, [...(groups.get(c.calc) ?? []), c]);
  const pool = cases.length
    ? [...groups].map(([calc, list]) => `<div class="rp-group"><b>${esc(CALCS.find((d) => d.id === calc)?.name ?? `${calc} (tidak tersedia)`)}</b><ul>`
      + list.map((c) => `<li><span>${esc(c.name)} <small>${esc(when(c.time))}</small></span>`
        + (report.ids.includes(c.id) ? '<small>di laporan</small>' : `<button class="lnk" data-study="report-add" data-id="${esc(c.id)}" aria-label="${esc(`Tambah ${c.name} ke laporan`)}">+ Tambah</button>`) + '</li>').join('')
      + '</ul></div>').join('')
    : '<p class="cs-none">Belum ada kasus. Simpan kasus dari halaman kalkulator (panel “Kasus”).</p>';
  return '<div class="rp-edit">'
    + '<div class="chead"><div><h1>Laporan perhitungan</h1>'
    + '<p class="lead">Pilih kasus dari kalkulator mana pun, isi kepala laporan, atur urutannya, lalu cetak. Di dialog cetak, pilih simpan sebagai PDF untuk mendapatkan berkasnya.</p></div>'
    + '<div class="actions"><button class="btn" data-study="report-print">⎙ Cetak laporan</button></div></div>'
    + '<div class="rp-cols">'
    + `<div class="panel"><div class="stitle">Kepala laporan</div><div class="rp-fields">${fields}</div></div>`
    + `<div class="panel"><div class="stitle">Isi laporan (${chosen.length})</div>${order}</div>`
    + `<div class="panel"><div class="stitle">Kasus tersimpan</div><div id="rpMsg" class="cs-msg" role="status"></div>${pool}</div>`
    + '</div><h2 class="rp-prev">Pratinjau</h2></div>';
}

function docHTML(report, cases) {
  const byId = new Map(cases.map((c) => [c.id, c]));
  const chosen = report.ids.map((id) => byId.get(id)).filter(Boolean);
  return chosen.map((c, i) => caseHTML(report, c, i + 1)).join('');
}

/** Builds the report view into `main`. */
export function renderReport(main) {
  const cases = loadCases();
  const report = loadReport();
  main.innerHTML = '<div class="crumb"><a data-go="home">Beranda</a> / Laporan</div>'
    + `<div class="rp"><div id="rpEdit">${editorHTML(report, cases)}</div><div class="rp-doc" id="rpDoc">${docHTML(report, cases)}</div></div>`;
}

/** Stores `report` and draws it; when storage refuses it, says `failed` and draws what is stored. */
function redraw(report, failed) {
  const kept = saveReport(report);
  if (!kept) report = loadReport();
  const cases = loadCases();
  $('rpEdit').innerHTML = editorHTML(report, cases);
  $('rpDoc').innerHTML = docHTML(report, cases);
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

/** Prints the report on light paper whatever the theme on screen. */
function print() {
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

export function reportClick(act, el) {
  if (!act.startsWith('report-') || !$('rpEdit')) return false;
  const report = loadReport();
  const id = el.dataset.id;
  if (act === 'report-print') return print(), true;
  if (act === 'report-add') {
    const why = refusal(loadCases().find((c) => c.id === id));
    if (why) return ($('rpMsg').textContent = why), true;
  }
  if (act === 'report-add' && !report.ids.includes(id)) report.ids.push(id);
  if (act === 'report-drop') report.ids = report.ids.filter((x) => x !== id);
  if (act === 'report-up') report.ids = move(report.ids, id, -1);
  if (act === 'report-down') report.ids = move(report.ids, id, 1);
  const name = loadCases().find((c) => c.id === id)?.name ?? '';
  const failed = { 'report-add': `Kasus “${name}” tidak ditambahkan ke laporan`, 'report-drop': `Kasus “${name}” tidak dikeluarkan dari laporan` };
  redraw(validReport(report), failed[act] ?? 'Urutan laporan tidak tersimpan');
  return true;
}

/** A typed title-block field: kept, and the printed title blocks follow. */
export function reportInput(el) {
  const key = el.dataset.rp;
  if (!key) return;
  const report = validReport({ ...loadReport(), [key]: el.value });
  keepReport(report);
  const html = titleBlock(report);
  for (const t of document.querySelectorAll('#rpDoc .rp-title')) t.outerHTML = html;
}
