// The charts over the whole history as shapes (labels, lines, filled paths), which the page
// draws as SVG and the PNG paints on a canvas: the kokudaka, the rank (1 at the top) and the
// provinces in each colour as a stacked band. Pure: node's test runner loads it without a
// browser. `figures` holds a turn's { kokudaka, rank, blue, yellow, white } per recorded turn.

export const ChartLeft = 40;
export const ChartRight = 590;
export const ChartWidth = 600;
export const ChartHeight = 230;
export const MarkerTop = 8;
export const MarkerBottom = 226;

const Panels = [
  { name: 'kokudaka', top: 20, height: 70, japanese: '石高', english: 'kokudaka' },
  { name: 'rank', top: 115, height: 45, japanese: '順位', english: 'rank' },
  { name: 'band', top: 180, height: 45, japanese: '国', english: 'provinces' },
];

// Where turn `turn` (from 1) of `turns` stands across the charts.
export function chartX(turns, turn) {
  return ChartLeft + (turns > 1 ? (turn - 1) / (turns - 1) : 0) * (ChartRight - ChartLeft);
}

// The turn nearest to `x` across the charts, within 1 and `turns`.
export function turnAtX(turns, x) {
  const share = (x - ChartLeft) / (ChartRight - ChartLeft);
  return Math.min(turns, Math.max(1, Math.round(share * (turns - 1)) + 1));
}

// A line's points: the highest value at the top, or with `invert` the lowest (rank 1).
function chartLine(values, { top, height }, invert) {
  const highest = values.reduce((a, b) => Math.max(a, b), 0);
  return values.map((value, i) => {
    const share = invert ? (value - 1) / Math.max(1, highest - 1) : value / Math.max(1, highest);
    const y = invert ? top + share * height : top + height - share * height;
    return [chartX(values.length, i + 1), y];
  });
}

// The band: white at the bottom, yellow, then blue, each turn's share of the provinces.
function chartBand(figures, { top, height }, provinceCount, fills) {
  const turns = figures.length;
  const step = turns > 1 ? (ChartRight - ChartLeft) / (turns - 1) : 8;
  // Half a unit over the next turn's, so no seam shows where smoothed edges meet.
  const width = step + 0.5;
  const paths = { white: '', yellow: '', blue: '' };
  figures.forEach((figure, i) => {
    let bottom = top + height;
    const x = (chartX(turns, i + 1) - step / 2).toFixed(1);
    for (const colour of ['white', 'yellow', 'blue']) {
      const part = (figure[colour] / provinceCount) * height;
      paths[colour] += `M${x} ${(bottom - part).toFixed(2)}h${width.toFixed(2)}v${part.toFixed(2)}` +
        `h${(-width).toFixed(2)}z`;
      bottom -= part;
    }
  });
  return Object.entries(paths).map(([colour, d]) => ({ path: d, fill: fills[colour] }));
}

// Every shape of the charts; `fills` gives the band's colours by name.
export function chartShapes(figures, provinceCount, fills) {
  const shapes = [];
  for (const panel of Panels) {
    shapes.push({ text: `${panel.japanese} / ${panel.english}`, x: ChartLeft, y: panel.top - 4 });
    if (panel.name === 'band') {
      shapes.push(...chartBand(figures, panel, provinceCount, fills));
    } else {
      const values = figures.map((figure) => figure[panel.name]);
      shapes.push({ line: chartLine(values, panel, panel.name === 'rank') });
    }
  }
  return shapes;
}
