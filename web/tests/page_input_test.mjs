// Loads, focus and input as a visitor meets them: reads that end out of order (the last action
// wins), the first Space after a control pressed with the mouse, a paste of any size, names
// that would turn the text around them, and the facts the page reads from the module.
//   TURNVIEW_PAGE=build-web/turnview.html TURNVIEW_NATIVE_VIEWER=build/turnview \
//   node --test web/tests/page_input_test.mjs
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Facts } from './facts_fixture.mjs';
import {
  andWaitForScreens, assertNothingFetched, catchDownloads, demoHistory, makeHistory,
  nativeSnapshot, openPage, pageSnapshot, rowTexts, settle, useBrowser, writeHistory,
} from './page_support.mjs';

const session = useBrowser();
const firefox = process.env.TURNVIEW_BROWSER === 'firefox';

// Opens `bytes` as the file `name` whose read the test ends with release(name).
function openHeld(page, name, bytes) {
  return page.evaluate((name, base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const file = new File([bytes], name);
    window.held ??= {};
    const read = new Promise((resolve) => { window.held[name] = resolve; });
    file.slice = (start, end) => ({
      arrayBuffer: () => read.then(() => bytes.slice(start, end).buffer),
    });
    turnviewPage.openFile(file);
  }, name, Buffer.from(bytes).toString('base64'));
}

async function release(page, name) {
  await page.evaluate((name) => window.held[name](), name);
  // The read's promise settles in the page's next tasks.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 50)));
  await settle(page);
}

// What the page shows around the terminal.
function around(page) {
  return page.evaluate(() => ({
    name: document.getElementById('file-name').textContent,
    position: document.getElementById('position').hidden ? '' :
      document.getElementById('position').textContent,
    message: document.getElementById('message').hidden ? '' :
      document.getElementById('message').textContent,
    notes: document.getElementById('note').hidden ? '' : document.getElementById('note').textContent,
    reading: document.getElementById('reading').hidden ? '' :
      document.getElementById('reading').textContent,
  }));
}

async function clickDemo(page) {
  await andWaitForScreens(page, () => page.click('#demo'));
}

test('the last load wins: a slow read that ends later is dropped, its errors too', async () => {
  const page = await openPage(session);
  const slow = makeHistory(9, 81);
  // A slow file, then the demo.
  await openHeld(page, 'SLOW.BIN', slow);
  await page.waitForFunction(() => !document.getElementById('reading').hidden);
  assert.equal((await around(page)).reading, '読み込み中… SLOW.BIN / Reading… SLOW.BIN');
  await clickDemo(page);
  await release(page, 'SLOW.BIN');
  let shown = await around(page);
  assert.equal(shown.name, 'TURN.BIN');
  assert.match(shown.position, /^TURN\.BIN · 1 \/ 228 季/);
  assert.equal(shown.reading, '');
  assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, demoHistory, ''));

  // A short slow file, then a good one chosen: no error from the short one.
  const good = writeHistory(session, 'GOOD.BIN', makeHistory(5, 82));
  await openHeld(page, 'SHORT.BIN', slow.slice(0, 1000));
  const input = await page.$('#history-file');
  await andWaitForScreens(page, () => input.uploadFile(good));
  await release(page, 'SHORT.BIN');
  shown = await around(page);
  assert.equal(shown.message, '');
  assert.equal(shown.name, 'GOOD.BIN');
  assert.match(shown.position, /^GOOD\.BIN · 1 \/ 5 季/);
  assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, good, ''));

  // Two loads in one task, the first read ending last.
  const second = writeHistory(session, 'SECOND.BIN', makeHistory(7, 83));
  await openHeld(page, 'FIRST.BIN', makeHistory(3, 84));
  await andWaitForScreens(page, () => page.evaluate((base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    turnviewPage.openFile(new File([bytes], 'SECOND.BIN'));
  }, Buffer.from(makeHistory(7, 83)).toString('base64')));
  await release(page, 'FIRST.BIN');
  shown = await around(page);
  assert.equal(shown.name, 'SECOND.BIN');
  assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, second, ''));
  await page.close();
});

// Presses the space bar with nothing focused by the test: as a visitor does after a click.
async function space(page, times) {
  for (let i = 0; i < times; ++i) await page.keyboard.press(' ');
  await settle(page);
}

