// The parts of a printed report as markup, without the page: the title block every sheet carries,
// its foot, the summary of every case, the signature block and each case's blocks (heading,
// inputs and drawing, results and verdicts, notes, steps). A block is one `div.rp-b`; a block that
// may break over sheets marks each row it breaks between with `data-r` (report-sheets.js).
import { CALCS } from '../../core/core.js';
import { esc } from '../lib/html.js';
import { PRODUCT, VERSION, DISCLAIMER } from '../lib/product.js';
import { when } from './cases.js';
import { FIELDS } from './reports.js';
import { drawingLabel } from '../calc/speech.js';
import { valuesFor, isShown, evaluate, shownOutcome, inputText, rowValue, verdictLine, drawing } from '../calc/calc-model.js';
import { checkInputs, WITHHELD } from '../calc/input-check.js';

export const calcOf = (c) => CALCS.find((d) => d.id === c.calc);

/** Inputs up to this many go beside the drawing in one block; more break over sheets on their own. */
const BESIDE = 24;

const field = (r, k, label) => `<div class="tb-${k}"><small>${label}</small><span data-tb="${k}">${esc(r[k]) || '–'}</span></div>`;

/** The title block of every sheet: the report's fields, the program and what the sheet holds. */
export const titleBlock = (r) => '<div class="rp-title">'
  + `<div class="tb-head"><b>Laporan perhitungan</b><span class="tb-sw">${PRODUCT} ${VERSION}</span></div>`
  + FIELDS.map(([k, label]) => field(r, k, label)).join('')
  + '<div class="tb-on"><small>Isi halaman</small><span class="rp-on"></span></div></div>';

/** The foot of every sheet: the closing paragraph and the page number. */
export const sheetFoot = (i, n) => `<div class="rp-foot"><p class="rp-disc">${DISCLAIMER}</p><span class="rp-pg">Halaman ${i} dari ${n}</span></div>`;

/** One sheet with its title block and foot, its body empty. */
export const sheetHTML = (r, i, n) => `<section class="rp-sheet paper" aria-label="Halaman ${i} dari ${n}">${titleBlock(r)}<div class="rp-body"></div>${sheetFoot(i, n)}</section>`;

/** What the report holds of case `c`: its calculator (or null), values, outcome and withheld check. */
export function caseOutcome(c) {
  const def = calcOf(c);
  if (!def) return { def: null };
  const v = valuesFor(def, c.v);
  const out = shownOutcome(evaluate(def, v));
  return { def, v, out, held: checkInputs(def, v) };
}

const heading = (c, n, def) => `<div class="rp-b rp-head"><h2><span class="rp-n">${n}</span>. ${esc(def ? def.name : c.calc)} — ${esc(c.name)}</h2>`
  + (def ? `<p class="rp-meta">${esc((def.std || []).join(' · '))} — kasus disimpan ${esc(when(c.time))}</p>` : '')
  + '</div>';

