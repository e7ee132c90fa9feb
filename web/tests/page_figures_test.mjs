// One campaign, one set of figures: every figure and date that --summary, --timeline, the
// campaign view's screen and lines, and the page (its header, the charts' readout, the records,
// a comparison and the PNG's header) show for a turn, held to that turn's row of --csv by the
// README's rule: 万石 the stored thousands over ten toward zero, koku the stored thousands
// times a thousand, a change the difference of the stored figures worded by the same rule (in
// 石 under ten thousand koku), and between two figures shown the difference of those figures.
// On made-up histories and on two peaks that round alike.
//   TURNVIEW_PAGE=build-web/turnview.html TURNVIEW_NATIVE_VIEWER=build/turnview \
//   node --test web/tests/page_figures_test.mjs
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';
import {
  assertNothingFetched, catchDownloads, choose, clickInView, csvHistory, goTo, KokudakaOffset,
  makeHistory, nativeText, nativeViewer, nextDownload, openPage, recordPaintedTexts, useBrowser,
  writeHistory,
} from './page_support.mjs';

const session = useBrowser();
const SeasonsEn = ['spring', 'summer', 'autumn', 'winter'];

const man = (thousands) => Math.trunc(thousands / 10);
const koku = (thousands) => `${(thousands * 1000).toLocaleString('en')} koku`;
const signed = (text, value) => `${value > 0 ? '+' : value < 0 ? '-' : ''}${text}`;
// A change alone in 万石, or in 石 where it is under ten thousand koku.
const manChange = (difference) => (Math.abs(difference) < 10 ?
  signed(`${(Math.abs(difference) * 1000).toLocaleString('en')}石`, difference) :
  signed(`${Math.abs(man(difference))}万石`, difference));
// A change between two figures shown beside it: the difference of the figures as shown.
const manChangeBetween = (from, to) => {
  const shown = man(to) - man(from);
  return shown === 0 ? manChange(to - from) : signed(`${Math.abs(shown)}万石`, shown);
};

// Each recorded turn as the CSV has it.
function turnsOf(file) {
  return csvHistory(file).rows.map(({ fields }, index) => {
    const [year, season, seasonJa, , thousands, , rank] = fields;
    return {
      turn: index + 1,
      thousands: Number(thousands),
      rank: Number(rank),
      ja: `${year}年 ${seasonJa}`,
      en: `${SeasonsEn[season - 1]} ${year}`,
    };
  });
}

// The first turn whose figure is the best by `better`: what every view calls the record.
function firstBest(turns, value, better) {
  return turns.reduce((best, turn) => (better(value(turn), value(best)) ? turn : best));
}

// Three turns whose last two figures (4,721 and 4,725 thousand) are both 472万石.
function tieHistory() {
  const bytes = makeHistory(3, 61);
  [100, 4721, 4725].forEach((figure, turn) => {
    bytes[KokudakaOffset + 2 * turn] = figure & 0xff;
    bytes[KokudakaOffset + 2 * turn + 1] = figure >> 8;
  });
  return bytes;
}

function assertSummary(file, turns) {
  const summary = nativeText(['--summary', '--lang', 'ja+en', file]);
  const [first, last] = [turns[0], turns.at(-1)];
  const peak = firstBest(turns, (turn) => turn.thousands, (a, b) => a > b);
  const best = firstBest(turns, (turn) => turn.rank, (a, b) => a < b);
  assert.ok(summary.includes(`石高（万石）: 最初 ${man(first.thousands)}、最後 ` +
    `${man(last.thousands)}、最高 ${man(peak.thousands)}（${peak.ja}）\nkokudaka (man-koku): first ` +
    `${man(first.thousands)}, last ${man(last.thousands)}, peak ${man(peak.thousands)} ` +
    `(${peak.en})\n`), summary);
  assert.ok(summary.includes(`順位: 最初 ${first.rank}、最後 ${last.rank}、最高 ${best.rank}` +
    `（${best.ja}）\nrank: first ${first.rank}, last ${last.rank}, best ${best.rank} ` +
    `(${best.en})\n`), summary);
  const byDate = new Map(turns.map((turn) => [turn.en, turn]));
  // Each key moment's change and ranks, against the turn before it.
  for (const [, date, change, from, to] of summary.matchAll(
    /^ {5}(\w+ \d+): kokudaka ([+-]?[\d,]+) koku, rank (\d+) to (\d+)/gm)) {
    const turn = byDate.get(date);
    const before = turns[turn.turn - 2];
    const difference = turn.thousands - before.thousands;
    assert.equal(change, signed((Math.abs(difference) * 1000).toLocaleString('en'), difference),
      date);
    assert.deepEqual([Number(from), Number(to)], [before.rank, turn.rank], date);
    assert.ok(summary.includes(`${turn.ja}: 石高 ${manChange(difference)}、順位 ` +
      `${before.rank}→${turn.rank}`), date);
  }
  // Each period's kokudaka where it began and where it ended.
  for (const [, start, end, from, to] of summary.matchAll(
    /^ {2}(\w+ \d+) to (\w+ \d+): \w+, kokudaka ([\d,]+) to ([\d,]+) koku$/gm)) {
    assert.equal(`${from} koku`, koku(byDate.get(start).thousands), start);
    assert.equal(`${to} koku`, koku(byDate.get(end).thousands), end);
  }
}

