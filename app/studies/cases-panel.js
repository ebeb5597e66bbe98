// The "Kasus" panel of a calculator page: save the inputs under a name, open, rename or delete a
// case (with undo), compare two to four side by side, and copy or paste cases as text. Each case
// in the list shows whether its verdicts pass and its governing ratio; the ticks and the
// comparison follow every change of the list at once.
import { esc } from '../lib/html.js';
import { writeClipboard } from '../lib/clipboard.js';
import { keepFocus, focusFirst } from '../lib/focus.js';
import { store } from '../state/store.js';
import { inputsKey } from '../state/keys.js';
import { calcById } from '../state/state.js';
import { notSavedText } from '../views/store-notice.js';
import { valuesFor, evaluate, inputText, rowValue, verdictLine } from '../calc/calc-model.js';
import { checkInputs, WITHHELD } from '../calc/input-check.js';
import { checkRows, splitLabels } from '../calc/check-label.js';
import { outcomeBrief, stateMark } from '../calc/outcome-brief.js';
import { keepForUndo } from '../calc/input-undo.js';
import { loadCases, saveCases, makeCase, cleanName, casesText, parseCasesText, fitCases, when, MAX_CASES, NAME_MAX } from './cases.js';

const $ = (id) => document.getElementById(id);
const COMPARE_MAX = 4;

/**
 * Page-local state: the calculator, its last values and the readings of its typed fields, the case
 * being renamed, the last deletion; the ticked cases and those compared, which outlast a page built
 * again for the same calculator (opening a case, a reset).
 */
const page = { def: null, v: null, read: {}, renaming: '', undo: null, picked: new Set(), compared: [] };

const ofCalc = (cases, def) => cases.filter((c) => c.calc === def.id);

// The panel's buttons stand above the list, every one of them always, so none moves as cases come
// and go; one that has nothing to act on yet is disabled.
const actsHTML = (count) => '<div class="cs-acts" id="csActs">'
  + `<button class="btn" data-study="case-compare"${count > 1 ? '' : ' disabled'}>⇆ Bandingkan</button>`
  + `<button class="btn" data-study="case-copy"${count ? '' : ' disabled'}>⧉ Salin kasus</button>`
  + '<button class="btn" data-study="case-paste">⎘ Tempel kasus</button>'
  + '<button class="btn" data-study="report">▤ Laporan</button></div>';

export function casesPanelHTML() {
  return '<div class="panel cs" id="csPanel"><div class="stitle">Kasus</div>'
    + '<div class="cs-save">'
    + `<input id="csName" type="text" maxlength="${NAME_MAX}" autocomplete="off" placeholder="Nama kasus, mis. Balok lantai 2 — bentang 6 m" aria-label="Nama kasus">`
    + '<button class="btn" data-study="case-save">+ Simpan kasus</button></div>'
    + actsHTML(0)
    + '<div class="cs-paste" id="csPaste" hidden>'
    + '<textarea id="csPasteText" rows="4" spellcheck="false" aria-label="Teks kasus" placeholder="Tempel teks kasus dari Brevanta lain di sini"></textarea>'
    + '<button class="btn" data-study="case-import">Impor kasus</button></div>'
    + '<div id="csMsg" class="cs-msg" role="status"></div><div id="csList"></div><div id="csCompare"></div></div>';
}

// ---------------------------------------------------------------- each case in brief

/** What a case's verdicts and governing ratio say, in words: for its title and a screen reader. */
function briefWords(brief, held, failed) {
  const ratio = brief.ratio ? `${brief.ratio.label} ${rowValue(brief.ratio)}` : '';
  const fails = brief.marks.filter((m) => !m.ok).length;
  const state = {
    ok: 'semua syarat memenuhi',
    no: `${fails} dari ${brief.marks.length} syarat tidak memenuhi`,
    na: held ? `pemeriksaan ditahan. ${held.message}` : failed ? 'terjadi kesalahan hitung' : '',
  }[brief.state] ?? '';
  return [state, ratio].filter(Boolean).join('; ');
}

/** The mark of a case's verdicts and its governing ratio, beside its name; '' when it has neither. */
export function caseBriefHTML(def, c) {
  const v = valuesFor(def, c.v);
  const held = checkInputs(def, v);
  const run = evaluate(def, v);
  const brief = outcomeBrief(run, held);
  const shown = [stateMark(brief.state), brief.ratio ? rowValue(brief.ratio) : ''].filter(Boolean).join(' ');
  if (!shown) return '';
  const words = briefWords(brief, held, run.error !== undefined);
  return `<span class="cs-sum ${brief.state}" title="${esc(words)}"><span aria-hidden="true">${esc(shown)}</span><span class="sr-only">${esc(words)}</span></span>`;
}

