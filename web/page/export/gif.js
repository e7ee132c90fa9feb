// The timelapse as a GIF (GIF89a): a frame a turn with its own delay, looping, encoded by
// gifenc in slices between which the page goes on answering.
import { IslandFill, PictureBackground, PictureMuted, PictureText } from './picture.js';
import { withGifComment } from './picture_metadata.js';
import { nextTask } from './save.js';
import { GridColour, SecondSeriesStyles, SeriesStyles } from '../chart_shapes.js';
import { colourFills, MarkerColour } from '../theme.js';

// Slices long enough that the page's own updates between them (the progress shown) cost little,
// short enough that it answers at once.
const SliceMilliseconds = 30;

const hex = (colour) => [1, 3, 5].map((i) => parseInt(colour.slice(i, i + 2), 16));

// The colours the frames hold: the background, black, the texts and two greys for their
// edges, the outline of changes, the charts' grid, the islands, the three province colours
// and the rank's line, each of those four at three shades towards black for the edges of
// glyphs and lines, and a second campaign's two dotted lines at one shade.
function framePalette(facts) {
  const palette = [hex(PictureBackground), [0, 0, 0], hex(PictureText), hex(PictureMuted),
    [128, 128, 128], [64, 64, 64], hex(MarkerColour), hex(GridColour), hex(IslandFill)];
  const shaded = (colour, shares) => {
    const rgb = hex(colour);
    palette.push(rgb, ...shares.map((share) => rgb.map((c) => Math.round(c * share))));
  };
  for (const fill of [...Object.values(colourFills(facts)), SeriesStyles.rank.stroke]) {
    shaded(fill, [0.75, 0.5, 0.25]);
  }
  for (const { stroke } of Object.values(SecondSeriesStyles)) shaded(stroke, [0.5]);
  return palette;
}
// After the first frame, a pixel as it was in the frame before is written as the one index
// past the palette, transparent, so each frame holds only what changed and the file stays
// small; it is in the file's table but never chosen for a pixel. 29 colours need a table of
// 32: five bits.
const ColourBits = 5;

// The palette index of each pixel value (RGBA as one little-endian number, its alpha always
// whole), each colour looked up once and kept in a table of every RGB: a frame's edges hold
// thousands of blends, met millions of times over a timelapse.
const Unknown = 0xff;
function indexer(palette) {
  const known = new Uint8Array(1 << 24).fill(Unknown);
  return (value) => {
    const rgb = value & 0xffffff;
    let index = known[rgb];
    if (index === Unknown) {
      index = gifenc.nearestColorIndex(palette, [rgb & 0xff, (rgb >>> 8) & 0xff, rgb >>> 16]);
      known[rgb] = index;
    }
    return index;
  };
}

// What changed in `rectangles` of `context` since the frame before, written into `frame`: the
// pixels whose value differs from the one shown (`shown`, brought up to date here) as their
// palette indexes, every other pixel `unchanged`. Most of a rectangle is as it was, and costs
// a comparison; a run of one colour is looked up once.
function changesIn(context, rectangles, { shown, frame, unchanged, indexOf }) {
  const width = context.canvas.width;
  const { values, indexes } = shown;
  frame.fill(unchanged);
  let lastValue = -1;
  let lastIndex = 0;
  for (const [left, top, columns, rows] of rectangles) {
    const pixels = new Uint32Array(context.getImageData(left, top, columns, rows).data.buffer);
    for (let row = 0; row < rows; ++row) {
      for (let from = row * columns, to = (top + row) * width + left, end = from + columns;
        from < end; ++from, ++to) {
        const value = pixels[from];
        if (value === values[to]) continue;
        values[to] = value;
        if (value !== lastValue) {
          lastValue = value;
          lastIndex = indexOf(value);
        }
        if (lastIndex !== indexes[to]) {
          frame[to] = lastIndex;
          indexes[to] = lastIndex;
        }
      }
    }
  }
  return frame;
}

// The whole of the first frame, as palette indexes, and what is shown after it.
function firstFrame(context, shown, indexOf) {
  const { width, height } = context.canvas;
  shown.values.set(new Uint32Array(context.getImageData(0, 0, width, height).data.buffer));
  for (let i = 0; i < shown.values.length; ++i) shown.indexes[i] = indexOf(shown.values[i]);
  return shown.indexes;
}

// The GIF's bytes, or null where `stillWanted()` says, between slices, that it no longer is.
// `paint(i)` paints frame i on `context`, giving the rectangles it painted ([x, y, width,
// height] each, the first frame all of it); `delays` gives each frame's time in milliseconds;
// `progress(n)` hears how many frames are done. `comment` goes in the file as its comment.
export async function encodeGif(facts, context, paint, delays, { progress, stillWanted, comment }) {
  const { width, height } = context.canvas;
  const palette = framePalette(facts);
  const unchanged = palette.length;
  const table = [...palette, [255, 0, 255]];
  const encoder = gifenc.GIFEncoder();
  // The pixels and indexes shown so far, and the next frame's, made once for every frame.
  const work = { unchanged, indexOf: indexer(palette),
    shown: { values: new Uint32Array(width * height), indexes: new Uint8Array(width * height) },
    frame: new Uint8Array(width * height) };
  let frame = 0;
  // The page shows that the making has begun before the first frame, the longest to make.
  await nextTask();
  while (frame < delays.length) {
    const sliceStart = performance.now();
    do {
      const first = frame === 0;
      const painted = paint(frame);
      const index = first ? firstFrame(context, work.shown, work.indexOf)
        : changesIn(context, painted, work);
      encoder.writeFrame(index, width, height, {
        palette: first ? table : null, colorDepth: ColourBits, delay: delays[frame], repeat: 0,
        transparent: !first, transparentIndex: unchanged, dispose: 1,
      });
      frame += 1;
    } while (frame < delays.length && performance.now() - sliceStart < SliceMilliseconds);
    progress(frame);
    await nextTask();
    if (!stillWanted()) return null;
  }
  encoder.finish();
  return withGifComment(encoder.bytes(), comment);
}
