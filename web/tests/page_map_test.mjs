// The page's map of Japan and its charts, against the terminal beside them and the console
// program: each tile's colour, the changes at a turn, the keys that move between tiles, the
// charts' figures and clicks, and the history downloaded as CSV.
//   TURNVIEW_PAGE=build-web/turnview.html TURNVIEW_NATIVE_VIEWER=build/turnview \
//   node --test web/tests/page_map_test.mjs
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';
import omggif from 'omggif';
import {
  andWaitForScreens, assertNothingFetched, catchDownloads, choose, clickInView, recordPaintedTexts, makeHistory, nextDownload, nativeSnapshot, nativeViewer, openPage, pageSnapshot, settle, useBrowser,
  writeHistory,
} from './page_support.mjs';

const session = useBrowser();

// Each province's colour in the terminal (its palette index) and on the map (its fill).
function coloursShown(page) {
  return page.evaluate(() => {
    const buffer = turnviewPage.terminal.buffer.active;
    const terminal = [];
    for (let province = 0; province < 67; ++province) {
      const cell = buffer.getLine(5 + Math.floor(province / 7)).getCell(8 * (province % 7) + 4);
      terminal.push(cell.getFgColor());
    }
    const tiles = [...document.querySelectorAll('#map .tile rect')]
      .map((rect) => rect.getAttribute('fill'));
    const changed = [...document.querySelectorAll('#map .tile')]
      .map((tile, province) => (tile.classList.contains('changed') ? province : -1))
      .filter((province) => province >= 0);
    const changes = [...document.querySelectorAll('#changes li')].map((item) => item.textContent);
    return { terminal, tiles, changed, changes };
  });
}

// The page's palette for the terminal's colours.
const Fills = { 4: '#7aa5ff', 11: '#fce94f', 15: '#ffffff' };

test('each tile has its province\'s colour in the terminal, turn after turn, and the changed ones are outlined and listed', async () => {
  for (const [turns, seed] of [[24, 71], [6, 72], [12, 73]]) {
    const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
    await choose(page, writeHistory(session, `MAP${seed}.BIN`, makeHistory(turns, seed)));
    let before = null;
    for (let turn = 1; turn <= turns; ++turn) {
      const shown = await coloursShown(page);
      assert.deepEqual(shown.tiles, shown.terminal.map((colour) => Fills[colour]),
        `turn ${turn} of ${turns}`);
      const expected = before === null ? []
        : shown.terminal.map((colour, province) => (colour !== before[province] ? province : -1))
          .filter((province) => province >= 0);
      assert.deepEqual(shown.changed, expected, `changes at turn ${turn}`);
      assert.equal(shown.changes.length, Math.max(1, expected.length));
      if (expected.length === 0) assert.equal(shown.changes[0], '変化なし / no change');
      before = shown.terminal;
      await page.click('#next');
      await settle(page);
    }
    await page.close();
  }
});

test('a tile says its name, its colour and since when; arrows move between tiles', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  await choose(page, writeHistory(session, 'TILES.BIN', makeHistory(8, 74)));
  // On a wide window the map stands beside the terminal.
  const [terminal, map] = await page.evaluate(() => ['terminal', 'map-panel'].map((id) => {
    const rect = document.getElementById(id).getBoundingClientRect();
    return { top: rect.top, bottom: rect.bottom, left: rect.left, right: rect.right };
  }));
  assert.ok(map.left >= terminal.right && map.top < terminal.bottom, JSON.stringify([terminal, map]));
  await page.click('#last');
  await settle(page);
  // Owari (17): its colour at the last turn, and since when it has had it.
  const label = await page.$eval('#map .tile:nth-of-type(18)', (tile) => tile.getAttribute('aria-label'));
  assert.match(label, /^尾張: [青黄白]（155[12]年 [春夏秋冬]から） \/ Owari: (blue|yellow|white) since (spring|summer|autumn|winter) 155[12]$/);
  // The map takes one Tab stop; arrows move from tile to tile; Tab leaves it again.
  await page.evaluate(() => document.querySelector('#map .tile[tabindex="0"]').focus());
  const focused = () => page.evaluate(() => document.activeElement.getAttribute('aria-label')?.split(':')[0]);
  assert.equal(await focused(), '北陸奥');
  await page.keyboard.press('ArrowDown');
  assert.equal(await focused(), '中陸奥');
  await page.keyboard.press('ArrowLeft');
  assert.equal(await focused(), '南出羽');
  assert.match(await page.$eval('#tile-info', (info) => info.textContent), /^南出羽: /);
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'compare');
  await page.close();
});

