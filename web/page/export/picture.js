// What the PNG and the GIF paint on a canvas: the map in the provinces' shapes, as the page's,
// and the charts from the same shapes as the page's. The page admits no image from any URL,
// not even data: or blob:, so the SVG is never drawn as an image: everything is painted
// directly.
import { chartX, MarkerSpans } from '../chart_shapes.js';
import { legendEntries } from '../changes.js';
import { colourFills, MarkerColour, Theme } from '../theme.js';
import { currentLanguage, told } from '../language.js';
import { shapeNameMiddle } from '../map_layout.js';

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

export const IslandFill = '#5a5a5a';
const BorderColour = '#000000';
const OutlineWidth = 3;
const CreditSize = 11;
// The credit's room, a share of the map's width at its bottom right: the Pacific east of
// Shikoku, open in the last 30% of the map's height across its right 40%.
const CreditRoom = 0.4;

const BreakAfter = new Set([' ', '、']);
function breakableParts(text) {
  const parts = [''];
  for (const character of text) {
    parts[parts.length - 1] += character;
    if (BreakAfter.has(character)) parts.push('');
  }
  return parts;
}

const overlap = ([x1, y1, w1, h1], [x2, y2, w2, h2]) =>
  x1 < x2 + w2 && x2 < x1 + w1 && y1 < y2 + h2 && y2 < y1 + h1;

// The lines `text` makes in `room` px on `context` as its font is: broken after a space or a
// Japanese comma where it can be, between any two characters of a part longer than a line.
export function wrappedLines(context, text, room) {
  const lines = [''];
  const fits = (words) => context.measureText(words).width <= room;
  for (const part of breakableParts(text)) {
    if (fits(lines.at(-1) + part)) lines[lines.length - 1] += part;
    else if (fits(part) && lines.at(-1).trim()) lines.push(part);
    else {
      for (const character of part) {
        if (fits(lines.at(-1) + character)) lines[lines.length - 1] += character;
        else lines.push(character);
      }
    }
  }
  return lines.map((line) => line.trim()).filter(Boolean);
}

// How tall the map of `shapes` is drawn `width` px wide.
export const pictureMapHeight = (shapes, width) => Math.ceil((shapes.height * width) / shapes.width);

// Japan in its provinces' real shapes (`shapes`, the module's map), drawn `width` px wide from
// `left`, `top` on a picture of `ratio` pixels a unit: the islands the history leaves out
// grey, each province filled by its colour, a changed one outlined within its shape, its name
// at its label point where it fits, in English where the page speaks English alone, and the
// data's credit in the corner, as its licence asks. What never changes (the borders, the
// names, the credit) is painted once on a layer of its own, and each province in each colour
// and its outline once, so that a timelapse's frame copies what it shows.
export class PictureMap {
  constructor(facts, shapes, { left, top, width, fontSize, ratio = 1 }) {
    this.scale = width / shapes.width;
    Object.assign(this, { left, top, width, fontSize, ratio,
      height: pictureMapHeight(shapes, width) });
    this.provinces = shapes.provinces.map(([d]) => new Path2D(d));
    this.islands = shapes.islands.map((d) => new Path2D(d));
    const english = currentLanguage() === 'en';
    const measure = document.createElement('canvas').getContext('2d');
    measure.font = `${fontSize}px ${pictureFont()}`;
    this.names = facts.provinces.map(({ ja, en }, index) => {
      const [, [x, y], box] = shapes.provinces[index];
      const name = english ? en : ja;
      const width = measure.measureText(name).width / this.scale;
      const middle = shapeNameMiddle(width, box, x, fontSize / this.scale, shapes.width);
      return middle === null ? null : { name, x: middle * this.scale, y: y * this.scale };
    });
    // Each province's box on the picture, with room for the edges' smoothing.
    this.boxes = shapes.provinces.map(([, , [boxLeft, boxTop, right, bottom]]) => {
      const x = Math.max(0, Math.floor(left + boxLeft * this.scale) - 2);
      const y = Math.max(0, Math.floor(top + boxTop * this.scale) - 2);
      return [x, y, Math.ceil(left + right * this.scale) + 2 - x,
        Math.ceil(top + bottom * this.scale) + 2 - y];
    });
    this.credit = told(...shapes.credit);
    this.layer = null;
    this.sprites = new Map();
  }

