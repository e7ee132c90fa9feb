// The web page opened from file:// in headless Chromium, a fresh tab each time: the median time
// from the start of navigation to its first screen in the page's terminal, against a floor page
// that holds xterm.js alone, its script and style as the page carries them, and writes one line
// to it; each marks the moment its terminal has drawn what was written. Prints one JSON object.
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

const scratch = mkdtempSync(join(tmpdir(), 'turnview-bench-'));
const floorPath = join(scratch, 'floor.html');
writeFileSync(floorPath, `<!doctype html><html><head><meta charset="utf-8">
<style>${xterm.style}</style></head><body><main id="terminal"></main>
<script>${xterm.script}</script><script>
const terminal = new Terminal({ cols: 80, rows: 24 });
terminal.open(document.getElementById('terminal'));
terminal.write('TURN.BIN', () => {
  const rendered = terminal.onRender(() => {
    rendered.dispose();
    performance.mark('turnview-first-screen');
  });
});
</script></body></html>`);

const browser = await launchChromium();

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
// In turns, so both sides see the same machine; one of each first, to warm the browser.
await firstScreen(pagePath);
await firstScreen(floorPath);
for (let i = 0; i < runs; ++i) {
  pageTimes.push(await firstScreen(pagePath));
  floorTimes.push(await firstScreen(floorPath));
}
await browser.close();
rmSync(scratch, { recursive: true, force: true });

const xtermBytes = Buffer.byteLength(xterm.style) + Buffer.byteLength(xterm.script);
console.log(JSON.stringify({
  page_ms: median(pageTimes).toFixed(1),
  floor_ms: median(floorTimes).toFixed(1),
  page_bytes: statSync(pagePath).size,
  xterm_bytes: xtermBytes,
}));