test('the CSV download is the console program\'s --csv, byte for byte', async () => {
  const page = await openPage(session);
  const file = writeHistory(session, 'TURN.BIN', makeHistory(30, 75));
  await choose(page, file);
  await catchDownloads(page);
  await clickInView(page, '#download-csv');
  const downloaded = await nextDownload(page);
  const native = spawnSync(nativeViewer, ['--csv', file],
    { env: { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8' } });
  assert.equal(native.status, 0);
  assert.equal(downloaded.name, 'TURN.csv');
  assert.deepEqual(downloaded.bytes, native.stdout);
  await page.close();
});

// Each recorded turn's province colours from the CSV's states: 0 blue, 1 yellow, 2 white, and
// state 3 the colour of the province before it (white for the first).
const StateFills = ['#7aa5ff', '#fce94f', '#ffffff'];
function coloursOfCsv(csv) {
  return csv.trim().split('\r\n').slice(1).map((line) => {
    let current = 2;
    return line.split(',').slice(7).map(Number).map((state) => {
      if (state !== 3) current = state;
      return current;
    });
  });
}

// The CSV's columns for each recorded turn: the kokudaka as shown, the rank, and the provinces
// the screen shows blue, yellow and white.
function figuresOfCsv(csv) {
  const colours = coloursOfCsv(csv);
  return csv.trim().split('\r\n').slice(1).map((line, turn) => {
    const fields = line.split(',');
    const counts = [0, 0, 0];
    for (const colour of colours[turn]) counts[colour] += 1;
    return [Number(fields[5]), Number(fields[6]), ...counts].map(String);
  });
}

function nativeCsv(file) {
  const run = spawnSync(nativeViewer, ['--csv', file],
    { env: { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8' } });
  assert.equal(run.status, 0);
  return run.stdout.toString();
}

// Where each province's tile lies on the map: its column and row.
function tilePlaces(page) {
  return page.$$eval('#map .tile rect', (rects) => rects.map((rect) =>
    [(Number(rect.getAttribute('x')) - 1) / 60, (Number(rect.getAttribute('y')) - 1) / 32]));
}

const hex = (r, g, b) => `#${[r, g, b].map((c) => c.toString(16).padStart(2, '0')).join('')}`;

test('the charts\' figures are the CSV\'s, and a click on a turn\'s place goes there', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 1000 } });
  const turns = 40;
  const file = writeHistory(session, 'CHART.BIN', makeHistory(turns, 76));
  await choose(page, file);
  const table = await page.$$eval('#chart-table tbody tr', (rows) => rows.map((row) =>
    [...row.cells].slice(1).map((cell) => cell.textContent)));
  assert.deepEqual(table, figuresOfCsv(nativeCsv(file)));
  // Hidden until asked for, as a table of figures is.
  assert.equal(await page.$eval('#chart-table', (details) => details.open), false);

  for (const turn of [17, 1, turns, 30]) {
    const point = await page.$eval('#chart', (chart, at, count) => {
      chart.scrollIntoView({ block: 'center' });
      const rect = chart.getBoundingClientRect();
      const x = 40 + ((at - 1) / (count - 1)) * 550;
      return { x: rect.left + (x / 600) * rect.width, y: rect.top + (60 / 230) * rect.height };
    }, turn, turns);
    await page.mouse.click(point.x, point.y);
    await settle(page);
    assert.deepEqual(await pageSnapshot(page),
      await nativeSnapshot(page, file, ' '.repeat(turn - 1)), `a click at turn ${turn}`);
    assert.equal(await page.$eval('#chart', (chart) => chart.getAttribute('aria-valuenow')),
      String(turn));
  }
  // The chart follows the controls, and the keys move it.
  await page.click('#previous');
  await settle(page);
  assert.equal(await page.$eval('#chart', (chart) => chart.getAttribute('aria-valuenow')), '29');
  await page.evaluate(() => document.getElementById('chart').focus());
  await page.keyboard.press('End');
  await settle(page);
  assert.equal(await page.$eval('#slider', (slider) => slider.value), String(turns));
  await page.keyboard.press('ArrowLeft');
  await settle(page);
  assert.equal(await page.$eval('#slider', (slider) => slider.value), String(turns - 1));
  await page.keyboard.press('Tab');
  assert.notEqual(await page.evaluate(() => document.activeElement.id), 'chart');
  await page.close();
});

test('the PNG holds the header, the map in this turn\'s colours and the chart\'s marker at it', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 1000 } });
  const turns = 20;
  const file = writeHistory(session, 'PICTURE.BIN', makeHistory(turns, 77));
  await choose(page, file);
  const places = await tilePlaces(page);
  const figures = figuresOfCsv(nativeCsv(file));
  await catchDownloads(page);
  // The texts painted, which the picture's pixels cannot be read back as.
  await recordPaintedTexts(page);
  for (const turn of [9, 1, turns]) {
    await page.$eval('#slider', (slider, to) => {
      slider.value = String(to);
      slider.dispatchEvent(new Event('input'));
    }, turn);
    await settle(page);
    const terminal = (await coloursShown(page)).terminal.map((colour) => Fills[colour]);
    await clickInView(page, '#download-png');
    const picture = await nextDownload(page);
    const season = ['spring', 'summer', 'autumn', 'winter'][(turn - 1) % 4];
    const year = 1551 + Math.floor((turn - 1) / 4);
    assert.equal(picture.name, `PICTURE-${year}-${season}.png`);
    const [kokudaka, rank] = figures[turn - 1].map(Number);
    const texts = await page.evaluate(() => window.painted.splice(0));
    assert.deepEqual(texts.slice(0, 3), [
      'turnview · PICTURE.BIN',
      `${turn} / ${turns} 季 · ${year}年 ${'春夏秋冬'[(turn - 1) % 4]} / turn ${turn} of ${turns}, ` +
        `${season} ${year}`,
      `石高 ${kokudaka}万石 · 順位 ${rank} / kokudaka ${(kokudaka * 10000).toLocaleString('en')} ` +
        `koku, rank ${rank}`,
    ]);
    assert.deepEqual([...picture.bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 13, 10, 26, 10]);
    // Decoded by the browser: the picture is 700 wide at twice the pixels, the map's top left
    // corner at (20, 96), its tiles 60 by 32, the chart's left edge at 50 and top at 560.
    const seen = await page.evaluate(async (base64, tiles, at, count) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = document.createElement('canvas');
      canvas.width = bitmap.width;
      canvas.height = bitmap.height;
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const scale = bitmap.width / 700;
      const { data } = context.getImageData(0, 0, bitmap.width, bitmap.height);
      const pixel = (x, y) => {
        const at = (Math.floor(y * scale) * bitmap.width + Math.floor(x * scale)) * 4;
        return [...data.slice(at, at + 3)];
      };
      const markerX = 50 + 40 + ((at - 1) / (count - 1)) * 550;
      return {
        width: bitmap.width,
        tiles: tiles.map(([column, row]) => pixel(20 + column * 60 + 6, 96 + row * 32 + 5)),
        // Within the kokudaka's plot, where the marker runs (it leaves the labels between plots).
        marker: pixel(markerX, 560 + 60),
        besideMarker: pixel(markerX + 6, 560 + 60),
      };
    }, picture.bytes.toString('base64'), places, turn, turns);
    assert.equal(seen.width, 1400);
    assert.deepEqual(seen.tiles.map((rgb) => hex(...rgb)), terminal, `turn ${turn}`);
    assert.equal(hex(...seen.marker), '#ff5252');
    assert.notEqual(hex(...seen.besideMarker), '#ff5252');
  }
  await page.close();
});