async function firstRow(page) {
  return rowTexts(await pageSnapshot(page))[0];
}

test('after a click on Demo, a chosen file or any control, Space steps at once', async () => {
  const page = await openPage(session);
  await catchDownloads(page);
  await clickDemo(page);
  await space(page, 2);
  assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, demoHistory, '  '));
  for (const control of ['#first', '#download-csv']) {
    await page.click('#first');
    await page.click(control);
    await settle(page);
    await space(page, 2);
    assert.equal(await firstRow(page), '1551年  秋', `after ${control}`);
  }
  // Play, then pause, both with the mouse.
  await page.click('#first');
  await page.click('#play');
  await page.click('#play');
  await settle(page);
  const paused = await page.$eval('#slider', (slider) => Number(slider.value));
  await space(page, 1);
  assert.equal(await page.$eval('#slider', (slider) => Number(slider.value)), paused + 1);
  await page.close();
});

test('after a file chosen with the chooser, Space steps at once', { skip: firefox && 'needs Chromium' }, async () => {
  const page = await openPage(session);
  const file = writeHistory(session, 'CHOSEN.BIN', makeHistory(6, 85));
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#choose')]);
  await andWaitForScreens(page, () => chooser.accept([file]));
  await space(page, 2);
  assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, file, '  '));
  await page.close();
});

test('keyboard users keep focus on the buttons they press', async () => {
  const page = await openPage(session);
  await page.focus('#demo');
  await andWaitForScreens(page, () => page.keyboard.press('Enter'));
  assert.equal(await page.evaluate(() => document.activeElement.id), 'demo');
  await page.close();
});

test('a paste of any size is one batch: no error, the console program\'s turn, and keys after it act', async () => {
  const page = await openPage(session);
  const file = writeHistory(session, 'PASTE.BIN', makeHistory(12, 86));
  await andWaitForScreens(page, () => page.$('#history-file').then((input) => input.uploadFile(file)));
  const before = await page.evaluate(() => turnviewPage.screens);
  await page.evaluate(() => turnviewPage.terminal.paste(' '.repeat(60000)));
  await settle(page);
  // The console program after enough spaces to reach the last turn and beep there.
  assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, file, ' '.repeat(15)));
  assert.ok(await page.evaluate(() => turnviewPage.screens) - before <= 2);
  await page.keyboard.press('Backspace');
  await settle(page);
  assert.deepEqual(await pageSnapshot(page),
    await nativeSnapshot(page, file, `${' '.repeat(15)}\x7f`));
  await page.close();
});

test('a name with a right-to-left override is isolated in the header and ? in the terminal', async () => {
  const page = await openPage(session);
  const name = 'RLO\u202enib.exe';
  await andWaitForScreens(page, () => page.evaluate((name, size) =>
    turnviewPage.openFile(new File([new Uint8Array(size)], name)), name, Facts.recordBytes));
  const header = await page.evaluate(() => ({
    tag: document.getElementById('file-name').tagName,
    text: document.getElementById('position').textContent,
  }));
  assert.equal(header.tag, 'BDI');
  assert.equal(header.text, 'RLO?nib.exe · 1 / 0 季 · 1551年 春 / turn 1 of 0, spring 1551');
  await andWaitForScreens(page, () => page.evaluate((name) =>
    turnviewPage.openFile(new File([new Uint8Array(10)], name)), name));
  assert.equal(rowTexts(await pageSnapshot(page))[0], 'RLO?nib.exe: EInOutError: Read past end of file');
  assert.equal(await page.$eval('#message-detail', (element) => element.textContent),
    'RLO?nib.exe: EInOutError: Read past end of file');
  await page.close();
});

test('the facts the page reads from the module are the format\'s', async () => {
  const page = await openPage(session);
  const facts = await page.evaluate(() => turnviewPage.facts);
  const { provinces, ...rest } = facts;
  assert.deepEqual(rest, Facts);
  assert.equal(provinces.length, Facts.provinceCount);
  assert.deepEqual(provinces.find((province) => province.en === 'Owari').ja, '尾張');
  await page.close();
});

test('nothing was fetched and no problem was reported', () => assertNothingFetched(session));
