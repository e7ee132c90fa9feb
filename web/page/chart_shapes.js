// The charts over the whole history as shapes (labels, lines, filled paths), which the page
// draws as SVG and the PNG paints on a canvas: the kokudaka, the rank (1 at the top) and the
// provinces in each colour as a stacked band. Pure: node's test runner loads it without a
// browser. `figures` holds a turn's { kokudaka, rank, blue, yellow, white } per recorded turn.

import { Theme } from './theme.js';
import { told } from './language.js';
import { text } from './texts.js';

// The charts are drawn as wide as they stand, up to ChartWidth units (a unit a CSS pixel
// where they are narrower), so that their labels keep their size on a phone; `width` below
// is that width, ChartWidth where not given.
export const ChartLeft = 40;
export const ChartWidth = 600;
export const NarrowestChart = 300;
const RightMargin = 10;
export const chartRight = (width = ChartWidth) => width - RightMargin;
export const ChartRight = chartRight();
export const ChartHeight = 264;
// The year axis's labels, under the last panel.
const YearLabelY = 256;
// Each series in a style of its own, not by colour alone: the kokudaka a solid line (in the
// terminal's blue), the rank a dashed one.
export const SeriesStyles = {
  kokudaka: { stroke: Theme.blue, dash: null },
  rank: { stroke: '#ffb74d', dash: [6, 3] },
};
// Which line is which campaign's, [Japanese, English], `names` [first, second].
export function seriesKey([first, second]) {
  return text('page.chart.second_series', { first, second });
}

// A second campaign laid beside the first: its lines dotted, in colours of their own.
export const SecondSeriesStyles = {
  kokudaka: { stroke: '#b2ff59', dash: [2, 3] },
  rank: { stroke: '#ff80ab', dash: [2, 3] },
};

// The kokudaka's panel leaves a lane between its title and its plot for the key moments'
// numbers, which the marker of the turn shown never crosses.
const Panels = [
  { name: 'kokudaka', top: 34, height: 70, titleY: 18 },
  { name: 'rank', top: 129, height: 45 },
  { name: 'band', top: 194, height: 45 },
];
const MomentLaneY = Panels[0].top - 4;
// A number's width in the lane, a digit about 6 units at its size, and the room between two.
const DigitWidth = 6;
const LaneGap = 3;
// Past this many times its lowest figure above nothing, the kokudaka is drawn on a log scale,
// so that a rise from 20万石 shows beside the 1,500万石 it reached.
export const LogScaleRatio = 10;

// The panels' titles in the page's language, from the catalogues: what the callers give
// chartShapes; the kokudaka's twice, on a linear scale and on a log scale.
export function chartTitles() {
  return ['page.chart.kokudaka', 'page.chart.rank', 'page.chart.provinces',
    'page.chart.kokudaka_log'].map((id) => told(...text(id)));
}

// The marker of the turn shown runs through the panels' plots only, never over a label.
export const MarkerSpans = Panels.map((panel) => [panel.top, panel.top + panel.height]);

// The turns the charts run across: the campaign's, or a longer second campaign's laid beside
// it.
export function chartTurns(figures, second = null) {
  return Math.max(figures.length, second?.length ?? 0);
}

// Where turn `turn` (from 1) of `turns` stands across the charts.
export function chartX(turns, turn, width = ChartWidth) {
  return ChartLeft + (turns > 1 ? (turn - 1) / (turns - 1) : 0) * (chartRight(width) - ChartLeft);
}

// The turn nearest to `x` across the charts, within 1 and `turns`.
export function turnAtX(turns, x, width = ChartWidth) {
  const share = (x - ChartLeft) / (chartRight(width) - ChartLeft);
  return Math.min(turns, Math.max(1, Math.round(share * (turns - 1)) + 1));
}

const highestOf = (values) => values.reduce((a, b) => Math.max(a, b), 0);

// A line's points across `turns` (its values' count where not given): `highest` (its values'
// own where not given) at the top, or with `invert` the lowest (rank 1); with `lowest`, on a
// log scale from it (at the bottom, and anything under it) to `highest`.
function chartLine(values, { top, height }, invert, width, highest = highestOf(values),
  turns = values.length, lowest = null) {
  const logShare = (value) => (value <= lowest ? 0
    : Math.log(value / lowest) / Math.log(highest / lowest));
  return values.map((value, i) => {
    const share = invert ? (value - 1) / Math.max(1, highest - 1)
      : lowest ? logShare(value) : value / Math.max(1, highest);
    const y = invert ? top + share * height : top + height - share * height;
    return [chartX(turns, i + 1, width), y];
  });
}

