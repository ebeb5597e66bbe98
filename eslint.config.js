// Lint for the JavaScript, kept small: names that are not defined, variables never used, and
// import circles. Layout is left to .editorconfig.
import js from '@eslint/js';
import globals from 'globals';
import importPlugin from 'eslint-plugin-import';

export default [
  { ignores: ['build/**', 'build-win/**', 'node_modules/**', 'test-artifacts/**', 'bench/floor/**'] },
  {
    files: ['**/*.js', '**/*.mjs'],
    languageOptions: { ecmaVersion: 2024, sourceType: 'module' },
    plugins: { import: importPlugin },
    rules: {
      'no-undef': js.configs.recommended.rules['no-undef'],
      'no-unused-vars': ['error', { caughtErrors: 'none' }],
      'import/no-cycle': ['error', { ignoreExternal: true }],
    },
  },
  // The interface runs in the web view.
  { files: ['app/**', 'web/**', 'core/**', 'svg/**', 'calcs/**'], languageOptions: { globals: globals.browser } },
  // Tests, benchmarks and scripts run in Node, and hand page functions to the browser.
  {
    files: ['test/**', 'bench/**', 'scripts/**', 'eslint.config.js'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
