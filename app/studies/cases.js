// Named cases: a calculator's inputs kept under a name and a time, in local storage under
// "kx.cases", and as text to hand to another installation. Everything read back, stored or
// pasted, is checked entry by entry: a bad entry is dropped alone and never takes the rest.
import { store, isPlainObject } from '../state/store.js';
import { KEYS } from '../state/keys.js';
import { fitsInput } from '../calc/calc-model.js';

export const MAX_CASES = 500;
export const NAME_MAX = 80;
const TEXT_MAX = 2_000_000;
const VALUE_TEXT_MAX = 200;
const MAX_INPUTS = 100;

const CALC_ID = /^[a-z0-9][a-z0-9-]{0,79}$/;
const CASE_ID = /^[a-z0-9]{1,40}$/;
const INPUT_ID = /^[A-Za-z_][A-Za-z0-9_]{0,39}$/;
const FORBIDDEN = new Set(['__proto__', 'constructor', 'prototype']);

/** A values map with only well-formed input ids and finite numbers or short texts. */
function cleanValues(raw) {
  const v = {};
  if (!isPlainObject(raw)) return v;
  let n = 0;
  for (const [k, x] of Object.entries(raw)) {
    if (n >= MAX_INPUTS) break;
    if (!INPUT_ID.test(k) || FORBIDDEN.has(k)) continue;
    if ((typeof x === 'number' && Number.isFinite(x)) || (typeof x === 'string' && x.length <= VALUE_TEXT_MAX)) {
      v[k] = x;
      n++;
    }
  }
  return v;
}

/** A name as kept: one line, trimmed, at most NAME_MAX characters; '' when nothing is left. */
export const cleanName = (s) => (typeof s === 'string' ? s.replace(/[\u0000-\u001f\u007f]+/g, ' ').trim().slice(0, NAME_MAX) : '');

/** The case `raw` stands for, or null when it cannot be one. */
export function validCase(raw) {
  if (!isPlainObject(raw)) return null;
  const { id, calc, time } = raw;
  const name = cleanName(raw.name);
  if (typeof id !== 'string' || !CASE_ID.test(id)) return null;
  if (typeof calc !== 'string' || !CALC_ID.test(calc)) return null;
  if (!name || typeof time !== 'number' || !Number.isFinite(time)) return null;
  return { id, calc, name, time, v: cleanValues(raw.v) };
}

/** The valid cases of a list, each id once, at most MAX_CASES. */
export function validCases(raw) {
  if (!Array.isArray(raw)) return [];
  const seen = new Set();
  const out = [];
  for (const x of raw) {
    const c = validCase(x);
    if (!c || seen.has(c.id)) continue;
    seen.add(c.id);
    out.push(c);
    if (out.length >= MAX_CASES) break;
  }
  return out;
}

/** When a case was kept, as the lists show it; "–" for a time no date can hold (beyond ±8.64e15 ms). */
export function when(time) {
  const d = new Date(time);
  if (Number.isNaN(d.getTime())) return '–';
  // One formatter for every list: making one per call cost a list of 500 cases tens of ms.
  WHEN ??= new Intl.DateTimeFormat('id-ID', { dateStyle: 'medium', timeStyle: 'short' });
  return WHEN.format(d);
}
let WHEN = null;

export const loadCases = () => validCases(store.get(KEYS.cases, []));
/** Stores the whole list: true when storage took it; when not, the stored list stands. */
export const saveCases = (cases) => store.attempt(KEYS.cases, cases);

/** A fresh case id, unlike any of `taken`. */
export function newId(taken = new Set()) {
  for (;;) {
    const id = Date.now().toString(36) + Math.floor(Math.random() * 36 ** 6).toString(36);
    if (!taken.has(id)) return id;
  }
}

/** A new case of calculator `calcId` holding values `v`. */
export function makeCase(calcId, name, v, time = Date.now(), taken) {
  return validCase({ id: newId(taken), calc: calcId, name, time, v });
}

// ---------------------------------------------------------------- as text

const TEXT_HEAD = 'brevanta-kasus';

/** Cases as text to paste into another installation. */
export const casesText = (cases) => JSON.stringify({ format: TEXT_HEAD, versi: 1, kasus: cases.map(({ calc, name, time, v }) => ({ calc, name, time, v })) }, null, 1);

/**
 * The cases a pasted text holds, given new ids unlike `taken`: { cases, rejected } where `rejected`
 * counts the entries that could not be cases. Text that is not ours gives no cases.
 */
export function parseCasesText(text, taken = new Set()) {
  if (typeof text !== 'string' || text.length > TEXT_MAX) return { cases: [], rejected: 0, error: 'Teks terlalu panjang atau kosong.' };
  let raw;
  try {
    raw = JSON.parse(text.trim());
  } catch {
    return { cases: [], rejected: 0, error: 'Teks bukan salinan kasus Brevanta.' };
  }
  const list = Array.isArray(raw) ? raw : isPlainObject(raw) && raw.format === TEXT_HEAD && Array.isArray(raw.kasus) ? raw.kasus : null;
  if (!list) return { cases: [], rejected: 0, error: 'Teks bukan salinan kasus Brevanta.' };
  const ids = new Set(taken);
  const cases = [];
  let rejected = 0;
  for (const x of list.slice(0, MAX_CASES)) {
    const id = newId(ids);
    const c = isPlainObject(x) ? validCase({ ...x, id }) : null;
    if (!c) {
      rejected++;
      continue;
    }
    ids.add(id);
    cases.push(c);
  }
  rejected += Math.max(0, list.length - MAX_CASES);
  return { cases, rejected };
}

/**
 * Pasted cases as this installation can use them: a case of a calculator `defOf(id)` does not know is
 * left out, and each case keeps only the values of its calculator's own inputs that fit them (a
 * choice one of its options), so nothing is stored that no page, comparison or report would use.
 * { cases, unknown, dropped }: the cases kept, how many were left out, how many values were dropped.
 */
export function fitCases(cases, defOf) {
  const out = [];
  let unknown = 0;
  let dropped = 0;
  for (const c of cases) {
    const def = defOf(c.calc);
    if (!def) {
      unknown++;
      continue;
    }
    const v = {};
    for (const inp of def.inputs) {
      if (Object.hasOwn(c.v, inp.id) && fitsInput(inp, c.v[inp.id])) v[inp.id] = c.v[inp.id];
    }
    dropped += Object.keys(c.v).length - Object.keys(v).length;
    out.push({ ...c, v });
  }
  return { cases: out, unknown, dropped };
}

// ---------------------------------------------------------------- the report's own entry

const FIELD_MAX = 200;
const fieldText = (s) => (typeof s === 'string' ? s.replace(/[\u0000-\u001f\u007f]+/g, ' ').slice(0, FIELD_MAX) : '');

/** The report's title block and the ids of its cases in order, read as the cases are. */
export function validReport(raw) {
  const r = isPlainObject(raw) ? raw : {};
  const ids = Array.isArray(r.ids) ? [...new Set(r.ids.filter((x) => typeof x === 'string' && CASE_ID.test(x)))].slice(0, MAX_CASES) : [];
  return { project: fieldText(r.project), address: fieldText(r.address), by: fieldText(r.by), date: fieldText(r.date), ids };
}

