// The calculator page: fields, the evaluation cycle, reset, copy and print. What else a page
// carries plugs in through `extendPage`; the page knows nothing of it.
import { settle } from '../../svg/place.js';
import { esc } from '../lib/html.js';
import { DISCLAIMER } from '../lib/product.js';
import { store } from '../state/store.js';
import { inputsKey } from '../state/keys.js';
import { catById, isFav } from '../state/state.js';
import { perFrame } from '../lib/per-frame.js';
import { numberText } from '../lib/number-text.js';
import { readField } from '../lib/units.js';
import { markField, unreadableNote } from './field-marks.js';
import { drawingLabel } from './speech.js';
import { morph } from '../lib/morph.js';
import { copyFromButton } from '../lib/clipboard.js';
import { valuesFor, isShown, evaluate, shownOutcome, drawing, rowValue, verdictLine, copyText, noteNonFinite } from './calc-model.js';
import { checkInputs, WITHHELD } from './input-check.js';
import { summaryPinHTML, drawSummary } from './summary.js';
import { keepForUndo, undoPageBuilt, undoOffer, takeUndo } from './input-undo.js';

const $ = (id) => document.getElementById(id);
const list = (x) => (Array.isArray(x) ? x : []);

const COPY_LABEL = '⧉ Salin hasil';

/** The most recent cycle of any calculator page: what the copy button copies. */
let lastOut = null;

// ---------------------------------------------------------------- extensions

// What plugs into every page: { built(def, main) } once the page is built, before its first
// cycle; { afterCycle(def, v, read, out) } after every cycle, with the values it ran on, the
// readings of the typed numeric fields (input id → `readField`'s result) and their outcome.
const extensions = [];

/** Adds `ext` to every calculator page from now on. */
export function extendPage(ext) {
  extensions.push(ext);
}

/** Defaults overlaid by the stored values of this calculator, each checked against its input. */
const startValues = (def) => valuesFor(def, store.get(inputsKey(def.id), null));

// ---------------------------------------------------------------- page

export const favLabel = (on) => (on ? '★ Favorit' : '☆ Favorit');

const attr = (name, v) => (v === undefined || v === null ? '' : ` ${name}="${esc(v)}"`);

// A text control, not a number control: Chromium drops a typed comma from a number control and
// WebKitGTK empties its value, while the decimal comma must read as a decimal point in both.
function controlHTML(inp, value) {
  const id = 'in_' + inp.id;
  const described = inp.help ? attr('aria-describedby', 'h_' + inp.id) : '';
  if (inp.type === 'sel') {
    const cur = String(value);
    const opts = list(inp.options).map(([v, text]) =>
      `<option value="${esc(String(v))}"${String(v) === cur ? ' selected' : ''}>${esc(text)}</option>`);
    return `<select id="${esc(id)}"${described}>${opts.join('')}</select>`;
  }
  return `<input id="${esc(id)}" type="text" inputmode="decimal" autocomplete="off" spellcheck="false"`
    + ` value="${esc(numberText(value))}"${attr('step', inp.step ?? 'any')}${attr('min', inp.min)}${attr('max', inp.max)}${described}>`;
}

function fieldHTML(inp, value) {
  return `<div class="fld" id="${esc('f_' + inp.id)}">`
    + `<label for="${esc('in_' + inp.id)}"><span>${esc(inp.label)}</span><span class="u">${esc(inp.unit ?? '')}</span></label>`
    + controlHTML(inp, value)
    + (inp.help ? `<div class="h" id="${esc('h_' + inp.id)}">${inp.help}</div>` : '')
    + '</div>';
}

// `lead`: what goes before the title (the inputs panel's summary, which takes no room).
const panel = (title, body, cls = '', lead = '') => `<div class="panel${cls}">${lead}<div class="ptitle">${title}</div>${body}</div>`;

