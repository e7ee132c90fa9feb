// What the page's tests share: the page and the console program to compare it with, histories
// made from a seed, a browser per test file, and the terminal's cells as snapshots.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before } from 'node:test';
import { pathToFileURL } from 'node:url';
import { launchBrowser } from './headless_chromium.mjs';

export const pagePath = resolve(process.env.TURNVIEW_PAGE ?? 'build-web/turnview.html');
export const nativeViewer = resolve(process.env.TURNVIEW_NATIVE_VIEWER ?? 'build/turnview');
export const demoHistory = join(dirname(nativeViewer), 'demo', 'TURN.BIN');
export const screenshot = process.env.TURNVIEW_SCREENSHOT;
export const pageUrl = pathToFileURL(pagePath).href;

// The file's layout: four blocks, the rank table's nonzero run giving the recorded turns.
export const MaxTurns = 288;
export const ProvinceCount = 67;
export const KokudakaOffset = MaxTurns * 2;
export const RankOffset = KokudakaOffset + MaxTurns * 2;
export const StateOffset = RankOffset + MaxTurns;
export const RecordBytes = StateOffset + 72 * ProvinceCount;

// A history of `turns` recorded turns with every other value drawn from a seeded generator.
export function makeHistory(turns, seed) {
  let state = seed;
  const next = (bound) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return (state >>> 8) % bound;
  };
  const bytes = new Uint8Array(RecordBytes);
  for (let i = 0; i < RankOffset; ++i) bytes[i] = next(256);
  for (let turn = 0; turn < turns; ++turn) bytes[RankOffset + turn] = 1 + next(255);
  for (let i = StateOffset; i < RecordBytes; ++i) bytes[i] = next(256);
  return bytes;
}

// A browser and a scratch folder for the tests of one file, with what its pages requested,
// reported as problems, and noticed of a busy machine.
export function useBrowser() {
  const session = { browser: null, scratch: null, requests: [], problems: [], loadNotices: [] };
  before(async () => {
    session.scratch = mkdtempSync(join(tmpdir(), 'turnview-page-'));
    session.browser = await launchBrowser();
    await chooseLanguageOnce(session.browser, 'both');
  });
  after(async () => {
    await session.browser?.close();
    rmSync(session.scratch, { recursive: true, force: true });
  });
  return session;
}

// What a busy machine makes the browser, or the terminal's own scheduler, say of its timing:
// not a fault of the page, though counted so that a page that grows slow still shows.
const LoadNotices = [
  { kind: 'xterm.js idle work past its deadline', pattern: /^task queue exceeded allotted deadline by \d+ms/ },
  { kind: 'Chromium: a handler, a reflow or a frame that took long', pattern: /^\[Violation\] / },
];

// A console message as the tests take it: the page's problem, a notice of load, or neither
// (the page's own information, the browser's debugging talk).
function consoleProblem(session, message) {
  if (message.type() !== 'error' && message.type() !== 'warn') return;
  const notice = LoadNotices.find(({ pattern }) => pattern.test(message.text()));
  if (notice) session.loadNotices.push(notice.kind);
  else session.problems.push(message.text());
}

// A visit before the tests', in which the reader chose `language` with the page's switch, as
// the browser then keeps it: these tests read the page in both languages.
export async function chooseLanguageOnce(browser, language) {
  const page = await browser.newPage();
  await page.goto(pageUrl);
  await page.waitForSelector('html[data-turnview=ready]');
  await page.evaluate((key, chosen) => localStorage.setItem(key, chosen), 'turnview-language:1',
    language);
  await page.close();
}

// The page opened in a new tab, at `viewport` or as the device `emulate` names, its address
// ending in `fragment`.
export async function openPage(session,
  { viewport = { width: 800, height: 600 }, device, fragment = '' } = {}) {
  const page = await session.browser.newPage();
  if (device) await page.emulate(device);
  else await page.setViewport(viewport);
  page.on('request', (request) => session.requests.push(request.url()));
  page.on('console', (message) => consoleProblem(session, message));
  page.on('pageerror', (error) => session.problems.push(error.message));
  page.on('requestfailed', (request) => session.problems.push(`request failed: ${request.url()}`));
  await page.goto(pageUrl + fragment);
  await pageLoaded(page);
  return page;
}

