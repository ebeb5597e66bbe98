// Search over names, descriptions, standards, category names and tags, where a word that has
// equivalents in the table of search words also finds what they find.
import { CALCS } from '../../core/core.js';
import { catById } from '../state/state.js';
import { SPELLINGS, TRADE_WORDS } from './search-words.js';

/** Lower case without accents, so "Baja" and "bája" meet. */
export function norm(s) {
  return String(s ?? '').toLowerCase().normalize('NFD').replace(/[\u0300-\u036f]/g, '');
}

const words = (s) => norm(s).split(/\s+/).filter(Boolean);
const phrase = (s) => words(s).join(' ');

/** Each typed word or phrase of the table, normalised, with the written forms it also finds. */
function equivalentsTable() {
  const table = new Map();
  const add = (typed, written) => {
    const key = phrase(typed);
    const set = table.get(key) ?? new Set();
    for (const w of written.map(phrase)) if (w !== key) set.add(w);
    table.set(key, set);
  };
  for (const group of SPELLINGS) for (const typed of group) add(typed, group);
  for (const [typed, written] of TRADE_WORDS) for (const t of typed) add(t, written);
  return table;
}

const EQUIVALENTS = equivalentsTable();
const LONGEST = Math.max(...[...EQUIVALENTS.keys()].map((k) => k.split(' ').length));

const escapeRe = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

/** A test for a written form standing as a whole word (or phrase) in a text. */
function wholeWord(form) {
  const re = new RegExp(`(?:^|[^\\p{L}\\p{N}])${escapeRe(form)}(?![\\p{L}\\p{N}])`, 'u');
  return (text) => re.test(text);
}

/**
 * The query as terms: each a run of typed words with the tests that find it. The longest phrase
 * of the table that starts at a word is taken first; a word outside the table is a term of its own
 * found as typed, anywhere in a text. A term's weight is its number of words.
 */
function queryTerms(q) {
  const ws = words(q);
  const terms = [];
  for (let i = 0; i < ws.length;) {
    let n = Math.min(LONGEST, ws.length - i);
    while (n > 1 && !EQUIVALENTS.has(ws.slice(i, i + n).join(' '))) n--;
    const typed = ws.slice(i, i + n).join(' ');
    const tests = [(text) => text.includes(typed), ...[...EQUIVALENTS.get(typed) ?? []].map(wholeWord)];
    terms.push({ typed, weight: n, tests });
    i += n;
  }
  return terms;
}

// The registry is complete before the first search and never changes afterwards.
let index = null;
function buildIndex() {
  return CALCS.map((c) => ({
    calc: c,
    name: norm(c.name),
    hay: norm([c.name, c.desc, (c.std || []).join(' '), catById(c.cat)?.name ?? '', c.tags ?? ''].join(' ')),
  }));
}

/** A term's score in one calculator: 3 a word when found in its name, 1 elsewhere, 0 when absent. */
function termScore(term, e) {
  if (term.tests.some((t) => t(e.name))) return 3 * term.weight;
  return term.tests.some((t) => t(e.hay)) ? term.weight : 0;
}

/** Calculators holding every query term, best score first; ties keep registration order. */
export function searchCalcs(q) {
  const terms = queryTerms(q);
  if (!terms.length) return [];
  index ??= buildIndex();
  return index
    .map((e) => {
      const scores = terms.map((t) => termScore(t, e));
      return { calc: e.calc, found: scores.every((s) => s > 0), score: scores.reduce((a, b) => a + b, 0) };
    })
    .filter((e) => e.found)
    .sort((a, b) => b.score - a.score)
    .map((e) => e.calc);
}