function listHTML(cases) {
  const undo = page.undo ? `<div class="cs-undo">Kasus “${esc(page.undo.c.name)}” dihapus. <button class="btn" data-study="case-undo">↶ Urungkan</button></div>` : '';
  const items = cases.map((c) => {
    const name = page.renaming === c.id
      ? `<input class="cs-rename" id="csRename" type="text" maxlength="${NAME_MAX}" value="${esc(c.name)}" aria-label="Nama baru">`
        + `<button class="btn" data-study="case-rename-save" data-id="${esc(c.id)}" aria-label="${esc(`Simpan nama baru kasus ${c.name}`)}">Simpan</button>`
      : `<button class="cs-open" data-study="case-open" data-id="${esc(c.id)}" title="Buka kasus ini">${esc(c.name)}</button>`;
    const ticked = page.picked.has(c.id) ? ' checked' : '';
    return `<li><input type="checkbox" class="cs-pick" value="${esc(c.id)}"${ticked} aria-label="${esc(`Pilih ${c.name} untuk dibandingkan`)}">${name}`
      + caseBriefHTML(page.def, c)
      + `<small>${esc(when(c.time))}</small>`
      + (page.renaming === c.id ? '' : `<button class="lnk" data-study="case-rename" data-id="${esc(c.id)}" aria-label="${esc(`Ubah nama kasus ${c.name}`)}">Ubah nama</button>`)
      + `<button class="lnk del" data-study="case-delete" data-id="${esc(c.id)}" aria-label="${esc(`Hapus kasus ${c.name}`)}">Hapus</button></li>`;
  }).join('');
  return undo
    + (cases.length ? `<ul class="cs-list">${items}</ul>` : '<p class="cs-none">Belum ada kasus tersimpan untuk kalkulator ini.</p>');
}

/** The ticks as the user left them: kept for cases that are gone for now, so an undo brings them back. */
function syncPicks() {
  for (const box of document.querySelectorAll('#csList .cs-pick')) {
    if (box.checked) page.picked.add(box.value);
    else page.picked.delete(box.value);
  }
}

/** The list, the buttons and the comparison as the stored cases stand now; the focus stays with the control that had it. */
function drawList() {
  const el = $('csList');
  if (!el) return;
  syncPicks();
  const cases = ofCalc(loadCases(), page.def);
  keepFocus(el.parentElement ?? el, () => {
    el.innerHTML = listHTML(cases);
    const acts = $('csActs');
    if (acts) acts.outerHTML = actsHTML(cases.length);
    drawCompare(cases);
  });
}

/** Ends a rename (kept or cancelled): the case's own "Ubah nama" button takes the focus back. */
function endRename(id) {
  page.renaming = '';
  drawList();
  focusFirst($('csList'), `[data-study="case-rename"][data-id="${CSS.escape(id)}"]`);
}

function say(text) {
  const el = $('csMsg');
  if (el) el.textContent = text;
}

export function casesPageBuilt(def) {
  const same = page.def?.id === def.id;
  Object.assign(page, { def, v: null, read: {}, renaming: '', undo: null });
  if (!same) Object.assign(page, { picked: new Set(), compared: [] });
  drawList();
}

export const casesAfterCycle = (v, read = {}) => { page.v = v; page.read = read; };

// ---------------------------------------------------------------- compare

/**
 * Cases of one calculator side by side: inputs, results and verdicts, differing rows marked. A case
 * whose inputs are at fault shows "—" for its verdicts and the reason in a row of its own.
 */
