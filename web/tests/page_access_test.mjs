// The page for every visitor: its controls and swipes against the console program's keys,
// phones, keyboards only, screen readers (the accessibility rules of axe-core and the words of
// the live region), the errors and notes a player reads, and Esc that strands nobody.
//   TURNVIEW_PAGE=build-web/turnview.html TURNVIEW_NATIVE_VIEWER=build/turnview \
//   node --test web/tests/page_access_test.mjs
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { statSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { KnownDevices } from 'puppeteer-core';
import { launchBrowser } from './headless_chromium.mjs';
import {
  andWaitForScreens, assertNothingFetched, catchDownloads, choose, chooseLanguageOnce, clickInView,
  csvHistory,
  focusTerminal, makeHistory, nativeSnapshot, openPage, pagePath, pageUrl,
  pageSnapshot, press, rowTexts, screenshot, seriousViolations, settle, useBrowser, writeHistory,
} from './page_support.mjs';

const session = useBrowser();
const firefox = process.env.TURNVIEW_BROWSER === 'firefox';
// Device emulation, touch and the file chooser are Chromium's (DevTools) alone.
const chromiumOnly = firefox && 'needs Chromium';

async function click(page, selector) {
  await page.click(selector);
  await settle(page);
}

// A swipe across the terminal at a finger's pace, a frame between its moves, where the
// terminal can be seen.
async function swipe(page, dx) {
  const box = await page.$eval('#terminal', (element) => {
    element.scrollIntoView({ block: 'center' });
    const rect = element.getBoundingClientRect();
    return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
  });
  const frame = () => new Promise((resolve) => setTimeout(resolve, 16));
  await page.touchscreen.touchStart(box.x, box.y);
  for (const share of [0.25, 0.5, 0.75, 1]) {
    await frame();
    await page.touchscreen.touchMove(box.x + dx * share, box.y);
  }
  await frame();
  await page.touchscreen.touchEnd();
}

// The page at `turn` shows what the console program shows after as many Spaces.
async function assertAtTurn(page, file, turn, what) {
  assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, file, ' '.repeat(turn - 1)),
    what);
}

test('every control and a swipe reach the turn the console program reaches by keys', async () => {
  for (const [turns, seed] of [[9, 21], [40, 22], [2, 23]]) {
    const page = await openPage(session, { viewport: { width: 900, height: 700, hasTouch: !firefox } });
    const file = writeHistory(session, `CONTROLS${seed}.BIN`, makeHistory(turns, seed));
    await choose(page, file);
    // Each control, and the turn the same keys reach in the console program.
    const reach = {
      '#next': (turn) => Math.min(turn + 1, turns),
      '#previous': (turn) => Math.max(turn - 1, 1),
      '#first': () => 1,
      '#last': () => turns,
    };
    let turn = 1;
    for (const selector of ['#next', '#next', '#previous', '#last', '#next', '#first', '#previous']) {
      await click(page, selector);
      turn = reach[selector](turn);
      await assertAtTurn(page, file, turn, `${selector} to ${turn} of ${turns}`);
    }
    await page.focus('#slider');
    await page.keyboard.press('End');
    await settle(page);
    turn = turns;
    await assertAtTurn(page, file, turn, 'the slider at its end');
    await page.keyboard.press('ArrowLeft');
    await settle(page);
    turn = reach['#previous'](turn);
    await assertAtTurn(page, file, turn, 'the slider one back');
    if (!firefox) {
      // The touch events are the browser's to deliver: a swipe's step is waited for.
      await andWaitForScreens(page, () => swipe(page, 120));
      turn = reach['#previous'](turn);
      await assertAtTurn(page, file, turn, 'a swipe to the right');
      await andWaitForScreens(page, () => swipe(page, -120));
      turn = reach['#next'](turn);
      await assertAtTurn(page, file, turn, 'a swipe to the left');
      await swipe(page, 10);
      await settle(page);
      await assertAtTurn(page, file, turn, 'a tap is no swipe');
    }
    await page.close();
  }
});

