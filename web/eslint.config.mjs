// The page's JavaScript held to ESLint's recommended rules: the page's modules in the browser,
// the build and the tests in node (the tests also hand functions to the page).
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['node_modules/**'] },
  js.configs.recommended,
  {
    // The libraries and the module the page inlines before its own script, as globals.
    files: ['page/**/*.js'],
    languageOptions: {
      globals: {
        ...globals.browser, Terminal: 'readonly', gifenc: 'readonly', createTurnviewModule: 'readonly',
      },
    },
  },
  {
    // What the tests evaluate in the page meets the page's globals and axe-core's.
    files: ['build/**/*.mjs', 'tests/**/*.mjs'],
    languageOptions: {
      globals: {
        ...globals.node, ...globals.browser, turnviewPage: 'readonly', Terminal: 'readonly',
        axe: 'readonly',
      },
    },
  },
];
