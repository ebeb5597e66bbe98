// Where the fuzz worker writes its position and running counts in the memory it shares with the
// watchdog: the watchdog reads them back when it has to stop a worker mid-definition.
export const SLOT = { seq: 0, busy: 1, def: 2, set: 3, sets: 4, errors: 5, placeholders: 6, faulty: 7, suspicious: 8 };
export const COUNTS = ['sets', 'errors', 'placeholders', 'faulty', 'suspicious'];
export const SLOTS = Object.keys(SLOT).length;

/** The running counts of the current definition, and their reset for the next one. */
export function takeCounts(P) {
  const counts = Object.fromEntries(COUNTS.map((k) => [k, P[SLOT[k]]]));
  for (const k of COUNTS) P[SLOT[k]] = 0;
  return counts;
}
