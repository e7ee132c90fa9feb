// The campaign's story in the page: the timeline of every change against the console
// program's CSV, its entries going to their seasons as the console program's keys do, its
// filters (a province typed or chosen on the map, a colour), and the keyboard.
//   TURNVIEW_PAGE=build-web/turnview.html TURNVIEW_NATIVE_VIEWER=build/turnview \
//   node --test web/tests/page_story_test.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import {
  andWaitForScreens, assertNothingFetched, catchDownloads, choose, clickInView, csvHistory, goTo, inFreshBrowser,
  makeHistory, nativeSnapshot, nativeText, nextDownload, openPage, pageLoaded, pageSnapshot, RankOffset,
  RecordBytes,
  recordPaintedTexts, seriousViolations, settle, useBrowser, writeHistory,
} from './page_support.mjs';

const session = useBrowser();

// The changes as the console program's CSV gives them: a season's entry in Japanese, as the
// timeline words it, for every season with a change. State 3 takes the colour before it.
function expectedEntries(file) {
  const { names, rows } = csvHistory(file);
  const words = ['青', '黄', '白'];
  let before = null;
  const entries = [];
  for (const { fields, colours } of rows) {
    if (before) {
      const changes = colours.map((colour, p) => (colour !== before[p]
        ? `${names[p]} ${words[before[p]]}→${words[colour]}` : null)).filter(Boolean);
      const season = `${fields[0]}年 ${fields[2]}`;
      if (changes.length > 0) entries.push(`${season}: ${changes.join('、')}`);
    }
    before = colours;
  }
  return entries;
}

function timelineTexts(page) {
  return page.$$eval('#timeline button span[lang=ja]', (spans) => spans.map((span) => span.textContent));
}

test('every change of the campaign, a season an entry, as the console program\'s CSV has it', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  for (const [turns, seed] of [[40, 91], [288, 92], [1, 93]]) {
    const file = writeHistory(session, `STORY${seed}.BIN`, makeHistory(turns, seed));
    await choose(page, file);
    assert.deepEqual(await timelineTexts(page), expectedEntries(file), `${turns} turns`);
  }
  await page.close();
});

test('an entry goes to its season, as many Spaces take the console program there', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  const file = writeHistory(session, 'GOTO.BIN', makeHistory(30, 94));
  await choose(page, file);
  const entries = await page.$$eval('#timeline button', (buttons) =>
    buttons.map((button) => Number(button.dataset.turn)));
  for (const index of [5, 0, entries.length - 1]) {
    await clickInView(page, `#timeline li:nth-child(${index + 1}) button`);
    await settle(page);
    const turn = entries[index];
    assert.deepEqual(await pageSnapshot(page), await nativeSnapshot(page, file, ' '.repeat(turn - 1)),
      `entry ${index}, turn ${turn}`);
    // The entry of the season shown is marked, and only it.
    assert.deepEqual(await page.$$eval('#timeline [aria-current="true"]',
      (marked) => marked.map((button) => Number(button.dataset.turn))), [turn]);
  }
  // Between two entries, the last one before the season shown is marked.
  await page.click('#next');
  await settle(page);
  const between = entries.findLastIndex((turn) => turn <= entries[entries.length - 1] + 1);
  assert.equal(await page.$eval('#timeline [aria-current="true"]',
    (button) => Number(button.dataset.turn)), entries[between]);
  await page.close();
});

test('narrowed to a province typed or chosen on the map, and to a colour', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  const file = writeHistory(session, 'NARROW.BIN', makeHistory(60, 95));
  await choose(page, file);
  // The entries with only the changes of the provinces named.
  const entriesOf = (...names) => expectedEntries(file)
    .map((entry) => [entry.split(': ')[0], entry.split(': ')[1].split('、')
      .filter((c) => names.some((name) => c.startsWith(`${name} `)))])
    .filter(([, changes]) => changes.length > 0)
    .map(([season, changes]) => `${season}: ${changes.join('、')}`);
  const owari = entriesOf('尾張');
  assert.ok(owari.length > 0);
  await page.click('#timeline-province');
  await page.keyboard.type('owari');
  assert.deepEqual(await timelineTexts(page), owari);
  // Counted as the module words it: one change a season for one province.
  const counted = (n) => `${n} 季、${n} 件の変化 / ${n} season${n === 1 ? '' : 's'}, ` +
    `${n} change${n === 1 ? '' : 's'}`;
  const count = () => page.$eval('#timeline-count', (status) => status.textContent);
  assert.equal(await count(), counted(owari.length));
  // Into yellow only.
  await page.select('#timeline-colour', 'into-14');
  const intoYellow = owari.filter((entry) => entry.endsWith('→黄'));
  assert.deepEqual(await timelineTexts(page), intoYellow);
  assert.equal(await count(), counted(intoYellow.length));
  await page.select('#timeline-colour', '');
  // A province that does not exist says so.
  await page.click('#timeline-province', { count: 3 });
  await page.keyboard.type('Edo');
  assert.deepEqual(await timelineTexts(page), []);
  assert.match(await page.$eval('#timeline-count', (status) => status.textContent), /no province called “Edo”/);
  // A name several provinces share finds them all, and says which.
  for (const [typed, names] of [['Omi', ['北近江', '南近江']], ['越', ['越後', '越中', '越前']]]) {
    await page.click('#timeline-province', { count: 3 });
    await page.keyboard.type(typed);
    assert.deepEqual(await timelineTexts(page), entriesOf(...names), typed);
    assert.match(await page.$eval('#timeline-count', (status) => status.textContent),
      new RegExp(`^${names.join('、')}: `), typed);
  }
  // A tile clicked on the map narrows the timeline to its province.
  await page.click('#map .tile:nth-of-type(18)');
  assert.equal(await page.$eval('#timeline-province', (input) => input.value), '尾張');
  assert.deepEqual(await timelineTexts(page), owari);
  await page.close();
});

test('keyboard only: Tab enters the timeline at the season shown, arrows move, Enter goes, Tab leaves', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  const file = writeHistory(session, 'KEYS.BIN', makeHistory(20, 96));
  await choose(page, file);
  await page.click('#last');
  await settle(page);
  await page.focus('#timeline-colour');
  await page.keyboard.press('Tab');
  const focused = () => page.evaluate(() => ({
    turn: Number(document.activeElement.dataset.turn),
    current: document.activeElement.getAttribute('aria-current'),
  }));
  assert.deepEqual(await focused(), { turn: await page.$eval('#timeline [aria-current]',
    (button) => Number(button.dataset.turn)), current: 'true' });
  await page.keyboard.press('Home');
  const first = (await focused()).turn;
  await page.keyboard.press('ArrowDown');
  const second = (await focused()).turn;
  assert.ok(second > first);
  await page.keyboard.press('Enter');
  await settle(page);
  assert.equal(await page.$eval('#slider', (slider) => Number(slider.value)), second);
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.closest('#timeline')), null);
  // A tile chosen with Enter shows its province's history; Tab reaches its runs, Enter on one
  // goes to its season, and Tab leaves them.
  await page.evaluate(() => document.querySelector('#map .tile[tabindex="0"]').focus());
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('#province-history', (box) => box.hidden), false);
  let steps = 0;
  while (!(await page.evaluate(() => Boolean(document.activeElement.closest('#province-runs'))))) {
    await page.keyboard.press('Tab');
    assert.ok((steps += 1) < 10, 'Tab reaches the runs');
  }
  const run = await page.evaluate(() => Number(document.activeElement.dataset.turn));
  await page.keyboard.press('Enter');
  await settle(page);
  assert.equal(await page.$eval('#slider', (slider) => Number(slider.value)), run);
  const runs = await page.$$eval('#province-runs button', (buttons) => buttons.length);
  for (let i = 0; i < runs; ++i) await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.closest('#province-runs')), null);
  await page.close();
});