export function compareHTML(def, cases) {
  const runs = cases.map((c) => {
    const v = valuesFor(def, c.v);
    return { c, v, held: checkInputs(def, v), ...evaluate(def, v) };
  });
  const cell = (x) => `<td class="${x.cls ?? ''}">${esc(x.text)}${x.fig ? ` <span class="cs-fig">${esc(x.fig)}</span>` : ''}</td>`;
  const tr = (label, cells, klass = '') => {
    const texts = cells.map((x) => `${x.text} ${x.fig ?? ''}`);
    const differs = texts.some((t) => t !== texts[0]);
    return `<tr class="${differs ? 'diff' : ''}${klass}"><th scope="row">${esc(label)}</th>${cells.map(cell).join('')}</tr>`;
  };
  const section = (title) => `<tr class="sec"><th colspan="${runs.length + 1}" scope="colgroup">${esc(title)}</th></tr>`;
  let rows = section('Input');
  for (const inp of def.inputs) {
    rows += tr(inp.unit ? `${inp.label} (${inp.unit})` : inp.label, runs.map((r) => ({ text: String(inputText(inp, r.v[inp.id])) })));
  }
  rows += section('Hasil');
  const labels = [...new Set(runs.flatMap((r) => (r.out ? r.out.res.map((x) => String(x.label)) : [])))];
  for (const label of labels) {
    const first = runs.map((r) => r.out?.res.find((x) => String(x.label) === label)).find(Boolean);
    rows += tr(first?.unit ? `${label} (${first.unit})` : label, runs.map((r) => {
      const x = r.out?.res.find((y) => String(y.label) === label);
      return { text: x ? rowValue(x) : '' };
    }));
  }
  const checks = checkRows(runs.map((r) => r.out));
  if (checks.length) rows += section('Pemeriksaan');
  if (runs.some((r) => r.held)) rows += tr('Periksa isian', runs.map((r) => ({ text: r.held?.text ?? '', cls: r.held ? 'na' : '' })));
  // Each case's verdict with its own figures; the row is headed by the words they share.
  for (const { at } of checks) {
    const { head, figures } = splitLabels(at.map((c) => c?.label));
    rows += tr(head, runs.map((r, i) => {
      const c = at[i];
      if (!c) return { text: '' };
      const word = r.held ? { text: WITHHELD, cls: 'na' } : { text: verdictLine(c), cls: c.ok ? 'ok' : 'no' };
      return figures[i] ? { ...word, fig: figures[i] } : word;
    }));
  }
  const errors = runs.filter((r) => r.error !== undefined);
  if (errors.length) rows += tr('Galat', runs.map((r) => ({ text: r.error ?? '', cls: r.error !== undefined ? 'no' : '' })));
  const head = `<tr><th scope="col"><span class="sr-only">Besaran</span></th>${runs.map((r) => `<th scope="col">${esc(r.c.name)}<small>${esc(when(r.c.time))}</small></th>`).join('')}</tr>`;
  return `<div class="cs-cmp" tabindex="0" role="region" aria-label="Perbandingan kasus"><table><thead>${head}</thead><tbody>${rows}</tbody></table></div>`;
}

// ---------------------------------------------------------------- actions

/** The ids of the ticked cases of this calculator, in the list's order. */
const picked = () => {
  syncPicks();
  return ofCalc(loadCases(), page.def).map((c) => c.id).filter((id) => page.picked.has(id));
};

/**
 * The comparison of the cases chosen for it, as they stand in `cases` now: renamed ones by their
 * new names, deleted ones left out (and back after an undo); none while fewer than two remain.
 */
function drawCompare(cases) {
  const el = $('csCompare');
  if (!el) return;
  const shown = page.compared.map((id) => cases.find((c) => c.id === id)).filter(Boolean);
  el.innerHTML = shown.length >= 2 ? compareHTML(page.def, shown) : '';
}

function save() {
  const box = $('csName');
  const all = loadCases();
  if (all.length >= MAX_CASES) return say(`Paling banyak ${MAX_CASES} kasus tersimpan; hapus yang lama lebih dulu.`);
  // A case is kept to be shown again, compared and reported: never with a value it does not hold.
  const held = page.v ? checkInputs(page.def, page.v, page.read) : null;
  if (held) return say(`Kasus tidak disimpan. ${held.message}`);
  const n = ofCalc(all, page.def).length + 1;
  const name = cleanName(box?.value) || `Kasus ${n}`;
  const c = makeCase(page.def.id, name, page.v ?? {}, Date.now(), new Set(all.map((x) => x.id)));
  if (!saveCases([...all, c])) return say(notSavedText('Kasus tidak tersimpan'));
  if (box) box.value = '';
  page.undo = null;
  say(`Kasus “${name}” tersimpan.`);
  drawList();
}

function remove(id) {
  const all = loadCases();
  const index = all.findIndex((c) => c.id === id);
  if (index < 0) return;
  if (!saveCases(all.filter((c) => c.id !== id))) return say(notSavedText('Kasus tidak terhapus'));
  page.undo = { c: all[index], index };
  say('');
  drawList();
}