test('play steps on its own to the last turn and stops there', async () => {
  const page = await openPage(session);
  const file = writeHistory(session, 'PLAY.BIN', makeHistory(5, 31));
  await choose(page, file);
  await page.select('#speed', '250');
  // What the play button and the slider said at each turn shown, watched from the page: on a
  // busy machine the test may look only after play has ended.
  await page.evaluate(() => {
    const play = document.getElementById('play');
    const slider = document.getElementById('slider');
    window.playSeen = [];
    new MutationObserver(() => {
      const seen = `${play.getAttribute('aria-pressed')} at ${slider.value}`;
      if (window.playSeen.at(-1) !== seen) window.playSeen.push(seen);
    }).observe(play, { attributes: true, attributeFilter: ['aria-pressed'] });
  });
  await page.click('#play');
  await page.waitForFunction(() => window.playSeen.at(-1)?.startsWith('false'));
  assert.deepEqual(await page.evaluate(() => window.playSeen),
    ['true at 1', 'true at 2', 'true at 3', 'true at 4', 'false at 5']);
  // The terminal says so as the console program's does once it has played to the end.
  assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, file, 'p    '),
    'played to the end');
  await page.close();
});

const Phones = [
  ['iphone-13', KnownDevices['iPhone 13']],
  ['pixel-5', KnownDevices['Pixel 5']],
  ['small-phone', {
    viewport: { width: 320, height: 568, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    userAgent: KnownDevices['iPhone SE'].userAgent,
  }],
];

test('phones: nothing scrolls sideways, the text is readable, the controls are big enough',
  { skip: chromiumOnly }, async () => {
    for (const [name, device] of Phones) {
      const page = await openPage(session, { device });
      await andWaitForScreens(page, () => page.tap('#demo'));
      const layout = await page.evaluate(() => ({
        scrollWidth: document.documentElement.scrollWidth,
        width: document.documentElement.clientWidth,
        font: turnviewPage.terminal.options.fontSize,
        terminalRight: document.getElementById('terminal').getBoundingClientRect().right,
        terminalBottom: document.getElementById('terminal').getBoundingClientRect().bottom,
        panels: ['map-panel', 'chart-panel'].map((id) => document.getElementById(id)
          .getBoundingClientRect()).map((rect) => [rect.top, rect.right]),
        small: [...document.querySelectorAll(
          '#controls button, #controls select, #slider, .saves button')]
          .map((element) => [element.id, element.getBoundingClientRect()])
          .filter(([, rect]) => rect.width < 44 || rect.height < 44).map(([id]) => id),
        focused: document.activeElement === turnviewPage.terminal.textarea,
      }));
      assert.ok(layout.scrollWidth <= layout.width, `${name}: ${layout.scrollWidth} > ${layout.width}`);
      assert.ok(layout.terminalRight <= layout.width, `${name}: the terminal is cut`);
      // The map and the charts stack under the terminal, within the width.
      for (const [top, right] of layout.panels) {
        assert.ok(top >= layout.terminalBottom, `${name}: a panel beside the terminal`);
        assert.ok(right <= layout.width, `${name}: a panel is cut`);
      }
      if (layout.width >= 390) assert.ok(layout.font >= 11, `${name}: font ${layout.font}`);
      assert.deepEqual(layout.small, [], `${name}: controls under 44 px`);
      assert.equal(layout.focused, false, `${name}: the keyboard would open`);
      // The table of figures open: it scrolls within itself, the page does not.
      await page.tap('#chart-table summary');
      // A tap's click comes a moment after the touch.
      await page.waitForFunction(() => document.getElementById('chart-table').open);
      const opened = await page.evaluate(() => ({
        scrollWidth: document.documentElement.scrollWidth,
        width: document.documentElement.clientWidth,
        lastColumnRight: document.querySelector('#chart-table tbody tr td:last-child')
          .getBoundingClientRect().right,
        tableBoxRight: document.querySelector('#chart-table .table-scroll')
          .getBoundingClientRect().right,
      }));
      assert.ok(opened.scrollWidth <= opened.width,
        `${name}: the open table scrolls the page to ${opened.scrollWidth} > ${opened.width}`);
      assert.ok(opened.tableBoxRight <= opened.width, `${name}: the table's box is cut`);
      // The map's names and the charts' labels as drawn, in CSS pixels.
      const smallest = await page.evaluate(() => Object.fromEntries(['map', 'chart'].map((id) => {
        const svg = document.getElementById(id);
        const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
        const sizes = [...svg.querySelectorAll('text')]
          .map((text) => parseFloat(getComputedStyle(text).fontSize) * scale);
        return [id, Math.min(...sizes)];
      })));
      assert.ok(smallest.map >= 11, `${name}: the map's names at ${smallest.map} px`);
      assert.ok(smallest.chart >= 11, `${name}: the charts' labels at ${smallest.chart} px`);
      await page.tap('#next');
      await settle(page);
      assert.equal(rowTexts(await pageSnapshot(page))[0], '1551年  夏', `${name}: next`);
      await page.tap('#previous');
      await settle(page);
      assert.equal(rowTexts(await pageSnapshot(page))[0], '1551年  春', `${name}: previous`);
      await andWaitForScreens(page, () => swipe(page, -100));
      assert.equal(rowTexts(await pageSnapshot(page))[0], '1551年  夏', `${name}: swipe`);
      await page.tap('#terminal');
      assert.equal(await page.evaluate(() =>
        document.activeElement === turnviewPage.terminal.textarea), false, `${name}: a tap`);
      if (screenshot) {
        await page.screenshot({ path: join(dirname(screenshot), `turnview-page-${name}.png`) });
      }
      await page.close();
    }
  });


test('axe-core finds nothing serious on the welcome, a turn, a province\'s history, a GIF being made and an error', async () => {
  const page = await openPage(session);
  assert.deepEqual(await seriousViolations(page), [], 'welcome');
  await choose(page, writeHistory(session, 'AXE.BIN', makeHistory(20, 41)));
  await press(page, 'Space');
  assert.deepEqual(await seriousViolations(page), [], 'a turn');
  // The campaign's story: a province's history and the timeline narrowed to it.
  await page.click('#map .tile:nth-of-type(18)');
  assert.equal(await page.$eval('#province-history', (element) => element.hidden), false);
  assert.deepEqual(await seriousViolations(page), [], 'a province\'s history');
  // While a GIF of every turn is made, with its progress bar shown.
  await choose(page, writeHistory(session, 'LONG.BIN', makeHistory(288, 43)));
  await page.evaluate(() => {
    HTMLAnchorElement.prototype.click = () => {};
  });
  await page.click('#download-gif');
  assert.equal(await page.$eval('#gif-making', (element) => element.hidden), false);
  assert.deepEqual(await seriousViolations(page), [], 'a GIF being made');
  await choose(page, writeHistory(session, 'BAD.BIN', makeHistory(3, 42).slice(0, 1000)));
  assert.deepEqual(await seriousViolations(page), [], 'an error');
  await page.close();
});

test('keyboard only: Tab reaches every control and leaves the terminal; keys act anywhere',
  async () => {
    const page = await openPage(session);
    const tabOrder = async (count) => {
      const order = [];
      for (let i = 0; i < count; ++i) {
        await page.keyboard.press('Tab');
        order.push(await page.evaluate(() => (document.activeElement.id ||
          document.activeElement.className)));
      }
      return order;
    };
    const before = await tabOrder(2);
    assert.deepEqual(before, ['choose', 'demo']);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.getElementById('controls').hidden);
    await settle(page);
    const order = await tabOrder(9);
    assert.deepEqual(order, ['language', 'xterm-helper-textarea', 'first', 'previous', 'play',
      'next', 'last', 'speed', 'slider']);
    // Each shows where focus is.
    for (const selector of ['#choose', '#first', '#play', '#speed', '#slider', '.xterm-helper-textarea']) {
      await page.focus(selector);
      const ring = await page.evaluate((element) => {
        const shown = element.classList.contains('xterm-helper-textarea')
          ? document.getElementById('terminal') : element;
        const style = getComputedStyle(shown);
        return style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2;
      }, await page.$(selector));
      assert.ok(ring, `a focus ring on ${selector}`);
    }
    // Space, Backspace and Esc from the page itself.
    await page.evaluate(() => document.activeElement.blur());
    await press(page, 'Space');
    assert.equal(rowTexts(await pageSnapshot(page))[0], '1551年  夏');
    await press(page, 'Backspace');
    assert.equal(rowTexts(await pageSnapshot(page))[0], '1551年  春');
    await press(page, 'Space');
    // A Backspace that a phone's input method sends as an edit rather than a key.
    await page.evaluate(() => turnviewPage.terminal.textarea.dispatchEvent(new InputEvent(
      'beforeinput', { inputType: 'deleteContentBackward', bubbles: true, cancelable: true })));
    await settle(page);
    assert.equal(rowTexts(await pageSnapshot(page))[0], '1551年  春', 'an input method\'s Backspace');
    // On the slider its own keys move it, and Space still steps.
    await page.focus('#slider');
    await press(page, 'ArrowRight');
    assert.equal(rowTexts(await pageSnapshot(page))[0], '1551年  夏');
    await press(page, 'Space');
    assert.equal(rowTexts(await pageSnapshot(page))[0], '1551年  秋');
    await page.close();
  });

