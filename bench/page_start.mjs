// The web page opened from file:// in headless Chromium, a fresh tab each time: the median time
// from the start of navigation to its first screen in the page's terminal, against a floor page
// that holds xterm.js alone, its script and style as the page carries them, and writes one line
// to it; each marks the moment its terminal has drawn what was written. For reference, the
// same floor writing the page's own first screen instead, at its size and in its fonts: what
// xterm.js alone takes to draw it. Prints one JSON object.
//   node bench/page_start.mjs PAGE RUNS
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { launchChromium } from '../web/tests/headless_chromium.mjs';

// Chromium is started as the page's test starts it.
const pagePath = resolve(process.argv[2]);
const runs = Number(process.argv[3] ?? 20);

// xterm.js as the page carries it: its style is the page's first, its script the first.
const page = readFileSync(pagePath, 'utf8');
const xterm = {
  style: page.match(/<style>(.*?)<\/style>/s)[1],
  script: page.match(/<script>(.*?)<\/script>/s)[1],
};

const floorPage = (options, written) => `<!doctype html><html><head><meta charset="utf-8">
<style>${xterm.style}</style></head><body><main id="terminal"></main>
<script>${xterm.script}</script><script>
const terminal = new Terminal(${JSON.stringify(options)});
terminal.open(document.getElementById('terminal'));
terminal.write(${written}, () => {
  const rendered = terminal.onRender(() => {
    rendered.dispose();
    performance.mark('turnview-first-screen');
  });
});
</script></body></html>`;

const browser = await launchChromium();

// What the page writes to its terminal first, and the options it creates it with.
async function pageFirstScreen() {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    let Wrapped;
    Object.defineProperty(window, 'Terminal', {
      configurable: true,
      get: () => Wrapped,
      set(Original) {
        Wrapped = class extends Original {
          constructor(options) {
            super(options);
            window.benchOptions = options;
          }
          write(data, callback) {
            window.benchWritten ??= Array.from(data);
            return super.write(data, callback);
          }
        };
      },
    });
  });
  await page.goto(pathToFileURL(pagePath).href);
  await page.waitForFunction(() => window.benchWritten);
  const first = await page.evaluate(() => ({ options: window.benchOptions, bytes: window.benchWritten }));
  await page.close();
  return first;
}

const scratch = mkdtempSync(join(tmpdir(), 'turnview-bench-'));
const floorPath = join(scratch, 'floor.html');
writeFileSync(floorPath, floorPage({ cols: 80, rows: 24 }, "'TURN.BIN'"));
const sameScreenPath = join(scratch, 'same-screen.html');
const first = await pageFirstScreen();
writeFileSync(sameScreenPath,
  floorPage(first.options, `new Uint8Array(${JSON.stringify(first.bytes)})`));

async function firstScreen(path) {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(path).href);
  await page.waitForFunction(() => performance.getEntriesByName('turnview-first-screen').length);
  const time = await page.evaluate(
    () => performance.getEntriesByName('turnview-first-screen')[0].startTime);
  await page.close();
  return time;
}

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const pageTimes = [];
const floorTimes = [];
const sameScreenTimes = [];
// In turns, so all three see the same machine; one of each first, to warm the browser.
for (const path of [pagePath, floorPath, sameScreenPath]) await firstScreen(path);
for (let i = 0; i < runs; ++i) {
  pageTimes.push(await firstScreen(pagePath));
  floorTimes.push(await firstScreen(floorPath));
  sameScreenTimes.push(await firstScreen(sameScreenPath));
}
await browser.close();
rmSync(scratch, { recursive: true, force: true });

const xtermBytes = Buffer.byteLength(xterm.style) + Buffer.byteLength(xterm.script);
console.log(JSON.stringify({
  page_ms: median(pageTimes).toFixed(1),
  floor_ms: median(floorTimes).toFixed(1),
  floor_same_screen_ms: median(sameScreenTimes).toFixed(1),
  page_bytes: statSync(pagePath).size,
  xterm_bytes: xtermBytes,
}));