// The turning points worked out from the CSV: each the first season at its figure.
function expectedTurningPoints(file) {
  const { rows } = csvHistory(file);
  const kokudaka = rows.map(({ fields }) => Number(fields[4]));
  const ranks = rows.map(({ fields }) => Number(fields[6]));
  const colours = rows.map((row) => row.colours);
  const first = (values, better) => values.reduce((best, value, i) =>
    (best === null || better(value, values[best]) ? i : best), null);
  const points = {
    peakKokudaka: first(kokudaka, (a, b) => a > b),
    bestRank: first(ranks, (a, b) => a < b),
  };
  const rises = kokudaka.map((value, i) => (i === 0 ? 0 : value - kokudaka[i - 1]));
  const changed = colours.map((turn, i) => (i === 0 ? 0
    : turn.filter((colour, p) => colour !== colours[i - 1][p]).length));
  const rise = first(rises, (a, b) => a > b);
  const fall = first(rises, (a, b) => a < b);
  const most = first(changed, (a, b) => a > b);
  if (rises[rise] > 0) points.largestRise = rise;
  if (rises[fall] < 0) points.largestFall = fall;
  if (changed[most] > 0) points.mostChanges = most;
  return Object.entries(points).map(([kind, index]) => [kind, index + 1, {
    peakKokudaka: kokudaka[index], bestRank: ranks[index], largestRise: rises[index],
    largestFall: rises[index], mostChanges: changed[index],
  }[kind]]);
}

test('the turning points, each with its value and season, as the CSV has them; a click goes there', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  for (const [turns, seed] of [[80, 97], [2, 98]]) {
    const file = writeHistory(session, `POINTS${seed}.BIN`, makeHistory(turns, seed));
    await choose(page, file);
    const shown = await page.$$eval('#turning-points button', (buttons) => buttons.map((button) =>
      [button.dataset.kind, Number(button.dataset.turn), button.querySelector('[lang=en]').textContent]));
    const expected = expectedTurningPoints(file);
    assert.deepEqual(shown.map(([kind, turn]) => [kind, turn]), expected.map(([kind, turn]) => [kind, turn]));
    // Each marked on the charts at its turn.
    const marks = await page.$$eval('#chart .turning-point', (paths) =>
      paths.map((path) => [path.dataset.kind, Number(path.dataset.turn)]));
    assert.deepEqual(marks, expected.map(([kind, turn]) => [kind, turn]));
    const koku = (thousands) => `${Math.abs(thousands * 1000).toLocaleString('en')} koku`;
    for (const [[kind, , words], [, , value]] of shown.map((point, i) => [point, expected[i]])) {
      const figure = {
        peakKokudaka: `peak kokudaka ${koku(value)}, `,
        bestRank: `best rank ${value}, `,
        largestRise: `largest rise +${koku(value)}, `,
        largestFall: `largest fall -${koku(value)}, `,
        mostChanges: `most provinces changed: ${value}, `,
      }[kind];
      assert.ok(words.startsWith(figure), `${kind}: "${words}" begins "${figure}"`);
    }
    const [, turn] = expected[expected.length - 1];
    await page.click(`#turning-points li:last-child button`);
    await settle(page);
    assert.equal(await page.$eval('#slider', (slider) => Number(slider.value)), turn);
  }
  await page.close();
});

// The key moments as --summary ranks them: [place, the Japanese, the English], read from
// both languages' lines (a heading in each, then each moment's Japanese line and English one).
function summaryMoments(file, options = []) {
  const summary = nativeText(['--lang', 'ja+en', ...options, '--summary', file]).split('\n');
  const moments = [];
  for (let i = summary.findIndex((line) => line.startsWith('転機')) + 2;
    summary[i].startsWith('  '); i += 2) {
    const [, place, ja] = /^ {2}(\d+)\. (.*)$/.exec(summary[i]);
    moments.push([Number(place), ja, summary[i + 1].trim()]);
  }
  return moments;
}

test('the key moments and the chronicle say what --summary and --chronicle say; a moment goes to its season', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  for (const [turns, seed] of [[120, 71], [2, 72]]) {
    const file = writeHistory(session, `REVIEW${seed}.BIN`, makeHistory(turns, seed));
    await choose(page, file);
    const shown = await page.$$eval('#key-moments button', (buttons) => buttons.map((button) =>
      [Number(button.dataset.place), Number(button.dataset.turn),
        button.querySelector('[lang=ja]').textContent, button.querySelector('[lang=en]').textContent]));
    const expected = summaryMoments(file);
    // Each marked on the charts at its season, with its rank.
    const marks = await page.$$eval('#chart .key-moment', (paths) =>
      paths.map((path) => [Number(path.dataset.place), Number(path.dataset.turn)]));
    assert.deepEqual(marks, shown.map(([place, turn]) => [place, turn]));
    assert.deepEqual(shown.map(([place, , ja, en]) => [place, ja.replace(/^[^:]*: /, ''),
      en.replace(/^[^:]*: /, '')]).sort((a, b) => a[0] - b[0]), expected);
    if (shown.length === 0) {
      assert.equal(await page.$eval('#key-moments', (list) => list.textContent),
        '転機なし / no turning point');
    } else {
      const [, turn] = shown[shown.length - 1];
      await clickInView(page, '#key-moments li:last-child button');
      await settle(page);
      assert.equal(await page.$eval('#slider', (slider) => Number(slider.value)), turn);
    }
    // The chronicle as --chronicle writes it under its headings.
    const chronicle = nativeText(['--lang', 'ja+en', '--chronicle', file]);
    const english = chronicle.slice(chronicle.indexOf(': chronicle\n\n') + 13);
    const japanese = chronicle.slice(chronicle.indexOf('年代記\n\n') + 5,
      chronicle.indexOf(`# REVIEW${seed}.BIN: chronicle`));
    assert.equal(await shownChronicle(page, 'en'), english);
    assert.equal(await shownChronicle(page, 'ja'), japanese);
    // Laid out, never as Markdown's marks.
    assert.ok(!(await page.$eval('#chronicle-en', (article) => article.textContent)).includes('## '));
    // The chapters and milestones as --summary lists them.
    const summary = nativeText(['--lang', 'en', '--summary', file]).split('\n');
    const listed = (heading) => {
      const lines = [];
      for (let i = summary.indexOf(heading) + 1; summary[i].startsWith('  '); i += 1) lines.push(summary[i].trim());
      return lines;
    };
    assert.deepEqual(await page.$$eval('#chapters li [lang=en]', (names) => {
      const texts = names.map((name) => name.textContent);
      const lines = [];
      for (let i = 0; i < texts.length; i += 2) lines.push(`${texts[i]} — ${texts[i + 1]}`);
      return lines;
    }), listed('chapters:'));
    assert.deepEqual(await page.$$eval('#milestones button [lang=en]', (items) =>
      items.map((item) => item.textContent)), listed('milestones:'));
  }
  await page.close();
});

