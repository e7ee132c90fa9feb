// Writes the one-file page: the markup with every style and script inlined (the page's own
// modules bundled into one script by esbuild, xterm.js and gifenc from their ES module builds,
// each minified), the WebAssembly as base64 in a data block the page decodes itself (so
// nothing is fetched, not even a data: URL), and a content security policy that admits
// exactly those scripts. The font (WOFF2) is a data block like the
// WebAssembly. The licences of the page, xterm.js, gifenc and the font go at its top, the
// version in its footer.
// The markup's own texts are the catalogues': each {{text:ID}} becomes the pair of spans of
// that message, which the page's language shows one or both of.
//   node build_page.mjs OUT VERSION LICENSE XTERM_LICENSE GIFENC_LICENSE FONT_NOTICE TEMPLATE
//                       XTERM_CSS PAGE_CSS XTERM_JS GIFENC_JS MODULE_JS MODULE_WASM PAGE_FONT
//                       PAGE_MAIN_JS PAGE_CATALOGUE
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { build, transform } from 'esbuild';

import { Theme } from '../page/theme.js';

const [out, version, license, xtermLicense, gifencLicense, fontNotice, template, xtermCss, pageCss,
  xtermJs, gifencJs, moduleJs, moduleWasm, pageFont, pageMainJs, pageCatalogue] = process.argv.slice(2);
const read = (path) => readFileSync(path, 'utf8');

// Inside <script>, "</script" would end the element and "<!--" changes how it is parsed.
function inlinable(text, name) {
  if (/<\/script|<!--/i.test(text)) throw new Error(`${name} cannot be inlined as it stands`);
  return text;
}
function style(path) {
  const text = read(path);
  if (/<\/style/i.test(text)) throw new Error(`${path} cannot be inlined as it stands`);
  return text;
}

// Blink keeps a text of Latin-1 characters in eight bits a character; one character beyond
// makes it widen the whole of what it decodes with it, which takes three times as long, on
// the way to the first screen. So the scripts have their other characters escaped (esbuild's
// ASCII output), and the markup has them as character references.
const BeyondLatin1 = /[\u{100}-\u{10ffff}]/gu;
const latin1Markup = (text) =>
  text.replace(BeyondLatin1, (character) => `&#x${character.codePointAt(0).toString(16)};`);

// esbuild's one plain script of `options`, minified: the page's size is what a visitor waits
// for, and the same sources always give the same bytes.
async function plainScript(name, options) {
  const result = await build({
    bundle: true,
    format: 'iife',
    minify: true,
    charset: 'ascii',
    legalComments: 'none',
    write: false,
    logLevel: 'error',
    ...options,
  });
  return inlinable(result.outputFiles[0].text, name);
}

// A script that stands alone (the module's JavaScript, whose factory is a global), minified.
async function minifiedScript(path) {
  const result = await transform(read(path), { minify: true, charset: 'ascii', legalComments: 'none' });
  return inlinable(result.code, path);
}

// The page's modules, in the order their imports give.
const pageScript = (entry) => plainScript(entry, { entryPoints: [entry], target: 'es2020' });

// A library's ES module build as a plain script that leaves `imported` (its `name`) global, as
// its UMD build would, where the page and its tests look for it. Its own syntax is kept as it
// ships. (xterm.js's ES module build holds the same code as its UMD build in a third less.)
const libraryScript = (path, imported, name) => plainScript(path, {
  stdin: {
    contents: `import ${imported} from ${JSON.stringify(path)};\nwindow.${name} = ${name};\n`,
    resolveDir: process.cwd(),
  },
  target: 'esnext',
});

const scripts = {
  XTERM_JS: await libraryScript(xtermJs, '{ Terminal }', 'Terminal'),
  GIFENC_JS: await libraryScript(gifencJs, '* as gifenc', 'gifenc'),
  MODULE_JS: await minifiedScript(moduleJs),
  PAGE_JS: await pageScript(pageMainJs),
};
const hashes = Object.values(scripts)
  .map((text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`)
  .join(' ');
// The page's icon: four provinces in the terminal's colours, as an SVG data URL (the only
// image the page's policy admits).
function icon() {
  const squares = [[1, 1, Theme.blue], [9, 1, Theme.brightYellow], [1, 9, Theme.brightWhite],
    [9, 9, Theme.blue]];
  const svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'>" +
    "<rect width='16' height='16' fill='#101010'/>" +
    squares.map(([x, y, fill]) => `<rect x='${x}' y='${y}' width='6' height='6' fill='${fill}'/>`)
      .join('') + '</svg>';
  return `data:image/svg+xml,${svg.replace(/[<>#]/g, encodeURIComponent)}`;
}

// Inside an HTML comment, "--" is not allowed.
function notice(path) {
  return read(path).replace(/--/g, '- -').trim();
}

const parts = {
  ...scripts,
  VERSION: version,
  ICON: icon(),
  NOTICES: `turnview ${version}\n\n${notice(license)}\n\n` +
    `This page includes xterm.js:\n\n${notice(xtermLicense)}\n\n` +
    `This page includes gifenc:\n\n${notice(gifencLicense)}\n\n${notice(fontNotice)}`,
  MODULE_WASM: readFileSync(moduleWasm).toString('base64'),
  PAGE_FONT: readFileSync(pageFont).toString('base64'),
  XTERM_CSS: style(xtermCss),
  PAGE_CSS: style(pageCss),
  SCRIPT_HASHES: hashes,
};

// A message of the catalogues as the markup holds a pair: its Japanese, " / " shown only with
// both languages, its English.
const catalogue = JSON.parse(read(pageCatalogue));
const escapeMarkup = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
function withTexts(markup) {
  return markup.replace(/\{\{text:([a-z0-9_.]+)\}\}/g, (placeholder, id) => {
    if (!(id in catalogue)) throw new Error(`no message ${id} in the catalogues`);
    const [japanese, english] = catalogue[id].map(escapeMarkup);
    return `<span lang="ja">${japanese}</span><span class="both-only"> / </span>` +
      `<span lang="en">${english}</span>`;
  });
}

// A function as replacement, so "$" in the parts is never taken as a pattern.
const page = latin1Markup(withTexts(read(template))).replace(/\{\{([A-Z_]+)\}\}/g, (placeholder, name) => {
  if (!(name in parts)) throw new Error(`unknown placeholder ${placeholder}`);
  return parts[name];
});
// What the build fills in is ASCII or Latin-1 already (scripts, base64, notices, the version);
// a style sheet cannot take character references.
if (new RegExp(BeyondLatin1.source, 'u').test(page)) throw new Error('the page holds characters beyond Latin-1');
writeFileSync(out, page);
