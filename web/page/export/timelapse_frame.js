// A frame of the timelapse, as the GIF and the video show it: the date and the file's name,
// the kokudaka and the rank, the map with the provinces changed that turn outlined, and the
// legend with this turn's counts.
import { colourFills, MarkerColour } from '../theme.js';
import { frameWords } from '../timelapse.js';
import { printable } from '../wording.js';
import {
  paintLegendRow, paintMap, PictureBackground, PictureFont, PictureMuted, PictureText,
} from './picture.js';

const TileWidth = 40;
const TileHeight = 24;
const DateBand = { top: 0, height: 26 };
// The band of the kokudaka and the rank: it differs between any two turns whose figures do.
export const FiguresBand = { top: 26, height: 22 };
const MapTop = 50;
const LegendHeight = 28;

export function frameSize(facts) {
  return { width: facts.mapColumns * TileWidth,
    height: MapTop + facts.mapRows * TileHeight + LegendHeight };
}

function paintLegend(context, facts, figure, top, width) {
  const middle = top + LegendHeight / 2;
  paintLegendRow(context, facts, figure,
    { left: 8, middle, size: 13, square: 12, gap: 5, spacing: 14 });
  // The outline's key, at the right.
  const key = '変化 / changed';
  const keyWidth = context.measureText(key).width;
  context.strokeStyle = MarkerColour;
  context.lineWidth = 3;
  context.strokeRect(width - keyWidth - 30.5, middle - 6.5, 13, 13);
  context.fillText(key, width - keyWidth - 8, middle);
}

// Paints turn `turn` (from 1): `colours` its provinces' palette indexes, `figure` its figures
// ({ kokudaka, rank, blue, yellow, white }), `changed` a flag a province.
export function paintFrame(context, facts, fileName, { turn, colours, figure, changed }) {
  const size = frameSize(facts);
  const words = frameWords(facts, turn, figure);
  context.fillStyle = PictureBackground;
  context.fillRect(0, 0, size.width, size.height);
  context.textBaseline = 'middle';
  context.textAlign = 'start';
  context.font = `16px ${PictureFont}`;
  context.fillStyle = PictureText;
  context.fillText(words.date, 8, DateBand.top + DateBand.height / 2);
  context.textAlign = 'end';
  context.font = `12px ${PictureFont}`;
  context.fillStyle = PictureMuted;
  // A long name is narrowed rather than written over the date.
  context.fillText(`turnview · ${printable(fileName)}`, size.width - 8,
    DateBand.top + DateBand.height / 2, size.width / 2 - 40);
  context.textAlign = 'start';
  context.font = `13px ${PictureFont}`;
  context.fillStyle = PictureText;
  context.fillText(words.figures, 8, FiguresBand.top + FiguresBand.height / 2, size.width - 16);
  paintMap(context, facts.provinces, colours, colourFills(facts), { left: 0, top: MapTop,
    width: TileWidth, height: TileHeight, fontSize: 11, changed });
  paintLegend(context, facts, figure, MapTop + facts.mapRows * TileHeight, size.width);
}
