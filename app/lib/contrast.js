// Contrast of colours as the reading standard measures it (WCAG 2.1 relative luminance), and the
// one place a category colour is made fit to carry a glyph.

const channel = (c) => {
  const s = c / 255;
  return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
};
const rgb = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
const hex = (cs) => '#' + cs.map((c) => Math.round(c).toString(16).padStart(2, '0')).join('');

/** Relative luminance of a #rrggbb colour. */
export function luminance(color) {
  const [r, g, b] = rgb(color).map(channel);
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

/** The contrast ratio of two #rrggbb colours, 1 to 21. */
export function contrast(a, b) {
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

const WHITE = '#ffffff';
const DARK = '#1c2530';
const NORMAL_TEXT = 4.5;

/**
 * The tile colour and glyph colour for a category's coloured square: a white glyph where it
 * reads, else a dark one where that reads, else white on the colour darkened (its hue kept) just
 * enough.
 */
export function glyphTile(color) {
  if (!/^#[0-9a-f]{6}$/i.test(color)) return { bg: color, ink: WHITE };
  if (contrast(WHITE, color) >= NORMAL_TEXT) return { bg: color, ink: WHITE };
  if (contrast(DARK, color) >= NORMAL_TEXT) return { bg: color, ink: DARK };
  let [r, g, b] = rgb(color);
  for (let i = 0; i < 100 && contrast(WHITE, hex([r, g, b])) < NORMAL_TEXT; i++) [r, g, b] = [r * 0.98, g * 0.98, b * 0.98];
  return { bg: hex([r, g, b]), ink: WHITE };
}
