// The campaign's turning points in words, each with its value and its season: the peak
// kokudaka, the first season at the best rank, the largest rise and fall of the kokudaka in
// one season, the season with the most provinces changed. Pure: node's test runner loads it
// without a browser.
import { turnName } from './wording.js';

// Each point's sentence around its value, which the module words ([Japanese, English]).
const Kinds = [
  ['peakKokudaka', ([ja, en]) => [`最高の石高 ${ja}`, `peak kokudaka ${en}`]],
  ['bestRank', ([ja, en]) => [`最高の順位 ${ja}位`, `best rank ${en}`]],
  ['largestRise', ([ja, en]) => [`最大の増加 ${ja}`, `largest rise ${en}`]],
  ['largestFall', ([ja, en]) => [`最大の減少 ${ja}`, `largest fall ${en}`]],
  ['mostChanges', ([ja, en]) => [`最多の変化 ${ja}国`, `most provinces changed: ${en}`]],
];

// `turning` as the module gives it ({ kind: [turn, value, [Japanese, English]] }):
// [{ kind, turn, ja, en }] in the order above, those the campaign has.
export function turningPointWords(facts, turning) {
  return Kinds.filter(([kind]) => turning[kind]).map(([kind, words]) => {
    const [turn, , value] = turning[kind];
    const [ja, en] = words(value);
    const [seasonJa, seasonEn] = turnName(facts, turn);
    return { kind, turn, ja: `${ja}（${seasonJa}）`, en: `${en}, ${seasonEn}` };
  });
}
