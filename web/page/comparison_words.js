// Two turns compared, in words: the seasons, the kokudaka and the rank at both ends with their
// differences, the provinces in each colour at both ends, and the provinces that came into or
// left each colour. Pure: node's test runner loads it without a browser.
import { colourWords } from './changes.js';
import { count, turnName } from './wording.js';

// A change with its sign: +3, −2, ±0.
const signed = (change, format = String) =>
  (change > 0 ? `+${format(change)}` : change < 0 ? `−${format(-change)}` : '±0');
const difference = (from, to) => signed(to - from);

// `comparison` as the module gives it: { from, to, changed, fromCounts, toCounts,
// fromKokudaka, toKokudaka (thousands of koku), fromRank, toRank }.
export function comparisonWords(facts, comparison) {
  const words = colourWords(facts);
  const [fromJa, fromEn] = turnName(facts, comparison.from);
  const [toJa, toEn] = turnName(facts, comparison.to);
  const fromMan = Math.trunc(comparison.fromKokudaka / 10);
  const toMan = Math.trunc(comparison.toKokudaka / 10);
  const { blue, yellow, white } = facts.palette;
  const counts = [blue, yellow, white].map((colour, i) => ({
    colour, from: comparison.fromCounts[i], to: comparison.toCounts[i],
  }));
  const ja = `${fromJa} → ${toJa}: 石高 ${fromMan}→${toMan}万石（${difference(fromMan, toMan)}）、` +
    `順位 ${comparison.fromRank}→${comparison.toRank}（${difference(comparison.fromRank, comparison.toRank)}）、` +
    counts.map((c) => `${words[c.colour][0]} ${c.from}→${c.to}（${difference(c.from, c.to)}）`).join('、');
  const en = `${fromEn} → ${toEn}: kokudaka ${count(comparison.fromKokudaka * 1000)}→` +
    `${count(comparison.toKokudaka * 1000)} koku ` +
    `(${signed((comparison.toKokudaka - comparison.fromKokudaka) * 1000, count)}), ` +
    `rank ${comparison.fromRank}→${comparison.toRank} (${difference(comparison.fromRank, comparison.toRank)}), ` +
    counts.map((c) => `${words[c.colour][1]} ${c.from}→${c.to} (${difference(c.from, c.to)})`).join(', ');
  // Gained into and lost from each colour, the provinces by name.
  const moves = [];
  for (const colour of [blue, yellow, white]) {
    const into = comparison.changed.filter(([, , to]) => to === colour).map(([p]) => p);
    const out = comparison.changed.filter(([, from]) => from === colour).map(([p]) => p);
    const names = (list, key) => list.map((p) => facts.provinces[p][key]);
    if (into.length) {
      moves.push([`${words[colour][0]}になった ${into.length}: ${names(into, 'ja').join('、')}`,
        `into ${words[colour][1]}, ${into.length}: ${names(into, 'en').join(', ')}`]);
    }
    if (out.length) {
      moves.push([`${words[colour][0]}でなくなった ${out.length}: ${names(out, 'ja').join('、')}`,
        `out of ${words[colour][1]}, ${out.length}: ${names(out, 'en').join(', ')}`]);
    }
  }
  return { summary: [ja, en], moves };
}