function undo() {
  if (!page.undo) return;
  const all = loadCases();
  const { c, index } = page.undo;
  if (!all.some((x) => x.id === c.id)) all.splice(Math.min(index, all.length), 0, c);
  if (!saveCases(all)) return say(notSavedText(`Kasus “${c.name}” tidak dikembalikan`));
  page.undo = null;
  say(`Kasus “${c.name}” dikembalikan.`);
  drawList();
}

function renameSave(id) {
  const name = cleanName($('csRename')?.value);
  if (!name) return say('Nama kasus tidak boleh kosong.');
  if (!saveCases(loadCases().map((c) => (c.id === id ? { ...c, name } : c)))) return say(notSavedText('Nama kasus tidak tersimpan'));
  say('');
  endRename(id);
}

function compare() {
  const ids = picked();
  if (ids.length < 2 || ids.length > COMPARE_MAX) {
    page.compared = [];
    $('csCompare').innerHTML = '';
    return say('Centang 2–4 kasus untuk dibandingkan.');
  }
  page.compared = ids;
  say('');
  drawCompare(ofCalc(loadCases(), page.def));
}

async function copy() {
  const ids = picked();
  const all = ofCalc(loadCases(), page.def);
  const cases = ids.length ? all.filter((c) => ids.includes(c.id)) : all;
  say(await writeClipboard(casesText(cases)) ? `${cases.length} kasus tersalin sebagai teks.` : 'Gagal menyalin.');
}

function importText() {
  const all = loadCases();
  const parsed = parseCasesText($('csPasteText').value, new Set(all.map((c) => c.id)));
  if (parsed.error) return say(parsed.error);
  const { cases, unknown, dropped } = fitCases(parsed.cases, calcById);
  const room = Math.max(0, MAX_CASES - all.length);
  const kept = cases.slice(0, room);
  // The pasted text stays, to be imported again once there is room.
  if (!saveCases([...all, ...kept])) return say(notSavedText('Kasus tidak diimpor'));
  const here = kept.filter((c) => c.calc === page.def.id).length;
  const skipped = parsed.rejected + (cases.length - kept.length);
  say(`${kept.length} kasus diimpor (${here} untuk kalkulator ini)${skipped ? `; ${skipped} entri tidak sah dilewati` : ''}`
    + `${unknown ? `; ${unknown} kasus kalkulator yang tidak ada di versi ini dilewati` : ''}`
    + `${dropped ? `; ${dropped} nilai yang tidak cocok dengan isiannya dibuang` : ''}.`);
  $('csPasteText').value = '';
  $('csPaste').hidden = true; // holds the focused import button: the paste button takes it
  drawList();
  focusFirst($('csPanel'), '[data-study="case-paste"]');
}

/**
 * A click on one of the panel's buttons. `nav.open(id)` opens a calculator page and
 * `nav.report()` the report.
 */
export function casesClick(act, el, nav) {
  const id = el.dataset.id;
  if (act.startsWith('case-')) syncPicks();
  switch (act) {
    case 'case-save': return save(), true;
    case 'case-open': {
      const c = loadCases().find((x) => x.id === id);
      if (!c) return drawList(), true;
      // A case opens with its own values where they still fit the inputs, defaults for the rest;
      // the values it replaces can be had back once.
      if (page.v) keepForUndo(page.def.id, page.v, `pembukaan kasus “${c.name}”`);
      store.set(inputsKey(c.calc), valuesFor(page.def, c.v));
      nav.open(c.calc);
      return true;
    }
    case 'case-rename': page.renaming = id; drawList(); $('csRename')?.focus(); return true;
    case 'case-rename-save': return renameSave(id), true;
    case 'case-delete': return remove(id), true;
    case 'case-undo': return undo(), true;
    case 'case-compare': return compare(), true;
    case 'case-copy': return copy(), true;
    case 'case-paste': $('csPaste').hidden = !$('csPaste').hidden; if (!$('csPaste').hidden) $('csPasteText').focus(); return true;
    case 'case-import': return importText(), true;
    case 'report': return nav.report(), true;
    default: return false;
  }
}

/** Enter in the name box saves; in the rename box, keeps the new name; Escape there cancels it. */
export function casesKey(e) {
  const act = e.key === 'Escape' && e.target.id === 'csRename' ? () => endRename(page.renaming)
    : e.key !== 'Enter' ? null
      : e.target.id === 'csName' ? save
        : e.target.id === 'csRename' ? () => renameSave(page.renaming) : null;
  if (!act) return false;
  // Otherwise the same Enter goes on to press the button that takes the focus.
  e.preventDefault();
  act();
  return true;
}
