// The page's map of Japan and its charts, against the terminal beside them and the console
// program: each tile's colour, the changes at a turn, the keys that move between tiles, the
// charts' figures and clicks, and the history downloaded as CSV.
//   TURNVIEW_PAGE=build-web/turnview.html TURNVIEW_NATIVE_VIEWER=build/turnview \
//   node --test web/tests/page_map_test.mjs
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import omggif from 'omggif';
import { ChartHeight, chartX, MarkerSpans, SecondSeriesStyles } from '../page/chart_shapes.js';
import {
  andWaitForScreens, assertNothingFetched, catchDownloads, choose, clickInView, csvHistory,
  makeHistory, nativeSnapshot, nativeViewer, nextDownload, openPage, pageLoaded, pageSnapshot,
  recordPaintedTexts, settle, useBrowser, writeHistory,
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
    // Each province's face that shows: its shape, or its tile where tiles are chosen.
    const tiles = [...document.querySelectorAll('#map .tile')].map((tile) =>
      [...tile.querySelectorAll('.face')].find((face) => face.checkVisibility()).getAttribute('fill'));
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

// The provinces' neighbours as the map's data lists them.
function neighbourPairs() {
  return readFileSync(new URL('../../campaign/map/adjacency.txt', import.meta.url), 'utf8')
    .trim().split('\n').map((line) => line.split(/\s+/)).map(([a, , b]) => [Number(a), Number(b)]);
}

test('Japan as it is: every province a shape with its name, neighbours touching, the credit under it; the tiles a choice kept', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  await choose(page, writeHistory(session, 'SHAPES.BIN', makeHistory(12, 76)));
  assert.equal(await page.$eval('#map-style', (button) => button.getAttribute('aria-pressed')), 'true');
  const shapes = await page.$$eval('#map .tile', (tiles) => tiles.map((tile) => {
    const shape = tile.querySelector('path.face');
    const box = shape.getBBox();
    return { shown: shape.checkVisibility(), d: shape.getAttribute('d').length,
      label: tile.getAttribute('aria-label'), box: [box.x, box.y, box.x + box.width, box.y + box.height] };
  }));
  assert.equal(shapes.length, 67);
  for (const [province, shape] of shapes.entries()) {
    assert.ok(shape.shown && shape.d > 20, `province ${province}`);
    assert.match(shape.label, /^[^:]+: /, `province ${province}`);
  }
  // Neighbours' shapes meet: their boxes touch or overlap.
  for (const [a, b] of neighbourPairs()) {
    const [p, q] = [shapes[a].box, shapes[b].box];
    assert.ok(p[0] <= q[2] && q[0] <= p[2] && p[1] <= q[3] && q[1] <= p[3], `${a} and ${b}`);
  }
  assert.equal(await page.$$eval('#map .island', (islands) => islands.length), 5);
  assert.match(await page.$eval('#map-credit', (credit) => credit.checkVisibility() && credit.textContent),
    /CODH.*CC BY-SA 4\.0/);
  // The tiles, chosen with a click, kept across a reload; the credit goes with the shapes.
  await clickInView(page, '#map-style');
  assert.equal(await page.$eval('#map-style', (button) => button.getAttribute('aria-pressed')), 'false');
  assert.ok(await page.$eval('#map .tile rect.face', (rect) => rect.checkVisibility()));
  assert.ok(!(await page.$eval('#map-credit', (credit) => credit.checkVisibility())));
  await page.reload();
  await pageLoaded(page);
  await choose(page, writeHistory(session, 'SHAPES.BIN', makeHistory(12, 76)));
  assert.equal(await page.$eval('#map-style', (button) => button.getAttribute('aria-pressed')), 'false');
  await clickInView(page, '#map-style');
  assert.equal(await page.$eval('#map-style', (button) => button.getAttribute('aria-pressed')), 'true');
  await page.close();
  // A phone that never chose: the tiles, which read better there.
  const phone = await openPage(session, { viewport: { width: 390, height: 844 } });
  await phone.evaluate(() => localStorage.removeItem('turnview-map-style:1'));
  await phone.reload();
  await pageLoaded(phone);
  await choose(phone, writeHistory(session, 'SHAPES.BIN', makeHistory(12, 76)));
  assert.equal(await phone.$eval('#map-style', (button) => button.getAttribute('aria-pressed')), 'false');
  await phone.evaluate(() => localStorage.removeItem('turnview-map-style:1'));
  await phone.close();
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

// The fills of the colours the CSV's states give (csvHistory): 0 blue, 1 yellow, 2 white.
const StateFills = ['#7aa5ff', '#fce94f', '#ffffff'];

// Each recorded turn's province colours, as the screen shows them.
const coloursOf = (file) => csvHistory(file).rows.map((row) => row.colours);

// The CSV's columns for each recorded turn: the kokudaka as shown, the rank, and the provinces
// the screen shows blue, yellow and white.
function figuresOf(file) {
  return csvHistory(file).rows.map(({ fields, colours }) => {
    const counts = [0, 0, 0];
    for (const colour of colours) counts[colour] += 1;
    return [Number(fields[5]), Number(fields[6]), ...counts].map(String);
  });
}

// Where each province lies in a picture that draws the map `width` units wide from `left`,
// `top`, at `ratio` pixels a unit, from the shapes of the page's own map: each province's
// pixels inside it, [x, y] each, some of them (every one on a small shape), and which of them
// lie at least 4 units from its edges.
function provinceSpots(page, place) {
  return page.$$eval('#map .tile path.face', (paths, { left, top, width, ratio }) => {
    const scale = (width / document.getElementById('map').viewBox.baseVal.width) * ratio;
    const depth = 4 * ratio;
    return paths.map((path) => {
      const box = path.getBBox();
      const [x0, y0] = [Math.floor(left * ratio + box.x * scale) - 1,
        Math.floor(top * ratio + box.y * scale) - 1];
      const [columns, rows] = [Math.ceil(box.width * scale) + 3, Math.ceil(box.height * scale) + 3];
      const canvas = document.createElement('canvas');
      [canvas.width, canvas.height] = [columns, rows];
      const context = canvas.getContext('2d');
      context.setTransform(scale, 0, 0, scale, left * ratio - x0, top * ratio - y0);
      context.fill(new Path2D(path.getAttribute('d')), 'evenodd');
      const alpha = context.getImageData(0, 0, columns, rows).data;
      const inside = (x, y) => x >= 0 && y >= 0 && x < columns && y < rows &&
        alpha[(y * columns + x) * 4 + 3] === 255;
      const spots = [];
      for (let y = 0; y < rows; ++y) {
        for (let x = 0; x < columns; ++x) {
          if (!inside(x, y)) continue;
          const deep = [[depth, 0], [-depth, 0], [0, depth], [0, -depth]]
            .every(([dx, dy]) => inside(x + dx, y + dy));
          spots.push([x0 + x, y0 + y, deep]);
        }
      }
      const step = Math.max(1, Math.floor(spots.length / 600));
      return spots.filter((_, i) => i % step === 0);
    });
  }, place);
}

// How a province looks in a picture, from the colours at its spots ([x, y, deep, colour]): the
// province colours that show deep inside it (anywhere inside, a small one), where its name
// and the edges' smoothing show others too, and whether the outline of a change shows in it.
function provinceLooks(spots) {
  const deep = spots.filter(([, , isDeep]) => isDeep);
  const fills = new Set((deep.length >= 8 ? deep : spots).map(([, , , colour]) => colour)
    .filter((colour) => StateFills.includes(colour)));
  return { fill: [...fills].sort().join(' '), outlined: spots.some(([, , , colour]) => colour === Marker) };
}
const Marker = '#ff5252';

// The map's credit as the page's data gives it, in English, and in both languages as painted
// in a picture's corner, in lines from `texts`, the texts painted.
const CreditEnglish = /^Map: CODH .*CC BY-SA 4\.0$/;
const Credit = /^地図: CODH「.*CC BY-SA 4\.0 \/ Map: CODH .*CC BY-SA 4\.0/;
const creditPainted = (texts) => texts.slice(texts.findIndex((text) => text.startsWith('地図:'))).join(' ');

const hex = (r, g, b) => `#${[r, g, b].map((c) => c.toString(16).padStart(2, '0')).join('')}`;

test('the charts\' figures are the CSV\'s, and a click on a turn\'s place goes there', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 1000 } });
  const turns = 40;
  const file = writeHistory(session, 'CHART.BIN', makeHistory(turns, 76));
  await choose(page, file);
  const table = await page.$$eval('#chart-table tbody tr', (rows) => rows.map((row) =>
    [...row.cells].slice(1).map((cell) => cell.textContent)));
  assert.deepEqual(table, figuresOf(file));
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
  // The pointer over a turn: a cursor line there and its figures read out; gone on leaving.
  const over = await page.$eval('#chart', (chart, count) => {
    const rect = chart.getBoundingClientRect();
    const x = 40 + ((12 - 1) / (count - 1)) * 550;
    return { x: rect.left + (x / 600) * rect.width, y: rect.top + (60 / 230) * rect.height };
  }, turns);
  await page.mouse.move(over.x, over.y);
  const cursor = await page.$eval('#chart-cursor', (line) =>
    [line.getAttribute('visibility'), line.getAttribute('d')]);
  assert.equal(cursor[0], 'visible');
  assert.match(cursor[1], new RegExp(`^M${(40 + (11 / (turns - 1)) * 550).toFixed(1)} `));
  assert.match(await page.$eval('#chart-readout', (readout) => readout.textContent), /^1553年 冬: /);
  await page.mouse.move(5, 5);
  assert.equal(await page.$eval('#chart-cursor', (line) => line.getAttribute('visibility')), 'hidden');
  assert.equal(await page.$$eval('#chart line.grid', (rules) => rules.length) > 0, true);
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

