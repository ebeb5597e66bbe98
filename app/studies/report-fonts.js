// The report's own fonts (web/studies.css, scripts/report-fonts.sh). The sheets are packed from
// blocks measured in them, so nothing is measured before they are loaded: a block measured in the
// fallback font would pack differently from the same block printed in the report's.
const FACES = ['400 9pt "Brevanta Laporan"', '700 9pt "Brevanta Laporan"', '400 9pt "Brevanta Laporan Mono"', '700 9pt "Brevanta Laporan Mono"'];

let loading = null;
let settled = false;

/** Whether the fonts are loaded, or failed to (then the sheets use the fallback fonts). */
export const fontsLoaded = () => settled || !globalThis.document?.fonts || FACES.every((f) => document.fonts.check(f));

/** Resolves once the fonts are loaded or have failed to; asks for them once. */
export function whenFontsLoaded() {
  loading ??= Promise.all(FACES.map((f) => document.fonts.load(f))).catch(() => {}).then(() => { settled = true; });
  return loading;
}
