// Sizes of the build: the executable, and the embedded interface files as they are (raw) and as
// the executable holds them (Brotli), read from the table the build generated.
//
//   node bench/size.mjs            (build first: scripts/build.sh)
import { readFileSync, statSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { kb } from './stats.mjs';

const BUILD = fileURLToPath(new URL('../build/', import.meta.url));

/** { executable, files, raw, compressed } in bytes; `files` is how many the table holds. */
export function measureSize(build = BUILD) {
  const table = readFileSync(build + 'interface_files.cpp', 'utf8');
  // Each file is an array of byte values; its row in the table gives the size once decompressed.
  const compressed = [...table.matchAll(/constexpr unsigned char file\d+\[\] = \{([^}]*)\}/g)]
    .reduce((sum, [, bytes]) => sum + (bytes.match(/\d+/g)?.length ?? 0), 0);
  const rows = [...table.matchAll(/\{"[^"]*", file\d+, (\d+)\}/g)];
  return {
    executable: statSync(build + 'brevanta').size,
    files: rows.length,
    raw: rows.reduce((sum, [, size]) => sum + Number(size), 0),
    compressed,
  };
}

if (import.meta.main ?? process.argv[1] === new URL(import.meta.url).pathname) {
  const s = measureSize();
  console.log(`executable ${kb(s.executable)}; ${s.files} embedded files, ${kb(s.raw)} raw, ${kb(s.compressed)} compressed`);
}
