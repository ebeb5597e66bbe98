// Search over names, descriptions, standards, category names and tags.
import { CALCS } from '../../core/core.js';
import { catById } from '../state/state.js';

/** Lower case without accents, so "Baja" and "bája" meet. */
export function norm(s) {
  return String(s ?? '').toLowerCase().normalize('NFD').replace(/[\u0300-\u036f]/g, '');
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

/** Calculators holding every query word, best score first; ties keep registration order. */
export function searchCalcs(q) {
  const words = norm(q).split(/\s+/).filter(Boolean);
  if (!words.length) return [];
  index ??= buildIndex();
  return index
    .filter((e) => words.every((w) => e.hay.includes(w)))
    .map((e) => ({ calc: e.calc, score: words.reduce((s, w) => s + (e.name.includes(w) ? 3 : 1), 0) }))
    .sort((a, b) => b.score - a.score)
    .map((e) => e.calc);
}
