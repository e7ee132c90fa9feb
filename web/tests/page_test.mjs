// The page in headless Chromium, opened from file:// as a user opens a downloaded file:
// histories made here are given to it through its file input, by drag and drop and by its
// demo button, keys are pressed, and its terminal is compared cell by cell with the console
// program's screens for the same file and the same bytes, rendered by the same emulator.
//   TURNVIEW_PAGE=build-web/turnview.html TURNVIEW_NATIVE_VIEWER=build/turnview \
//   node --test web/tests/page_test.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import {
  andWaitForScreens, assertKeysMatchConsole, assertNothingFetched, choose, demoHistory,
  focusTerminal, makeHistory, MaxTurns, nativeSnapshot, openPage, pagePath, pageSnapshot, press,
  rowTexts, screenshot, sentSoFar, settle, useBrowser, writeHistory,
} from './page_support.mjs';

const session = useBrowser();

// The campaign views' keys among others: seasons, years, the ends, key moments, and g with a
// year typed, erased in part and answered.
// Tab, last, takes focus away from the terminal.
const Keys = ['Space', 'Space', 'Backspace', 'ArrowRight', 'Alt+d', 'F5', 'Home', 'Space',
  'Space', 'Space', 'Space', 'Space', 'Backspace', 'Enter', 'a', 'ArrowDown', 'ArrowUp',
  'ArrowLeft', 'End', 'PageUp', 'PageUp', 'PageDown', 'Home', 'g', '1', '5', '5', '2', 'Backspace',
  '1', 'Enter', 'Tab'];

test('without a file the page says how to give it one', async () => {
  const page = await openPage(session);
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
  const page = await openPage(session);
  const histories = [
    ['FIVE.BIN', makeHistory(5, 1)],
    ['WHOLE.BIN', makeHistory(MaxTurns, 2)],
    ['NONE.BIN', makeHistory(0, 3)],
    // Bytes past the record are not the record's: the loader stops at its size.
    ['LONG.BIN', Buffer.concat([makeHistory(7, 9), Buffer.alloc(70000, 0x55)])],
  ];
  for (const [name, bytes] of histories) {
    const file = writeHistory(session, name, bytes);
    await choose(page, file);
    await page.evaluate(() => { window.sentBytes = []; });
    await assertKeysMatchConsole(page, file, Keys);
  }
  await page.close();
});

// The campaign's keys in random order, typed into the page's terminal and piped to the
// console program's campaign view: the same screen after each, key moments and g included.
const CampaignKeys = ['Space', 'Backspace', 'ArrowRight', 'ArrowLeft', 'ArrowUp', 'ArrowDown',
  'Home', 'End', 'PageUp', 'PageDown'];
// Esc is left out: through a pipe, an Esc and the key after it are one Alt+key.
const Answers = [['g', '1', '5', '5', '3', 'Enter'], ['g', '9', 'Enter'], ['g', 'x', 'Enter']];

test('random streams of the campaign\'s keys reach the console program\'s turn and screen', async () => {
  const page = await openPage(session);
  for (const seed of [11, 12]) {
    const file = writeHistory(session, `KEYS${seed}.BIN`, makeHistory(60, seed));
    await choose(page, file);
    await page.evaluate(() => { window.sentBytes = []; });
    let state = seed;
    const next = (bound) => {
      state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
      return (state >>> 8) % bound;
    };
    const keys = [];
    for (let i = 0; i < 24; ++i) {
      if (next(6) === 0) keys.push(...Answers[next(Answers.length)]);
      else keys.push(CampaignKeys[next(CampaignKeys.length)]);
    }
    await assertKeysMatchConsole(page, file, keys);
  }
  await page.close();
});

