// Escaping for every text that is not fixed markup.

const ENTITIES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };

/** Text form of `x` made safe for element content and double-quoted attributes. */
export function esc(x) {
  return String(x ?? '').replace(/[&<>"]/g, (ch) => ENTITIES[ch]);
}
