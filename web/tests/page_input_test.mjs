// Loads, focus and input as a visitor meets them: reads that end out of order (the last action
// wins), links that carry a campaign, the first Space after a control pressed with the mouse,
// a paste of any size, names that would turn the text around them, and the facts the page
// reads from the module.
//   TURNVIEW_PAGE=build-web/turnview.html TURNVIEW_NATIVE_VIEWER=build/turnview \
//   node --test web/tests/page_input_test.mjs
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { test } from 'node:test';
import { deflateSync } from 'node:zlib';
import { chartX } from '../page/chart_shapes.js';
import { packHistory } from '../page/share_link.js';
import { Facts } from './facts_fixture.mjs';
import {
  andWaitForScreens, assertNothingFetched, catchDownloads, choose, clickInView, demoHistory,
  focusTerminal, goTo, inFreshBrowser, makeHistory, nativeSnapshot, nextDownload, openPage,
  pageLoaded, pageSnapshot, pageUrl, rowTexts, settle,
  useBrowser,
  writeHistory,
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
  // The read's promise and the page's code awaiting it run as microtasks, every one of them
  // before the next task.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve)));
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

// The terminal, the header and the map's colours: what a link must show again.
async function shownCampaign(page) {
  return {
    screen: await pageSnapshot(page),
    ...(await page.evaluate(() => ({
      header: document.getElementById('position').textContent,
      tiles: [...document.querySelectorAll('#map .tile rect')].map((rect) => rect.getAttribute('fill')),
    }))),
  };
}

// Turn `turn` reached as a visitor does: a click on its place on the charts, then the arrow
// keys for what the click missed by.
async function goToTurn(page, turn) {
  const chart = await page.$eval('#chart', (svg) => {
    svg.scrollIntoView({ block: 'center' });
    const rect = svg.getBoundingClientRect();
    return { left: rect.left, top: rect.top, width: rect.width, height: rect.height,
      units: svg.viewBox.baseVal.width, turns: Number(svg.getAttribute('aria-valuemax')) };
  });
  const x = chart.left + (chartX(chart.turns, turn, chart.units) / chart.units) * chart.width;
  await page.mouse.click(x, chart.top + chart.height / 2);
  await settle(page);
  const reached = await page.$eval('#slider', (slider) => Number(slider.value));
  const key = reached < turn ? 'ArrowRight' : 'ArrowLeft';
  for (let i = 0; i < Math.abs(turn - reached); ++i) await page.keyboard.press(key);
  await settle(page);
  assert.equal(await page.$eval('#slider', (slider) => Number(slider.value)), turn);
}

// The link the page gives, as the visitor copies it: from the clipboard, or where the browser
// gives the page none, from the field it is shown selected in.
async function copiedLink(page) {
  await clickInView(page, '#copy-link');
  await page.waitForFunction(() => document.getElementById('share-address').value !== '');
  return page.$eval('#share-address', (field) => field.value);
}

const fragmentOf = (page) => page.evaluate(() => location.hash);

test('a copied link opens the same campaign at the same turn in a fresh page, nothing uploaded', async () => {
  let seed = 91;
  const random = (bound) => {
    seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0;
    return 1 + ((seed >>> 8) % bound);
  };
  const cases = [{ name: 'TURN.BIN', file: null, turn: 1 + random(200) }];
  for (let i = 0; i < 5; ++i) {
    const turns = random(Facts.maxTurns);
    cases.push({ name: `CAMPAIGN ${i} #&.BIN`, file: makeHistory(turns, 92 + i), turn: random(turns) });
  }
  for (const [index, { name, file, turn }] of cases.entries()) {
    const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
    if (file) await choose(page, writeHistory(session, name, file));
    else await clickDemo(page);
    await goToTurn(page, turn);
    const link = await copiedLink(page);
    assert.ok(link.startsWith(`${pageUrl}#`), link);
    if (!file) assert.equal(link, `${pageUrl}#t=${turn}`);
    else assert.match(link, new RegExp(`#h=[A-Za-z0-9_-]+&n=${encodeURIComponent(name)}&t=${turn}$`));
    const original = await shownCampaign(page);
    assert.match(original.header, new RegExp(`^${name.replace('.', '\\.')} · ${turn} / `));
    await page.close();

    const opened = await openPage(session,
      { viewport: { width: 1300, height: 900 }, fragment: link.slice(pageUrl.length) });
    assert.deepEqual(await shownCampaign(opened), original, `${name} at ${turn}`);
    // The address follows the turn shown, in place of its entry in the browser's history.
    const entries = await opened.evaluate(() => history.length);
    await clickInView(opened, turn > 1 ? '#previous' : '#next');
    await settle(opened);
    const now = turn > 1 ? turn - 1 : Math.min(2, turn + 1);
    await opened.waitForFunction((now) => location.hash.endsWith(`t=${now}`), {}, now);
    assert.equal(await opened.evaluate(() => history.length), entries);
    // A reload keeps one's place: the demo's, and a file's.
    if (index < 2) {
      const here = await shownCampaign(opened);
      await opened.reload();
      await pageLoaded(opened);
      assert.deepEqual(await shownCampaign(opened), here, `${name} reloaded`);
    }
    await opened.close();
  }
});

// What the page shows of two turns compared: the button, the words, and the tiles outlined.
function comparisonShown(page) {
  return page.evaluate(() => ({
    button: document.getElementById('compare').textContent,
    pressed: document.getElementById('compare').getAttribute('aria-pressed'),
    box: document.getElementById('comparison').hidden ? '' :
      document.getElementById('comparison').textContent,
    outlined: [...document.querySelectorAll('#map .tile')]
      .map((tile, province) => (tile.classList.contains('compared') ? province : -1))
      .filter((province) => province >= 0),
  }));
}

test('a link of two turns compared opens the same comparison in a fresh browser', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  await choose(page, writeHistory(session, 'TWO TURNS.BIN', makeHistory(80, 93)));
  await goToTurn(page, 21);
  await clickInView(page, '#compare');
  await goToTurn(page, 64);
  const compared = await comparisonShown(page);
  assert.equal(compared.pressed, 'true');
  assert.match(compared.box, /1556年 春/);
  assert.ok(compared.outlined.length > 0);
  const link = await copiedLink(page);
  assert.match(link, /&t=64&vs=21$/);
  await inFreshBrowser(session, link, async (opened) => {
    assert.deepEqual(await comparisonShown(opened), compared);
    assert.equal(await opened.$eval('#slider', (slider) => slider.value), '64');
  });
  // Compared with a turn past the end: with the last. Stopped: the link compares nothing.
  await page.goto(link.replace('vs=21', 'vs=900'));
  await settle(page);
  await page.waitForFunction(() => location.hash.endsWith('vs=80'));
  await clickInView(page, '#compare');
  await page.waitForFunction(() => !location.hash.includes('vs='));
  assert.deepEqual((await comparisonShown(page)).outlined, []);
  await page.close();
});

