// The campaign's changes as a move list: a season an entry, its changes in province order,
// narrowed to one province or to changes into or out of one colour, and each entry said as
// a whole sentence. Pure: node's test runner loads it without a browser.
import { turnName } from './wording.js';

// `changes` as the module gives them, [turn, province, from, to, words] in order: entries of
// { turn, changes: [{ province, from, to, words }] }, one a season that has any.
export function timelineEntries(changes) {
  const entries = [];
  for (const [turn, province, from, to, words] of changes) {
    if (entries.length === 0 || entries[entries.length - 1].turn !== turn) {
      entries.push({ turn, changes: [] });
    }
    entries[entries.length - 1].changes.push({ province, from, to, words });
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

// The entries with the player's notes (a Map of turn to text): each note on its season's
// entry, and where that season has none, an entry of its own unless the list is `narrowed`.
export function withNotes(entries, notes, narrowed) {
  const byTurn = new Map(entries.map((entry) => [entry.turn, { ...entry }]));
  for (const [turn, note] of notes) {
    if (byTurn.has(turn)) byTurn.get(turn).note = note;
    else if (!narrowed) byTurn.set(turn, { turn, changes: [], note });
  }
  return [...byTurn.values()].sort((a, b) => a.turn - b.turn);
}

// An entry in words: ["1562年 夏: 飛騨 白→黄、美濃 白→黄", "summer 1562: Hida white→yellow,
// Mino white→yellow"], each change as the module words it.
export function entryWords(facts, entry) {
  const [seasonJa, seasonEn] = turnName(facts, entry.turn);
  if (entry.changes.length === 0) return [seasonJa, seasonEn];
  return [`${seasonJa}: ${entry.changes.map((change) => change.words[0]).join('、')}`,
    `${seasonEn}: ${entry.changes.map((change) => change.words[1]).join(', ')}`];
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
