// The charts' shapes: where turns stand, the lines' ends, the band's shares.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  ChartLeft, ChartRight, chartShapes, chartX, turnAtX,
} from '../page/chart_shapes.js';

const Fills = { white: 'W', yellow: 'Y', blue: 'B' };
const figure = (kokudaka, rank, blue, yellow, white) => ({ kokudaka, rank, blue, yellow, white });

test('turns across the charts, and back from a point to the nearest turn', () => {
  assert.equal(chartX(1, 1), ChartLeft);
  assert.equal(chartX(5, 1), ChartLeft);
  assert.equal(chartX(5, 5), ChartRight);
  assert.equal(chartX(5, 3), (ChartLeft + ChartRight) / 2);
  const cases = [[5, ChartLeft - 30, 1], [5, ChartRight + 30, 5], [5, chartX(5, 2) + 1, 2],
    [5, (chartX(5, 2) + chartX(5, 3)) / 2 + 1, 3], [1, ChartRight, 1]];
  for (const [turns, x, turn] of cases) assert.equal(turnAtX(turns, x), turn, `${turns} at ${x}`);
});

test('the kokudaka highest at the top, rank 1 at the top, the band the provinces\' shares', () => {
  const figures = [figure(100, 5, 10, 20, 37), figure(200, 1, 67, 0, 0), figure(0, 3, 0, 0, 67)];
  const shapes = chartShapes(figures, 67, Fills);
  const labels = shapes.filter((shape) => shape.text).map((shape) => shape.text);
  assert.deepEqual(labels, ['石高 / kokudaka', '順位 / rank', '国 / provinces']);
  const [kokudaka, rank] = shapes.filter((shape) => shape.line).map((shape) => shape.line);
  const ys = (line) => line.map(([, y]) => y);
  // Kokudaka: 200 at the top of its panel (20), 0 at the bottom (90), 100 half way.
  assert.deepEqual(ys(kokudaka), [55, 20, 90]);
  // Rank: 1 at the top (115), the worst at the bottom (160).
  assert.deepEqual(ys(rank), [160, 115, 137.5]);
  assert.deepEqual(kokudaka.map(([x]) => x), [ChartLeft, chartX(3, 2), ChartRight]);
  const band = shapes.filter((shape) => shape.path);
  assert.deepEqual(band.map((shape) => shape.fill), ['W', 'Y', 'B']);
  // A turn all blue has no white or yellow height; one all white no blue.
  const heights = (path) => [...path.matchAll(/v(-?[\d.]+)/g)].map((m) => Number(m[1]));
  assert.deepEqual(heights(band[0].path), [(37 / 67) * 45, 0, 45].map((h) => Number(h.toFixed(2))));
  assert.deepEqual(heights(band[2].path), [(10 / 67) * 45, 45, 0].map((h) => Number(h.toFixed(2))));
});
