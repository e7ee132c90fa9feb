// The page's campaign views in headless Chromium, on a history of every one of its 288 turns:
// a move of the slider to every view drawn again (the terminal rendered, the map, the charts'
// marker and the live region updated, the page laid out), and the GIF of every turn made,
// with the longest task the page ran meanwhile, and of a played campaign's 288 turns; and a
// burst of 1,000 keys.
// Prints one JSON object.
//   node bench/page_views.mjs PAGE MOVES
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { launchChromium } from '../web/tests/headless_chromium.mjs';
import {
  MaxTurns, makeHistory, ProvinceCount, RankOffset, StateOffset,
} from '../web/tests/page_support.mjs';

// A history like a played one: all 288 turns, each season a few provinces (one to three)
// changing colour, the rest as they were; its kokudaka and rank as random as makeHistory's.
function playedHistory(seed) {
  const bytes = makeHistory(MaxTurns, seed);
  let state = seed;
  const next = (bound) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return (state >>> 8) % bound;
  };
  const colours = Array.from({ length: ProvinceCount }, () => next(3));
  for (let turn = 0; turn < MaxTurns; ++turn) {
    if (turn > 0) {
      for (let k = 1 + next(3); k > 0; --k) colours[next(ProvinceCount)] = next(3);
    }
    const [year, season] = [Math.floor(turn / 4), turn % 4];
    colours.forEach((colour, province) => {
      const at = StateOffset + year * ProvinceCount + province;
      bytes[at] = (bytes[at] & ~(3 << (2 * season))) | (colour << (2 * season));
    });
  }
  bytes.fill(1, RankOffset, RankOffset + MaxTurns);
  return bytes;
}

const pagePath = resolve(process.argv[2]);
const moves = Number(process.argv[3] ?? 200);

const scratch = mkdtempSync(join(tmpdir(), 'turnview-bench-'));
const history = join(scratch, 'TURN.BIN');
writeFileSync(history, makeHistory(MaxTurns, 2024));

const browser = await launchChromium();
const page = await browser.newPage();
await page.setViewport({ width: 1300, height: 1000 });
await page.goto(pathToFileURL(pagePath).href);
await page.waitForSelector('html[data-turnview=ready]');
const input = await page.$('#history-file');
await input.uploadFile(history);
await page.waitForFunction(() => !document.getElementById('chart-panel').hidden);

// Each move starts at a random point of the display's frame, as a hand's does, and ends once
// the terminal has rendered the new screen and the page's layout is done.
const sliderMoves = await page.evaluate(async (count, turns) => {
  const slider = document.getElementById('slider');
  const terminal = turnviewPage.terminal;
  const drawn = [];
  const handled = [];
  let turn = 1;
  for (let i = 0; i < count; ++i) {
    await new Promise((resolve) => setTimeout(resolve, Math.random() * 17));
    const rendered = new Promise((resolve) => {
      const listener = terminal.onRender(() => {
        listener.dispose();
        document.body.getBoundingClientRect();
        resolve(performance.now());
      });
    });
    turn = 1 + ((turn + 1 + Math.floor(Math.random() * (turns - 2))) % turns);
    const start = performance.now();
    slider.value = String(turn);
    slider.dispatchEvent(new Event('input'));
    handled.push(performance.now() - start);
    drawn.push((await rendered) - start);
    if (document.getElementById('chart').getAttribute('aria-valuenow') !== String(turn)) {
      throw new Error(`the chart is not at turn ${turn}`);
    }
  }
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  const highest = (values) => values.reduce((a, b) => Math.max(a, b), 0);
  return { drawn: median(drawn), handled: median(handled), slowest: highest(drawn) };
}, moves, MaxTurns);

// The timeline of every change of the whole history, built and laid out again: the list
// narrowed with no filter, as a new history or an emptied filter draws it; the median of 20.
const timeline = await page.evaluate(() => {
  const input = document.getElementById('timeline-province');
  const times = [];
  for (let i = 0; i < 20; ++i) {
    input.value = '';
    const start = performance.now();
    input.dispatchEvent(new Event('input'));
    document.body.getBoundingClientRect();
    times.push(performance.now() - start);
  }
  times.sort((a, b) => a - b);
  return { ms: times[10], entries: document.querySelectorAll('#timeline li').length };
});

// A burst of 1,000 keys typed into the terminal in one task, Space and Backspace in turns: the
// screens the viewer writes for them, and the time until the last is drawn.
const burst = await page.evaluate(async () => {
  await turnviewPage.settled();
  const before = turnviewPage.screens;
  const start = performance.now();
  for (let i = 0; i < 1000; ++i) turnviewPage.terminal.input(i % 2 ? '\x7f' : ' ', true);
  await turnviewPage.settled();
  return { screens: turnviewPage.screens - before, ms: performance.now() - start };
});

// The GIF: from the click to the file handed to the browser, and every task over 50 ms (the
// browser's own threshold for a long task) while it was made.
const timedGif = () => page.evaluate(async () => {
  const longTasks = [];
  const observer = new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) longTasks.push(entry.duration);
  });
  observer.observe({ type: 'longtask' });
  const saved = new Promise((resolve) => {
    HTMLAnchorElement.prototype.click = function () {
      resolve(performance.now());
    };
  });
  const start = performance.now();
  // Clicked from a task of the page's own, as a hand's click is, so it is observed too.
  setTimeout(() => document.getElementById('download-gif').click(), 0);
  const end = await saved;
  await new Promise((resolve) => setTimeout(resolve, 100));
  observer.disconnect();
  return { ms: end - start, longTasks };
});
// Every province of the random history changes nearly every season, the most a frame can
// repaint; a played campaign changes a few a season.
const gif = await timedGif();
const played = join(scratch, 'PLAYED.BIN');
writeFileSync(played, playedHistory(2025));
await input.uploadFile(played);
await page.waitForFunction(() => document.getElementById('file-name').textContent === 'PLAYED.BIN');
await page.evaluate(() => turnviewPage.settled());
const playedGif = await timedGif();
await browser.close();
rmSync(scratch, { recursive: true, force: true });

console.log(JSON.stringify({
  move_drawn_median_ms: sliderMoves.drawn.toFixed(1),
  move_handled_median_ms: sliderMoves.handled.toFixed(2),
  move_slowest_ms: sliderMoves.slowest.toFixed(1),
  timeline_ms: timeline.ms.toFixed(1),
  timeline_entries: timeline.entries,
  burst_screens: burst.screens,
  burst_ms: burst.ms.toFixed(0),
  gif_ms: gif.ms.toFixed(0),
  gif_long_tasks: gif.longTasks.length,
  gif_longest_task_ms: gif.longTasks.reduce((a, b) => Math.max(a, b), 0).toFixed(0),
  played_gif_ms: playedGif.ms.toFixed(0),
}));