test('a link with only a turn opens the demo there, or goes there in the campaign shown', async () => {
  const page = await openPage(session, { fragment: '#t=77' });
  assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, demoHistory, ' '.repeat(76)));
  const file = writeHistory(session, 'OWN.BIN', makeHistory(30, 98));
  await choose(page, file);
  // The visitor edits the address: the page is not loaded again.
  await page.goto(`${pageUrl}#t=12`);
  await settle(page);
  assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, file, ' '.repeat(11)));
  assert.match(await page.$eval('#position', (element) => element.textContent), /^OWN\.BIN · 12 \/ 30/);
  await page.close();
});

test('a link whose turn lies past the campaign\'s end opens its last turn and says so', async () => {
  const page = await openPage(session, { fragment: '#t=900' });
  assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, demoHistory, '\x1b[F'));
  assert.equal(await page.$eval('#note', (note) => note.hidden), false);
  assert.match(await page.$eval('#note', (note) => note.textContent),
    /リンクの季 900 は記録の最後（\d+ 季）より後なので、最後の季を表示します。/);
  await page.close();
});

test('the go-to field takes every form g takes, and says when a text names no recorded turn', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  await clickDemo(page);
  // The header's own number, in both its forms, among them.
  const cases = [['1570年 夏', 78], ['autumn 1575', 99], ['99/228', 99], ['12', 12],
    ['40 / 228', 40], ['turn 150 of 228', 150], ['1560-2', 38]];
  for (const [typed, turn] of cases) {
    await page.click('#go-to-turn', { count: 3 });
    await page.keyboard.type(typed);
    await page.keyboard.press('Enter');
    await settle(page);
    assert.deepEqual(await pageSnapshot(page),
      await nativeSnapshot(page, demoHistory, ' '.repeat(turn - 1)), typed);
  }
  await page.click('#go-to-turn', { count: 3 });
  await page.keyboard.type('1700');
  await page.keyboard.press('Enter');
  await settle(page);
  assert.match(await page.$eval('#go-to-status', (status) => status.textContent),
    /^「1700」は記録された季ではありません \/ “1700” is not a recorded turn$/);
  assert.match(await page.$eval('#position', (element) => element.textContent), / 38 \/ 228 /);
  await page.close();
});