test('cancelling the file chooser leaves Space stepping', { skip: chromiumOnly }, async () => {
  const page = await openPage(session);
  await andWaitForScreens(page, () => page.click('#demo'));
  await focusTerminal(page);
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#choose')]);
  await chooser.cancel();
  await press(page, 'Space');
  assert.equal(rowTexts(await pageSnapshot(page))[0], '1551年  夏');
  await page.close();
});

// Both choosers leave the keys alike: to the viewer after a pointer, to their button after
// the keyboard, whether a file was chosen or not.
test('the second campaign\'s chooser leaves the keys as the first\'s does', { skip: chromiumOnly }, async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  await andWaitForScreens(page, () => page.click('#demo'));
  const second = writeHistory(session, 'BESIDE.BIN', makeHistory(30, 71));
  const [chooser] = await Promise.all([page.waitForFileChooser(), clickInView(page, '#open-second')]);
  await chooser.accept([second]);
  await page.waitForFunction(() => !document.getElementById('second-position').hidden);
  await press(page, 'Space');
  assert.equal(rowTexts(await pageSnapshot(page))[0], '1551年  夏');
  const focusedId = () => page.evaluate(() => document.activeElement?.id);
  for (const button of ['choose', 'open-second']) {
    for (let tabs = 0; tabs < 80 && await focusedId() !== button; ++tabs) await page.keyboard.press('Tab');
    const [keyboardChooser] = await Promise.all([page.waitForFileChooser(), page.keyboard.press('Enter')]);
    await keyboardChooser.cancel();
    await page.waitForFunction((id) => document.activeElement.id === id, {}, button);
  }
  await page.close();
});

