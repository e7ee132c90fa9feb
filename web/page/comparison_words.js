// Two turns compared, in words: the seasons, the kokudaka and the rank at both ends with their
// differences, the provinces in each colour at both ends, and the provinces that came into or
// left each colour. Pure: node's test runner loads it without a browser.
import { colourWords } from './changes.js';

// `comparison` as the module gives it: { from, to, changed, fromCounts, toCounts, and the
// dates, kokudaka, its change and the ranks in words ([Japanese, English] each), and each
// colour's count's change signed (countChanges) }.
export function comparisonWords(facts, comparison) {
  const words = colourWords(facts);
  const said = comparison.words;
  const { blue, yellow, white } = facts.palette;
  const counts = [blue, yellow, white].map((colour, i) => ({
    colour, from: comparison.fromCounts[i], to: comparison.toCounts[i],
    change: said.countChanges[i],
  }));
  const ja = `${said.fromDate[0]} → ${said.toDate[0]}: 石高 ${said.fromKokudaka[0]}→` +
    `${said.toKokudaka[0]}（${said.kokudakaChange[0]}）、${said.rank[0]}、` +
    counts.map((c) => `${words[c.colour][0]} ${c.from}→${c.to}（${c.change}）`).join('、');
  const en = `${said.fromDate[1]} → ${said.toDate[1]}: kokudaka ${said.fromKokudaka[1]}→` +
    `${said.toKokudaka[1]} (${said.kokudakaChange[1]}), ${said.rank[1]}, ` +
    counts.map((c) => `${words[c.colour][1]} ${c.from}→${c.to} (${c.change})`).join(', ');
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
