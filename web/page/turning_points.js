// The campaign's turning points, each with its value and its season as the module words it:
// the peak kokudaka, the first season at the best rank, the largest rise and fall of the
// kokudaka in one season, the season with the most provinces changed. Pure: node's test
// runner loads it without a browser.
const Kinds = ['peakKokudaka', 'bestRank', 'largestRise', 'largestFall', 'mostChanges'];

// `turning` as the module gives it ({ kind: [turn, value, [Japanese, English]] }):
// [{ kind, turn, ja, en }] in the order above, those the campaign has.
export function turningPoints(turning) {
  return Kinds.filter((kind) => turning[kind]).map((kind) => {
    const [turn, , [ja, en]] = turning[kind];
    return { kind, turn, ja, en };
  });
}