// The colours of the province cells in the terminal, counted by palette index, as the
// legend counts them: seven cells of eight columns a row, from row 6.
function countColours(page) {
  return page.evaluate(() => {
    const buffer = turnviewPage.terminal.buffer.active;
    const counts = {};
    for (let province = 0; province < 67; ++province) {
      const cell = buffer.getLine(5 + Math.floor(province / 7)).getCell(8 * (province % 7) + 4);
      counts[cell.getFgColor()] = (counts[cell.getFgColor()] ?? 0) + 1;
    }
    return counts;
  });
}

test('the header, the legend and the live region say what the terminal shows', async () => {
  const page = await openPage(session);
  const file = writeHistory(session, 'WORDS.BIN', makeHistory(6, 51));
  await choose(page, file);
  await press(page, 'Space');
  const snapshot = await pageSnapshot(page);
  const [, kokudaka, rank] = snapshot.rows[2].text.match(/石高 : (\d+)万石 +大名の中での順位 : (\d+)/);
  const counts = await countColours(page);
  const yellow = counts['11'] ?? 0;
  const white = counts['15'] ?? 0;
  const blue = counts['4'] ?? 0;
  assert.equal(yellow + white + blue, 67);
  // Spoken in koku from the stored thousands, as every view words them.
  const koku = (Number(csvHistory(file).rows[1].fields[4]) * 1000).toLocaleString('en');
  const announced = await page.$eval('#announcer', (element) =>
    [...element.querySelectorAll('span[lang]')].map((span) => [span.lang, span.textContent]));
  assert.deepEqual(announced, [
    ['ja', `1551年 夏。石高 ${kokudaka}万石、順位 ${rank}。黄 ${yellow}、白 ${white}、青 ${blue}`],
    ['en', `summer 1551, kokudaka ${koku} koku, rank ${rank}; ` +
      `yellow ${yellow}, white ${white}, blue ${blue}`],
  ]);
  assert.equal(await page.$eval('#announcer', (element) => element.getAttribute('aria-live')), 'polite');
  const legend = await page.$eval('#legend', (element) => element.textContent);
  assert.equal(legend, `青 blue ${blue}黄 yellow ${yellow}白 white ${white}`);
  assert.equal(await page.$eval('#position', (element) => element.textContent),
    'WORDS.BIN · 2 / 6 季 ・ 1551年 夏 / turn 2 of 6, summer 1551');
  assert.equal(await page.title(), 'WORDS.BIN · turnview');
  await click(page, '#last');
  assert.match(await page.$eval('#position', (element) => element.textContent),
    /6 \/ 6 季 ・ 1552年 夏 ・ 最後の記録 \/ turn 6 of 6, summer 1552, last recorded turn$/);
  // A name with control characters shows them as '?', as the terminal does.
  await andWaitForScreens(page, () => page.evaluate(() => turnviewPage.openFile(
    new File([new Uint8Array(6264)], 'evil\u001b[2Jname\u0007.bin'))));
  assert.equal(await page.$eval('#file-name', (element) => element.textContent),
    'evil?[2Jname?.bin');
  await page.close();
});