function assertTimeline(file, turns) {
  for (const line of nativeText(['--timeline', file]).trim().split('\n').filter(Boolean)) {
    const [turn, ja, en] = line.split('\t');
    assert.deepEqual([ja, en], [turns[turn - 1].ja, turns[turn - 1].en], line);
  }
}

// The campaign view's screen at a turn: its date, its figures and where it lies.
function assertCampaignView(file, turns, turn) {
  const run = spawnSync(nativeViewer, ['--lang', 'ja', '--at', String(turn.turn), file],
    { env: { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8' } });
  assert.equal(run.status, 0);
  // eslint-disable-next-line no-control-regex
  const screen = run.stdout.toString().replace(/\x1b\[[0-9;]*[A-Za-z]/g, '');
  const date = turn.ja.replace(' ', '  ');  // the screen's own date, two blanks wide
  assert.ok(screen.includes(date), `${turn.turn}: ${date}`);
  assert.match(screen, new RegExp(`石高 : ${man(turn.thousands)}万石 +大名の中での順位 : ` +
    `${turn.rank}\\b`));
  assert.match(screen, new RegExp(`\\r\\n${turn.turn}/${turns.length} ・ `));
}

async function assertPage(page, file, name, turns) {
  await choose(page, file);
  const text = (selector) => page.$eval(selector, (element) => element.textContent);
  // The records: the peak and the best rank, each at the turn the CSV gives it.
  const records = await page.$$eval('#turning-points button', (buttons) => buttons.map(
    (button) => [button.dataset.kind, Number(button.dataset.turn),
      button.querySelector('[lang=en]').textContent]));
  const peak = firstBest(turns, (turn) => turn.thousands, (a, b) => a > b);
  const record = records.find(([kind]) => kind === 'peakKokudaka');
  if (record) {
    assert.equal(record[1], peak.turn, 'the peak');
    assert.ok(record[2].startsWith(`peak kokudaka ${koku(peak.thousands)}, ${peak.en}`), record[2]);
  }
  for (const turn of new Set([1, Math.ceil(turns.length / 2), turns.length])) {
    const shown = turns[turn - 1];
    await goTo(page, turn);
    assert.equal(await text('#position-ja'),
      `${turn} / ${turns.length} 季 ・ ${shown.ja}${turn === turns.length ? ' ・ 最後の記録' : ''}`);
    assert.equal(await text('#chart-readout [lang=ja]'),
      `${shown.ja}: 石高 ${man(shown.thousands)}万石、順位 ${shown.rank}`);
    await clickInView(page, '#download-png');
    await nextDownload(page);
    const painted = await page.evaluate(() => window.painted.splice(0));
    // The picture's header says the turn as the page's does.
    assert.equal(painted[1], `${await text('#position-ja')} / ${await text('#position-en')}`);
    assert.equal(painted[2], `石高 ${man(shown.thousands)}万石、順位 ${shown.rank} / kokudaka ` +
      `${koku(shown.thousands)}, rank ${shown.rank}`, `${name}: the PNG at ${turn}`);
  }
  // The first turn against the last.
  if (turns.length > 1) {
    const [from, to] = [turns[0], turns.at(-1)];
    await goTo(page, 1);
    await page.click('#compare');
    await goTo(page, to.turn);
    const summary = await text('#comparison-summary [lang=ja]');
    assert.ok(summary.includes(`石高 ${man(from.thousands)}万石→${man(to.thousands)}万石` +
      `（${manChangeBetween(from.thousands, to.thousands)}）`), summary);
    assert.ok(summary.includes(`順位 ${from.rank}→${to.rank}`), summary);
    await page.click('#compare');
  }
}

test('every view gives each turn\'s figures and date as the CSV does, by one rule', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 1000 } });
  await catchDownloads(page);
  await recordPaintedTexts(page);
  const histories = [['TIE.BIN', tieHistory()], ['FIGURES1.BIN', makeHistory(61, 62)],
    ['FIGURES2.BIN', makeHistory(9, 63)]];
  for (const [name, bytes] of histories) {
    const file = writeHistory(session, name, bytes);
    const turns = turnsOf(file);
    assertSummary(file, turns);
    assertTimeline(file, turns);
    for (const turn of [turns[0], turns.at(-1), turns[Math.floor(turns.length / 3)]]) {
      assertCampaignView(file, turns, turn);
    }
    await assertPage(page, file, name, turns);
  }
  await page.close();
});

test('nothing was fetched and no problem was reported', (t) => assertNothingFetched(session, t));