function pageHTML(def, start) {
  const cat = catById(def.cat);
  const fav = isFav(def.id);
  return `<div class="crumb"><a href="#" data-go="home">Beranda</a> / <a href="#" data-go="${esc(def.cat)}">${esc(cat?.name ?? def.cat)}</a></div>`
    + '<div class="chead"><div>'
    + `<h1>${esc(def.name)}</h1><p class="lead">${esc(def.desc)}</p>`
    + `<div class="chips">${list(def.std).map((s) => `<span class="chip">${esc(s)}</span>`).join('')}</div>`
    + '</div><div class="actions">'
    + `<button class="btn star${fav ? ' on' : ''}" id="favBtn" data-fav="${esc(def.id)}" aria-pressed="${fav}">${favLabel(fav)}</button>`
    + '<button class="btn" id="resetBtn">↺ Reset</button>'
    + `<button class="btn" id="copyBtn">${COPY_LABEL}</button>`
    + '<button class="btn" id="printBtn">⎙ Cetak</button>'
    + '</div></div>'
    + '<div class="calc">'
    + panel('Parameter input', def.inputs.map((inp) => fieldHTML(inp, start[inp.id])).join(''), ' inputs', summaryPinHTML())
    + '<div>'
    + panel('Ilustrasi', '<div class="illbox" id="ill"></div><div class="illcap">Ilustrasi tidak berskala; label mengikuti nilai yang diisi.</div>')
    + panel('Hasil', '<div class="inwarn-box" id="inWarn"></div><dl class="res" id="res"></dl><dl class="checks" id="checks"></dl><ul class="notes" id="notes"></ul>')
    + panel('Langkah perhitungan', '<ol class="steps" id="steps"></ol>')
    + (def.theory ? panel('Penjelasan &amp; dasar teori', `<div class="theory">${def.theory}</div>`) : '')
    + '</div></div>'
    + `<p class="disc">${DISCLAIMER}</p>`;
}

/** Builds the page for `def` into `main` and runs the first cycle. */
export function renderCalc(def, main) {
  settleCycle(); // the page being left stores its last keys first
  undoPageBuilt(def.id);
  main.innerHTML = pageHTML(def, startValues(def));
  for (const ext of extensions) ext.built?.(def, main);
  update(def);
}

/** Builds the page again from the stored inputs when another window stored values other than these. */
export function followStoredInputs(def, main) {
  const saved = store.get(inputsKey(def.id), null);
  if (lastOut?.def === def && JSON.stringify(saved) === JSON.stringify(lastOut.v)) return;
  renderCalc(def, main);
}

// ---------------------------------------------------------------- the cycle

/** The values of the page's controls; the reading of every numeric field's text goes into `read`. */
function readVals(def, read) {
  const v = {};
  for (const inp of def.inputs) {
    const el = $('in_' + inp.id);
    if (!el) {
      v[inp.id] = inp.def;
    } else if (inp.type === 'sel') {
      const t = el.value;
      const n = Number(t);
      v[inp.id] = typeof inp.def === 'number' && t.trim() !== '' && Number.isFinite(n) ? n : t;
    } else {
      const reading = readField(el.value, inp.unit);
      const { value, hint, note } = reading;
      read[inp.id] = reading;
      const ok = Number.isFinite(value);
      markField(el, !ok, ok ? note : hint ?? note ?? unreadableNote(inp.def));
      v[inp.id] = ok ? value : inp.def;
    }
  }
  return v;
}

// A label and its value as a term and its description: WebKitGTK leaves the text of a span laid
// out as a block or flex item out of its accessibility tree, a `dt` or `dd` it keeps.
const rowHTML = (r) =>
  `<div class="ri${r.main ? ' main' : ''}"><dt>${esc(r.label)}</dt><dd><b>${esc(rowValue(r))}</b><i>${esc(r.unit ?? '')}</i></dd></div>`;
const checkHTML = (c) =>
  `<div class="ck ${c.ok ? 'ok' : 'no'}"><dt>${esc(c.label)}</dt><dd><b>${esc(verdictLine(c))}</b></dd></div>`;