test('errors and notes in players\' words, with the technical line below', async () => {
  const page = await openPage(session);
  const message = () => page.evaluate(() => ({
    shown: !document.getElementById('message').hidden,
    text: document.getElementById('message-text').textContent,
    detail: document.getElementById('message-detail').textContent,
    note: document.getElementById('note').hidden ? '' : document.getElementById('note').textContent,
  }));
  await choose(page, writeHistory(session, 'SHORT.BIN', makeHistory(3, 61).slice(0, 1000)));
  assert.deepEqual(await message(), {
    shown: true,
    text: 'ファイルが短すぎます: 1,000 バイト、6,264 バイト必要 / ' +
      'The file is too short for a turn history: 1,000 bytes, 6,264 needed',
    detail: 'SHORT.BIN: EInOutError: Read past end of file',
    note: '',
  });
  await choose(page, writeHistory(session, 'EMPTY.BIN', new Uint8Array(0)));
  assert.equal((await message()).text,
    'ファイルが空です: 0 バイト、6,264 バイト必要 / The file is empty: 0 bytes, 6,264 needed');
  await andWaitForScreens(page, () => page.evaluate(() =>
    turnviewPage.openFile(new File([], 'Saves'), true)));
  assert.deepEqual(await message(), {
    shown: true,
    text: 'フォルダーです / This is a folder, not a file',
    detail: 'Saves: EInOutError: Access denied',
    note: '',
  });
  // A longer file loads as the console program loads it, with a note.
  await choose(page, writeHistory(session, 'LONG.BIN',
    Buffer.concat([makeHistory(7, 62), Buffer.alloc(70000 - 6264, 0x55)])));
  let shown = await message();
  assert.equal(shown.shown, false);
  assert.equal(shown.note, 'このファイルは 70,000 バイトです。ターン記録は 6,264 バイトなので、' +
    '最初の 6,264 バイトだけを表示します。 / This file has 70,000 bytes; a turn history has ' +
    '6,264: only the first 6,264 are shown.');
  await choose(page, writeHistory(session, 'NONE.BIN', makeHistory(0, 63)));
  shown = await message();
  assert.equal(shown.note, 'このファイルには記録された季がありません。 / No turn is recorded in this file.');
  // No picture of it: the PNG says so as the GIF does, and nothing is saved.
  await catchDownloads(page);
  for (const button of ['#download-png', '#download-gif']) {
    await clickInView(page, button);
    assert.equal(await page.$eval('#save-status', (status) => status.textContent),
      '記録された季がありません。 / No turn is recorded.', button);
  }
  assert.equal(await page.evaluate(() => window.downloads.length), 0);
  await page.close();
});

