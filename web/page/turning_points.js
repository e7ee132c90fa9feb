// The campaign's turning points in words, each with its value and its season: the peak
// kokudaka, the first season at the best rank, the largest rise and fall of the kokudaka in
// one season, the season with the most provinces changed. Pure: node's test runner loads it
// without a browser.
import { count, turnName } from './wording.js';

// Kokudaka as stored, in thousands of koku: 万石 (ten thousand) in Japanese, koku in English.
const man = (thousands) => `${Math.trunc(thousands / 10)}万石`;
const koku = (thousands) => `${count(thousands * 1000)} koku`;
const signed = (text, value) => (value < 0 ? `−${text}` : `+${text}`);

const Kinds = [
  ['peakKokudaka', (v) => [`最高の石高 ${man(v)}`, `peak kokudaka ${koku(v)}`]],
  ['bestRank', (v) => [`最高の順位 ${v}位`, `best rank ${v}`]],
  ['largestRise', (v) => [`最大の増加 ${signed(man(v), v)}`, `largest rise ${signed(koku(v), v)}`]],
  ['largestFall', (v) => [`最大の減少 ${signed(man(-v), v)}`,
    `largest fall ${signed(koku(-v), v)}`]],
  ['mostChanges', (v) => [`最多の変化 ${v}国`, `most provinces changed: ${v}`]],
];

// `turning` as the module gives it ({ kind: [turn, value] }): [{ kind, turn, ja, en }] in the
// order above, those the campaign has.
export function turningPointWords(facts, turning) {
  return Kinds.filter(([kind]) => turning[kind]).map(([kind, words]) => {
    const [turn, value] = turning[kind];
    const [ja, en] = words(value);
    const [seasonJa, seasonEn] = turnName(facts, turn);
    return { kind, turn, ja: `${ja}（${seasonJa}）`, en: `${en}, ${seasonEn}` };
  });
}