test('Esc leaves the last turn and invites another file, and every key still acts', async () => {
  const page = await openPage(session);
  const file = writeHistory(session, 'ESC.BIN', makeHistory(12, 4));
  await choose(page, file);
  await press(page, 'Space');
  await press(page, 'Escape');
  const shown = await pageSnapshot(page);
  const console = await nativeSnapshot(page, file, await sentSoFar(page));
  // The turn as the console program left it, and below its key line the invitation.
  assert.deepEqual(shown.rows.slice(0, 19), console.rows.slice(0, 19));
  assert.equal(shown.rows[19].text, '別の TURN.BIN をドロップするか、上のボタンで選択せよ。');
  assert.equal(shown.rows[20].text, 'Drop or choose another TURN.BIN to view it.');
  // Keys and controls go on from that turn; the campaign's lines come back.
  await press(page, 'Space');
  let rows = rowTexts(await pageSnapshot(page));
  assert.equal(rows[0], '1551年  秋');
  assert.match(rows[19], /^3\/12 ・ /);
  await press(page, 'Escape');
  await page.click('#next');
  await settle(page);
  rows = rowTexts(await pageSnapshot(page));
  assert.equal(rows[0], '1551年  冬');
  assert.match(rows[19], /^4\/12 ・ /);
  await page.close();
});

test('the bell flashes the terminal', async () => {
  const page = await openPage(session);
  await choose(page, writeHistory(session, 'BELL.BIN', makeHistory(3, 5)));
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
  const page = await openPage(session);
  await choose(page, writeHistory(session, 'SHORT.BIN', makeHistory(4, 6).slice(0, 100)));
  const failed = await pageSnapshot(page);
  assert.equal(failed.rows[0].text, 'SHORT.BIN: EInOutError: Read past end of file');
  assert.equal(failed.rows[2].text, 'TURN.BIN をこの画面にドロップするか、');
  await press(page, 'Space');
  assert.deepEqual(await pageSnapshot(page), failed);

  const file = writeHistory(session, 'AFTER.BIN', makeHistory(4, 7));
  await choose(page, file);
  await page.evaluate(() => { window.sentBytes = []; });
  await assertKeysMatchConsole(page, file, ['Space']);
  await page.close();
});

test('the demo button shows the bundled demo history', async () => {
  const page = await openPage(session);
  await andWaitForScreens(page, () => page.click('#demo'));
  await focusTerminal(page);
  await assertKeysMatchConsole(page, demoHistory, ['Space', 'Space', 'Space', 'Space', 'Space']);
  // The README's picture: the whole page at a desktop's width, the terminal, the map, the charts,
  // the story and the timeline, at a season of the campaign chosen as a visitor would.
  if (screenshot) {
    await page.setViewport({ width: 1680, height: 1050 });
    await page.click('#go-to-turn');
    await page.keyboard.type('1570年 春');
    await page.keyboard.press('Enter');
    await settle(page);
    assert.match(await page.$eval('#position', (element) => element.textContent), / 77 \/ 228 /);
    // A window as tall as the page: what lies out of view is not drawn (the timeline's entries).
    const height = await page.evaluate(() => document.documentElement.scrollHeight);
    await page.setViewport({ width: 1680, height });
    await settle(page);
    await page.screenshot({ path: screenshot });
  }
  await page.close();
});

test('a file dropped on the page is opened', async () => {
  const page = await openPage(session);
  const bytes = makeHistory(9, 8);
  const file = writeHistory(session, 'DROP.BIN', bytes);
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
  const page = await openPage(session);
  const footer = await page.$eval('#version', (element) => element.textContent);
  assert.equal(footer, `turnview ${process.env.TURNVIEW_VERSION}`);
  const html = readFileSync(pagePath, 'utf8');
  // The encoding is declared within the first 1,024 bytes, where a browser looks for it,
  // and the notices follow.
  const charset = '<meta charset="utf-8">';
  assert.ok(Buffer.byteLength(html.slice(0, html.indexOf(charset) + charset.length)) <= 1024);
  assert.match(html, /<meta charset="utf-8">\n<!--\nturnview [0-9.]+\n\nMIT License/);
  assert.match(html, /This page includes xterm\.js:\n\nCopyright \(c\) \d{4}/);
  assert.match(html, /This page includes gifenc:\n\nThe MIT License \(MIT\)\nCopyright \(c\) \d{4}/);
  // The font's notice, before the comment ends: its copyright and the whole licence.
  const notices = html.slice(0, html.indexOf('-->'));
  assert.match(notices, /This page includes a subset of the font Noto Sans Mono CJK JP:\n© [0-9-]+ Adobe/);
  assert.match(notices, /SIL OPEN FONT LICENSE Version 1\.1[\s\S]*DISCLAIMER/);
  await page.close();
});

test('the page fetched nothing and reported no error', (t) => {
  assertNothingFetched(session, t);
});