  // Paints the map in `colours` (palette indexes, `fills` their colours), `changed` outlined;
  // with `within`, a list of [x, y, width, height], only there, and only what reaches there.
  paint(context, colours, fills, changed, within = null) {
    const rects = within ?? [[this.left, this.top, this.width, this.height]];
    const reaches = (box) => rects.some((rect) => overlap(rect, box));
    context.save();
    context.beginPath();
    for (const rect of rects) context.rect(...rect);
    context.clip();
    context.fillStyle = PictureBackground;
    context.fillRect(this.left, this.top, this.width, this.height);
    context.save();
    context.translate(this.left, this.top);
    context.scale(this.scale, this.scale);
    context.fillStyle = IslandFill;
    for (const island of this.islands) context.fill(island, 'evenodd');
    context.restore();
    this.boxes.forEach((box, index) => {
      if (!reaches(box)) return;
      context.drawImage(this.filled(index, fills[colours[index]]), ...box);
      if (changed[index]) context.drawImage(this.outline(index), ...box);
    });
    // Once, under the clip: a pixel its borders or names half cover is never laid on twice.
    context.drawImage(this.fixedLayer(), this.left, this.top, this.width, this.height);
    context.restore();
  }

  // A canvas of `width` by `height` units at the picture's ratio, drawn on in units.
  canvas(width, height) {
    const canvas = document.createElement('canvas');
    canvas.width = Math.ceil(width * this.ratio);
    canvas.height = Math.ceil(height * this.ratio);
    const context = canvas.getContext('2d');
    context.scale(this.ratio, this.ratio);
    return [canvas, context];
  }

  // Province `index` drawn over its box by `draw(context, path)`, the context in the map's
  // units: made once for each key, and copied after, which costs less than filling a shape.
  sprite(key, index, draw) {
    let sprite = this.sprites.get(key);
    if (!sprite) {
      const [x, y, width, height] = this.boxes[index];
      const [canvas, context] = this.canvas(width, height);
      context.translate(this.left - x, this.top - y);
      context.scale(this.scale, this.scale);
      draw(context, this.provinces[index]);
      sprite = canvas;
      this.sprites.set(key, sprite);
    }
    return sprite;
  }

  // The province filled with `fill`.
  filled(index, fill) {
    return this.sprite(`${index} ${fill}`, index, (context, path) => {
      context.fillStyle = fill;
      context.fill(path, 'evenodd');
    });
  }

  // The outline of a change: twice as wide within the shape's clip, so that it stays inside
  // it, clear of a neighbour's.
  outline(index) {
    return this.sprite(`${index} outline`, index, (context, path) => {
      context.clip(path, 'evenodd');
      context.strokeStyle = MarkerColour;
      context.lineWidth = (2 * OutlineWidth) / this.scale;
      context.lineJoin = 'round';
      context.stroke(path);
    });
  }

  // The borders, the names and the credit, over the whole map, made once.
  fixedLayer() {
    if (this.layer) return this.layer;
    const [canvas, context] = this.canvas(this.width, this.height);
    context.save();
    context.scale(this.scale, this.scale);
    context.lineWidth = 1 / this.scale;
    context.lineJoin = 'round';
    context.strokeStyle = BorderColour;
    for (const path of [...this.islands, ...this.provinces]) context.stroke(path);
    context.restore();
    this.paintNames(context);
    this.paintCredit(context);
    this.layer = canvas;
    return canvas;
  }

  // Black with a light edge, as the page's, so that a name reaching over the sea still reads.
  paintNames(context) {
    context.font = `${this.fontSize}px ${pictureFont()}`;
    context.textAlign = 'center';
    context.textBaseline = 'middle';
    context.fillStyle = '#000000';
    context.strokeStyle = PictureText;
    context.lineWidth = 3;
    context.lineJoin = 'round';
    for (const name of this.names) {
      if (!name) continue;
      context.strokeText(name.name, name.x, name.y);
      context.fillText(name.name, name.x, name.y);
    }
  }

  paintCredit(context) {
    context.font = `${CreditSize}px ${pictureFont()}`;
    context.textAlign = 'end';
    context.textBaseline = 'alphabetic';
    context.fillStyle = PictureMuted;
    const lines = wrappedLines(context, this.credit, this.width * CreditRoom - 8);
    const lineHeight = CreditSize + 3;
    lines.forEach((line, i) => {
      context.fillText(line, this.width - 4, this.height - 6 - (lines.length - 1 - i) * lineHeight);
    });
  }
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
