// The page in headless Chromium, opened from file:// as a user opens a downloaded file:
// histories made here are given to it through its file input, by drag and drop and by its
// demo button, keys are pressed, and its terminal is compared cell by cell with the console
// program's screens for the same file and the same bytes, rendered by the same emulator.
//   TURNVIEW_PAGE=build-web/turnview.html TURNVIEW_NATIVE_VIEWER=build/turnview \
//   node --test web/page_test.mjs
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { launchBrowser } from './headless_chromium.mjs';

const pagePath = resolve(process.env.TURNVIEW_PAGE ?? 'build-web/turnview.html');
const nativeViewer = resolve(process.env.TURNVIEW_NATIVE_VIEWER ?? 'build/turnview');
const demoHistory = join(dirname(nativeViewer), 'demo', 'TURN.BIN');
const screenshot = process.env.TURNVIEW_SCREENSHOT;
const pageUrl = pathToFileURL(pagePath).href;

// The file's layout: four blocks, the rank table's nonzero run giving the recorded turns.
const MaxTurns = 288;
const ProvinceCount = 67;
const KokudakaOffset = MaxTurns * 2;
const RankOffset = KokudakaOffset + MaxTurns * 2;
const StateOffset = RankOffset + MaxTurns;
const RecordBytes = StateOffset + 72 * ProvinceCount;

// A history of `turns` recorded turns with every other value drawn from a seeded generator.
function makeHistory(turns, seed) {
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

let browser;
let scratch;
const requests = [];
const problems = [];

before(async () => {
  scratch = mkdtempSync(join(tmpdir(), 'turnview-page-'));
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  rmSync(scratch, { recursive: true, force: true });
});

async function openPage() {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 600 });
  page.on('request', (request) => requests.push(request.url()));
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warn') problems.push(message.text());
  });
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(pageUrl);
  await page.waitForSelector('html[data-turnview=ready]');
  await settle(page);
  // Evaluated by the debugger rather than by the page, which allows no eval of its own.
  await page.evaluate(`window.snapshotOf = ${snapshotOf}`);
  // Every byte the terminal sends for a key, to give the console program the same.
  await page.evaluate(() => {
    window.sentBytes = [];
    turnviewPage.terminal.onData((data) => window.sentBytes.push(data));
  });
  return page;
}

function settle(page) {
  return page.evaluate(() => turnviewPage.settled());
}

// Rows of cells as the terminal holds them: characters, colours and the cursor.
function snapshotOf(terminal) {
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

async function pageSnapshot(page) {
  await settle(page);
  return page.evaluate(() => window.snapshotOf(turnviewPage.terminal));
}

// The console program's output for `file` and `keys`, through pipes, in UTF-8; rendered by
// a terminal of the page's kind and size that has shown nothing else.
async function nativeSnapshot(page, file, keys) {
  const run = spawnSync(nativeViewer, [file], {
    input: keys,
    env: { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8' },
  });
  assert.equal(run.status, 0, run.stderr.toString());
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const terminal = new Terminal({ cols: 56, rows: 22 });
    await new Promise((done) => terminal.write(bytes, done));
    const result = window.snapshotOf(terminal);
    terminal.dispose();
    return result;
  }, run.stdout.toString('base64'));
}

async function sentSoFar(page) {
  return Buffer.from(await page.evaluate(() => window.sentBytes.join('')), 'utf8');
}

function writeHistory(name, bytes) {
  const path = join(scratch, name);
  writeFileSync(path, bytes);
  return path;
}

// Does what `action` does to the page and waits for the screens it leads to: a file is read
// asynchronously, after the event that gives it.
async function andWaitForScreens(page, action) {
  const before = await page.evaluate(() => turnviewPage.screens);
  await action();
  await page.waitForFunction((count) => turnviewPage.screens > count, {}, before);
  await settle(page);
}

async function choose(page, path) {
  const input = await page.$('#history-file');
  await andWaitForScreens(page, () => input.uploadFile(path));
  await focusTerminal(page);
}

// Keys typed into the terminal itself, as a user who clicked it types them.
function focusTerminal(page) {
  return page.focus('.xterm-helper-textarea');
}

async function press(page, key) {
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

function rowTexts(snapshot) {
  return snapshot.rows.map((row) => row.text);
}

// After each key, the page shows what the console program shows for the same bytes.
async function assertKeysMatchConsole(page, file, keys) {
  assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, file, Buffer.alloc(0)),
    'first screen');
  for (const key of keys) {
    await press(page, key);
    const sent = await sentSoFar(page);
    assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, file, sent),
      `after ${key} (${JSON.stringify(sent.toString())})`);
  }
}

const Keys = ['Space', 'Space', 'Backspace', 'ArrowRight', 'Alt+d', 'F5', 'Home', 'Space',
  'Space', 'Space', 'Space', 'Space', 'Backspace', 'Enter', 'a', 'Tab'];

test('without a file the page says how to give it one', async () => {
  const page = await openPage();
  const rows = rowTexts(await pageSnapshot(page));
  // Wrapped to the 56 columns of the turn screen the terminal is sized to.
  assert.equal(rows[0], 'TURN.BIN をこの画面にドロップするか、');
  assert.equal(rows[1], '上のボタンで選択せよ。');
  assert.equal(rows[2], 'Drop TURN.BIN on this page,');
  assert.equal(rows[3], 'or choose it with the button above.');
  assert.match(rows[5], /^「デモ」で見本の記録を表示/);
  // The default DOM renderer: text a screen reader reads and a mouse selects.
  const domRow = await page.$eval('.xterm-rows > div', (row) => row.textContent);
  assert.match(domRow, /^TURN\.BIN をこの画面に/);
  assert.equal(await page.$('.xterm-screen canvas'), null);
  await page.close();
});

