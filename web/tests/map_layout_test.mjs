// Moving between the map's tiles with the arrow keys, and the names' lines.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { nameLines, nearestTile, shapeNameMiddle, Ways } from '../page/map_layout.js';

// . A . .
// B C . D
// . . . .
// E F . .
const tiles = {
  A: { column: 1, row: 0 }, B: { column: 0, row: 1 }, C: { column: 1, row: 1 },
  D: { column: 3, row: 1 }, E: { column: 0, row: 3 }, F: { column: 1, row: 3 },
};
const all = Object.values(tiles);
const nameOf = (tile) => (tile ? Object.keys(tiles).find((name) => tiles[name] === tile) : null);

test('the nearest tile that way, its own row or column first, none past the edge', () => {
  const cases = [
    ['C', 'ArrowUp', 'A'], ['C', 'ArrowLeft', 'B'], ['C', 'ArrowRight', 'D'],
    ['C', 'ArrowDown', 'F'], ['A', 'ArrowUp', null], ['B', 'ArrowLeft', null],
    ['E', 'ArrowRight', 'F'], ['F', 'ArrowUp', 'C'], ['D', 'ArrowDown', 'F'], ['D', 'ArrowRight', null],
  ];
  for (const [from, key, to] of cases) {
    assert.equal(nameOf(nearestTile(all, tiles[from], Ways[key])), to, `${from} ${key}`);
  }
});

test('a name in one line, or on a narrow map a long one in two', () => {
  assert.deepEqual(nameLines('尾張', false), ['尾張']);
  assert.deepEqual(nameLines('尾張', true), ['尾張']);
  assert.deepEqual(nameLines('北出羽', false), ['北出羽']);
  assert.deepEqual(nameLines('北出羽', true), ['北', '出羽']);
});

test('a name on its shape where the box holds it, kept within the map', () => {
  const cases = [
    // width, label x, size, box, middle
    [88, 200, 44, [100, 100, 300, 200], 200],
    [192, 200, 64, [100, 100, 300, 200], null],  // with its margin, wider than the box's 200
    [88, 200, 90, [100, 100, 300, 200], null],   // taller than its room
    [88, 30, 44, [0, 100, 200, 200], 44],        // near the map's left edge: moved in
    [88, 1990, 44, [1800, 100, 2000, 200], 1956],  // and its right
  ];
  for (const [width, x, size, box, middle] of cases) {
    assert.equal(shapeNameMiddle(width, box, x, size, 2000), middle, `${width} at ${x}`);
  }
});
