// Loading catalogue files in page order and telling which definitions each one registered.
import { CALCS } from '../../core/core.js';

/**
 * Imports `files` (module addresses) in order and returns a map from each to the definitions it
 * added to the registry. A file that fails to load maps to what it managed to register, and
 * `onError(url, error)` hears why.
 */
export async function loadCatalogues(files, onError) {
  const byFile = new Map();
  for (const url of files) {
    const before = CALCS.length;
    try {
      await import(url);
    } catch (e) {
      onError(url, e);
    }
    byFile.set(url, CALCS.slice(before));
  }
  return byFile;
}