// The chronicle the page lays out in `lang`, read back as Markdown: a heading "## …", a
// paragraph, each followed by an empty line; the notes' list a line an item; the pictures left
// out.
async function shownChronicle(page, lang) {
  return page.$eval(`#chronicle-${lang}`, (article) => [...article.children].map((part) => {
    if (part.tagName === 'FIGURE') return '';
    if (part.tagName === 'H3') return `## ${part.textContent}\n\n`;
    if (part.tagName === 'UL') return `${[...part.children].map((item) => `- ${item.textContent}`).join('\n')}\n`;
    return `${part.textContent}\n\n`;
  }).join(''));
}

test('the chronicle\'s pictures: each chapter\'s, as --chronicle --pictures draws it; saved with them as one file', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  await catchDownloads(page);
  const file = writeHistory(session, 'PICTURES.BIN', makeHistory(160, 75));
  await choose(page, file);
  await clickInView(page, '#chronicle-panel summary');
  await page.waitForFunction(() => document.querySelector('#chronicle-en figure svg') !== null);
  const headings = await page.$$eval('#chronicle-en h3', (found) => found.map((h) => h.textContent));
  const pictures = await page.$$eval('#chronicle-en figure svg', (svgs) =>
    svgs.map((svg) => [svg.querySelector('title').textContent, svg.getAttribute('role')]));
  // A picture a chapter, after its paragraph, named by its chapter, an image to screen readers.
  assert.deepEqual(pictures, headings.map((heading) => [heading, 'img']));
  // The same as the console program's, in each language: the first chapter's tiles, their
  // fills in the order of the provinces.
  const folder = `${session.scratch}/pictures`;
  for (const lang of ['ja', 'en']) {
    nativeText(['--lang', lang, '--chronicle', file, '--pictures', `${folder}-${lang}`]);
    const native = readFileSync(`${folder}-${lang}/chapter-1.svg`, 'utf8');
    const fills = (svg) => [...svg.matchAll(/class="province" data-index="\d+" fill="(#[0-9a-f]{6})"/g)].map((m) => m[1]);
    const shown = await page.$eval(`#chronicle-${lang} figure svg`, (svg) => svg.outerHTML);
    assert.equal(fills(native).length, 67);
    assert.deepEqual(fills(shown), fills(native), lang);
    assert.equal(/<title>([^<]*)<\/title>/.exec(shown)[1], /<title>([^<]*)<\/title>/.exec(native)[1]);
  }
  // Saved: both languages, as the page shows both, each picture inside as a data: URL.
  await clickInView(page, '#save-chronicle');
  const { name, bytes } = await nextDownload(page);
  assert.equal(name, 'PICTURES-chronicle-ja-en.md');
  const saved = bytes.toString('utf8');
  const images = [...saved.matchAll(/!\[([^\]]*)\]\(data:image\/svg\+xml;base64,([A-Za-z0-9+/=]+)\)/g)];
  assert.equal(images.length, headings.length * 2);
  const english = images.slice(headings.length);
  assert.deepEqual(english.map(([, alt]) => alt), headings);
  assert.ok(Buffer.from(english[0][2], 'base64').toString('utf8').startsWith('<svg xmlns="http://www.w3.org/2000/svg" width="880"'));
  await page.close();
});

// The key moments the page shows: [place, the Japanese, the English], by place.
async function shownMoments(page) {
  const shown = await page.$$eval('#key-moments button', (buttons) => buttons.map((button) =>
    [Number(button.dataset.place), button.querySelector('[lang=ja]').textContent,
      button.querySelector('[lang=en]').textContent]));
  return shown.map(([place, ja, en]) => [place, ja.replace(/^[^:]*: /, ''), en.replace(/^[^:]*: /, '')])
    .sort((a, b) => a[0] - b[0]);
}

test('your colour: the review and the legend speak of the player; kept for the file, and in its link', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  const file = writeHistory(session, 'MINE.BIN', makeHistory(120, 73));
  await choose(page, file);
  assert.equal(await page.$eval('#my-colour', (select) => select.value), '');
  assert.deepEqual(await shownMoments(page), summaryMoments(file));
  await clickInView(page, '#my-colour');
  await page.select('#my-colour', 'yellow');
  await settle(page);
  assert.deepEqual(await shownMoments(page), summaryMoments(file, ['--me', 'yellow']));
  const { rows } = csvHistory(file);
  const yellow = rows[0].colours.filter((colour) => colour === 1).length;
  assert.equal(await page.$eval('#legend .yours', (item) => item.textContent),
    `自分の国 ${yellow} / yours: ${yellow} ${yellow === 1 ? 'province' : 'provinces'}`);
  // The frontier beside it, at the first and the last turn as --summary counts it.
  const [, first, last] = nativeText(['--lang', 'en', '--me', 'yellow', '--summary', file])
    .match(/^frontier \(yours bordering another colour\): first (\d+), last (\d+),/m);
  const frontierShown = () => page.$eval('#legend .frontier', (item) => item.textContent);
  const frontierWords = (n) => `前線 ${n}国 / frontier: ${n} ${n === '1' ? 'province' : 'provinces'}`;
  assert.equal(await frontierShown(), frontierWords(first));
  await goTo(page, rows.length);
  assert.equal(await frontierShown(), frontierWords(last));
  // At a season that moved yellow provinces, the map outlines gains and losses apart.
  const moved = rows.findIndex((row, t) => t > 0 && row.colours.some((colour, p) =>
    (colour === 1) !== (rows[t - 1].colours[p] === 1)));
  await clickInView(page, `#timeline button[data-turn="${moved + 1}"]`);
  await settle(page);
  const count = (test) => rows[moved].colours.filter((colour, p) => test(colour, rows[moved - 1].colours[p])).length;
  assert.equal(await page.$$eval('#map .tile.gained', (tiles) => tiles.length),
    count((now, before) => now === 1 && before !== 1));
  assert.equal(await page.$$eval('#map .tile.lost', (tiles) => tiles.length),
    count((now, before) => now !== 1 && before === 1));
  const from = await page.$eval('#timeline li:first-child button', (button) => Number(button.dataset.turn));
  await clickInView(page, '#timeline li:first-child button');
  await settle(page);
  // Two turns compared: the player's gains and losses counted first, as the CSV has them.
  await clickInView(page, '#compare');
  const to = await page.$eval('#timeline li:last-child button', (button) => Number(button.dataset.turn));
  await clickInView(page, '#timeline li:last-child button');
  await settle(page);
  const gained = rows[to - 1].colours.filter((colour, p) => colour === 1 && rows[from - 1].colours[p] !== 1).length;
  const lost = rows[from - 1].colours.filter((colour, p) => colour === 1 && rows[to - 1].colours[p] !== 1).length;
  assert.equal(await page.$eval('#comparison-moves li', (item) => item.textContent),
    `自分の国: ${gained}国を得て ${lost}国を失う / yours: gained ${gained}, lost ${lost}`);
  await clickInView(page, '#compare');
  const chronicle = nativeText(['--lang', 'ja+en', '--me', 'yellow', '--chronicle', file]);
  assert.equal(await shownChronicle(page, 'en'),
    chronicle.slice(chronicle.indexOf(': chronicle\n\n') + 13));
  await page.waitForFunction(() => location.hash.endsWith('&m=yellow'));
  const link = await page.evaluate(() => location.href);
  // The same file again, after a reload: the colour is remembered.
  await page.reload();
  await pageLoaded(page);
  await choose(page, file);
  assert.equal(await page.$eval('#my-colour', (select) => select.value), 'yellow');
  await page.close();
  // The link in another browser, which remembers nothing: the colour travels in it.
  await inFreshBrowser(session, link, async (opened) => {
    assert.equal(await opened.$eval('#my-colour', (select) => select.value), 'yellow');
    assert.deepEqual(await shownMoments(opened), summaryMoments(file, ['--me', 'yellow']));
    // Not said: the review speaks of colours again, and the link says nothing of one.
    await clickInView(opened, '#my-colour');
    await opened.select('#my-colour', '');
    await settle(opened);
    assert.deepEqual(await shownMoments(opened), summaryMoments(file));
    await opened.waitForFunction(() => !location.hash.includes('m='));
  });
});