test('the GIF has a frame a recorded turn, its tiles in that turn\'s colours, at the play speed', async () => {
  const { GifReader } = omggif;
  const page = await openPage(session, { viewport: { width: 1300, height: 1000 } });
  const turns = 288;
  const file = writeHistory(session, 'TURN.BIN', makeHistory(turns, 78));
  await choose(page, file);
  const colours = coloursOfCsv(nativeCsv(file));
  const places = await tilePlaces(page);
  // The CSV's colours are the terminal's.
  assert.deepEqual(colours[0].map((colour) => StateFills[colour]),
    (await coloursShown(page)).terminal.map((colour) => Fills[colour]));
  await page.select('#speed', '500');
  await catchDownloads(page);
  await clickInView(page, '#download-gif');
  // The page answers while the GIF is made: a step goes through, and the progress shows.
  await page.click('#next');
  await settle(page);
  const during = await page.evaluate(() => ({
    making: !document.getElementById('gif-making').hidden,
    progress: document.getElementById('gif-progress').value,
    turn: document.getElementById('slider').value,
  }));
  assert.equal(during.turn, '2');
  assert.equal(during.making, true);
  assert.ok(during.progress < turns, `progress ${during.progress}`);

  const gif = await nextDownload(page, 120000);
  assert.equal(gif.name, 'TURN.gif');
  assert.equal(await page.$eval('#gif-making', (element) => element.hidden), true);
  assert.match(await page.$eval('#save-status', (status) => status.textContent),
    /TURN\.gif: 288 frames, [\d,]+ KB/);
  const reader = new GifReader(gif.bytes);
  assert.equal(reader.numFrames(), turns);
  assert.equal(reader.loopCount(), 0);
  const [width, height] = [reader.width, reader.height];
  assert.deepEqual([width, height], [440, 30 + 13 * 24]);
  const pixels = new Uint8Array(width * height * 4);
  const at = (x, y) => hex(...pixels.subarray((y * width + x) * 4, (y * width + x) * 4 + 3));
  let previousDate = null;
  for (let frame = 0; frame < turns; ++frame) {
    assert.equal(reader.frameInfo(frame).delay, 50);
    reader.decodeAndBlitFrameRGBA(frame, pixels);
    const tiles = places.map(([column, row]) => at(column * 40 + 4, 30 + row * 24 + 3));
    assert.deepEqual(tiles, colours[frame].map((colour) => StateFills[colour]), `frame ${frame}`);
    // Each frame's date, on the band above the map, differs from the frame's before it.
    const date = Buffer.from(pixels.subarray(0, width * 30 * 4)).toString('base64');
    assert.notEqual(date, previousDate, `frame ${frame}`);
    previousDate = date;
  }
  await page.close();
});

test('a GIF being made is made once, and abandoned when another history is opened', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 1000 } });
  await choose(page, writeHistory(session, 'LONG.BIN', makeHistory(288, 79)));
  await catchDownloads(page);
  await clickInView(page, '#download-gif');
  await clickInView(page, '#download-gif');
  assert.equal(await page.$eval('#download-gif', (button) => button.getAttribute('aria-disabled')),
    'true');
  await andWaitForScreens(page, () => page.click('#demo'));
  await page.waitForFunction(() =>
    document.getElementById('save-status').textContent.includes('abandoned'));
  assert.equal(await page.$eval('#gif-making', (element) => element.hidden), true);
  await clickInView(page, '#download-gif');
  const gif = await nextDownload(page, 120000);
  assert.equal(gif.name, 'TURN.gif');
  const demoTurns = await page.$eval('#slider', (slider) => Number(slider.max));
  assert.equal(new omggif.GifReader(gif.bytes).numFrames(), demoTurns);
  assert.equal(await page.evaluate(() => window.downloads.length), 0);
  await page.close();
});

test('the map, the charts and the pictures fetched nothing and reported no error', () => {
  assertNothingFetched(session);
});