// Once the page has loaded (again): ready, settled, and watched by the tests.
export async function pageLoaded(page) {
  await page.waitForSelector('html[data-turnview=ready]');
  await settle(page);
  // Evaluated by the debugger rather than by the page, which allows no eval of its own.
  await page.evaluate(`window.snapshotOf = ${snapshotOf}`);
  // Every byte the terminal sends for a key, to give the console program the same.
  await page.evaluate(() => {
    window.sentBytes = [];
    turnviewPage.terminal.onData((data) => window.sentBytes.push(data));
  });
}

export function settle(page) {
  return page.evaluate(() => turnviewPage.settled());
}

// Rows of cells as the terminal holds them: characters, colours and the cursor.
export function snapshotOf(terminal) {
  const buffer = terminal.buffer.active;
  const rows = [];
  for (let y = 0; y < terminal.rows; ++y) {
    const line = buffer.getLine(y);
    const cells = [];
    for (let x = 0; x < terminal.cols; ++x) {
      const cell = line.getCell(x);
      cells.push([cell.getChars(), cell.getWidth(), cell.getFgColorMode(), cell.getFgColor(),
        cell.getBgColorMode(), cell.getBgColor(), cell.isBold()].join(','));
    }
    rows.push({ text: line.translateToString(true), cells: cells.join(' ') });
  }
  return { rows, cursor: [buffer.cursorX, buffer.cursorY] };
}

export async function pageSnapshot(page) {
  await settle(page);
  return page.evaluate(() => window.snapshotOf(turnviewPage.terminal));
}

// The console program's output for `file` and `keys`, through pipes, in UTF-8, in the campaign
// view the page's terminal is (from the first turn, on the grid, its lines in both languages);
// rendered by a terminal of the page's kind and size that has shown nothing else.
export async function nativeSnapshot(page, file, keys) {
  const run = spawnSync(nativeViewer, ['--lang', 'ja+en', '--at', 'first', file], {
    input: keys,
    env: { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8' },
  });
  assert.equal(run.status, 0, run.stderr.toString());
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const { cols, rows } = turnviewPage.terminal;
    const terminal = new Terminal({ cols, rows });
    await new Promise((done) => terminal.write(bytes, done));
    const result = window.snapshotOf(terminal);
    terminal.dispose();
    return result;
  }, run.stdout.toString('base64'));
}