/** The blocks of case `c`, numbered `n`, as markup: [{ html, keep }]. */
export function caseBlocks(c, n, { def, v, out, held } = caseOutcome(c)) {
  if (!def) return [{ html: heading(c, n, null), keep: true }, { html: '<div class="rp-b"><p class="empty">Kalkulator kasus ini tidak tersedia di versi ini.</p></div>' }];
  const shown = def.inputs.filter((i) => isShown(i, v));
  const inputs = '<h3>Input</h3><table class="rp-t">' + shown
    .map((i) => `<tr data-r><td>${esc(i.label)}</td><td class="n">${esc(inputText(i, v[i.id]))}</td><td>${esc(i.unit ?? '')}</td></tr>`).join('') + '</table>';
  const ill = `<div class="rp-ill"${def.svg ? ` role="img" aria-label="${esc(drawingLabel(def, out))}"` : ''}>${drawing(def, v, out)}</div>`;
  const res = out.res.map((x) => `<tr data-r${x.main ? ' class="main"' : ''}><td>${esc(x.label)}</td><td class="n">${esc(rowValue(x))}</td><td>${esc(x.unit ?? '')}</td></tr>`).join('');
  const checks = out.checks.map((k) => (held
    ? `<li data-r class="na"><span>${esc(k.label)}</span><b>${WITHHELD}</b></li>`
    : `<li data-r class="${k.ok ? 'ok' : 'no'}"><span>${esc(k.label)}</span><b>${esc(verdictLine(k))}</b></li>`)).join('');
  const blocks = [{ html: heading(c, n, def), keep: true }];
  if (shown.length <= BESIDE) blocks.push({ html: `<div class="rp-b rp-grid"><div>${inputs}</div>${ill}</div>` });
  else blocks.push({ html: `<div class="rp-b">${inputs}</div>` }, { html: `<div class="rp-b">${ill}</div>` });
  blocks.push({
    html: '<div class="rp-b"><h3>Hasil</h3>' + (held ? `<p class="inwarn">${esc(held.message)}</p>` : '')
      + `<table class="rp-t">${res}</table>` + (checks ? `<ul class="rp-checks">${checks}</ul>` : '') + '</div>',
  });
  if (out.notes.length) blocks.push({ html: `<div class="rp-b"><ul class="notes">${out.notes.map((x) => `<li data-r>${x}</li>`).join('')}</ul></div>` });
  blocks.push({
    html: '<div class="rp-b"><h3>Langkah perhitungan</h3><ol class="steps">'
      + (out.steps.length ? out.steps.map((s, i) => `<li data-r value="${i + 1}">${esc(s)}</li>`).join('') : '<li data-r>—</li>') + '</ol></div>',
  });
  return blocks;
}

/** One case as printed, all its blocks in one section (its sheets are laid out by the page). */
export const caseHTML = (report, c, n) => `<section class="rp-case">${caseBlocks(c, n).map((b) => b.html).join('')}</section>`;

// ---------------------------------------------------------------- summary and signatures

/** The headline of an outcome: its first main row, else its first row, as "label: value unit". */
function headline(out) {
  const r = out.res.find((x) => x.main) ?? out.res[0];
  return r ? `${r.label}: ${rowValue(r)}${r.unit ? ` ${r.unit}` : ''}` : '–';
}

/** The summary's row of case `c` numbered `n`: its governing result and every verdict, ✔ or ✘. */
export function summaryRow(c, n, { def, out, held } = caseOutcome(c)) {
  const name = `<td class="rp-n">${n}</td><td>${esc(c.name)}<small>${esc(def ? def.name : c.calc)}</small></td>`;
  if (!def) return `<tr data-r>${name}<td>–</td><td>Kalkulator tidak tersedia di versi ini</td></tr>`;
  const verdicts = out.checks.map((k) => (held
    ? `<li class="na">${WITHHELD} ${esc(k.label)}</li>`
    : `<li class="${k.ok ? 'ok' : 'no'}">${k.ok ? '✔' : '✘'} ${esc(k.label)}</li>`)).join('');
  const why = held ? `<p class="inwarn">${esc(held.message)}</p>` : '';
  return `<tr data-r>${name}<td>${esc(headline(out))}</td><td>${why}${verdicts ? `<ul class="rp-vs">${verdicts}</ul>` : '–'}</td></tr>`;
}

/** The summary block around its rows (a piece of it repeats the heading and the table's head). */
export const summaryHTML = (rows) => '<div class="rp-b rp-sum"><h2>Ringkasan</h2><table class="rp-st"><thead><tr>'
  + '<th scope="col">No.</th><th scope="col">Kasus</th><th scope="col">Hasil utama</th><th scope="col">Pemeriksaan</th></tr></thead>'
  + `<tbody>${rows}</tbody></table></div>`;

/** The signature block: prepared, checked and approved, each a name, a line to sign on and a date. */
export const signHTML = (r) => '<div class="rp-b rp-sign"><table><tr>'
  + [['by', 'Disusun oleh'], ['checked', 'Diperiksa oleh'], ['approved', 'Disetujui oleh']]
    .map(([k, label]) => `<td><small>${label}</small><div class="rp-line"></div><span data-tb="${k}">${esc(r[k]) || '–'}</span><small>Tanggal:</small></td>`).join('')
  + '</tr></table></div>';