test('the PNG holds the header, the map in this turn\'s colours and shapes, the credit and the chart\'s marker at it', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 1000 } });
  const turns = 20;
  const file = writeHistory(session, 'PICTURE.BIN', makeHistory(turns, 77));
  await choose(page, file);
  // The picture is 880 wide at twice the pixels, the map 840 wide from (20, 96), the charts
  // as wide under it.
  const spots = await provinceSpots(page, { left: 20, top: 96, width: 840, ratio: 2 });
  const mapHeight = await page.$eval('#map', (map) =>
    Math.ceil((map.viewBox.baseVal.height * 840) / map.viewBox.baseVal.width));
  const chartTop = 96 + mapHeight + 48;
  const figures = figuresOf(file);
  const colours = coloursOf(file);
  await catchDownloads(page);
  // The texts painted, which the picture's pixels cannot be read back as.
  await recordPaintedTexts(page);
  for (const turn of [9, 1, turns]) {
    if (turn === turns) {
      await clickInView(page, '#picture-title');
      await page.keyboard.type('  Ōmi, spring  ');
    }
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
    const [, rank] = figures[turn - 1].map(Number);
    // The written rule: 万石 the stored thousands over ten, toward zero; koku the thousands.
    const thousands = Number(csvHistory(file).rows[turn - 1].fields[4]);
    const texts = await page.evaluate(() => window.painted.splice(0));
    const [lastJa, lastEn] = turn === turns ? [' ・ 最後の記録', ', last recorded turn'] : ['', ''];
    assert.deepEqual(texts.slice(0, 3), [
      // Titled with the file's name until another title is typed.
      turn === turns ? 'Ōmi, spring · turnview' : 'PICTURE.BIN · turnview',
      `${turn} / ${turns} 季 ・ ${year}年 ${'春夏秋冬'[(turn - 1) % 4]}${lastJa} / turn ${turn} of ` +
        `${turns}, ${season} ${year}${lastEn}`,
      `石高 ${Math.trunc(thousands / 10)}万石、順位 ${rank} / kokudaka ` +
        `${(thousands * 1000).toLocaleString('en')} koku, rank ${rank}`,
    ]);
    // The provinces named on their shapes, and the credit in the corner in the page's languages.
    assert.ok(texts.includes('陸奥') || texts.includes('北陸奥'), texts.join());
    assert.match(creditPainted(texts), Credit);
    assert.deepEqual([...picture.bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 13, 10, 26, 10]);
    assert.match(pngText(picture.bytes).Copyright, CreditEnglish);
    // Decoded by the browser: each province's colour where its shape is, outlined where it
    // changed at this turn, and the marker on the kokudaka's plot.
    const seen = await page.evaluate(async (base64, places, markerX, top) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = document.createElement('canvas');
      canvas.width = bitmap.width;
      canvas.height = bitmap.height;
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const { data } = context.getImageData(0, 0, bitmap.width, bitmap.height);
      const hexOf = (x, y) => {
        const i = (y * bitmap.width + x) * 4;
        return `#${[...data.slice(i, i + 3)].map((c) => c.toString(16).padStart(2, '0')).join('')}`;
      };
      return {
        width: bitmap.width,
        provinces: places.map((spots) => spots.map(([x, y, deep]) => [x, y, deep, hexOf(x, y)])),
        marker: hexOf(Math.floor(markerX * 2), (top + 60) * 2),
        besideMarker: hexOf(Math.floor((markerX + 6) * 2), (top + 60) * 2),
      };
    }, picture.bytes.toString('base64'), spots, 20 + chartX(turns, turn, 840), chartTop);
    assert.equal(seen.width, 1760);
    const looks = seen.provinces.map(provinceLooks);
    assert.deepEqual(looks.map(({ fill }) => fill), terminal, `turn ${turn}`);
    const changed = turn === 1 ? [] : colours[turn - 1].map((colour, province) =>
      colour !== colours[turn - 2][province]);
    assert.deepEqual(looks.map(({ outlined }) => outlined),
      colours[turn - 1].map((_, province) => Boolean(changed[province])), `outlines at ${turn}`);
    assert.equal(seen.marker, Marker);
    assert.notEqual(seen.besideMarker, Marker);
  }
  await page.close();
});