// The console program's --csv of `file`, read: the provinces' names, and each recorded turn's
// fields and its provinces' colours as the screen shows them (0 blue, 1 yellow, 2 white; state
// 3 takes the colour of the province before it, white for the first).
export function csvHistory(file) {
  const run = spawnSync(nativeViewer, ['--csv', file],
    { env: { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8' } });
  assert.equal(run.status, 0);
  const [header, ...lines] = run.stdout.toString().trim().split('\r\n');
  const rows = lines.map((line) => {
    const fields = line.split(',');
    let current = 2;
    const colours = fields.slice(7).map(Number).map((state) => {
      if (state !== 3) current = state;
      return current;
    });
    return { fields, colours };
  });
  return { names: header.split(',').slice(7), rows, csv: run.stdout.toString() };
}

// What the console program writes for `args` (UTF-8).
export function nativeText(args) {
  const run = spawnSync(nativeViewer, args,
    { env: { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8' } });
  assert.equal(run.status, 0);
  return run.stdout.toString();
}

export async function sentSoFar(page) {
  return Buffer.from(await page.evaluate(() => window.sentBytes.join('')), 'utf8');
}

export function writeHistory(session, name, bytes) {
  const path = join(session.scratch, name);
  writeFileSync(path, bytes);
  return path;
}

// Does what `action` does to the page and waits for the screens it leads to: a file is read
// asynchronously, after the event that gives it.
export async function andWaitForScreens(page, action) {
  const before = await page.evaluate(() => turnviewPage.screens);
  await action();
  await page.waitForFunction((count) => turnviewPage.screens > count, {}, before);
  await settle(page);
}

export async function choose(page, path) {
  const input = await page.$('#history-file');
  await andWaitForScreens(page, () => input.uploadFile(path));
  await focusTerminal(page);
}

// Keys typed into the terminal itself, as a user who clicked it types them.
export function focusTerminal(page) {
  return page.focus('.xterm-helper-textarea');
}

export async function press(page, key) {
  if (key.startsWith('Alt+')) {
    await page.keyboard.down('Alt');
    await page.keyboard.press(key.slice(4));
    await page.keyboard.up('Alt');
  } else {
    // WebDriver BiDi (Firefox) knows the space bar only by its character.
    await page.keyboard.press(key === 'Space' ? ' ' : key);
  }
  await settle(page);
}

export function rowTexts(snapshot) {
  return snapshot.rows.map((row) => row.text);
}

// After each key, the page shows what the console program shows for the same bytes.
export async function assertKeysMatchConsole(page, file, keys) {
  assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, file, Buffer.alloc(0)),
    'first screen');
  for (const key of keys) {
    await press(page, key);
    const sent = await sentSoFar(page);
    assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, file, sent),
      `after ${key} (${JSON.stringify(sent.toString())})`);
  }
}

// From now on, files the page saves are kept rather than downloaded: nextDownload returns the
// next one, its name and its bytes.
export function catchDownloads(page) {
  return page.evaluate(() => {
    window.downloads = [];
    const create = URL.createObjectURL;
    const blobs = new Map();
    URL.createObjectURL = (blob) => {
      const url = create.call(URL, blob);
      blobs.set(url, blob);
      return url;
    };
    HTMLAnchorElement.prototype.click = function () {
      window.downloads.push({ name: this.download, blob: blobs.get(this.href) });
    };
  });
}

export async function nextDownload(page, timeout = 30000) {
  await page.waitForFunction(() => window.downloads.length > 0, { timeout });
  const { name, base64 } = await page.evaluate(async () => {
    const { name, blob } = window.downloads.shift();
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    }
    return { name, base64: btoa(text) };
  });
  return { name, bytes: Buffer.from(base64, 'base64') };
}

// After a file's tests: its pages asked for nothing but themselves, and reported no problem
// (a content security policy that refused something would have). The notices of a busy
// machine are told, with how many there were, in the test's output.
export function assertNothingFetched(session, t) {
  const kinds = [...new Set(session.loadNotices)].map((kind) =>
    `${session.loadNotices.filter((each) => each === kind).length} × ${kind}`);
  t.diagnostic(`notices of a busy machine, not the page's problems: ${kinds.join('; ') || 'none'}`);
  // Firefox reports no request event for a file:// load: there, only nothing else is looked at.
  if (process.env.TURNVIEW_BROWSER !== 'firefox') assert.ok(session.requests.length > 0);
  // A data: URL never leaves the browser: the page's icon is one, and Firefox loads a font of
  // its own that way to draw some of the page's Japanese headings.
  // A fragment is the browser's alone: it is never sent.
  const requested = [...new Set(session.requests)]
    .filter((url) => url.split('#')[0] !== pageUrl && !url.startsWith('data:'));
  assert.deepEqual(requested, []);
  assert.deepEqual(session.problems, []);
}

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// What axe-core finds serious or critical on the page as it stands: "rule: targets" each.
export async function seriousViolations(page) {
  await page.evaluate(axeSource);
  const result = await page.evaluate(() => axe.run({ resultTypes: ['violations'] }));
  return result.violations
    .filter((violation) => ['serious', 'critical'].includes(violation.impact))
    .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(', ')}`);
}

// A click on an element as a visitor makes it: scrolled into the middle of the view first, once
// the page has settled there (long lists lay out what comes into view only as it does).
export async function clickInView(page, selector) {
  await page.$eval(selector, (element) => element.scrollIntoView({ block: 'center' }));
  await page.evaluate(() => new Promise((resolve) =>
    requestAnimationFrame(() => requestAnimationFrame(resolve))));
  await page.click(selector);
}

// From now on, every text painted on a canvas is kept in window.painted: a picture's pixels
// cannot be read back as text.
export function recordPaintedTexts(page) {
  return page.evaluate(() => {
    window.painted = [];
    const fillText = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
      window.painted.push(text);
      return fillText.call(this, text, ...rest);
    };
  });
}

// The slider moved to `turn`, as a drag that ends there moves it.
export async function goTo(page, turn) {
  await page.$eval('#slider', (slider, to) => {
    slider.value = String(to);
    slider.dispatchEvent(new Event('input'));
  }, turn);
  await settle(page);
}

// `link` opened in a browser context of its own, which shares no storage, cache or history
// with the session's pages (a fresh profile); `look(page)` is given the page it shows.
export async function inFreshBrowser(session, link, look) {
  const fresh = await session.browser.createBrowserContext();
  try {
    const opened = await fresh.newPage();
    await opened.setViewport({ width: 1300, height: 900 });
    await opened.goto(link);
    await pageLoaded(opened);
    await look(opened);
  } finally {
    await fresh.close();
  }
}