test('a browser that cannot run WebAssembly is told so where the screen would be', async () => {
  const page = await session.browser.newPage();
  await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  await page.goto(pageUrl);
  await page.waitForFunction(() => turnviewPage.terminal.buffer.active.getLine(0)
    .translateToString(true).startsWith('turnview cannot start in this browser: '));
  await page.close();
});

test('wide windows: the map beside the terminal; from 1600 px the charts and the timeline beside both, above the fold', async () => {
  for (const viewport of [{ width: 1300, height: 900 }, { width: 1920, height: 1080 }]) {
    const page = await openPage(session, { viewport });
    await andWaitForScreens(page, () => page.click('#demo'));
    const [terminal, controls, map, chart, timeline] = await page.evaluate(() =>
      ['terminal', 'controls', 'map-panel', 'chart-panel', 'timeline-panel'].map((id) => {
        const rect = document.getElementById(id).getBoundingClientRect();
        return { top: rect.top, bottom: rect.bottom, left: rect.left, right: rect.right };
      }));
    const seen = JSON.stringify({ terminal, controls, map, chart, timeline });
    // The terminal as wide as its 56 columns, whatever the campaign's turning points.
    assert.ok(map.left >= terminal.right && terminal.right < viewport.width / 2, seen);
    if (viewport.width >= 1600) {
      assert.ok(chart.top < viewport.height && timeline.top < viewport.height, seen);
      assert.ok(chart.left >= map.right && timeline.left >= map.right, seen);
      // The timeline follows the charts, beside the terminal; the controls stay in view.
      assert.ok(timeline.top < terminal.bottom && controls.bottom <= viewport.height, seen);
    }
    await page.close();
  }
});

// Every font that has Japanese hidden from fontconfig, which both browsers find fonts with.
const NoJapaneseFonts = `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><pattern><patelt name="lang"><string>ja</string></patelt></pattern></rejectfont></selectfont>
</fontconfig>
`;

// The names on the map whose characters are not all drawn by one font of the page's own, each
// with the fonts that drew it, as Chromium's debugger tells them.
async function namesNotInPageFont(page) {
  const debug = await page.createCDPSession();
  await debug.send('DOM.enable');
  await debug.send('CSS.enable');
  const { root } = await debug.send('DOM.getDocument', { depth: -1 });
  const { nodeIds } = await debug.send('DOM.querySelectorAll',
    { nodeId: root.nodeId, selector: '#map .tile-name' });
  const names = await page.$$eval('#map .tile-name', (texts) => texts.map((text) => text.textContent));
  const misses = [];
  for (const [i, nodeId] of nodeIds.entries()) {
    // A shape with no room for its name draws none: nothing for a font to draw.
    if (names[i] === '') continue;
    const { fonts } = await debug.send('CSS.getPlatformFontsForNode', { nodeId });
    const whole = fonts.length === 1 && fonts[0].isCustomFont &&
      fonts[0].glyphCount === [...names[i]].length;
    if (!whole) {
      misses.push(`${names[i]}: ${fonts.map((font) =>
        `${font.familyName}${font.isCustomFont ? ' (the page\'s)' : ''} ×${font.glyphCount}`)}`);
    }
  }
  await debug.detach();
  return misses;
}

