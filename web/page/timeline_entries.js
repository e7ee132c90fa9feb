// The campaign's changes as a move list: a season an entry, its changes in province order,
// narrowed to one province or to changes into or out of one colour, and each entry said as
// a whole sentence. Pure: node's test runner loads it without a browser.
import { colourWords } from './changes.js';
import { turnName } from './wording.js';

// `changes` as the module gives them, [turn, province, from, to] in order: entries of
// { turn, changes: [{ province, from, to }] }, one a season that has any.
export function timelineEntries(changes) {
  const entries = [];
  for (const [turn, province, from, to] of changes) {
    if (entries.length === 0 || entries[entries.length - 1].turn !== turn) {
      entries.push({ turn, changes: [] });
    }
    entries[entries.length - 1].changes.push({ province, from, to });
  }
  return entries;
}

// The entries with only the changes `filter` keeps: { provinces } (indexes, or null for any)
// and { colour, way } ('into' or 'out of' that palette index; null colour for any).
export function narrowEntries(entries, { provinces = null, colour = null, way = 'into' } = {}) {
  const keeps = (change) => (provinces === null || provinces.includes(change.province)) &&
    (colour === null || (way === 'into' ? change.to === colour : change.from === colour));
  return entries
    .map((entry) => ({ turn: entry.turn, changes: entry.changes.filter(keeps) }))
    .filter((entry) => entry.changes.length > 0);
}

// An entry in words: ["1562年 夏: 飛騨 白→黄、美濃 白→黄", "summer 1562: Hida white→yellow,
// Mino white→yellow"].
export function entryWords(facts, entry) {
  const words = colourWords(facts);
  const [seasonJa, seasonEn] = turnName(facts, entry.turn);
  const ja = entry.changes.map(({ province, from, to }) =>
    `${facts.provinces[province].ja} ${words[from][0]}→${words[to][0]}`);
  const en = entry.changes.map(({ province, from, to }) =>
    `${facts.provinces[province].en} ${words[from][1]}→${words[to][1]}`);
  return [`${seasonJa}: ${ja.join('、')}`, `${seasonEn}: ${en.join(', ')}`];
}

// The entry to highlight at `turn`: the last at or before it; -1 before the first.
export function entryAt(entries, turn) {
  let low = 0;
  let high = entries.length;
  while (low < high) {
    const middle = (low + high) >> 1;
    if (entries[middle].turn <= turn) low = middle + 1;
    else high = middle;
  }
  return low - 1;
}
