// The PNG: the turn shown as one picture, its header's lines, the map in the provinces' shapes
// with this turn's changes outlined and the map's credit, the legend and the charts, at twice
// the size for screens that have the pixels; the credit in the file's metadata too.
import { ChartHeight, chartShapes, chartTitles, chartTurns } from '../chart_shapes.js';
import { BandFills } from '../charts.js';
import { colourFills } from '../theme.js';
import { historyName, printable } from '../wording.js';
import {
  paintChart, paintChartMarker, paintLegendRow, PictureBackground, pictureFont, PictureMap,
  PictureMuted, PictureText,
} from './picture.js';
import { withPngText } from './picture_metadata.js';
import { secondAtTurn } from '../second_campaign.js';
import { NoTurnRecorded, pictureTitle, save, sayStatus } from './save.js';
import { text } from '../texts.js';
import { told } from '../language.js';

const PictureWidth = 880;
const PictureScale = 2;
const HeaderTop = 14;
const LineHeight = 24;
const MapLeft = 20;
const MapWidth = PictureWidth - 2 * MapLeft;

// The header's lines: the file, the turn, its figures, and two turns compared where they are.
function headerLines(state, shown) {
  const { facts } = state;
  const figure = state.figures[shown.turn - 1];
  const lines = [
    [`${printable(pictureTitle(state.fileName))} · turnview`, 18, PictureText],
    [told(...shown.position), 15, PictureText],
  ];
  if (figure) {
    lines.push([told(...figure.line), 15, PictureMuted]);
  }
  if (state.second) {
    const [japanese, english] = secondAtTurn(facts, state.second, shown.turn);
    lines.push([`⇔ ${printable(state.second.names[1])} · ${told(japanese, english)}`, 15,
      PictureMuted]);
  }
  if (state.comparison) {
    for (const text of state.comparison.words.summary) {
      lines.push([text, 13, PictureText]);
    }
  }
  return lines;
}

function paintHeader(context, lines) {
  context.textBaseline = 'top';
  lines.forEach(([text, size, colour], i) => {
    context.font = `${size}px ${pictureFont()}`;
    context.fillStyle = colour;
    // A long line is narrowed to the picture's width rather than cut.
    context.fillText(text, MapLeft, HeaderTop + i * LineHeight, PictureWidth - 2 * MapLeft);
  });
}

function paintLegend(context, facts, shown, top) {
  paintLegendRow(context, facts, shown,
    { left: MapLeft, middle: top, size: 15, square: 14, gap: 6, spacing: 24 });
}

export function paintPicture(state, shown) {
  const { facts } = state;
  const lines = headerLines(state, shown);
  // Under three lines of header as ever; under more when two turns are compared.
  const mapTop = HeaderTop + Math.max(3, lines.length) * LineHeight + 10;
  const map = new PictureMap(facts, state.bridge.mapShapes(),
    { left: MapLeft, top: mapTop, width: MapWidth, fontSize: 14, ratio: PictureScale });
  const legendTop = mapTop + map.height + 24;
  const chartTop = legendTop + 24;
  const hasChart = state.figures.length > 0;
  const height = hasChart ? chartTop + ChartHeight + 6 : legendTop + 24;
  const canvas = document.createElement('canvas');
  canvas.width = PictureWidth * PictureScale;
  canvas.height = height * PictureScale;
  const context = canvas.getContext('2d');
  context.scale(PictureScale, PictureScale);
  context.fillStyle = PictureBackground;
  context.fillRect(0, 0, PictureWidth, height);
  paintHeader(context, lines);
  // Outlined: the provinces that differ from the turn compared with, or else this turn's changes.
  const changed = shown.colors.map(() => false);
  const outlined = state.comparison ? state.comparison.changed.map(([province]) => province)
    : (state.changesByTurn.get(shown.turn) ?? []).map((change) => change.province);
  for (const province of outlined) changed[province] = true;
  map.paint(context, shown.colors, colourFills(facts), changed);
  paintLegend(context, facts, shown, legendTop);
  if (hasChart) {
    const shapes = chartShapes(state.figures, facts.provinceCount, BandFills, facts.firstYear,
      state.story?.turning, MapWidth, [], state.second?.figures, chartTitles());
    const place = { left: MapLeft, top: chartTop, width: MapWidth };
    paintChart(context, shapes, place);
    paintChartMarker(context, place, shown.turn, chartTurns(state.figures, state.second?.figures));
  }
  return canvas;
}

export function savePng(state) {
  const { shown } = state;
  if (!shown) return;
  // As the GIF: no picture of a history with no recorded turn.
  if (shown.recordedTurns === 0) {
    sayStatus(...text(NoTurnRecorded));
    return;
  }
  // Named for what it holds: the turn ("TURN-1570-spring.png"), or the two campaigns side by
  // side ("TURN-vs-SECOND.png").
  const season = state.facts.seasons.en[shown.season];
  const name = state.second
    ? `${historyName(state.fileName)}-vs-${historyName(state.second.names[1])}.png`
    : `${historyName(state.fileName)}-${shown.year}-${season}.png`;
  // The map's credit in the file too, in English, as a tEXt chunk readers show as its copyright.
  const credit = state.bridge.mapShapes().credit[1];
  paintPicture(state, shown).toBlob(async (blob) => {
    const png = withPngText(new Uint8Array(await blob.arrayBuffer()), 'Copyright', credit);
    save(new Blob([png], { type: 'image/png' }), name);
  }, 'image/png');
}
