// The charts' shapes: where turns stand, the lines' ends, the band's shares.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  ChartLeft, ChartRight, chartShapes, chartTurns, ChartWidth, chartX, laneSpots, MarkerSpans, NarrowestChart,
  SecondSeriesStyles, SeriesStyles,
  turnAtX, yearTicks,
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
  const given = ['kokudaka', 'rank', 'provinces'];
  const shapes = chartShapes(figures, 67, Fills, 1551, {}, ChartWidth, [], null, given);
  const titles = shapes.filter((shape) => shape.text && !shape.anchor);
  // Each panel's title, as the caller words it, over the panel, top to bottom.
  assert.deepEqual(titles.map((shape) => shape.text), given);
  assert.ok(titles[0].y < titles[1].y && titles[1].y < titles[2].y);
  // Each panel's value axis at its left: the highest kokudaka and 0, rank 1 at the top, the
  // provinces' count; then the year.
  const axis = shapes.filter((shape) => shape.anchor).map((shape) => shape.text);
  assert.deepEqual(axis, ['200', '0', '1', '5', '67', '0', '1551']);
  const [kokudaka, rank] = shapes.filter((shape) => shape.line).map((shape) => shape.line);
  const ys = (line) => line.map(([, y]) => y);
  // Kokudaka: 200 at the top of its panel (34), 0 at the bottom (104), 100 half way.
  assert.deepEqual(ys(kokudaka), [69, 34, 104]);
  // Rank: 1 at the top (129), the worst at the bottom (174).
  assert.deepEqual(ys(rank), [174, 129, 151.5]);
  assert.deepEqual(kokudaka.map(([x]) => x), [ChartLeft, chartX(3, 2), ChartRight]);
  // The two lines in styles of their own.
  const [kokudakaStyle, rankStyle] = shapes.filter((shape) => shape.line)
    .map((shape) => [shape.stroke, shape.dash]);
  assert.notDeepEqual(kokudakaStyle, rankStyle);
  assert.deepEqual(rankStyle, [SeriesStyles.rank.stroke, SeriesStyles.rank.dash]);
  // A light rule at each labelled value of the two line panels, under their lines.
  const rules = shapes.filter((shape) => shape.rule);
  assert.deepEqual(rules.map((shape) => shape.rule.map(([, y]) => y)),
    [[34, 34], [104, 104], [129, 129], [174, 174]]);
  assert.ok(rules.every((shape) => shape.rule[0][0] === ChartLeft && shape.rule[1][0] === ChartRight));
  assert.ok(shapes.indexOf(rules[0]) < shapes.findIndex((shape) => shape.line));
  const band = shapes.filter((shape) => shape.path);
  assert.deepEqual(band.map((shape) => shape.fill), ['W', 'Y', 'B']);
  // A turn all blue has no white or yellow height; one all white no blue.
  const heights = (path) => [...path.matchAll(/v(-?[\d.]+)/g)].map((m) => Number(m[1]));
  assert.deepEqual(heights(band[0].path), [(37 / 67) * 45, 0, 45].map((h) => Number(h.toFixed(2))));
  assert.deepEqual(heights(band[2].path), [(10 / 67) * 45, 45, 0].map((h) => Number(h.toFixed(2))));
});

test('years labelled along the bottom, at most eight, each at its spring', () => {
  const cases = [
    [1, 1551, [[1551, 1]]],
    [12, 1551, [[1551, 1], [1552, 5], [1553, 9]]],
    [40, 1551, [[1552, 5], [1554, 13], [1556, 21], [1558, 29], [1560, 37]]],
  ];
  for (const [turns, first, expected] of cases) {
    assert.deepEqual(yearTicks(turns, first).map(({ year, turn }) => [year, turn]), expected, `${turns}`);
  }
  const whole = yearTicks(288, 1551);
  assert.ok(whole.length <= 8 && whole.length >= 4, JSON.stringify(whole));
  assert.ok(whole.every(({ year }) => year % 10 === 0));
});