test('a machine without Japanese fonts shows the terminal and the map as one with them does', async () => {
  const config = join(session.scratch, 'no-japanese.conf');
  writeFileSync(config, NoJapaneseFonts);
  const japaneseFonts = (env) => spawnSync('fc-list', [':lang=ja', 'family'], { env })
    .stdout.toString().trim();
  const hidden = { ...process.env, FONTCONFIG_FILE: config };
  assert.notEqual(japaneseFonts(process.env), '', 'this machine has no Japanese font to hide');
  assert.equal(japaneseFonts(hidden), '', 'the fonts are not hidden');

  const bare = { ...session, browser: await launchBrowser({ env: hidden }) };
  await chooseLanguageOnce(bare.browser, 'both');
  const pictures = [];
  const misses = [];
  try {
    for (const browser of [session, bare]) {
      const page = await openPage(browser, { viewport: { width: 1300, height: 900 } });
      await andWaitForScreens(page, () => page.click('#demo'));
      await page.evaluate(() => turnviewPage.fontsInstalled);
      await settle(page);
      // The page's own faces are loaded (a check of the names alone would pass with no face
      // of that family at all).
      assert.deepEqual(await page.evaluate(() => [...document.fonts]
        .filter((face) => face.family.replace(/"/g, '').startsWith('turnview'))
        .map((face) => face.status)), ['loaded', 'loaded']);
      // The same state in both: no focus, so no cursor drawn focused in one only; every font
      // ready and two frames drawn since, so that no picture is taken of a frame laid out
      // before the page's font (a busy machine draws late).
      await page.evaluate(() => document.activeElement?.blur());
      await settle(page);
      await page.evaluate(async () => {
        await document.fonts.ready;
        await new Promise((resolve) =>
          requestAnimationFrame(() => requestAnimationFrame(resolve)));
      });
      // Chromium is asked which font drew each name rather than shown the map's pictures:
      // those differed between two Chromiums now and then on a busy machine, for a cause not
      // found (the terminal's never did). Firefox is asked each name's measure, which a face
      // other than the page's would change: its pictures of the map, names alone included,
      // differed between two of them on a busy machine by a shade along every edge.
      const terminalPicture = async () =>
        Buffer.from(await (await page.$('#terminal')).screenshot()).toString('base64');
      const nameMeasures = () => page.$$eval('#map text', (texts) => texts.map((text) => {
        const box = text.getBBox();
        return `${box.width.toFixed(2)}x${box.height.toFixed(2)}`;
      }).join(' '));
      const take = async () => (firefox ? Promise.all([terminalPicture(), nameMeasures()])
        : Promise.all([terminalPicture()]));
      let taken = await take();
      // A busy machine may still be drawing the terminal's last frame, or laying the map's
      // names out, in the new font: the second browser's are taken again, a few frames apart,
      // for up to five seconds, before they count as different (a font that differs stays
      // different).
      for (let again = 0; pictures.length === 1 && again < 20 &&
        taken.some((picture, i) => picture !== pictures[0][i]); ++again) {
        await page.evaluate(() => new Promise((resolve) => setTimeout(() =>
          requestAnimationFrame(() => requestAnimationFrame(resolve)), 250)));
        taken = await take();
      }
      pictures.push(taken);
      if (!firefox) misses.push(...await namesNotInPageFont(page));
      await page.close();
    }
  } finally {
    await bare.browser.close();
  }
  assert.ok(pictures[0][0] === pictures[1][0], 'the terminal differs without Japanese fonts');
  if (firefox) assert.ok(pictures[0][1] === pictures[1][1], 'the map differs without Japanese fonts');
  else assert.deepEqual(misses, [], 'names on the map drawn by other fonts than the page\'s');
});

test('ASCII beside Japanese is in a proportional sans face: headings, lists and the header', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  await andWaitForScreens(page, () => page.click('#demo'));
  await page.evaluate(() => turnviewPage.fontsInstalled);
  // Narrow and wide letters written where the page's own words are, in its Japanese text.
  const widths = await page.evaluate(() => ['#save-heading', '#changes', '#position'].map((place) => {
    const measure = (text) => {
      const span = document.createElement('span');
      span.textContent = text;
      document.querySelector(place).append(span);
      const { width } = span.getBoundingClientRect();
      span.remove();
      return width;
    };
    return { place, narrow: measure('iiiiiiii'), wide: measure('MMMMMMMM') };
  }));
  for (const { place, narrow, wide } of widths) {
    assert.ok(wide > 2 * narrow, `${place}: iiiiiiii ${narrow} px, MMMMMMMM ${wide} px`);
  }
  await page.close();
});

test('the page, its font included, stays within 1.3 MB', () => {
  const { size } = statSync(pagePath);
  assert.ok(size <= 1300000, `${size} bytes`);
});

test('nothing was fetched and no problem was reported', (t) => assertNothingFetched(session, t));
