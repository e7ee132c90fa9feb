// Writes the one-file page: the markup with every style and script inlined, the page's own
// modules bundled into one script by esbuild, the WebAssembly as base64 in a data block the
// page decodes itself (so nothing is fetched, not even a data: URL), and a content security
// policy that admits exactly those scripts. The font (WOFF2) is a data block like the
// WebAssembly. The licences of the page, xterm.js, gifenc and the font go at its top, the
// version in its footer.
//   node build_page.mjs OUT VERSION LICENSE XTERM_LICENSE GIFENC_LICENSE FONT_NOTICE TEMPLATE
//                       XTERM_CSS PAGE_CSS XTERM_JS GIFENC_JS MODULE_JS MODULE_WASM PAGE_FONT
//                       PAGE_MAIN_JS
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { build } from 'esbuild';

const [out, version, license, xtermLicense, gifencLicense, fontNotice, template, xtermCss, pageCss,
  xtermJs, gifencJs, moduleJs, moduleWasm, pageFont, pageMainJs] = process.argv.slice(2);
const read = (path) => readFileSync(path, 'utf8');

// Inside <script>, "</script" would end the element and "<!--" changes how it is parsed.
function inlinable(text, name) {
  if (/<\/script|<!--/i.test(text)) throw new Error(`${name} cannot be inlined as it stands`);
  return text;
}
const script = (path) => inlinable(read(path), path);
// A CommonJS build as a plain script that leaves its exports in window[name]. Its source map
// comment goes: the page carries no map, and nothing may be asked for one.
function commonJs(path, name) {
  const text = script(path).replace(/^\/\/# sourceMappingURL=.*$/m, '');
  return `(function () {\nvar exports = {};\n${text}\nwindow.${name} = exports;\n})();\n`;
}
function style(path) {
  const text = read(path);
  if (/<\/style/i.test(text)) throw new Error(`${path} cannot be inlined as it stands`);
  return text;
}

// The page's modules as one plain script, in the order their imports give; the same sources
// always give the same bytes.
async function pageScript(entry) {
  const result = await build({
    entryPoints: [entry],
    bundle: true,
    format: 'iife',
    target: 'es2020',
    charset: 'utf8',
    legalComments: 'none',
    write: false,
    logLevel: 'error',
  });
  return inlinable(result.outputFiles[0].text, entry);
}

const scripts = {
  XTERM_JS: script(xtermJs),
  GIFENC_JS: commonJs(gifencJs, 'gifenc'),
  MODULE_JS: script(moduleJs),
  PAGE_JS: await pageScript(pageMainJs),
};
const hashes = Object.values(scripts)
  .map((text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`)
  .join(' ');
// Inside an HTML comment, "--" is not allowed.
function notice(path) {
  return read(path).replace(/--/g, '- -').trim();
}

const parts = {
  ...scripts,
  VERSION: version,
  NOTICES: `turnview ${version}\n\n${notice(license)}\n\n` +
    `This page includes xterm.js:\n\n${notice(xtermLicense)}\n\n` +
    `This page includes gifenc:\n\n${notice(gifencLicense)}\n\n${notice(fontNotice)}`,
  MODULE_WASM: readFileSync(moduleWasm).toString('base64'),
  PAGE_FONT: readFileSync(pageFont).toString('base64'),
  XTERM_CSS: style(xtermCss),
  PAGE_CSS: style(pageCss),
  SCRIPT_HASHES: hashes,
};

// A function as replacement, so "$" in the parts is never taken as a pattern.
const page = read(template).replace(/\{\{([A-Z_]+)\}\}/g, (placeholder, name) => {
  if (!(name in parts)) throw new Error(`unknown placeholder ${placeholder}`);
  return parts[name];
});
writeFileSync(out, page);