test('the marker of the turn shown runs through the plots, never through a label', () => {
  const shapes = chartShapes([figure(1, 1, 1, 1, 65), figure(2, 2, 1, 1, 65)], 67, Fills, 1551);
  for (const label of shapes.filter((shape) => shape.text)) {
    // A label's text stands from about 12 units above its baseline down to it; the value
    // axis's labels end left of the plots, where the marker never goes.
    if (label.anchor === 'end') {
      assert.ok(label.x <= ChartLeft, label.text);
      continue;
    }
    const inside = MarkerSpans.some(([top, bottom]) => label.y > top && label.y - 12 < bottom);
    assert.ok(!inside, `${label.text} at ${label.y}`);
  }
});

test('drawn narrower, every shape stands within the width, from the first turn to the last', () => {
  const figures = Array.from({ length: 40 }, (_, i) => figure(10 + i * 5, 40 - i, 1 + (i % 3), 2, 64 - (i % 3)));
  const turning = { peakKokudaka: [40, 205], bestRank: [40, 1] };
  for (const width of [NarrowestChart, 380, ChartWidth]) {
    const shapes = chartShapes(figures, 67, Fills, 1551, turning, width);
    const xs = shapes.flatMap((shape) => {
      if (shape.line) return shape.line.map(([x]) => x);
      if (shape.rule) return shape.rule.map(([x]) => x);
      if (shape.text) return [shape.x];
      return [...shape.path.matchAll(/M(-?[\d.]+)/g)].map((match) => Number(match[1]));
    });
    assert.ok(Math.max(...xs) <= width, `${width}: ${Math.max(...xs)}`);
    const kokudaka = shapes.find((shape) => shape.line && shape.stroke === SeriesStyles.kokudaka.stroke);
    assert.equal(kokudaka.line.at(-1)[0], chartX(40, 40, width));
    assert.equal(turnAtX(40, chartX(40, 17, width), width), 17);
  }
});

test('a second campaign beside the first: both on one scale, its lines dotted, the charts across the longer', () => {
  const first = [figure(100, 5, 67, 0, 0), figure(200, 1, 67, 0, 0), figure(0, 3, 67, 0, 0)];
  // Higher and lower than the first, and one turn longer: the charts run on to its last turn.
  const second = [figure(400, 9, 0, 67, 0), figure(300, 2, 0, 67, 0), figure(100, 1, 0, 67, 0),
    figure(500, 1, 0, 67, 0)];
  assert.equal(chartTurns(first, second), 4);
  assert.equal(chartTurns(second, first), 4);
  assert.equal(chartTurns(first), 3);
  const shapes = chartShapes(first, 67, Fills, 1551, {}, ChartWidth, [], second);
  const axis = shapes.filter((shape) => shape.anchor === 'end').map((shape) => shape.text);
  assert.deepEqual(axis, ['500', '0', '1', '9', '67', '0']);
  const lines = shapes.filter((shape) => shape.line);
  const ys = (shape) => shape.line.map(([, y]) => y);
  const xs = (shape) => shape.line.map(([x]) => x);
  const [kokudaka, secondKokudaka, rank, secondRank] = lines;
  // 500 at the top of the kokudaka's panel (34), 0 at its bottom (104); rank 1 at 129, 9 at 174.
  assert.deepEqual(ys(kokudaka), [90, 76, 104]);
  assert.deepEqual(ys(secondKokudaka), [48, 62, 90, 34]);
  assert.deepEqual(ys(rank), [151.5, 129, 140.25]);
  assert.deepEqual(ys(secondRank), [174, 134.625, 129, 129]);
  // Each turn at one place for both; the first ends a turn before the right edge.
  const across = [1, 2, 3, 4].map((turn) => chartX(4, turn));
  assert.deepEqual(xs(secondKokudaka), across);
  assert.deepEqual(xs(kokudaka), across.slice(0, 3));
  assert.deepEqual(xs(secondRank), across);
  // The band is the first campaign's, up to its last turn.
  const band = shapes.filter((shape) => shape.path && shape.fill === Fills.blue)[0].path;
  assert.equal(band.match(/M/g).length, 3);
  assert.deepEqual([secondKokudaka.stroke, secondKokudaka.dash, secondKokudaka.second],
    [SecondSeriesStyles.kokudaka.stroke, SecondSeriesStyles.kokudaka.dash, true]);
  for (const style of Object.values(SecondSeriesStyles)) {
    assert.ok(!Object.values(SeriesStyles).some((own) => own.stroke === style.stroke));
  }
});