// A verdict withheld while an input is at fault: no mark, no words, the reason on hover and above.
const heldHTML = (c, held) =>
  `<div class="ck na"><dt>${esc(c.label)}</dt><dd><b title="${esc(held.message)}">${WITHHELD}</b></dd></div>`;
const warnHTML = (held) => (held ? `<p class="inwarn">${esc(held.message)}</p>` : '');

// What each part of the page was last given. A keystroke leaves most parts as they were (the
// notes, often the verdicts): writing them again would have the page parse, style and lay them out
// again for nothing. A page built anew has new elements, which are always written. A part that
// changed is changed in place, so only what differs is styled, laid out and repainted.
const shown = new WeakMap();
function show(id, html) {
  const el = $(id);
  if (shown.get(el) === html) return false;
  morph(el, html);
  shown.set(el, html);
  return true;
}

/** One evaluation cycle: read, show or hide, store, calculate, draw, display. */
export function update(def) {
  const read = {};
  const v = readVals(def, read);
  for (const inp of def.inputs) {
    const block = $('f_' + inp.id);
    if (!block) continue;
    const hide = !isShown(inp, v);
    if (block.hidden !== hide) block.hidden = hide;
  }
  store.set(inputsKey(def.id), v);
  const out = noteNonFinite(def, v, shownOutcome(evaluate(def, v, true)));
  const held = checkInputs(def, v, read);
  if (show('ill', drawing(def, v, out))) settle($('ill').firstElementChild);
  nameDrawing($('ill'), def, out);
  show('res', out.res.map(rowHTML).join(''));
  show('inWarn', warnHTML(held));
  show('checks', out.checks.map((c) => (held ? heldHTML(c, held) : checkHTML(c))).join(''));
  drawSummary(out, held, undoOffer(def.id));
  show('notes', out.notes.map((n) => `<li>${n}</li>`).join(''));
  show('steps', out.steps.length ? out.steps.map((s) => `<li>${esc(s)}</li>`).join('') : '<li>—</li>');
  lastOut = { def, v, out, held };
  for (const ext of extensions) ext.afterCycle?.(def, v, read, out);
}

// A drawing is one picture to a screen reader, named by what it shows; the placeholder of a
// failed drawing reads as its text.
function nameDrawing(box, def, out) {
  const drawn = box.querySelector('svg') !== null;
  const label = drawn ? drawingLabel(def, out) : null;
  if (box.getAttribute('aria-label') === label) return;
  if (!drawn) {
    box.removeAttribute('role');
    box.removeAttribute('aria-label');
    return;
  }
  box.setAttribute('role', 'img');
  box.setAttribute('aria-label', label);
}

// An edit only asks for a cycle; the next frame runs one with the page's latest values.
const cycle = perFrame(update);

/** Asks for a cycle of the open calculator `def` in the next frame (edits between frames share it). */
export const requestCycle = (def) => cycle.request(def);

/**
 * Runs an asked-for cycle now. Everything that reads or replaces the page's state (copy, print,
 * leaving the page, the window closing) calls this first, so it never sees a key not yet shown.
 */
export const settleCycle = () => cycle.flush();

// ---------------------------------------------------------------- actions

/** Forgets this calculator's inputs and builds the page again at its defaults. */
export function resetCalc(def, main) {
  settleCycle(); // a key not yet shown must not outlive the reset
  if (lastOut?.def === def) keepForUndo(def.id, lastOut.v, 'reset');
  store.set(inputsKey(def.id), null);
  renderCalc(def, main);
}

/** Puts back the inputs a reset or an opened case replaced, once, and builds the page on them. */
export function undoInputs(def, main) {
  settleCycle();
  const o = takeUndo(def.id);
  if (!o) return;
  store.set(inputsKey(def.id), o.v);
  renderCalc(def, main);
}

export async function copyResult() {
  settleCycle();
  if (!lastOut) return;
  await copyFromButton(copyText(lastOut), () => $('copyBtn'), COPY_LABEL);
}