// A PNG's text chunks, keyword to text.
function pngText(png) {
  const texts = {};
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    if (png.toString('latin1', at + 4, at + 8) === 'tEXt') {
      const [keyword, text] = png.toString('latin1', at + 8, at + 8 + length).split('\0');
      texts[keyword] = text;
    }
    at += 12 + length;
  }
  return texts;
}

// A GIF's frames as shown, each drawn over the ones before: [delay in hundredths, pixels].
function gifFrames(bytes) {
  const reader = new omggif.GifReader(bytes);
  const pixels = new Uint8Array(reader.width * reader.height * 4);
  const frames = [];
  for (let frame = 0; frame < reader.numFrames(); ++frame) {
    reader.decodeAndBlitFrameRGBA(frame, pixels);
    frames.push([reader.frameInfo(frame).delay, pixels.slice()]);
  }
  return { width: reader.width, height: reader.height, loops: reader.loopCount(), frames };
}

// A GIF's comments, joined.
function gifComment(gif) {
  // Its comment extension's sub-blocks, read from where it begins to the empty block that ends it.
  const at = gif.lastIndexOf(Buffer.from([0x21, 0xfe]));
  let text = '';
  for (let block = at + 2; gif[block] !== 0; block += gif[block] + 1) {
    text += gif.toString('latin1', block + 1, block + 1 + gif[block]);
  }
  return text;
}

