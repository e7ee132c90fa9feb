// The frames of the timelapse, as the GIF and the video show them: the title, the date, the
// kokudaka and the rank, the map with the provinces changed that turn outlined, the legend with
// this turn's counts, and the campaign's charts with this turn marked. Wide enough for a feed,
// its names as large as the page's.
import {
  ChartHeight, chartShapes, chartTitles, chartTurns, chartX, seriesKey,
} from '../chart_shapes.js';
import { BandFills } from '../charts.js';
import { secondLine } from '../second_campaign.js';
import { colourFills, MarkerColour } from '../theme.js';
import { frameWords } from '../timelapse.js';
import { printable } from '../wording.js';
import {
  paintChart, paintChartMarker, paintLegendRow, PictureBackground, pictureFont, PictureMap,
  pictureMapHeight, PictureMuted, PictureText,
} from './picture.js';
import { mergedRects } from './dirty_rects.js';
import { told } from '../language.js';
import { text } from '../texts.js';

const FrameWidth = 880;
const NameSize = 15;
const TitleBand = { top: 0, height: 36 };
const DateBand = { top: 36, height: 28 };
const FiguresBand = { top: 64, height: 26 };
const MapTop = 94;
const LegendHeight = 34;
// The columns a marker covers, from two before where it stands.
const MarkerColumns = 5;

const MapPlace = { left: 0, top: MapTop, width: FrameWidth, fontSize: NameSize };

// A frame's size and its bands' tops, with `shapes` (the module's map) drawn across it.
export function frameSize(shapes) {
  const legendTop = MapTop + pictureMapHeight(shapes, FrameWidth);
  return { width: FrameWidth, height: legendTop + LegendHeight + ChartHeight, legendTop,
    chartTop: legendTop + LegendHeight };
}

function paintText(context, text, { x, middle, size, colour, align = 'start', room }) {
  context.textAlign = align;
  context.font = `${size}px ${pictureFont()}`;
  context.fillStyle = colour;
  // A long text is narrowed to its room rather than written over the next.
  context.fillText(text, x, middle, room);
}

// Paints one timelapse's frames in order on one canvas: the first whole, each after it only
// where it can differ from the one before, which is what makes a long GIF quick to encode.
export class FramePainter {
  // `shapes` is the module's map; `title` heads every frame (the file's name where none is
  // typed); `figures` and `turning` are the whole campaign's, for its charts, which are drawn
  // once; `second`, a campaign laid beside it ({ names, figures, recordedTo }), drawn dotted on
  // them as the page's charts draw it, with their key, and its figures told beside the date.
  constructor(context, facts, shapes, title, figures, turning, second = null) {
    this.context = context;
    this.facts = facts;
    this.title = printable(title);
    this.size = frameSize(shapes);
    this.map = new PictureMap(facts, shapes, MapPlace);
    this.turns = chartTurns(figures, second?.figures);
    this.fills = colourFills(facts);
    this.chart = document.createElement('canvas');
    this.chart.width = this.size.width;
    this.chart.height = ChartHeight;
    const charts = chartShapes(figures, facts.provinceCount, BandFills, facts.firstYear, turning,
      this.size.width, [], second?.figures, chartTitles());
    // Opaque, so that it covers a marker when copied over it.
    const chart = this.chart.getContext('2d');
    chart.fillStyle = PictureBackground;
    chart.fillRect(0, 0, this.size.width, ChartHeight);
    paintChart(chart, charts, { left: 0, top: 0 });
    if (second) {
      paintText(chart, printable(told(...seriesKey(second.names))), { x: this.size.width - 10,
        middle: 10, size: 13, colour: PictureMuted, align: 'end', room: this.size.width / 2 });
    }
    this.second = second;
    this.previous = null;
  }

