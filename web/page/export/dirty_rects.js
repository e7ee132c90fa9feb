// Rectangles of a picture to repaint and read again, merged so that no pixel is in two: each
// rectangle widened to a grid of `cell` pixels, and the grid's marked cells taken row by row as
// runs, a run joined to the one under it where both span the same cells. Pure: node's test
// runner loads it without a browser.

// `rects` ([x, y, width, height] each) on a picture `width` by `height`: the same pixels and
// a few more, in rectangles that do not overlap.
export function mergedRects(rects, width, height, cell = 16) {
  const columns = Math.ceil(width / cell);
  const rows = Math.ceil(height / cell);
  const marked = new Uint8Array(columns * rows);
  for (const [x, y, w, h] of rects) {
    const [left, top] = [Math.max(0, Math.floor(x / cell)), Math.max(0, Math.floor(y / cell))];
    const right = Math.min(columns, Math.ceil((x + w) / cell));
    const bottom = Math.min(rows, Math.ceil((y + h) / cell));
    for (let row = top; row < bottom; ++row) marked.fill(1, row * columns + left, row * columns + right);
  }
  // Runs open from the row above, by their first and last cell.
  let open = new Map();
  const merged = [];
  const close = (run) => merged.push(run);
  for (let row = 0; row <= rows; ++row) {
    const next = new Map();
    for (let column = 0; row < rows && column < columns;) {
      if (!marked[row * columns + column]) {
        ++column;
        continue;
      }
      const first = column;
      while (column < columns && marked[row * columns + column]) ++column;
      const key = `${first} ${column}`;
      const run = open.get(key) ?? { first, last: column, top: row, bottom: row };
      open.delete(key);
      run.bottom = row + 1;
      next.set(key, run);
    }
    for (const run of open.values()) close(run);
    open = next;
  }
  return merged.map(({ first, last, top, bottom }) => {
    const [x, y] = [first * cell, top * cell];
    return [x, y, Math.min(width, last * cell) - x, Math.min(height, bottom * cell) - y];
  });
}