// A band of rows of a frame, to compare between frames.
const band = (pixels, width, top, height) =>
  Buffer.from(pixels.subarray(top * width * 4, (top + height) * width * 4)).toString('base64');

test('the whole campaign\'s GIF lasts at most 30 s, its last frame held 2 s, and the page answers meanwhile', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 1000 } });
  const turns = 288;
  await choose(page, writeHistory(session, 'TURN.BIN', makeHistory(turns, 78)));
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
  // Named for the years it covers.
  assert.equal(gif.name, 'TURN-1551-1622.gif');
  assert.equal(await page.$eval('#gif-making', (element) => element.hidden), true);
  assert.match(await page.$eval('#save-status', (status) => status.textContent),
    /TURN-1551-1622\.gif: 288 frames, [\d,]+ KB, 2\d\.\d s/);
  const reader = new omggif.GifReader(gif.bytes);
  assert.equal(reader.numFrames(), turns);
  assert.equal(reader.loopCount(), 0);
  const delays = Array.from({ length: turns }, (_, frame) => reader.frameInfo(frame).delay);
  assert.equal(delays.at(-1), 200);
  assert.ok(delays.reduce((a, b) => a + b, 0) <= 3000, `${delays.reduce((a, b) => a + b, 0)} cs`);
  await page.close();
});