test('a damaged link shows why, in both languages, over the welcome screen', async () => {
  const welcomePage = await openPage(session);
  const welcome = await pageSnapshot(welcomePage);
  await welcomePage.close();
  const packed = await packHistory(makeHistory(40, 99));
  const middle = packed.length >> 1;
  const cases = [
    ['cut', packed.slice(0, packed.length - 25), 'damaged'],
    ['a character changed', packed.slice(0, middle) + (packed[middle] === 'A' ? 'B' : 'A') +
      packed.slice(middle + 1), 'damaged'],
    ['not base64', `${packed.slice(0, 20)}*!*${packed.slice(23)}`, 'damaged'],
    ['a deflate stream of 100 bytes', deflateSync(randomBytes(100)).toString('base64url'),
      'no history'],
  ];
  for (const [what, history, problem] of cases) {
    const page = await openPage(session, { fragment: `#h=${history}&n=LINKED.BIN&t=5` });
    const shown = await page.evaluate(() => ({
      message: document.getElementById('message').hidden ? '' :
        document.getElementById('message-text').textContent,
      hidden: ['position', 'controls', 'map-panel', 'chart-panel', 'timeline-panel']
        .filter((id) => document.getElementById(id).hidden),
      fragment: location.hash,
    }));
    const words = problem === 'damaged'
      ? /^リンクが壊れています。.* \/ The link is damaged: check that it was copied whole\.$/
      : /^このリンクにはターン記録が入っていません。 \/ This link does not hold a turn history\.$/;
    assert.match(shown.message, words, what);
    assert.deepEqual(shown.hidden, ['position', 'controls', 'map-panel', 'chart-panel',
      'timeline-panel'], what);
    assert.equal(shown.fragment, '', what);
    assert.deepEqual(await pageSnapshot(page), welcome, what);
    // The page goes on: the demo opens from here as from anywhere.
    await clickDemo(page);
    assert.equal(await page.$eval('#message', (element) => element.hidden), true, what);
    await page.close();
  }
});

// What the page shows of a link's problem: the message, and whether the campaign is hidden.
function linkShown(page) {
  return page.evaluate(() => ({
    message: document.getElementById('message').hidden ? '' :
      document.getElementById('message-text').textContent,
    position: document.getElementById('position').hidden,
    fragment: location.hash,
  }));
}

test('a fragment that holds no history, or is longer than any link, says so and is not the demo', async () => {
  const packed = await packHistory(makeHistory(40, 97));
  const noHistory = /^このリンクにはターン記録が入っていません。 \/ This link does not hold a turn history\.$/;
  const tooLong = /^リンクが長すぎます。.* \/ The link is too long to hold a turn history\.$/;
  const cases = [
    ['a name and a turn, the history lost', '#n=MyCampaign.BIN&t=40', noHistory],
    ['its key in capitals', `#H=${packed}&t=40`, noHistory],
    ['its = encoded', `#h%3D${packed}&t=40`, noHistory],
    ['a space before its key', `#%20h=${packed}&t=40`, noHistory],
    // Longer than any link (the longest, with the longest name, is under 11,000 characters);
    // the node tests hold bombs of a gigabyte to the same check.
    ['twenty thousand characters', `#h=${'A'.repeat(20000)}&t=1`, tooLong],
  ];
  for (const [what, fragment, words] of cases) {
    const page = await openPage(session, { fragment });
    const shown = await linkShown(page);
    assert.match(shown.message, words, what);
    assert.equal(shown.position, true, what);
    assert.doesNotMatch(rowTexts(await pageSnapshot(page)).join('\n'), /1551年/, what);
    await page.close();
  }
});