// The player's note on the season shown, written as a player writes it.
async function writeNote(page, text) {
  await clickInView(page, '#season-note');
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  await page.keyboard.press('Backspace');
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
  await settle(page);
}

test('notes of your own: in the timeline and the chronicle, kept for the file, and in its link', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  const file = writeHistory(session, 'NOTES.BIN', makeHistory(40, 74));
  await choose(page, file);
  await goTo(page, 6);
  await writeNote(page, '尾張を攻める。');
  assert.equal(await page.$eval('#season-note-status', (status) => status.textContent),
    'メモを保存しました。 / The note is saved.');
  await goTo(page, 9);
  assert.equal(await page.$eval('#season-note', (field) => field.value), '');
  await writeNote(page, 'A quiet winter & a plan: 100%');
  // In the timeline under their seasons, and after the chronicle.
  const noted = await page.$$eval('#timeline .entry-note', (notes) => notes.map((note) =>
    [Number(note.closest('button').dataset.turn), note.textContent]));
  assert.deepEqual(noted, [[6, 'メモ / note: 尾張を攻める。'], [9, 'メモ / note: A quiet winter & a plan: 100%']]);
  assert.ok((await shownChronicle(page, 'ja')).endsWith(
    '\n\n## メモ\n\n- 1552年 夏: 尾張を攻める。\n- 1553年 春: A quiet winter & a plan: 100%\n'));
  assert.ok((await shownChronicle(page, 'en')).endsWith(
    '\n\n## Notes\n\n- summer 1552: 尾張を攻める。\n- spring 1553: A quiet winter & a plan: 100%\n'));
  await page.waitForFunction(() => location.hash.includes('&memo='));
  const link = await page.evaluate(() => location.href);
  // Emptied, a note is gone from the timeline; after a reload the rest is remembered.
  await writeNote(page, '');
  assert.equal(await page.$$eval('#timeline .entry-note', (notes) => notes.length), 1);
  await page.reload();
  await pageLoaded(page);
  await choose(page, file);
  await goTo(page, 6);
  assert.equal(await page.$eval('#season-note', (field) => field.value), '尾張を攻める。');
  assert.equal(await page.$$eval('#timeline .entry-note', (notes) => notes.length), 1);
  // Notes too long for a link are left out of it, and copying it says so.
  for (const turn of [20, 21, 22]) {
    await goTo(page, turn);
    await writeNote(page, '長'.repeat(200));
  }
  await clickInView(page, '#copy-link');
  await page.waitForFunction(() => document.getElementById('share-status').textContent !== '');
  assert.match(await page.$eval('#share-status', (status) => status.textContent),
    /メモは長すぎるため入っていません。.*The notes are too long for a link: it has none\.$/);
  assert.ok(!(await page.evaluate(() => location.hash)).includes('memo='));
  await page.close();
  // The link in another browser, which remembers nothing: the notes travel in it.
  await inFreshBrowser(session, link, async (opened) => {
    const travelled = await opened.$$eval('#timeline .entry-note', (notes) => notes.map((note) =>
      [Number(note.closest('button').dataset.turn), note.textContent]));
    assert.deepEqual(travelled, noted);
    // A link whose notes were damaged on the way still opens its campaign, and says so.
    await opened.goto(link.replace(/&memo=[^&]*/, '&memo=!!'));
    await pageLoaded(opened);
    assert.equal(await opened.$eval('#season-note-status', (status) => status.textContent),
      'リンクのメモは壊れていて読めませんでした。 / The notes in the link are damaged and could not be read.');
    assert.equal(await opened.$eval('#position', (position) => position.hidden), false);
  });
});

// Every recorded season's note, "`prefix` turn", given as a player pasting each into the field.
async function noteEverySeason(page, turns, prefix) {
  await clickInView(page, '#season-note');
  await page.evaluate((turns, prefix) => {
    const slider = document.getElementById('slider');
    const field = document.getElementById('season-note');
    for (let turn = 1; turn <= turns; ++turn) {
      slider.value = String(turn);
      slider.dispatchEvent(new Event('input'));
      field.value = `${prefix} ${turn}`;
      field.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste' }));
    }
  }, turns, prefix);
  await settle(page);
}

const notedSeasons = (page) => page.$$eval('#timeline .entry-note', (notes) => notes.map((note) =>
  [Number(note.closest('button').dataset.turn), note.textContent]));