// Where a frame of the timelapse puts what it shows, in pixels: the map 880 wide from 94 down,
// as tall as the shapes make it.
const frameOf = (mapHeight) => ({ width: 880, date: [36, 28], figures: [64, 26], mapTop: 94,
  legend: [94 + mapHeight, 34], chartTop: 94 + mapHeight + 34 });
const frameMapHeight = (page) => page.$eval('#map', (map) =>
  Math.ceil((map.viewBox.baseVal.height * 880) / map.viewBox.baseVal.width));

test('a GIF of a chosen range: its turns only, each with its colours in the shapes, changes, date, kokudaka, rank, place on the charts and the credit', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 1000 } });
  const file = writeHistory(session, 'RANGE.BIN', makeHistory(120, 77));
  await choose(page, file);
  const colours = coloursOf(file);
  const figures = figuresOf(file);
  const Frame = frameOf(await frameMapHeight(page));
  const spots = await provinceSpots(page, { left: 0, top: Frame.mapTop, width: 880, ratio: 1 });
  // The CSV's colours are the terminal's.
  assert.deepEqual(colours[0].map((colour) => StateFills[colour]),
    (await coloursShown(page)).terminal.map((colour) => Fills[colour]));
  const [first, last] = [40, 90];
  // Chosen backwards: the range is the same.
  await page.select('#timelapse-from', String(last));
  await page.select('#timelapse-to', String(first));
  await page.select('#timelapse-pace', '250');
  await clickInView(page, '#picture-title');
  await page.keyboard.type('A second try');
  await catchDownloads(page);
  await recordPaintedTexts(page);
  await clickInView(page, '#download-gif');
  const download = await nextDownload(page, 120000);
  const gif = gifFrames(download.bytes);
  const painted = await page.evaluate(() => window.painted);
  assert.ok(painted.includes('A second try'));
  assert.match(creditPainted(painted), Credit);
  assert.match(gifComment(download.bytes), CreditEnglish);
  assert.equal(gif.frames.length, last - first + 1);
  const { width } = gif;
  assert.deepEqual([width, gif.height], [Frame.width, Frame.chartTop + ChartHeight]);
  const at = (pixels, x, y) => hex(...pixels.subarray((y * width + x) * 4, (y * width + x) * 4 + 3));
  // The marker of the turn shown, within the kokudaka's plot: in one of the columns it covers.
  const markerY = Frame.chartTop + MarkerSpans[0][0] + 10;
  const markedAt = (pixels, turn) => {
    const x = Math.floor(chartX(figures.length, turn, Frame.width));
    return [x - 1, x, x + 1].some((column) => at(pixels, column, markerY) === '#ff5252');
  };
  gif.frames.forEach(([delay, pixels], frame) => {
    const turn = first + frame;
    assert.equal(delay, frame === gif.frames.length - 1 ? 200 : 25, `frame ${frame}`);
    const looks = spots.map((province) =>
      provinceLooks(province.map(([x, y, deep]) => [x, y, deep, at(pixels, x, y)])));
    assert.deepEqual(looks.map(({ fill }) => fill),
      colours[turn - 1].map((colour) => StateFills[colour]), `turn ${turn}`);
    // The provinces whose colour changed at this turn, and only they, are outlined.
    assert.deepEqual(looks.map(({ outlined }) => outlined),
      colours[turn - 1].map((colour, province) => colour !== colours[turn - 2][province]),
      `outlines at ${turn}`);
    assert.ok(markedAt(pixels, turn), `marker at ${turn}`);
    if (frame === 0) return;
    const before = gif.frames[frame - 1][1];
    // The marker moved on: where it stood, the chart shows again.
    assert.ok(!markedAt(pixels, turn - 1), `marker left ${turn - 1}`);
    assert.notEqual(band(pixels, width, ...Frame.date), band(before, width, ...Frame.date),
      `date at ${turn}`);
    // The kokudaka's and the rank's band differs where the figures do, and only there.
    const figuresDiffer = figures[turn - 1][0] !== figures[turn - 2][0] ||
      figures[turn - 1][1] !== figures[turn - 2][1];
    assert.equal(band(pixels, width, ...Frame.figures) !== band(before, width, ...Frame.figures),
      figuresDiffer, `figures at ${turn}`);
    // The legend's counts, under the map, likewise.
    const countsDiffer = figures[turn - 1].slice(2).join() !== figures[turn - 2].slice(2).join();
    assert.equal(band(pixels, width, ...Frame.legend) !== band(before, width, ...Frame.legend),
      countsDiffer, `counts at ${turn}`);
  });
  // A range of one turn is one frame, and says so.
  await page.select('#timelapse-from', String(first));
  await page.select('#timelapse-to', String(first));
  await clickInView(page, '#download-gif');
  assert.equal(gifFrames((await nextDownload(page, 120000)).bytes).frames.length, 1);
  assert.match(await page.$eval('#save-status', (status) => status.textContent),
    /: 1 コマ、[\d,]+ KB、[\d.]+ 秒 \/ .*: 1 frame, [\d,]+ KB, [\d.]+ s$/);
  await page.close();
});

