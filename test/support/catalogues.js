// The catalogue files in the order the start page loads them, read from its script tags: the
// page is the one place that order is written.
import { readFileSync } from 'node:fs';

const PAGE = new URL('../../web/index.html', import.meta.url);

/** Catalogue names ('beton', 'baja', …) in load order. */
export const CATALOGUES = [...readFileSync(PAGE, 'utf8').matchAll(/<script type="module" src="calcs\/([a-z0-9-]+)\.js"><\/script>/g)]
  .map((m) => m[1]);