test('notes are never lost: every season, a link\'s beside them, a campaign played on, two tabs, a full storage', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  // A campaign at 240 seasons, and the same campaign played on to 288.
  const later = makeHistory(288, 91);
  const earlier = Buffer.from(later);
  earlier.fill(0, RankOffset + 240, RankOffset + 288);
  const early = writeHistory(session, 'EARLY.BIN', earlier);
  await choose(page, early);
  await noteEverySeason(page, 240, 'season');
  await page.select('#my-colour', 'white');
  await page.reload();
  await pageLoaded(page);
  await choose(page, writeHistory(session, 'LATER.BIN', later));
  // Every note, and the colour, kept for the campaign played on; a note typed, not confirmed,
  // is kept too.
  await goTo(page, 288);
  await clickInView(page, '#season-note');
  await page.keyboard.type('not confirmed');
  await page.reload();
  await pageLoaded(page);
  await choose(page, writeHistory(session, 'LATER.BIN', later));
  assert.equal(await page.$eval('#my-colour', (select) => select.value), 'white');
  const chronicled = (await shownChronicle(page, 'en')).split('## Notes\n\n')[1];
  assert.equal(chronicled.split('\n').filter((line) => line.startsWith('- ')).length, 241);
  await goTo(page, 288);
  assert.equal(await page.$eval('#season-note', (field) => field.value), 'not confirmed');
  await goTo(page, 240);
  assert.equal(await page.$eval('#season-note', (field) => field.value), 'season 240');
  // Every one of its 288 seasons noted: all of them there after a reload.
  await noteEverySeason(page, 288, 'later');
  await page.reload();
  await pageLoaded(page);
  await choose(page, writeHistory(session, 'LATER.BIN', later));
  const reloaded = (await shownChronicle(page, 'en')).split('## Notes\n\n')[1];
  assert.equal(reloaded.split('\n').filter((line) => line.startsWith('- ')).length, 288);
  // A link of the earlier save with notes of its own (one past its last recorded turn): shown
  // as the link's, the player's kept as they are until the link's are kept beside them.
  await choose(page, early);
  const { packNotes } = await import('../page/notes.js');
  const base = await page.evaluate(() => location.href.replace(/&(memo|m)=[^&]*/g, ''));
  const linked = `${base}&m=blue&memo=${packNotes(new Map([[5, 'theirs'], [250, 'past the end']]))}`;
  await page.goto(linked);
  await pageLoaded(page);
  assert.deepEqual(await notedSeasons(page), [[5, 'メモ / note: theirs']]);
  assert.match(await page.$eval('#season-note-status', (status) => status.textContent),
    /past the last recorded turn was left out\.$/);
  assert.equal(await page.$eval('#keep-linked', (button) => button.hidden), false);
  assert.equal(await page.$eval('#my-colour', (select) => select.value), 'blue');
  await page.goto(base.split('#')[0]);
  await pageLoaded(page);
  await choose(page, early);
  await goTo(page, 5);
  assert.equal(await page.$eval('#season-note', (field) => field.value), 'later 5');
  assert.equal(await page.$eval('#my-colour', (select) => select.value), 'white');
  await page.goto(linked);
  await pageLoaded(page);
  await clickInView(page, '#keep-linked');
  await settle(page);
  await goTo(page, 5);
  assert.equal(await page.$eval('#season-note', (field) => field.value), 'later 5 / theirs');
  assert.equal(await page.$eval('#my-colour', (select) => select.value), 'blue');

  // Two tabs of one campaign: each keeps its own notes, and each shows the other's.
  const file = writeHistory(session, 'TABS.BIN', makeHistory(30, 92));
  // A tab draws only while it is in front, as a player sees it.
  const other = await openPage(session, { viewport: { width: 1300, height: 900 } });
  await choose(other, file);
  await page.bringToFront();
  await choose(page, file);
  await goTo(page, 3);
  await writeNote(page, 'first tab');
  await other.bringToFront();
  await goTo(other, 7);
  await writeNote(other, 'second tab');
  await other.waitForFunction(() => document.querySelectorAll('#timeline .entry-note').length === 2);
  await page.bringToFront();
  await page.waitForFunction(() => document.querySelectorAll('#timeline .entry-note').length === 2);
  await other.close();
  await page.reload();
  await pageLoaded(page);
  await choose(page, file);
  assert.deepEqual(await notedSeasons(page), [[3, 'メモ / note: first tab'], [7, 'メモ / note: second tab']]);
  await page.close();

  // A storage that is full, or refused: the note is not kept, and the page says so.
  for (const refusal of ['QuotaExceededError', 'SecurityError']) {
    const shown = await openPage(session, { viewport: { width: 1300, height: 900 } });
    await shown.evaluate((refusal) => {
      const refuse = () => { throw new DOMException('refused', refusal); };
      Storage.prototype.setItem = refuse;
      if (refusal === 'SecurityError') Storage.prototype.getItem = refuse;
    }, refusal);
    await choose(shown, file);
    await goTo(shown, 4);
    await writeNote(shown, 'nowhere to keep it');
    assert.equal(await shown.$eval('#season-note-status', (status) => status.textContent),
      'このブラウザーにはメモを保存できません。リンクには含まれます。 / The note is not saved on ' +
      'this browser; the link still carries it.', refusal);
    await shown.waitForFunction(() => location.hash.includes('&memo='));
    await shown.close();
  }
});

// The circuits by the provinces' names in the CSV's header.
const Circuits = [
  ['畿内', ['山城', '摂津', '河内', '和泉', '大和']],
  ['東海道', ['伊賀', '伊勢', '尾張', '三河', '遠江', '駿河', '伊豆', '甲斐', '相模', '武蔵', '安房',
    '上総', '下総', '常陸']],
  ['東山道', ['北近江', '南近江', '美濃', '飛騨', '北信濃', '南信濃', '上野', '下野', '北陸奥', '中陸奥',
    '南陸奥', '北出羽', '南出羽']],
  ['北陸道', ['若狭', '越前', '加賀', '能登', '越中', '越後']],
  ['山陰道', ['丹波', '丹後', '但馬', '因幡', '伯耆', '出雲', '石見']],
  ['山陽道', ['播磨', '美作', '備前', '備中', '備後', '安芸', '周防', '長門']],
  ['南海道', ['紀伊', '阿波', '讃岐', '伊予', '土佐']],
  ['西海道', ['筑前', '筑後', '豊前', '豊後', '肥前', '肥後', '日向', '大隅', '薩摩']],
];

test('the regions: each by colour as the CSV and the circuits have it; a region narrows the timeline', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  const file = writeHistory(session, 'REGIONS.BIN', makeHistory(60, 74));
  await choose(page, file);
  const { names, rows } = csvHistory(file);
  const entries = await page.$$eval('#timeline button', (buttons) =>
    buttons.map((button) => Number(button.dataset.turn)));
  for (const turn of [1, entries[Math.floor(entries.length / 2)], entries[entries.length - 1]]) {
    if (turn !== 1) {
      await clickInView(page, `#timeline button[data-turn="${turn}"]`);
      await settle(page);
    }
    const shown = await page.$$eval('#regions-body tr', (trs) => trs.map((tr) =>
      [tr.querySelector('[lang=ja]').textContent, ...[...tr.querySelectorAll('td')].map((td) => Number(td.textContent))]));
    const expected = Circuits.map(([circuit, provinces]) => {
      const counts = [0, 0, 0];
      for (const province of provinces) counts[rows[turn - 1].colours[names.indexOf(province)]] += 1;
      return [circuit, ...counts];
    });
    assert.deepEqual(shown, expected, `turn ${turn}`);
  }
  await clickInView(page, '#regions-body tr:nth-child(2) button');
  await settle(page);
  assert.equal(await page.$eval('#timeline-province', (input) => input.value), '東海道');
  // The map stands back everywhere but the region.
  const outside = await page.$$eval('#map .tile.outside', (tiles) => tiles.length);
  assert.equal(outside, names.length - Circuits[1][1].length);
  const narrowed = await timelineTexts(page);
  assert.ok(narrowed.length > 0);
  for (const entry of narrowed) {
    for (const change of entry.slice(entry.indexOf(': ') + 2).split('、')) {
      assert.ok(Circuits[1][1].includes(change.split(' ')[0]), `${entry}: ${change}`);
    }
  }
  // A name typed instead gives the map back whole.
  await clickInView(page, '#timeline-province');
  await page.keyboard.press('Backspace');
  assert.equal(await page.$$eval('#map .tile.outside', (tiles) => tiles.length), 0);
  await page.close();
});