test('histories chosen with the file input show as the console program shows them', async () => {
  const page = await openPage();
  const histories = [
    ['FIVE.BIN', makeHistory(5, 1)],
    ['WHOLE.BIN', makeHistory(MaxTurns, 2)],
    ['NONE.BIN', makeHistory(0, 3)],
    // Bytes past the record are not the record's: the loader stops at its size.
    ['LONG.BIN', Buffer.concat([makeHistory(7, 9), Buffer.alloc(70000, 0x55)])],
  ];
  for (const [name, bytes] of histories) {
    const file = writeHistory(name, bytes);
    await choose(page, file);
    await page.evaluate(() => { window.sentBytes = []; });
    await assertKeysMatchConsole(page, file, Keys);
  }
  await page.close();
});

test('Esc leaves the last turn and invites another file, and every key still acts', async () => {
  const page = await openPage();
  const file = writeHistory('ESC.BIN', makeHistory(12, 4));
  await choose(page, file);
  await press(page, 'Space');
  await press(page, 'Escape');
  const shown = await pageSnapshot(page);
  const console = await nativeSnapshot(page, file, await sentSoFar(page));
  // The turn as the console program left it, and below its key line the invitation.
  assert.deepEqual(shown.rows.slice(0, 19), console.rows.slice(0, 19));
  assert.equal(shown.rows[19].text, '別の TURN.BIN をドロップするか、上のボタンで選択せよ。');
  assert.equal(shown.rows[20].text, 'Drop or choose another TURN.BIN to view it.');
  // Keys and controls go on from that turn; the invitation goes.
  await press(page, 'Space');
  let rows = rowTexts(await pageSnapshot(page));
  assert.equal(rows[0], '1551年  秋');
  assert.equal(rows[19], '');
  await press(page, 'Escape');
  await page.click('#next');
  await settle(page);
  rows = rowTexts(await pageSnapshot(page));
  assert.equal(rows[0], '1551年  冬');
  assert.equal(rows[19], '');
  await page.close();
});

test('the bell flashes the terminal', async () => {
  const page = await openPage();
  await choose(page, writeHistory('BELL.BIN', makeHistory(3, 5)));
  await page.evaluate(() => {
    window.flashes = 0;
    const terminal = document.getElementById('terminal');
    new MutationObserver(() => {
      if (terminal.classList.contains('flash')) window.flashes += 1;
    }).observe(terminal, { attributes: true, attributeFilter: ['class'] });
  });
  await press(page, 'Backspace');
  await page.waitForFunction(() => window.flashes === 1);
  await page.waitForFunction(() => !document.getElementById('terminal').classList.contains('flash'));
  await press(page, 'Space');
  assert.equal(await page.evaluate(() => window.flashes), 1, 'a step does not flash');
  await page.close();
});

test('a file too short shows the failure, and the page takes another', async () => {
  const page = await openPage();
  await choose(page, writeHistory('SHORT.BIN', makeHistory(4, 6).slice(0, 100)));
  const failed = await pageSnapshot(page);
  assert.equal(failed.rows[0].text, 'SHORT.BIN: EInOutError: Read past end of file');
  assert.equal(failed.rows[2].text, 'TURN.BIN をこの画面にドロップするか、');
  await press(page, 'Space');
  assert.deepEqual(await pageSnapshot(page), failed);

  const file = writeHistory('AFTER.BIN', makeHistory(4, 7));
  await choose(page, file);
  await page.evaluate(() => { window.sentBytes = []; });
  await assertKeysMatchConsole(page, file, ['Space']);
  await page.close();
});

test('the demo button shows the bundled demo history', async () => {
  const page = await openPage();
  await andWaitForScreens(page, () => page.click('#demo'));
  await focusTerminal(page);
  await assertKeysMatchConsole(page, demoHistory, ['Space', 'Space', 'Space', 'Space', 'Space']);
  if (screenshot) await page.screenshot({ path: screenshot });
  await page.close();
});

test('a file dropped on the page is opened', async () => {
  const page = await openPage();
  const bytes = makeHistory(9, 8);
  const file = writeHistory('DROP.BIN', bytes);
  await andWaitForScreens(page, () => page.evaluate((base64) => {
    const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const transfer = new DataTransfer();
    transfer.items.add(new File([data], 'DROP.BIN'));
    const target = document.getElementById('terminal');
    target.dispatchEvent(new DragEvent('dragover', { dataTransfer: transfer, bubbles: true,
      cancelable: true }));
    target.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true,
      cancelable: true }));
  }, Buffer.from(bytes).toString('base64')));
  await focusTerminal(page);
  await assertKeysMatchConsole(page, file, ['Space', 'Space']);
  await page.close();
});

test('the footer names the version, and the page carries its licences', async () => {
  const page = await openPage();
  const footer = await page.$eval('#version', (element) => element.textContent);
  assert.equal(footer, `turnview ${process.env.TURNVIEW_VERSION}`);
  const html = readFileSync(pagePath, 'utf8');
  assert.match(html, /^<!doctype html>\n<!--\nturnview [0-9.]+\n\nMIT License/);
  assert.match(html, /This page includes xterm\.js:\n\nCopyright \(c\) \d{4}/);
  await page.close();
});

test('the page fetched nothing and reported no error', () => {
  // Firefox reports no request event for a file:// load: there, only nothing else is looked at.
  if (process.env.TURNVIEW_BROWSER !== 'firefox') assert.ok(requests.length > 0);
  assert.deepEqual([...new Set(requests)].filter((url) => url !== pageUrl), []);
  assert.deepEqual(problems, []);
});
