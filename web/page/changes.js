// The colours' words and the legend's entries. Pure: node's test runner loads it without a
// browser.

// The province colours' words by palette index: [Japanese, English] as the module words them,
// and the CSS class.
export function colourWords(facts) {
  const { palette, colorWords: words } = facts;
  return {
    [palette.blue]: [...words.blue, 'blue'],
    [palette.yellow]: [...words.yellow, 'yellow'],
    [palette.white]: [...words.white, 'white'],
  };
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