test('a tile chosen shows its province\'s history, the CSV\'s column in runs; a run goes to its season', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  const file = writeHistory(session, 'HISTORY.BIN', makeHistory(50, 99));
  await choose(page, file);
  // On the tiles, where every province's middle is its own.
  await clickInView(page, '#map-style');
  const { rows } = csvHistory(file);
  const words = ['青', '黄', '白'];
  for (const province of [17, 0, 66]) {
    const column = rows.map(({ colours }) => colours[province]);
    // Each run from its first season to its last, with its length; the last one to the end.
    const date = (i) => `${rows[i].fields[0]}年 ${rows[i].fields[2]}`;
    const expected = [];
    column.forEach((colour, i) => {
      if (i > 0 && colour === column[i - 1]) return;
      let last = i;
      while (last + 1 < column.length && column[last + 1] === colour) last += 1;
      const seasons = `（${last - i + 1}季）`;
      if (last === column.length - 1) expected.push(`${words[colour]} ${date(i)}から${seasons}`);
      else if (last === i) expected.push(`${words[colour]} ${date(i)}${seasons}`);
      else expected.push(`${words[colour]} ${date(i)}から ${date(last)}まで${seasons}`);
    });
    await page.click(`#map .tile:nth-of-type(${province + 1})`);
    const shown = await page.$$eval('#province-runs button [lang=ja]', (spans) => spans.map((span) => span.textContent));
    assert.deepEqual(shown, expected, `province ${province}`);
    const strip = await page.$$eval('#province-strip rect', (rects) => rects.length);
    assert.equal(strip, expected.length);
    // The years along the strip: 50 turns, every two years from 1552.
    assert.deepEqual(await page.$$eval('#province-years span', (spans) => spans.map((span) => span.textContent)),
      ['1552', '1554', '1556', '1558', '1560', '1562']);
  }
  await page.click('#province-runs li:last-child button');
  await settle(page);
  const turn = await page.$eval('#province-runs li:last-child button', (button) => Number(button.dataset.turn));
  assert.equal(await page.$eval('#slider', (slider) => Number(slider.value)), turn);
  // The shapes again, for the tests after this one.
  await clickInView(page, '#map-style');
  await page.close();
});

test('the charts name their years and values, and read out the turn shown', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 1000 } });
  const file = writeHistory(session, 'READ.BIN', makeHistory(120, 100));
  await choose(page, file);
  const years = await page.$$eval('#chart text.axis[text-anchor=middle]', (labels) => labels.map((label) => label.textContent));
  assert.deepEqual(years, ['1555', '1560', '1565', '1570', '1575', '1580']);
  const { rows } = csvHistory(file);
  for (const turn of [1, 77, 120]) {
    await page.$eval('#slider', (slider, to) => {
      slider.value = String(to);
      slider.dispatchEvent(new Event('input'));
    }, turn);
    await settle(page);
    const [year, , season, , , man, rank] = rows[turn - 1].fields;
    assert.equal(await page.$eval('#chart-readout [lang=ja]', (span) => span.textContent),
      `${year}年 ${season}: 石高 ${man}万石、順位 ${rank}`);
  }
  // The rank's axis has 1 at the top.
  const rankAxis = await page.$$eval('#chart text[text-anchor=end]', (labels) => labels.map((label) => label.textContent));
  assert.equal(rankAxis[2], '1');
  await page.close();
});

test('two turns compared: the CSV\'s two rows in words and on the map, in the PNG too', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 1000 } });
  const file = writeHistory(session, 'COMPARE.BIN', makeHistory(40, 101));
  await choose(page, file);
  const { names, rows } = csvHistory(file);
  const colours = rows.map((row) => row.colours);
  await goTo(page, 10);
  await page.click('#compare');
  assert.equal(await page.$eval('#compare', (button) => button.getAttribute('aria-pressed')), 'true');
  // The button says what it does now, and a turn is not compared with itself.
  assert.equal(await page.$eval('#compare', (button) => button.textContent), '比較をやめる / Stop comparing');
  assert.equal(await page.$eval('#comparison-summary', (summary) => summary.textContent),
    '別の季に移ると、この季と比べます。 / Go to another turn to compare it with this one.');
  assert.equal(await page.$$eval('#comparison-moves li', (items) => items.length), 0);
  for (const to of [30, 5]) {
    await goTo(page, to);
    const [from, into] = [colours[9], colours[to - 1]];
    const differ = from.map((colour, p) => (colour !== into[p] ? p : -1)).filter((p) => p >= 0);
    const outlined = await page.$$eval('#map .tile', (tiles) =>
      tiles.map((tile, p) => (tile.classList.contains('compared') ? p : -1)).filter((p) => p >= 0));
    assert.deepEqual(outlined, differ, `turn 10 against ${to}`);
    const count = (row, colour) => row.filter((c) => c === colour).length;
    const [fromRow, toRow] = [rows[9].fields, rows[to - 1].fields];
    const summary = await page.$eval('#comparison-summary [lang=ja]', (span) => span.textContent);
    // The written rule: 万石 the stored thousands over ten toward zero, a change the stored
    // difference by the same rule.
    const change = Number(toRow[4]) - Number(fromRow[4]);
    const man = (thousands) => Math.trunc(thousands / 10);
    const changeWords = `${change > 0 ? '+' : change < 0 ? '-' : ''}${Math.abs(man(change))}万石`;
    assert.ok(summary.includes(`石高 ${man(fromRow[4])}万石→${man(toRow[4])}万石（${changeWords}）`),
      summary);
    assert.ok(summary.includes(`順位 ${fromRow[6]}→${toRow[6]}`), summary);
    const whites = count(into, 2) - count(from, 2);
    // Signed as the kokudaka and as the terminal's comparison: + or -, none for 0.
    const signed = `${whites > 0 ? '+' : whites < 0 ? '-' : ''}${Math.abs(whites)}`;
    assert.ok(summary.endsWith(`白 ${count(from, 2)}→${count(into, 2)}（${signed}）`), summary);
    // Every province that came into yellow is named under it.
    const intoYellow = differ.filter((p) => into[p] === 1).map((p) => names[p]);
    const moves = await page.$$eval('#comparison-moves li [lang=ja]', (spans) => spans.map((span) => span.textContent));
    const line = moves.find((text) => text.startsWith('黄になった'));
    assert.equal(line ?? '', intoYellow.length ? `黄になった ${intoYellow.length}: ${intoYellow.join('、')}` : '');
  }
  assert.deepEqual(await seriousViolations(page), [], 'a comparison shown');
  // The PNG holds the comparison: its words in the header.
  await catchDownloads(page);
  await recordPaintedTexts(page);
  await clickInView(page, '#download-png');
  await page.waitForFunction(() => window.downloads.length > 0);
  const painted = await page.evaluate(() => window.painted);
  const summary = await page.$eval('#comparison-summary [lang=en]', (span) => span.textContent);
  assert.ok(painted.includes(summary), JSON.stringify(painted.slice(0, 6)));
  // Pressed again, comparing stops.
  await page.click('#compare');
  assert.equal(await page.$eval('#comparison', (box) => box.hidden), true);
  assert.equal(await page.$eval('#compare', (button) => button.textContent), 'この季と比べる / Compare with this turn');
  assert.equal(await page.$$eval('#map .tile.compared', (tiles) => tiles.length), 0);
  await page.close();
});

