// What the tests wait for after an edit: the page showing it. The page updates in the frame after
// an edit or, while edits come faster than it paints, at most MIN_GAP_MS after its last update
// and then in the next frame (app/lib/per-frame.js). Two frames with that gap between them cover both.
import { MIN_GAP_MS } from '../../app/lib/per-frame.js';

/** A page expression: a promise that resolves once the page shows its last edit. */
export const SHOWN = `new Promise((resolve) => {
  const frame = (then) => requestAnimationFrame(() => setTimeout(then));
  frame(() => setTimeout(() => frame(resolve), ${MIN_GAP_MS}));
})`;
