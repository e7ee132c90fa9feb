// What the PNG and the GIF paint on a canvas: the map from the same tiles as the page's, and
// the charts from the same shapes. The page admits no image from any URL, not even data: or
// blob:, so the SVG is never drawn as an image: everything is painted directly.
import { chartX, MarkerSpans } from '../chart_shapes.js';
import { legendEntries } from '../changes.js';
import { colourFills, MarkerColour, Theme } from '../theme.js';

// The page's own faces, as its style sheet names them for its text: asked when first painted,
// since asking while the page loads would work out its style before the first screen.
let pictureFamily = null;
export function pictureFont() {
  pictureFamily ??= getComputedStyle(document.body).fontFamily;
  return pictureFamily;
}
export const PictureBackground = '#101010';
export const PictureText = '#e0e0e0';
export const PictureMuted = '#c0c0c0';

// The map, a tile a province of `provinces` (the facts'), `colours` its palette indexes,
// `fills` their colours; `changed` outlines tiles; `only`, where given, flags the tiles to
// paint, each of which covers what was there.
export function paintMap(context, provinces, colours, fills,
  { left, top, width, height, fontSize, changed, only = null }) {
  context.font = `${fontSize}px ${pictureFont()}`;
  context.textAlign = 'center';
  context.textBaseline = 'middle';
  provinces.forEach((province, index) => {
    if (only && !only[index]) return;
    const x = left + province.column * width;
    const y = top + province.row * height;
    context.fillStyle = fills[colours[index]];
    context.fillRect(x + 1, y + 1, width - 2, height - 2);
    if (changed && changed[index]) {
      context.strokeStyle = MarkerColour;
      context.lineWidth = 3;
      context.strokeRect(x + 2.5, y + 2.5, width - 5, height - 5);
    }
    context.fillStyle = '#000000';
    context.fillText(province.ja, x + width / 2, y + height / 2);
  });
}

// The legend's colours with their `counts` ({ blue, yellow, white }) in a row from `left`,
// centred on `middle`: text of `size` px, squares of `square` px, `gap` px from a square to its
// words and `spacing` px after them. Gives where the row ends.
export function paintLegendRow(context, facts, counts, { left, middle, size, square, gap, spacing }) {
  const fills = colourFills(facts);
  context.font = `${size}px ${pictureFont()}`;
  context.textAlign = 'start';
  context.textBaseline = 'middle';
  let x = left;
  for (const entry of legendEntries(facts, counts)) {
    context.fillStyle = fills[entry.colour];
    context.fillRect(x, middle - square / 2, square, square);
    context.fillStyle = PictureText;
    const text = `${entry.japanese} ${entry.english} ${entry.count}`;
    context.fillText(text, x + square + gap, middle);
    x += square + gap + context.measureText(text).width + spacing;
  }
  return x;
}

// The charts' `shapes`, drawn `width` units wide (as chartShapes was told) from `left`, `top`.
export function paintChart(context, shapes, { left, top }) {
  context.save();
  context.translate(left, top);
  context.textAlign = 'start';
  context.textBaseline = 'alphabetic';
  context.font = `12px ${pictureFont()}`;
  const anchors = { start: 'start', middle: 'center', end: 'end' };
  for (const shape of shapes) {
    if (shape.rule) {
      // Rules run across: one pixel from the first point to the second.
      const [[x1, y], [x2]] = shape.rule;
      context.fillStyle = shape.stroke;
      context.fillRect(x1, y, x2 - x1, 1);
    } else if (shape.text) {
      context.fillStyle = PictureMuted;
      context.textAlign = anchors[shape.anchor ?? 'start'];
      context.fillText(shape.text, shape.x, shape.y);
    } else if (shape.path) {
      const path = new Path2D(shape.path);
      context.fillStyle = shape.fill;
      context.fill(path);
      if (shape.stroke) {
        context.strokeStyle = shape.stroke;
        context.lineWidth = 1;
        context.stroke(path);
      }
    } else {
      context.beginPath();
      for (const [x, y] of shape.line) context.lineTo(x, y);
      context.strokeStyle = shape.stroke ?? Theme.blue;
      context.setLineDash(shape.dash ?? []);
      context.lineWidth = 2;
      context.stroke();
      context.setLineDash([]);
    }
  }
  context.restore();
}

// The marker of turn `turn` of `turns` on charts drawn at `left`, `top`, `width` units wide.
export function paintChartMarker(context, { left, top, width }, turn, turns) {
  context.fillStyle = MarkerColour;
  const x = left + chartX(turns, turn, width);
  for (const [from, to] of MarkerSpans) context.fillRect(x - 1, top + from, 2, to - from);
}