test('the demo\'s link carries a campaign laid beside it', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  await andWaitForScreens(page, () => page.click('#demo'));
  await goTo(page, 12);
  const beside = await page.$('#second-file');
  await beside.uploadFile(writeHistory(session, 'FRIEND.BIN', makeHistory(30, 204)));
  await page.waitForFunction(() => !document.getElementById('second-position').hidden);
  const shown = () => page.$eval('#second-position', (line) => line.textContent);
  const said = await shown();
  await clickInView(page, '#copy-link');
  await page.waitForFunction(() => document.getElementById('share-address').value.includes('&h2='));
  const link = await page.$eval('#share-address', (field) => field.value);
  assert.match(link, /#t=12&n2=FRIEND\.BIN&h2=[A-Za-z0-9_-]+$/);
  await inFreshBrowser(session, link, async (opened) => {
    await opened.waitForFunction(() => !document.getElementById('second-position').hidden);
    assert.equal(await opened.$eval('#second-position', (line) => line.textContent), said);
    assert.match(await opened.$eval('#position', (position) => position.textContent), /^TURN\.BIN · 12 \//);
  });
  await page.close();
});

test('two campaigns side by side: --compare\'s table, the second at the slider\'s season, a file that is no history said', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  const first = writeHistory(session, 'FIRST TRY.BIN', makeHistory(60, 201));
  const second = writeHistory(session, 'SECOND TRY.BIN', makeHistory(40, 202));
  await choose(page, first);
  const openSecond = async (path) => {
    const input = await page.$('#second-file');
    await input.uploadFile(path);
  };
  await openSecond(second);
  await page.waitForFunction(() => !document.getElementById('campaigns-scroll').hidden);
  // The table is --compare's: a cell "1541 (1607年 春 / spring 1607)" there is
  // "1541 (1607年 春) / 1541 (spring 1607)" here, each language whole.
  const [heading, ...lines] = nativeText(['--lang', 'ja+en', '--compare', first, second]).replace(/\n$/, '').split('\n')
    .map((line) => line.split('\t'));
  const asShown = (cell) => {
    const [, value, japanese, english] = cell.match(/^(\d+) \((.+) \/ (.+)\)$/) ?? [];
    return value ? `${value} (${japanese}) / ${value} (${english})` : cell;
  };
  const table = await page.$$eval('#campaigns-table tr', (rows) =>
    rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
  assert.deepEqual(table[0].slice(1), heading.slice(1).map((path) => path.split('/').pop()));
  assert.deepEqual(table.slice(1), lines.map((cells) => cells.map(asShown)));
  // The charts: the second's kokudaka and rank dotted beside the first's, the key naming both.
  assert.equal(await page.$$eval('#chart polyline.second', (lines) => lines.length), 2);
  assert.equal(await page.$eval('#chart-series', (key) => key.textContent),
    '実線: FIRST TRY.BIN、点線: SECOND TRY.BIN / solid: FIRST TRY.BIN, dotted: SECOND TRY.BIN');
  // One slider moves both: the header and the charts' readout tell the second campaign at the
  // season shown, and its map shows its colours then (past its end, at its end).
  const rows = csvHistory(second).rows;
  const fills = ['#7aa5ff', '#fce94f', '#ffffff'];
  for (const turn of [1, 17, 40, 41, 60]) {
    await goTo(page, turn);
    // Drawn as the first map is, in the provinces' shapes.
    const faces = await page.$$eval('#second-map .face', (all) => all
      .filter((face) => face.checkVisibility())
      .map((face) => [face.tagName, face.getAttribute('fill')]));
    assert.deepEqual(faces, rows[Math.min(turn, rows.length) - 1].colours
      .map((colour) => ['path', fills[colour]]), `map at ${turn}`);
    const said = await page.$eval('#second-position', (line) => line.textContent);
    const row = rows[turn - 1];
    if (row) {
      const [year, , season, , thousands, , rank] = row.fields;
      const koku = (Number(thousands) * 1000).toLocaleString('en-US');
      assert.match(said, new RegExp(`SECOND TRY\\.BIN · ${year}年 ${season} 石高 ` +
        `${Math.trunc(thousands / 10)}万石、順位 ${rank} / .*: kokudaka ${koku} koku, rank ${rank}$`), `turn ${turn}`);
      assert.ok((await page.$eval('#chart-readout', (readout) => readout.textContent)).includes(
        `（SECOND TRY.BIN: 石高 ${Math.trunc(thousands / 10)}万石、順位 ${rank}）`), `readout ${turn}`);
    } else {
      assert.match(said, /記録は 40 季まで \/ .*: recorded to turn 40$/, `turn ${turn}`);
    }
  }
  assert.deepEqual(await seriousViolations(page), [], 'two campaigns');
  // The tiles chosen: both maps are tiles, the second still in its own colours.
  await clickInView(page, '#map-style');
  const tiles = await page.$$eval('#second-map .face', (all) => all
    .filter((face) => face.checkVisibility()).map((face) => [face.tagName, face.getAttribute('fill')]));
  assert.deepEqual(tiles, rows[rows.length - 1].colours.map((colour) => ['rect', fills[colour]]));
  await clickInView(page, '#map-style');
  // The link carries both campaigns and two turns compared; whoever opens it sees the same.
  await goTo(page, 9);
  await clickInView(page, '#compare');
  await goTo(page, 33);
  const shownTogether = (opened) => opened.evaluate(() => ({
    table: document.getElementById('campaigns-table').textContent,
    second: document.getElementById('second-position').textContent,
    comparison: document.getElementById('comparison').textContent,
    readout: document.getElementById('chart-readout').textContent,
  }));
  const together = await shownTogether(page);
  await clickInView(page, '#copy-link');
  await page.waitForFunction(() => document.getElementById('share-address').value.includes('&h2='));
  const link = await page.$eval('#share-address', (field) => field.value);
  assert.match(link, /&t=33&vs=9&n2=SECOND%20TRY\.BIN&h2=[A-Za-z0-9_-]+$/);
  await inFreshBrowser(session, link, async (opened) => {
    await opened.waitForFunction(() => !document.getElementById('second-position').hidden);
    assert.deepEqual(await shownTogether(opened), together);
  });
  // Its second half cut short, as a chat program may cut it: the first campaign opens, and
  // the page says the second could not be read.
  await inFreshBrowser(session, link.slice(0, -40), async (opened) => {
    await opened.waitForFunction(() => document.getElementById('second-status').textContent !== '');
    assert.equal(await opened.$eval('#second-status', (status) => status.textContent),
      'リンクの二つ目の記録が壊れているため、一つ目だけを表示します。 / ' +
      'The link\'s second campaign is damaged: only the first is shown.');
    assert.match(await opened.$eval('#position', (position) => position.textContent),
      /^FIRST TRY\.BIN · 33 \/ 60 /);
    assert.equal(await opened.$eval('#second-position', (line) => line.hidden), true);
  });
  await clickInView(page, '#compare');
  // The PNG holds both: named for them, the second's line under the first's, both on its charts.
  await catchDownloads(page);
  await recordPaintedTexts(page);
  await clickInView(page, '#download-png');
  await page.waitForFunction(() => window.downloads.length > 0);
  assert.equal(await page.evaluate(() => window.downloads[0].name), 'FIRST TRY-vs-SECOND TRY.png');
  const secondLine = `⇔ SECOND TRY.BIN · ${await page.$eval('#second-position-ja', (span) => span.textContent)}` +
    ` / ${await page.$eval('#second-position-en', (span) => span.textContent)}`;
  assert.ok((await page.evaluate(() => window.painted)).includes(secondLine), secondLine);
  // On a desktop both maps show, one under the other; on a phone one at a time, and the
  // switch shows the other.
  const mapsShown = () => page.evaluate(() => ['map', 'second-map-box']
    .filter((id) => document.getElementById(id).getBoundingClientRect().height > 0));
  assert.deepEqual(await mapsShown(), ['map', 'second-map-box']);
  await page.setViewport({ width: 320, height: 800 });
  assert.deepEqual(await mapsShown(), ['map']);
  await clickInView(page, '#switch-map');
  assert.deepEqual(await mapsShown(), ['second-map-box']);
  await clickInView(page, '#switch-map');
  assert.deepEqual(await mapsShown(), ['map']);
  // The table scrolls within itself, never the page: on a desktop and on a phone.
  for (const width of [1300, 320]) {
    await page.setViewport({ width, height: 800 });
    // A window resized is answered at the next frame (the terminal fits its font then): what
    // is measured is what the frame after it shows.
    const { scrollWidth, clientWidth } = await page.evaluate(() => new Promise((resolve) =>
      requestAnimationFrame(() => requestAnimationFrame(() => {
        const { scrollWidth, clientWidth } = document.documentElement;
        resolve({ scrollWidth, clientWidth });
      }))));
    assert.equal(scrollWidth, clientWidth, `${width} px`);
  }
  await page.setViewport({ width: 1300, height: 900 });
  // A file that is no history: said in the loader's words; the first campaign goes on alone.
  await openSecond(writeHistory(session, 'SHORT.BIN', Buffer.alloc(1000)));
  await page.waitForFunction(() => document.getElementById('second-status').textContent !== '');
  assert.match(await page.$eval('#second-status', (status) => status.textContent),
    /^SHORT\.BIN: .+ \/ SHORT\.BIN: The file is too short for a turn history: 1,000 bytes, [\d,]+ needed/);
  assert.equal(await page.$eval('#campaigns-scroll', (table) => table.hidden), true);
  assert.equal(await page.$eval('#position', (position) => position.hidden), false);
  // A history with no recorded turn is said as the first campaign's would be, and lays
  // nothing beside it; the first's views still follow the slider, and a longer file is said so.
  await openSecond(writeHistory(session, 'EMPTY.BIN', Buffer.alloc(RecordBytes)));
  await page.waitForFunction(() =>
    document.getElementById('second-status').textContent.startsWith('EMPTY.BIN'));
  assert.match(await page.$eval('#second-status', (status) => status.textContent),
    /^EMPTY\.BIN: .+ \/ EMPTY\.BIN: No turn is recorded in this file\.$/);
  assert.equal(await page.$eval('#second-position', (line) => line.hidden), true);
  await goTo(page, 7);
  assert.match(await page.$eval('#position', (position) => position.textContent), / 7 \/ 60 /);
  const [marked, latest] = await page.evaluate(() => {
    const turns = [...document.querySelectorAll('#timeline button[data-turn]')]
      .map((entry) => Number(entry.dataset.turn)).filter((turn) => turn <= 7);
    return [document.querySelector('#timeline [aria-current]')?.dataset.turn, String(Math.max(...turns))];
  });
  assert.equal(marked, latest, 'the timeline follows the slider');
  const padded = Buffer.concat([makeHistory(40, 202), Buffer.alloc(10)]);
  await openSecond(writeHistory(session, 'PADDED.BIN', padded));
  await page.waitForFunction(() => !document.getElementById('second-position').hidden);
  assert.match(await page.$eval('#second-status', (status) => status.textContent),
    /^PADDED\.BIN: .+ \/ PADDED\.BIN: This file has [\d,]+ bytes; a turn history has/);
  // Opened again, then put away.
  await openSecond(second);
  await page.waitForFunction(() => !document.getElementById('second-position').hidden);
  await clickInView(page, '#close-second');
  assert.equal(await page.$eval('#second-position', (line) => line.hidden), true);
  assert.equal(await page.$$eval('#chart polyline.second', (lines) => lines.length), 0);
  // A longer second campaign: the charts run on to its end, read out alone past the first's,
  // and a click there goes to the first's last turn.
  const longer = writeHistory(session, 'LONGER.BIN', makeHistory(80, 203));
  await openSecond(longer);
  await page.waitForFunction(() => document.querySelectorAll('#chart polyline.second').length === 2);
  const lastX = (selector) => page.$eval(selector, (line) => line.points.getItem(line.points.numberOfItems - 1).x);
  const [firstEnd, secondEnd] = [await lastX('#chart polyline:not(.second)'), await lastX('#chart polyline.second')];
  assert.equal(await page.$eval('#chart polyline.second', (line) => line.points.numberOfItems), 80);
  assert.ok(firstEnd < secondEnd, `${firstEnd} < ${secondEnd}`);
  const box = await page.$eval('#chart', (chart) => {
    chart.scrollIntoView({ block: 'center' });
    const { right, top, height } = chart.getBoundingClientRect();
    return { right, top, height };
  });
  await page.mouse.move(box.right - 2, box.top + box.height / 2);
  const [year, , season, , thousands, , rank] = csvHistory(longer).rows[79].fields;
  assert.equal(await page.$eval('#chart-readout [lang=ja]', (readout) => readout.textContent),
    `${year}年 ${season}:（LONGER.BIN: 石高 ${Math.trunc(thousands / 10)}万石、順位 ${rank}）`);
  await page.mouse.down();
  await page.mouse.up();
  await page.waitForFunction(() => document.getElementById('position').textContent.includes('60 / 60'));
  await page.close();
});

test('nothing was fetched and no problem was reported', (t) => assertNothingFetched(session, t));