test('Back and Forward show what each entry\'s fragment holds, the welcome screen for none', async () => {
  const page = await openPage(session);
  const welcome = await pageSnapshot(page);
  await page.goto(`${pageUrl}#t=40`);
  await settle(page);
  assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, demoHistory, ' '.repeat(39)));
  // The browser's Back and Forward, as its buttons give them.
  await page.evaluate(() => history.back());
  await page.waitForFunction(() => document.getElementById('position').hidden);
  await settle(page);
  assert.deepEqual(await pageSnapshot(page), welcome);
  assert.equal(await fragmentOf(page), '');
  await page.evaluate(() => history.forward());
  await page.waitForFunction(() => !document.getElementById('position').hidden);
  await settle(page);
  assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, demoHistory, ' '.repeat(39)));
  await page.close();
});

test('a long name is shown and written at most 255 characters; a 250-character name saves every file', async () => {
  const characters = (text) => Array.from(text).length;
  const packed = await packHistory(makeHistory(12, 96));
  const page = await openPage(session, { fragment: `#h=${packed}&n=${'n'.repeat(2000)}.BIN&t=3` });
  const name = await page.$eval('#file-name', (element) => element.textContent);
  assert.equal(characters(name), 255);
  assert.match(name, /^n+…n+\.BIN$/);
  assert.equal(await page.title(), `${name} · turnview`);
  await page.waitForFunction(() => location.hash.includes('&n='));
  const linked = new URLSearchParams((await fragmentOf(page)).slice(1)).get('n');
  assert.equal(linked, name);
  await page.close();

  const long = `${'c'.repeat(246)}.BIN`;
  const saver = await openPage(session, { viewport: { width: 1300, height: 900 } });
  await catchDownloads(saver);
  await choose(saver, writeHistory(session, long, makeHistory(6, 95)));
  const saved = [];
  for (const button of ['#download-png', '#download-csv', '#download-gif']) {
    await clickInView(saver, button);
    saved.push((await nextDownload(saver)).name);
  }
  for (const [index, ending] of ['-1551-spring.png', '.csv', '-1551-1552.gif'].entries()) {
    assert.ok(saved[index].endsWith(ending) && Buffer.byteLength(saved[index]) <= 240, saved[index]);
  }
  await saver.close();
});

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

test('keys typed into a text field are the field\'s, not the viewer\'s', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  await clickDemo(page);
  await clickInView(page, '#timeline-province');
  const typed = () => page.$eval('#timeline-province', (input) => input.value);
  await page.keyboard.type('Owa p');
  assert.equal(await typed(), 'Owa p');
  for (let i = 0; i < 2; ++i) await page.keyboard.press('Backspace');
  assert.equal(await typed(), 'Owa');
  await page.keyboard.type('ri');
  await settle(page);
  assert.equal(await typed(), 'Owari');
  // Nothing stepped, nothing plays.
  assert.equal(await firstRow(page), '1551年  春');
  assert.deepEqual(await page.evaluate(() => [document.getElementById('slider').value,
    document.getElementById('play').getAttribute('aria-pressed')]), ['1', 'false']);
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
  // A million spaces, then two megabytes in the timeline's province field: the module takes
  // them a piece at a time, and its memory stays as it was.
  const memory = await page.evaluate(() => turnviewPage.memoryBytes);
  await page.evaluate(() => turnviewPage.terminal.paste(' '.repeat(1000000)));
  await settle(page);
  assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, file, ' '.repeat(15)));
  await clickInView(page, '#timeline-province');
  await page.$eval('#timeline-province', (field) => {
    field.value = 'x'.repeat(2 * 1024 * 1024);
    field.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste' }));
  });
  await settle(page);
  assert.equal(await page.evaluate(() => turnviewPage.memoryBytes), memory);
  await page.close();
});

