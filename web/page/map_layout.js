// The map's geometry: a tile a province on the core's grid, the names' lines, and moving
// between tiles with the arrow keys. Pure: node's test runner loads it without a browser.

export const TileWidth = 60;
export const TileHeight = 32;
// On a phone the tiles are square and their names larger, a long name in two lines, so that
// every name stays at least 11 px on the narrowest screen.
export const NarrowTileHeight = 60;

// A province's name as its tile writes it: one line, or on a narrow map a name of three
// characters or more as its first (the 北 or 南 of 北出羽) over the rest.
export function nameLines(name, narrow) {
  return narrow && name.length >= 3 ? [name.slice(0, 1), name.slice(1)] : [name];
}

// The arrow keys' directions on the grid: [columns, rows].
export const Ways = {
  ArrowLeft: [-1, 0],
  ArrowRight: [1, 0],
  ArrowUp: [0, -1],
  ArrowDown: [0, 1],
};

// The tile to move to from `from` going `way`: the nearest one that way, its own row or column
// first; null at the map's edge. Tiles are { column, row }.
export function nearestTile(tiles, from, way) {
  let best = null;
  let bestScore = Infinity;
  for (const tile of tiles) {
    const along = (tile.column - from.column) * way[0] + (tile.row - from.row) * way[1];
    const across = Math.abs((tile.column - from.column) * way[1] + (tile.row - from.row) * way[0]);
    if (along <= 0) continue;
    const score = along + 3 * across;
    if (score < bestScore) [best, bestScore] = [tile, score];
  }
  return best;
}

// Where a province's name goes on its shape, in the map's own units: the middle of a name
// `width` wide and `size` high at its label point `x`, kept within a map `mapWidth` wide; null
// where the shape's box `[left, top, right, bottom]` has no room for it.
export function shapeNameMiddle(width, [left, top, right, bottom], x, size, mapWidth) {
  const margin = size / 5;
  if (right - left < width + margin || bottom - top < size + margin) return null;
  return Math.min(Math.max(x, width / 2), mapWidth - width / 2);
}
