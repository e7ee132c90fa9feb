// The timeline's entries: a season each, narrowed by province and colour, in words, and the
// entry of the season shown.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  entryAt, entryWords, narrowEntries, timelineEntries, withNotes,
} from '../page/timeline_entries.js';
import { Facts } from './facts_fixture.mjs';

const B = 1;
const Y = 14;
const W = 15;
const facts = {
  ...Facts,
  provinces: [{ ja: '尾張', en: 'Owari' }, { ja: '美濃', en: 'Mino' }, { ja: '飛騨', en: 'Hida' },
    { ja: '北信濃', en: 'Kita-Shinano' }, { ja: '南信濃', en: 'Minami-Shinano' }],
};
// As the module gives them, each change with its words.
const said = (province, from, to) => {
  const colour = { [B]: ['青', 'blue'], [Y]: ['黄', 'yellow'], [W]: ['白', 'white'] };
  const { ja, en } = facts.provinces[province];
  return [`${ja} ${colour[from][0]}→${colour[to][0]}`, `${en} ${colour[from][1]}→${colour[to][1]}`];
};
const changes = [[2, 0, W, Y], [2, 1, W, Y], [5, 2, W, B], [9, 0, Y, B], [9, 3, B, W]]
  .map((change) => [...change, said(...change.slice(1))]);
const change = (province, from, to) => ({ province, from, to, words: said(province, from, to) });

test('a season an entry, its changes in province order', () => {
  assert.deepEqual(timelineEntries(changes), [
    { turn: 2, changes: [change(0, W, Y), change(1, W, Y)] },
    { turn: 5, changes: [change(2, W, B)] },
    { turn: 9, changes: [change(0, Y, B), change(3, B, W)] },
  ]);
  assert.deepEqual(timelineEntries([]), []);
});

test('narrowed to a province, to changes into or out of a colour, or both', () => {
  const entries = timelineEntries(changes);
  const turns = (filter) => narrowEntries(entries, filter)
    .map((entry) => [entry.turn, entry.changes.map((change) => change.province)]);
  const cases = [
    [{}, [[2, [0, 1]], [5, [2]], [9, [0, 3]]]],
    [{ provinces: [0] }, [[2, [0]], [9, [0]]]],
    [{ colour: B }, [[5, [2]], [9, [0]]]],
    [{ colour: B, way: 'out of' }, [[9, [3]]]],
    [{ colour: Y, way: 'out of', provinces: [0] }, [[9, [0]]]],
    [{ provinces: [] }, []],
    [{ provinces: [0, 3] }, [[2, [0]], [9, [0, 3]]]],
  ];
  for (const [filter, expected] of cases) assert.deepEqual(turns(filter), expected, JSON.stringify(filter));
});

test('an entry as a whole sentence in both languages, each change as the module words it', () => {
  const [first, , last] = timelineEntries(changes);
  assert.deepEqual(entryWords(facts, first), [
    '1551年 夏: 尾張 白→黄、美濃 白→黄', 'summer 1551: Owari white→yellow, Mino white→yellow']);
  assert.deepEqual(entryWords(facts, last), ['1553年 春: 尾張 黄→青、北信濃 青→白',
    'spring 1553: Owari yellow→blue, Kita-Shinano blue→white']);
});

test('the player\'s notes: on their season\'s entry, or an entry of their own unless narrowed', () => {
  const entries = timelineEntries(changes);
  const notes = new Map([[5, 'took Hida'], [7, 'a quiet year']]);
  const noted = withNotes(entries, notes, false);
  assert.deepEqual(noted.map((entry) => [entry.turn, entry.changes.length, entry.note]),
    [[2, 2, undefined], [5, 1, 'took Hida'], [7, 0, 'a quiet year'], [9, 2, undefined]]);
  assert.deepEqual(entryWords(facts, noted[2]), ['1552年 秋', 'autumn 1552']);
  const narrowed = withNotes(narrowEntries(entries, { provinces: [2] }), notes, true);
  assert.deepEqual(narrowed.map((entry) => [entry.turn, entry.note]), [[5, 'took Hida']]);
  // The entries it was given are left as they were.
  assert.equal(entries[1].note, undefined);
});

test('the entry of the season shown: its own, or the last before it', () => {
  const entries = timelineEntries(changes);
  const cases = [[1, -1], [2, 0], [4, 0], [5, 1], [8, 1], [9, 2], [200, 2]];
  for (const [turn, index] of cases) assert.equal(entryAt(entries, turn), index, `turn ${turn}`);
  assert.equal(entryAt([], 5), -1);
});

test('a province\'s runs as the module words them, each going to the season it began', async () => {
  const { runWords, yearPlaces } = await import('../page/province_history.js');
  assert.deepEqual(runWords([[1, 5, W, ['白 1551年 春から 1552年 春まで（5季）', 'white from spring 1551 to spring 1552 (5 seasons)']],
    [6, 20, B, ['青 1552年 夏から（15季）', 'blue since summer 1552 (15 seasons)']]]), [
    { turn: 1, ja: '白 1551年 春から 1552年 春まで（5季）', en: 'white from spring 1551 to spring 1552 (5 seasons)' },
    { turn: 6, ja: '青 1552年 夏から（15季）', en: 'blue since summer 1552 (15 seasons)' },
  ]);
  // The years along a strip of 20 turns, each at its spring.
  assert.deepEqual(yearPlaces(20, 1551), [{ year: 1551, left: 0 }, { year: 1552, left: 20 },
    { year: 1553, left: 40 }, { year: 1554, left: 60 }, { year: 1555, left: 80 }]);
});