// The band: white at the bottom, yellow, then blue, each turn's share of the provinces, across
// `turns`.
function chartBand(figures, { top, height }, provinceCount, fills, width, turns) {
  const step = turns > 1 ? (chartRight(width) - ChartLeft) / (turns - 1) : 8;
  // Half a unit over the next turn's, so no seam shows where smoothed edges meet.
  const barWidth = step + 0.5;
  const paths = { white: '', yellow: '', blue: '' };
  figures.forEach((figure, i) => {
    let bottom = top + height;
    const x = (chartX(turns, i + 1, width) - step / 2).toFixed(1);
    for (const colour of ['white', 'yellow', 'blue']) {
      const part = (figure[colour] / provinceCount) * height;
      paths[colour] += `M${x} ${(bottom - part).toFixed(2)}h${barWidth.toFixed(2)}v${part.toFixed(2)}` +
        `h${(-barWidth).toFixed(2)}z`;
      bottom -= part;
    }
  });
  return Object.entries(paths).map(([colour, d]) => ({ path: d, fill: fills[colour] }));
}

// The years labelled along the bottom: every year, or every 2, 5, 10 or 20, so that at most
// eight labels stand; each at its spring.
export function yearTicks(turns, firstYear) {
  const years = Math.ceil(turns / 4);
  const step = [1, 2, 5, 10, 20].find((candidate) => years / candidate <= 8) ?? 50;
  const ticks = [];
  for (let year = Math.ceil(firstYear / step) * step; (year - firstYear) * 4 + 1 <= turns; year += step) {
    ticks.push({ year, turn: (year - firstYear) * 4 + 1 });
  }
  return ticks;
}

// The value axis of a panel: its top and bottom figures, at the left of its plot; the log
// scale's lowest at the bottom of the kokudaka's.
function valueLabels(panel, highest, provinceCount, lowest = null) {
  const top = panel.top + 4;
  const bottom = panel.top + panel.height;
  const label = (text, y) => ({ text: String(text), x: ChartLeft - 4, y, anchor: 'end' });
  if (panel.name === 'band') return [label(provinceCount, top), label(0, bottom)];
  if (panel.name === 'rank') return [label(1, top), label(Math.max(1, highest), bottom)];
  return [label(highest, top), label(lowest ?? 0, bottom)];
}

// A diamond marking a turning point at (x, y), outlined so it shows on any colour.
function diamond(x, y) {
  const r = 5;
  return { path: `M${x.toFixed(1)} ${(y - r).toFixed(1)}l${r} ${r}l${-r} ${r}l${-r} ${-r}z`,
    fill: '#ffffff', stroke: '#000000' };
}

// The turning points on the charts: the peak, the rise and the fall on the kokudaka's line,
// the best rank on the rank's, the most changes at the top of the band. `turning` as the
// module gives it ({ kind: [turn, value] }).
function turningMarks(figures, turning, width, scales, turns) {
  const [kokudaka, rank] = Panels;
  const lines = {
    kokudaka: chartLine(figures.map((figure) => figure.kokudaka), kokudaka, false, width,
      scales.kokudaka, turns, scales.lowest),
    rank: chartLine(figures.map((figure) => figure.rank), rank, true, width, scales.rank, turns),
  };
  const on = { peakKokudaka: 'kokudaka', largestRise: 'kokudaka', largestFall: 'kokudaka',
    bestRank: 'rank' };
  const marks = [];
  for (const [kind, point] of Object.entries(turning)) {
    const [turn] = point;
    if (turn < 1 || turn > figures.length) continue;
    const y = on[kind] ? lines[on[kind]][turn - 1][1] : Panels[2].top;
    marks.push({ ...diamond(chartX(turns, turn, width), y), kind, turn });
  }
  return marks;
}

// Where each of the lane's numbers stands: over its own mark where there is room, else moved
// just far enough along that none overlaps another, and kept within the plot. `wanted` holds
// [x, width] in the order of the turns.
export function laneSpots(wanted, left, right) {
  const spots = [];
  for (const [x, width] of wanted) {
    const previous = spots.at(-1);
    const least = previous ? previous.x + previous.width / 2 + LaneGap + width / 2 : left + width / 2;
    spots.push({ x: Math.max(x, least), width });
  }
  // Pushed past the right edge: drawn back, each no nearer than the gap to the next.
  let limit = right;
  for (let i = spots.length - 1; i >= 0; i -= 1) {
    const spot = spots[i];
    spot.x = Math.min(spot.x, limit - spot.width / 2);
    limit = spot.x - spot.width / 2 - LaneGap;
  }
  return spots.map(({ x }) => x);
}

