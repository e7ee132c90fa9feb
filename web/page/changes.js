// A turn's changes and the colours' words: which provinces the screen shows in another colour
// than at the turn before, from and to. Pure: node's test runner loads it without a browser.

// The province colours' words by palette index: [Japanese, English, the CSS class].
export function colourWords(facts) {
  const { blue, yellow, white } = facts.palette;
  return {
    [blue]: ['青', 'blue', 'blue'],
    [yellow]: ['黄', 'yellow', 'yellow'],
    [white]: ['白', 'white', 'white'],
  };
}

// The provinces whose colour at `shown` differs from the turn before, in province order.
export function changesOf(shown) {
  const changes = [];
  if (shown.turn <= 1) return changes;
  shown.colors.forEach((to, province) => {
    const from = shown.previousColors[province];
    if (from !== to) changes.push({ province, from, to });
  });
  return changes;
}

// The legend's entries, for the page and the PNG: palette index, words and this turn's count.
export function legendEntries(facts, shown) {
  const words = colourWords(facts);
  return [
    [facts.palette.blue, shown.blue],
    [facts.palette.yellow, shown.yellow],
    [facts.palette.white, shown.white],
  ].map(([colour, n]) => ({ colour, japanese: words[colour][0], english: words[colour][1], count: n }));
}
