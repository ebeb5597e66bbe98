// Interface state shared by the views, plus registry lookups.
import { CATS, CALCS } from '../../core/core.js';

export const MEP = ['listrik', 'plambing', 'hvac'];

export const state = {
  route: { view: 'home' },
  favs: [],
  recent: [],
};

export const RECENT_MAX = 8;

/** Lookups by id take the first match, as the registry promises unique ids. */
export const calcById = (id) => CALCS.find((c) => c.id === id);
export const catById = (id) => CATS.find((c) => c.id === id);

/** The group a category belongs to: MEP, architecture, or civil engineering for all others. */
export function groupOf(catId) {
  if (MEP.includes(catId)) return 'mep';
  if (catId === 'arsitek') return 'arsitek';
  return 'sipil';
}

export const countInCat = (catId) => CALCS.filter((c) => c.cat === catId).length;
export const isFav = (id) => state.favs.includes(id);
