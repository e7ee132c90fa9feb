// The PNG: the turn shown as one picture, its header's lines, the map with this turn's changes
// outlined, the legend and the charts, at twice the size for screens that have the pixels.
import { ChartHeight, chartShapes } from '../chart_shapes.js';
import { changesOf, legendEntries } from '../changes.js';
import { BandFills } from '../charts.js';
import { TileHeight, TileWidth } from '../map_layout.js';
import { colourFills } from '../theme.js';
import { count, historyName, printable, turnName } from '../wording.js';
import {
  paintChart, paintMap, PictureBackground, PictureFont, PictureMuted, PictureText,
} from './picture.js';
import { save } from './save.js';

const PictureWidth = 700;
const PictureScale = 2;
const MapTop = 96;
const MapLeft = 20;

function paintHeader(context, state, shown) {
  const { facts } = state;
  const [dateJapanese, dateEnglish] = turnName(facts, shown.turn);
  const figure = state.figures[shown.turn - 1];
  const lines = [
    [`turnview · ${printable(state.fileName)}`, 18, PictureText],
    [`${shown.turn} / ${shown.recordedTurns} 季 · ${dateJapanese} / turn ${shown.turn} of ` +
      `${shown.recordedTurns}, ${dateEnglish}`, 15, PictureText],
  ];
  if (figure) {
    lines.push([`石高 ${figure.kokudaka}万石 · 順位 ${figure.rank} / kokudaka ` +
      `${count(figure.kokudaka * 10000)} koku, rank ${figure.rank}`, 15, PictureMuted]);
  }
  context.textBaseline = 'top';
  lines.forEach(([text, size, colour], i) => {
    context.font = `${size}px ${PictureFont}`;
    context.fillStyle = colour;
    context.fillText(text, MapLeft, 14 + i * 24);
  });
}

function paintLegend(context, facts, shown, top) {
  const fills = colourFills(facts);
  let x = MapLeft;
  context.font = `15px ${PictureFont}`;
  context.textAlign = 'start';
  context.textBaseline = 'middle';
  for (const entry of legendEntries(facts, shown)) {
    context.fillStyle = fills[entry.colour];
    context.fillRect(x, top - 7, 14, 14);
    context.fillStyle = PictureText;
    const text = `${entry.japanese} ${entry.english} ${entry.count}`;
    context.fillText(text, x + 20, top);
    x += 20 + context.measureText(text).width + 24;
  }
}

export function paintPicture(state, shown) {
  const { facts } = state;
  const legendTop = MapTop + facts.mapRows * TileHeight + 24;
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
  paintHeader(context, state, shown);
  const changed = shown.colors.map(() => false);
  for (const change of changesOf(shown)) changed[change.province] = true;
  paintMap(context, facts.provinces, shown.colors, colourFills(facts), { left: MapLeft,
    top: MapTop, width: TileWidth, height: TileHeight, fontSize: 15, changed });
  paintLegend(context, facts, shown, legendTop);
  if (hasChart) {
    const shapes = chartShapes(state.figures, facts.provinceCount, BandFills, facts.firstYear);
    paintChart(context, shapes, MapLeft + 30, chartTop, shown.turn, state.figures.length);
  }
  return canvas;
}

export function savePng(state) {
  const { shown } = state;
  if (!shown) return;
  const season = state.facts.seasons.en[shown.season];
  const name = `${historyName(state.fileName)}-${shown.year}-${season}.png`;
  paintPicture(state, shown).toBlob((blob) => save(blob, name), 'image/png');
}
