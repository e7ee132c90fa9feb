// The page's map of Japan and its charts, against the terminal beside them and the console
// program: each tile's colour, the changes at a turn, the keys that move between tiles, the
// charts' figures and clicks, and the history downloaded as CSV.
//   TURNVIEW_PAGE=build-web/turnview.html TURNVIEW_NATIVE_VIEWER=build/turnview \
//   node --test web/page_map_test.mjs
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';
import {
  choose, makeHistory, nativeSnapshot, nativeViewer, openPage, pageSnapshot, settle, useBrowser,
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
  assert.equal(await page.evaluate(() => document.activeElement.id), 'download-csv');
  await page.close();
});

test('the CSV download is the console program\'s --csv, byte for byte', async () => {
  const page = await openPage(session);
  const file = writeHistory(session, 'TURN.BIN', makeHistory(30, 75));
  await choose(page, file);
  await page.evaluate(() => {
    window.downloads = [];
    const create = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      window.downloads.push(blob);
      return create.call(URL, blob);
    };
    HTMLAnchorElement.prototype.click = function () {
      window.downloadName = this.download;
    };
  });
  await page.click('#download-csv');
  const downloaded = await page.evaluate(async () => ({
    name: window.downloadName,
    bytes: [...new Uint8Array(await window.downloads[0].arrayBuffer())],
  }));
  const native = spawnSync(nativeViewer, ['--csv', file],
    { env: { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8' } });
  assert.equal(native.status, 0);
  assert.equal(downloaded.name, 'TURN.csv');
  assert.deepEqual(Buffer.from(downloaded.bytes), native.stdout);
  await page.close();
});

// The CSV's columns for each recorded turn: the kokudaka as shown, the rank, and the provinces
// the screen shows blue, yellow and white (state 3 takes the colour before it).
function figuresOfCsv(csv) {
  return csv.trim().split('\r\n').slice(1).map((line) => {
    const fields = line.split(',');
    const counts = [0, 0, 0];
    let current = 2;
    for (const state of fields.slice(7).map(Number)) {
      if (state !== 3) current = state;
      counts[current] += 1;
    }
    return [Number(fields[5]), Number(fields[6]), ...counts].map(String);
  });
}

test('the charts\' figures are the CSV\'s, and a click on a turn\'s place goes there', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 1000 } });
  const turns = 40;
  const file = writeHistory(session, 'CHART.BIN', makeHistory(turns, 76));
  await choose(page, file);
  const table = await page.$$eval('#chart-table tbody tr', (rows) => rows.map((row) =>
    [...row.cells].slice(1).map((cell) => cell.textContent)));
  const csv = spawnSync(nativeViewer, ['--csv', file],
    { env: { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8' } }).stdout.toString();
  assert.deepEqual(table, figuresOfCsv(csv));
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
