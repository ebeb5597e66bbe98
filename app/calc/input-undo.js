// One step back for what replaces every input of a calculator at once (the reset, opening a
// case): the values as they stood before, offered on the page built right after and on no later
// one. Without the page; Node imports it as is.

/** The offer: { calc, v, what, built } or null. `what` names what it undoes, for its label. */
let offer = null;

/** Keeps values `v` of calculator `calcId` before `what` replaces them. */
export function keepForUndo(calcId, v, what) {
  offer = { calc: calcId, v: { ...v }, what: String(what), built: false };
}

/**
 * A page of calculator `calcId` is being built. The first page of the offer's calculator after
 * it was made shows it; any other page built ends it, so it is never offered for inputs the user
 * has since left or come back to.
 */
export function undoPageBuilt(calcId) {
  if (offer && !offer.built && offer.calc === calcId) offer.built = true;
  else offer = null;
}

/** The offer the page of `calcId` shows, or null. */
export const undoOffer = (calcId) => (offer && offer.built && offer.calc === calcId ? { v: { ...offer.v }, what: offer.what } : null);

/** Takes the offer of `calcId` (at most once): its values and what it undoes, or null. */
export function takeUndo(calcId) {
  const o = undoOffer(calcId);
  if (o) offer = null;
  return o;
}