test('a core that fails is started again on the campaign shown, and says so', async () => {
  const page = await openPage(session);
  const file = writeHistory(session, 'FAULT.BIN', makeHistory(40, 87));
  await choose(page, file);
  await goTo(page, 9);
  const failed = await page.evaluate(() => {
    try {
      turnviewPage.faultCore();
      return null;
    } catch (error) {
      return error.name;
    }
  });
  assert.equal(failed, 'RuntimeError');
  await page.waitForFunction(() => document.getElementById('note').textContent.includes('started again'));
  await settle(page);
  assert.match(await page.$eval('#position', (position) => position.textContent), /^FAULT\.BIN · 9 \/ 40 /);
  assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, file, ' '.repeat(8)));
  // The new core takes keys as the old one did.
  await focusTerminal(page);
  await page.keyboard.press(' ');
  await settle(page);
  assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, file, ' '.repeat(9)));
  await page.close();
});

test('twenty loads of two busy campaigns, one after the other: everything shows the last', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  const files = [writeHistory(session, 'BUSY-A.BIN', makeHistory(288, 88)),
    writeHistory(session, 'BUSY-B.BIN', makeHistory(288, 89))];
  // Each with a colour chosen, which the page keeps for it.
  for (const file of files) {
    await choose(page, file);
    await page.select('#my-colour', 'yellow');
  }
  for (let load = 0; load < 20; ++load) await choose(page, files[load % 2]);
  await settle(page);
  const last = files[1];
  const seen = await page.evaluate(() => ({
    name: document.getElementById('file-name').textContent,
    position: document.getElementById('position').textContent,
    review: document.getElementById('key-moments')?.textContent ?? '',
  }));
  assert.equal(seen.name, 'BUSY-B.BIN');
  assert.equal(await page.$eval('#my-colour', (select) => select.value), 'yellow');
  assert.notEqual(seen.review, '');
  assert.match(seen.position, /^BUSY-B\.BIN · 1 \/ 288 /);
  // The terminal and the review are those of a page given only the last campaign.
  const terminal = await pageSnapshot(page);
  const alone = await openPage(session, { viewport: { width: 1300, height: 900 } });
  await choose(alone, last);
  assert.equal(await alone.$eval('#my-colour', (select) => select.value), 'yellow');
  assert.deepEqual(terminal, await pageSnapshot(alone));
  assert.equal(seen.review, await alone.evaluate(() =>
    document.getElementById('key-moments')?.textContent ?? ''));
  await alone.close();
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
  // A history with no recorded turn is said to have none.
  assert.equal(header.text, 'RLO?nib.exe · 記録なし / no turn recorded');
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
  const { provinces, regions, texts, ...rest } = facts;
  assert.deepEqual(rest, Facts);
  // The catalogues' messages, each in Japanese and the English's two forms, as the page
  // places them.
  assert.deepEqual(texts['page.demo'], ['デモ', 'Demo', 'Demo']);
  assert.deepEqual(texts['page.legend.yours'],
    ['自分の国 {n}', 'yours: {n} province', 'yours: {n} provinces']);
  assert.ok(Object.values(texts).every((forms) => forms.length === 3 && forms.every(Boolean)));
  assert.equal(provinces.length, Facts.provinceCount);
  assert.deepEqual(provinces.find((province) => province.en === 'Owari').ja, '尾張');
  // The eight regions hold every province once.
  assert.deepEqual(regions.map((region) => region.en), ['Kinai', 'Tokaido', 'Tosando', 'Hokurikudo',
    "San'indo", "San'yodo", 'Nankaido', 'Saikaido']);
  assert.deepEqual(regions.flatMap((region) => region.provinces).sort((a, b) => a - b),
    provinces.map((province, index) => index));
  await page.close();
});

test('nothing was fetched and no problem was reported', (t) => assertNothingFetched(session, t));