  // Paints `frame` ({ turn, colours, figure, changed }: its provinces' palette indexes, its
  // figures, a flag a province changed at it) and gives the rectangles painted, [x, y, width,
  // height] each: the map only around the provinces that look otherwise than before.
  paint(frame) {
    const { context, size } = this;
    const previous = this.previous;
    this.previous = frame;
    context.textBaseline = 'middle';
    if (!previous) {
      context.fillStyle = PictureBackground;
      context.fillRect(0, 0, size.width, size.height);
      context.drawImage(this.chart, 0, size.chartTop);
      this.map.paint(context, frame.colours, this.fills, frame.changed);
    }
    const painted = [this.paintHeader(frame, !previous), this.paintLegend(frame.figure)];
    if (previous) {
      // Provinces' boxes overlap: their pixels are repainted and read once.
      const around = mergedRects(this.map.boxes.filter((_, province) =>
        previous.colours[province] !== frame.colours[province] ||
        previous.changed[province] !== frame.changed[province]), size.width, size.height);
      if (around.length > 0) this.map.paint(context, frame.colours, this.fills, frame.changed, around);
      painted.push(...around);
      painted.push(this.restoreChart(previous.turn));
    }
    painted.push(this.markerColumns(frame.turn));
    paintChartMarker(context, { left: 0, top: size.chartTop, width: size.width }, frame.turn,
      this.turns);
    return previous ? painted : [[0, 0, size.width, size.height]];
  }

  // The title once, on the first frame; the date and the figures on every one.
  paintHeader(frame, first) {
    const { context, size } = this;
    const words = frameWords(this.facts, frame.turn, frame.figure);
    const top = first ? 0 : DateBand.top;
    context.fillStyle = PictureBackground;
    context.fillRect(0, top, size.width, MapTop - top);
    if (first) {
      const titleMiddle = TitleBand.top + TitleBand.height / 2;
      paintText(context, this.title,
        { x: 10, middle: titleMiddle, size: 22, colour: PictureText, room: size.width - 120 });
      paintText(context, 'turnview', { x: size.width - 10, middle: titleMiddle, size: 14,
        colour: PictureMuted, align: 'end' });
    }
    const dateMiddle = DateBand.top + DateBand.height / 2;
    paintText(context, words.date, { x: 10, middle: dateMiddle, size: 18, colour: PictureText,
      room: this.second ? size.width / 3 : size.width - 20 });
    if (this.second) {
      const line = told(...secondLine(this.second, frame.turn));
      paintText(context, `⇔ ${printable(this.second.names[1])}: ${line}`, { x: size.width - 10,
        middle: dateMiddle, size: 15, colour: PictureMuted, align: 'end', room: size.width * 0.6 });
    }
    paintText(context, words.figures, { x: 10, middle: FiguresBand.top + FiguresBand.height / 2,
      size: 16, colour: PictureText, room: size.width - 20 });
    return [0, top, size.width, MapTop - top];
  }

  paintLegend(figure) {
    const { context, size } = this;
    const top = size.legendTop;
    const middle = top + LegendHeight / 2;
    context.fillStyle = PictureBackground;
    context.fillRect(0, top, size.width, LegendHeight);
    paintLegendRow(context, this.facts, figure,
      { left: 10, middle, size: 16, square: 14, gap: 6, spacing: 20 });
    // The outline's key, at the right.
    const key = told(...text('page.timelapse.changed'));
    const keyWidth = context.measureText(key).width;
    context.strokeStyle = MarkerColour;
    context.lineWidth = 3;
    context.strokeRect(size.width - keyWidth - 32.5, middle - 7.5, 15, 15);
    context.fillText(key, size.width - keyWidth - 10, middle);
    return [0, top, size.width, LegendHeight];
  }

  markerColumns(turn) {
    const x = Math.floor(chartX(this.turns, turn, this.size.width)) - 2;
    return [x, this.size.chartTop, MarkerColumns, ChartHeight];
  }

  // The charts as they were under the marker of `turn`.
  restoreChart(turn) {
    const [x, y, width, height] = this.markerColumns(turn);
    this.context.drawImage(this.chart, x, 0, width, height, x, y, width, height);
    return [x, y, width, height];
  }
}
