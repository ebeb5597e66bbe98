// The version is written once (app/lib/product.js): the build reads that line for the executable,
// so the line must keep the form CMakeLists.txt matches; package.json must say the same.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { VERSION } from '../../app/lib/product.js';

const read = (p) => readFileSync(new URL(`../../${p}`, import.meta.url), 'utf8');

test('the version the report prints is the one the build and the package carry', () => {
  assert.match(read('app/lib/product.js'), new RegExp(`^export const VERSION = '${VERSION.replaceAll('.', '\\.')}';$`, 'm'));
  assert.match(read('CMakeLists.txt'), /file\(STRINGS "\$\{CMAKE_SOURCE_DIR\}\/app\/lib\/product\.js"/);
  assert.match(read('CMakeLists.txt'), /project\(brevanta VERSION \$\{brevanta_version\}/);
  assert.equal(JSON.parse(read('package.json')).version, VERSION);
});
