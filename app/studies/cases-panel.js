// The "Kasus" panel of a calculator page: save the inputs under a name, open, rename or delete a
// case (with undo), compare two to four side by side, and copy or paste cases as text.
import { esc } from '../lib/html.js';
import { writeClipboard } from '../lib/clipboard.js';
import { store } from '../state/store.js';
import { inputsKey } from '../state/keys.js';
import { calcById } from '../state/state.js';
import { notSavedText } from '../views/store-notice.js';
import { valuesFor, evaluate, inputText, rowValue, verdictLine } from '../calc/calc-model.js';
import { checkInputs, WITHHELD } from '../calc/input-check.js';
import { loadCases, saveCases, makeCase, cleanName, casesText, parseCasesText, fitCases, when, MAX_CASES, NAME_MAX } from './cases.js';

const $ = (id) => document.getElementById(id);
const COMPARE_MAX = 4;

/**
 * Page-local state: the calculator, its last values and the readings of its typed fields, the case
 * being renamed, the last deletion.
 */
const page = { def: null, v: null, read: {}, renaming: '', undo: null };

const ofCalc = (cases, def) => cases.filter((c) => c.calc === def.id);

export function casesPanelHTML() {
  return '<div class="panel cs" id="csPanel"><div class="stitle">Kasus</div>'
    + '<div class="cs-save">'
    + `<input id="csName" type="text" maxlength="${NAME_MAX}" autocomplete="off" placeholder="Nama kasus, mis. Balok lantai 2 — bentang 6 m" aria-label="Nama kasus">`
    + '<button class="btn" data-study="case-save">+ Simpan kasus</button></div>'
    + '<div id="csMsg" class="cs-msg" role="status"></div><div id="csList"></div><div id="csCompare"></div>'
    + '<div class="cs-paste" id="csPaste" hidden>'
    + '<textarea id="csPasteText" rows="4" spellcheck="false" aria-label="Teks kasus" placeholder="Tempel teks kasus dari Brevanta lain di sini"></textarea>'
    + '<button class="btn" data-study="case-import">Impor kasus</button></div></div>';
}

function listHTML() {
  const cases = ofCalc(loadCases(), page.def);
  const undo = page.undo ? `<div class="cs-undo">Kasus “${esc(page.undo.c.name)}” dihapus. <button class="btn" data-study="case-undo">↶ Urungkan</button></div>` : '';
  const items = cases.map((c) => {
    const name = page.renaming === c.id
      ? `<input class="cs-rename" id="csRename" type="text" maxlength="${NAME_MAX}" value="${esc(c.name)}" aria-label="Nama baru">`
        + `<button class="btn" data-study="case-rename-save" data-id="${esc(c.id)}" aria-label="${esc(`Simpan nama baru kasus ${c.name}`)}">Simpan</button>`
      : `<button class="cs-open" data-study="case-open" data-id="${esc(c.id)}" title="Buka kasus ini">${esc(c.name)}</button>`;
    return `<li><input type="checkbox" class="cs-pick" value="${esc(c.id)}" aria-label="${esc(`Pilih ${c.name} untuk dibandingkan`)}">${name}`
      + `<small>${esc(when(c.time))}</small>`
      + (page.renaming === c.id ? '' : `<button class="lnk" data-study="case-rename" data-id="${esc(c.id)}" aria-label="${esc(`Ubah nama kasus ${c.name}`)}">Ubah nama</button>`)
      + `<button class="lnk del" data-study="case-delete" data-id="${esc(c.id)}" aria-label="${esc(`Hapus kasus ${c.name}`)}">Hapus</button></li>`;
  }).join('');
  return undo
    + (cases.length ? `<ul class="cs-list">${items}</ul>` : '<p class="cs-none">Belum ada kasus tersimpan untuk kalkulator ini.</p>')
    + '<div class="cs-acts">'
    + (cases.length > 1 ? '<button class="btn" data-study="case-compare">⇆ Bandingkan</button>' : '')
    + (cases.length ? '<button class="btn" data-study="case-copy">⧉ Salin kasus</button>' : '')
    + '<button class="btn" data-study="case-paste">⎘ Tempel kasus</button>'
    + '<button class="btn" data-study="report">▤ Laporan</button></div>';
}