test('a GIF of two campaigns: named for both, the second dotted on its charts, across the longer', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 1000 } });
  await choose(page, writeHistory(session, 'FIRST.BIN', makeHistory(30, 81)));
  const beside = await page.$('#second-file');
  const secondFile = writeHistory(session, 'SECOND.BIN', makeHistory(50, 82));
  await beside.uploadFile(secondFile);
  await page.waitForFunction(() => !document.getElementById('second-position').hidden);
  await page.select('#timelapse-from', '28');
  await catchDownloads(page);
  await recordPaintedTexts(page);
  await clickInView(page, '#download-gif');
  const download = await nextDownload(page, 120000);
  assert.equal(download.name, 'FIRST-vs-SECOND-1557-1558.gif');
  // Each frame tells the second's figures at its turn beside the date, as its --csv has them.
  const painted = await page.evaluate(() => window.painted);
  for (const turn of [28, 29, 30]) {
    const [, , , , thousands, , rank] = csvHistory(secondFile).rows[turn - 1].fields;
    const line = `⇔ SECOND.BIN: 石高 ${Math.trunc(thousands / 10)}万石、順位 ${rank} / kokudaka ` +
      `${(thousands * 1000).toLocaleString('en')} koku, rank ${rank}`;
    assert.ok(painted.includes(line), line);
  }
  const Frame = frameOf(await frameMapHeight(page));
  const gif = gifFrames(download.bytes);
  assert.equal(gif.frames.length, 3);
  assert.ok((await page.evaluate(() => window.painted)).includes(
    '実線: FIRST.BIN、点線: SECOND.BIN / solid: FIRST.BIN, dotted: SECOND.BIN'));
  const { width } = gif;
  const chartPixels = (pixels) => Array.from({ length: ChartHeight * width }, (_, i) =>
    hex(...pixels.subarray((Frame.chartTop * width + i) * 4, (Frame.chartTop * width + i) * 4 + 3)));
  const [, first] = gif.frames[0];
  const shown = chartPixels(first);
  for (const { stroke } of Object.values(SecondSeriesStyles)) {
    assert.ok(shown.includes(stroke), `the second's ${stroke} line`);
  }
  // The marker of turn 28 stands where turn 28 of 50 does.
  const x = Math.floor(chartX(50, 28, Frame.width));
  const markerRow = (MarkerSpans[0][0] + 10) * width;
  assert.ok([x - 1, x, x + 1].some((column) => shown[markerRow + column] === '#ff5252'));
  await page.close();
});