// The key moments on the kokudaka's line: a triangle pointing down at the season, clear of a
// turning point's diamond there; their ranks in the lane over the plot, with a thin leader
// where one had to move. `moments` as the module gives them ([turn, place, ...]).
function momentMarks(figures, moments, width, scales, turns) {
  const line = chartLine(figures.map((figure) => figure.kokudaka), Panels[0], false, width,
    scales.kokudaka, turns, scales.lowest);
  const shown = moments.filter(([turn]) => turn >= 1 && turn <= figures.length)
    .sort((a, b) => a[0] - b[0]);
  const xs = shown.map(([turn]) => chartX(turns, turn, width));
  const spots = laneSpots(shown.map(([, place], i) => [xs[i], String(place).length * DigitWidth]),
    ChartLeft, chartRight(width));
  const marks = [];
  shown.forEach(([turn, place], i) => {
    const x = xs[i];
    // Over its point, but never up into the lane.
    const y = Math.max(line[turn - 1][1] - 6, Panels[0].top + 8);
    marks.push({ path: `M${(x - 5).toFixed(1)} ${(y - 8).toFixed(1)}h10l-5 8z`, fill: '#ffd400',
      stroke: '#000000', moment: place, turn });
    marks.push({ text: String(place), x: spots[i], y: MomentLaneY, anchor: 'middle',
      className: 'moment-place' });
    if (Math.abs(spots[i] - x) > 1) {
      marks.push({ rule: [[spots[i], MomentLaneY + 1], [x, y - 8]], stroke: '#ffd400' });
    }
  });
  return marks;
}

// A light rule across the plot at each labelled value of the kokudaka's and the rank's panels,
// under their lines.
export const GridColour = '#3a3a3a';
function gridRules(panel, width) {
  return [panel.top, panel.top + panel.height].map((y) =>
    ({ rule: [[ChartLeft, y], [chartRight(width), y]], stroke: GridColour }));
}

// Every shape of the charts `width` wide; `fills` gives the band's colours by name, `turning`
// the turning points to mark, `moments` the key moments; `second`, where given, a second
// campaign's figures, whose kokudaka and rank are drawn beside the first's on the same scales;
// the charts run across the longer of the two (chartTurns). Shapes are texts ({ text, x, y,
// anchor }), rules ({ rule: [from, to], stroke }), lines ({ line, stroke, dash }) and filled
// paths ({ path, fill, stroke }).
export function chartShapes(figures, provinceCount, fills, firstYear, turning = {},
  width = ChartWidth, moments = [], second = null, titles = null) {
  const turns = chartTurns(figures, second);
  const beside = second ?? [];
  const valuesOf = (list, name) => list.map((figure) => figure[name]);
  const kokudakas = [...valuesOf(figures, 'kokudaka'), ...valuesOf(beside, 'kokudaka')];
  const scales = {
    kokudaka: highestOf(kokudakas),
    rank: highestOf([...valuesOf(figures, 'rank'), ...valuesOf(beside, 'rank')]),
    lowest: null,
  };
  const lowestAbove = kokudakas.filter((value) => value > 0).reduce((a, b) => Math.min(a, b), Infinity);
  if (lowestAbove !== Infinity && scales.kokudaka > lowestAbove * LogScaleRatio) scales.lowest = lowestAbove;
  const shapes = [];
  Panels.forEach((panel, i) => {
    if (titles) {
      const title = i === 0 && scales.lowest ? titles[3] ?? titles[0] : titles[i];
      shapes.push({ text: title, x: ChartLeft, y: panel.titleY ?? panel.top - 4 });
    }
    shapes.push(...valueLabels(panel, scales[panel.name], provinceCount,
      panel.name === 'kokudaka' ? scales.lowest : null));
    if (panel.name === 'band') {
      shapes.push(...chartBand(figures, panel, provinceCount, fills, width, turns));
    } else {
      const invert = panel.name === 'rank';
      shapes.push(...gridRules(panel, width));
      const lowest = panel.name === 'kokudaka' ? scales.lowest : null;
      shapes.push({ line: chartLine(valuesOf(figures, panel.name), panel, invert, width,
        scales[panel.name], turns, lowest), ...SeriesStyles[panel.name] });
      if (beside.length > 0) {
        shapes.push({ line: chartLine(valuesOf(beside, panel.name), panel, invert, width,
          scales[panel.name], turns, lowest), ...SecondSeriesStyles[panel.name], second: true });
      }
    }
  });
  for (const { year, turn } of yearTicks(turns, firstYear)) {
    shapes.push({ text: String(year), x: chartX(turns, turn, width), y: YearLabelY,
      anchor: 'middle' });
  }
  shapes.push(...turningMarks(figures, turning, width, scales, turns));
  shapes.push(...momentMarks(figures, moments, width, scales, turns));
  return shapes;
}
