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

// A province's change in words, ["尾張 白→黄", "Owari white→yellow"]; with the player's colour
// `me` (a palette index, or null), said as gained or lost where it came into or out of it
// ("尾張 白→黄（得る）", "Owari white→yellow (gained)").
export function changeWords(facts, { province, from, to }, me = null) {
  const words = colourWords(facts);
  const { ja, en } = facts.provinces[province];
  const way = me === null ? null : to === me ? ['得る', 'gained'] : from === me ? ['失う', 'lost'] : null;
  return [`${ja} ${words[from][0]}→${words[to][0]}${way ? `（${way[0]}）` : ''}`,
    `${en} ${words[from][1]}→${words[to][1]}${way ? ` (${way[1]})` : ''}`];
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