test('a timelapse being made is made once, and abandoned when another history is opened', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 1000 } });
  await choose(page, writeHistory(session, 'LONG.BIN', makeHistory(288, 79)));
  await catchDownloads(page);
  await clickInView(page, '#download-gif');
  await clickInView(page, '#download-gif');
  assert.equal(await page.$eval('#download-gif', (button) => button.getAttribute('aria-disabled')),
    'true');
  // On a fast machine the GIF may be done by now: one more is asked for, and the demo before
  // its first slice is done, as a quick hand does on a slow machine.
  await andWaitForScreens(page, () => page.evaluate(() => {
    document.getElementById('download-gif').click();
    document.getElementById('demo').click();
  }));
  await page.waitForFunction(() =>
    document.getElementById('save-status').textContent.includes('abandoned'));
  assert.equal(await page.$eval('#gif-making', (element) => element.hidden), true);
  await page.evaluate(() => { window.downloads = []; });
  await clickInView(page, '#download-gif');
  const gif = await nextDownload(page, 120000);
  assert.equal(gif.name, 'TURN-1551-1607.gif');
  const demoTurns = await page.$eval('#slider', (slider) => Number(slider.max));
  assert.equal(new omggif.GifReader(gif.bytes).numFrames(), demoTurns);
  assert.equal(await page.evaluate(() => window.downloads.length), 0);
  // Asked for right after another history abandoned one: made once that one has stopped.
  await choose(page, writeHistory(session, 'AGAIN.BIN', makeHistory(288, 80)));
  await clickInView(page, '#download-gif');
  await andWaitForScreens(page, () => page.click('#demo'));
  await clickInView(page, '#download-gif');
  const after = await nextDownload(page, 120000);
  assert.equal(after.name, 'TURN-1551-1607.gif');
  assert.equal(new omggif.GifReader(after.bytes).numFrames(), demoTurns);
  await page.close();
});

test('the video, where the browser records one, is WebM of the range chosen', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 1000 } });
  await andWaitForScreens(page, () => page.click('#demo'));
  const offered = await page.evaluate(() => ({
    shown: !document.getElementById('download-video').hidden,
    recorder: typeof MediaRecorder !== 'undefined' && MediaRecorder.isTypeSupported('video/webm'),
  }));
  assert.equal(offered.shown, offered.recorder);
  // Chromium records WebM; a browser that does not is offered no video, as checked above.
  if (process.env.TURNVIEW_BROWSER !== 'firefox') assert.ok(offered.shown);
  if (!offered.shown) return page.close();
  await page.select('#timelapse-from', '5');
  await page.select('#timelapse-to', '7');
  await page.select('#timelapse-pace', '100');
  await catchDownloads(page);
  await clickInView(page, '#download-video');
  const video = await nextDownload(page, 60000);
  assert.equal(video.name, 'TURN-1552.webm');
  assert.ok(video.bytes.length > 0);
  // EBML's magic number, with which every WebM file begins.
  assert.deepEqual([...video.bytes.subarray(0, 4)], [0x1a, 0x45, 0xdf, 0xa3]);
  assert.match(await page.$eval('#save-status', (status) => status.textContent),
    /TURN-1552\.webm: 3 frames, [\d,]+ KB, 2\.2 s/);
  await page.close();
});

test('the map, the charts and the pictures fetched nothing and reported no error', (t) => {
  assertNothingFetched(session, t);
});