test('past ten times its lowest, the kokudaka on a log scale, said in its title', () => {
  const titles = ['kokudaka', 'rank', 'provinces', 'kokudaka (log)'];
  // 20 to 2,000: each tenfold the same height, a hundredfold the whole panel.
  const figures = [20, 200, 2000, 0].map((kokudaka) => figure(kokudaka, 1, 67, 0, 0));
  const shapes = chartShapes(figures, 67, Fills, 1551, {}, ChartWidth, [], null, titles);
  assert.equal(shapes.find((shape) => shape.text && !shape.anchor).text, 'kokudaka (log)');
  const [kokudaka] = shapes.filter((shape) => shape.line).map((shape) => shape.line.map(([, y]) => y));
  assert.deepEqual(kokudaka, [104, 69, 34, 104]);
  const axis = shapes.filter((shape) => shape.anchor === 'end').map((shape) => shape.text);
  assert.deepEqual(axis.slice(0, 2), ['2000', '20']);
  // Within ten times: linear, from 0.
  const linear = chartShapes([figure(100, 1, 67, 0, 0), figure(900, 1, 67, 0, 0)], 67, Fills, 1551,
    {}, ChartWidth, [], null, titles);
  assert.equal(linear.find((shape) => shape.text && !shape.anchor).text, 'kokudaka');
  assert.deepEqual(linear.filter((shape) => shape.anchor === 'end').map((shape) => shape.text).slice(0, 2),
    ['900', '0']);
});

test('the key moments\' numbers: never over one another, nor where the marker runs, nor on a diamond', () => {
  // Eight moments, six of them a season apart, a record at one of them.
  const figures = Array.from({ length: 200 }, (_, i) => figure(100 + i * 10, 1, 67, 0, 0));
  const moments = [[3, 8], [4, 7], [5, 6], [6, 5], [7, 4], [8, 3], [120, 2], [200, 1]];
  const turning = { largestRise: [5, 10] };
  for (const width of [NarrowestChart, ChartWidth]) {
    const shapes = chartShapes(figures, 67, Fills, 1551, turning, width, moments);
    const numbers = shapes.filter((shape) => shape.className === 'moment-place');
    assert.deepEqual(numbers.map((shape) => shape.text), ['8', '7', '6', '5', '4', '3', '2', '1']);
    for (let i = 1; i < numbers.length; i += 1) {
      assert.ok(numbers[i].x - numbers[i - 1].x >= 6 + 3, `${width}: ${numbers[i - 1].x} ${numbers[i].x}`);
    }
    for (const number of numbers) {
      assert.ok(number.x - 3 >= ChartLeft && number.x + 3 <= ChartRight - (ChartWidth - width), `${number.x}`);
      assert.ok(!MarkerSpans.some(([top, bottom]) => number.y > top && number.y - 10 < bottom), `${number.y}`);
    }
    // The triangle at a record's season stands clear above its diamond.
    const triangle = shapes.find((shape) => shape.moment === 6);
    const diamond = shapes.find((shape) => shape.kind === 'largestRise');
    const topOf = (path) => Math.max(...[...path.matchAll(/M[-\d.]+ ([-\d.]+)/g)].map((m) => Number(m[1])));
    const triangleBottom = Number(/M[-\d.]+ ([-\d.]+)/.exec(triangle.path)[1]) + 8;
    const diamondTop = topOf(diamond.path);
    assert.ok(triangleBottom <= diamondTop, `${triangleBottom} ${diamondTop}`);
  }
  // Moved numbers keep their order and a lane's room; alone, a number stands over its mark.
  assert.deepEqual(laneSpots([[100, 6]], 40, 590), [100]);
  assert.deepEqual(laneSpots([[100, 6], [101, 6], [102, 12]], 40, 590), [100, 109, 121]);
  assert.deepEqual(laneSpots([[588, 6], [589, 6]], 40, 590), [578, 587]);
});
