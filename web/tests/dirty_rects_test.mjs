// The rectangles a timelapse's frame repaints and reads: every pixel asked for, none twice,
// within the picture.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { mergedRects } from '../page/export/dirty_rects.js';

// How many times each pixel of a `width` by `height` picture lies in `rects`.
function coverage(rects, width, height) {
  const times = new Uint8Array(width * height);
  for (const [x, y, w, h] of rects) {
    for (let row = y; row < y + h; ++row) {
      for (let column = x; column < x + w; ++column) times[row * width + column] += 1;
    }
  }
  return times;
}

test('merged rectangles hold every pixel asked for once, and lie within the picture', () => {
  const cases = [
    // width, height, rectangles
    [100, 80, []],
    [100, 80, [[10, 10, 20, 20]]],
    [100, 80, [[10, 10, 20, 20], [15, 15, 30, 10], [12, 40, 5, 5]]],     // overlapping, apart
    [100, 80, [[0, 0, 100, 80], [5, 5, 10, 10]]],                       // one holds the other
    [100, 80, [[90, 70, 30, 30], [-4, -4, 8, 8]]],                      // over the edges
    [50, 50, [[0, 0, 17, 50], [16, 0, 17, 17], [16, 33, 17, 17]]],       // a U, its runs apart
  ];
  for (const [width, height, rects] of cases) {
    const merged = mergedRects(rects, width, height);
    const asked = coverage(rects.map(([x, y, w, h]) => {
      const [left, top] = [Math.max(0, x), Math.max(0, y)];
      return [left, top, Math.min(width, x + w) - left, Math.min(height, y + h) - top];
    }), width, height);
    const got = coverage(merged, width, height);
    for (let i = 0; i < got.length; ++i) {
      assert.ok(got[i] <= 1, `pixel ${i} twice in ${JSON.stringify(merged)}`);
      if (asked[i]) assert.equal(got[i], 1, `pixel ${i} missing from ${JSON.stringify(merged)}`);
    }
    for (const [x, y, w, h] of merged) {
      assert.ok(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= width && y + h <= height);
    }
  }
  // A block of cells is one rectangle, not a rectangle a row.
  assert.deepEqual(mergedRects([[0, 0, 32, 48]], 100, 100), [[0, 0, 32, 48]]);
});