function drawList() {
  const el = $('csList');
  if (el) el.innerHTML = listHTML();
}

function say(text) {
  const el = $('csMsg');
  if (el) el.textContent = text;
}

export function casesPageBuilt(def) {
  Object.assign(page, { def, v: null, read: {}, renaming: '', undo: null });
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
  const tr = (label, cells, klass = '') => {
    const texts = cells.map((x) => x.text);
    const differs = texts.some((t) => t !== texts[0]);
    return `<tr class="${differs ? 'diff' : ''}${klass}"><th scope="row">${esc(label)}</th>${cells.map((x) => `<td class="${x.cls ?? ''}">${esc(x.text)}</td>`).join('')}</tr>`;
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
  const n = Math.max(0, ...runs.map((r) => (r.out ? r.out.checks.length : 0)));
  if (n) rows += section('Verdict');
  if (runs.some((r) => r.held)) rows += tr('Periksa isian', runs.map((r) => ({ text: r.held?.text ?? '', cls: r.held ? 'na' : '' })));
  for (let i = 0; i < n; i++) {
    const label = runs.map((r) => r.out?.checks[i]?.label).find((x) => x !== undefined);
    rows += tr(String(label ?? ''), runs.map((r) => {
      const c = r.out?.checks[i];
      if (c && r.held) return { text: WITHHELD, cls: 'na' };
      return c ? { text: verdictLine(c), cls: c.ok ? 'ok' : 'no' } : { text: '' };
    }));
  }
  const errors = runs.filter((r) => r.error !== undefined);
  if (errors.length) rows += tr('Galat', runs.map((r) => ({ text: r.error ?? '', cls: r.error !== undefined ? 'no' : '' })));
  const head = `<tr><th scope="col"><span class="sr-only">Besaran</span></th>${runs.map((r) => `<th scope="col">${esc(r.c.name)}<small>${esc(when(r.c.time))}</small></th>`).join('')}</tr>`;
  return `<div class="cs-cmp" tabindex="0" role="region" aria-label="Perbandingan kasus"><table><thead>${head}</thead><tbody>${rows}</tbody></table></div>`;
}

// ---------------------------------------------------------------- actions

const picked = () => [...document.querySelectorAll('#csList .cs-pick:checked')].map((e) => e.value);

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
  page.renaming = '';
  say('');
  drawList();
}

function compare() {
  const ids = picked();
  if (ids.length < 2 || ids.length > COMPARE_MAX) {
    $('csCompare').innerHTML = '';
    return say('Centang 2–4 kasus untuk dibandingkan.');
  }
  const all = loadCases();
  const cases = ids.map((id) => all.find((c) => c.id === id)).filter(Boolean);
  say('');
  $('csCompare').innerHTML = compareHTML(page.def, cases);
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
  $('csPaste').hidden = true;
  drawList();
}

/**
 * A click on one of the panel's buttons. `nav.open(id)` opens a calculator page and
 * `nav.report()` the report.
 */
export function casesClick(act, el, nav) {
  const id = el.dataset.id;
  switch (act) {
    case 'case-save': return save(), true;
    case 'case-open': {
      const c = loadCases().find((x) => x.id === id);
      if (!c) return drawList(), true;
      // A case opens with its own values where they still fit the inputs, defaults for the rest.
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

/** Enter in the name box saves; in the rename box, keeps the new name. */
export function casesKey(e) {
  if (e.key !== 'Enter') return false;
  if (e.target.id === 'csName') return save(), true;
  if (e.target.id === 'csRename') return renameSave(page.renaming), true;
  return false;
}
