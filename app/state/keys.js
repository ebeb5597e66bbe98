// Every entry the interface keeps in local storage, in one table. Each is stored under "kx." and
// its name, as JSON (the store adds the prefix); a calculator's entries end in its id.

export const PREFIX = 'kx.';

export const KEYS = {
  /** "light" or "dark". */
  theme: 'theme',
  /** Whether the parameter explanations show. */
  help: 'help',
  /** Favourite calculator ids, in the order they were marked. */
  favs: 'favs',
  /** The most recently opened calculator ids, newest first. */
  recent: 'recent',
  /** The named cases of every calculator. */
  cases: 'cases',
  /** The single report of earlier versions: its title block and the ids of its cases (read once, as the first of "reports"). */
  report: 'report',
  /** The named reports (title block and case ids of each) and which one is open. */
  reports: 'reports',
  /** "0" while entries the page could not write wait in its memory: the next start says they were lost. */
  lost: 'lost',
};

/** The last values map of calculator `id`: "kx.in." and the id. */
export const INPUTS = 'in.';
export const inputsKey = (id) => INPUTS + id;

/** The sweep panel's settings of calculator `id`: "kx.sweep." and the id. */
export const SWEEP = 'sweep.';
export const sweepKey = (id) => SWEEP + id;
