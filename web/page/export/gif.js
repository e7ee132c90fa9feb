// The timelapse as a GIF (GIF89a): a frame a turn with its own delay, looping, encoded by
// gifenc in slices between which the page goes on answering.
import { PictureBackground, PictureMuted, PictureText } from './picture.js';
import { nextTask } from './save.js';
import { colourFills, MarkerColour } from '../theme.js';

const SliceMilliseconds = 16;

const hex = (colour) => [1, 3, 5].map((i) => parseInt(colour.slice(i, i + 2), 16));

// The colours the frames hold: the background, black, the texts and two greys for their
// edges, the outline of changes, the three province colours, and each of those at three
// shades towards black for the edges of the names' glyphs.
function framePalette(facts) {
  const palette = [hex(PictureBackground), [0, 0, 0], hex(PictureText), hex(PictureMuted),
    [128, 128, 128], [64, 64, 64], hex(MarkerColour)];
  for (const fill of Object.values(colourFills(facts))) {
    const rgb = hex(fill);
    palette.push(rgb, ...[0.75, 0.5, 0.25].map((share) => rgb.map((c) => Math.round(c * share))));
  }
  return palette;
}
// After the first frame, a pixel as it was in the frame before is written as the one index
// past the palette, transparent, so each frame holds only what changed and the file stays
// small; it is in the file's table but never chosen for a pixel. 20 colours need a table of
// 32: five bits.
const ColourBits = 5;

function onlyChanges(index, previous, unchanged) {
  const frame = new Uint8Array(index.length);
  for (let i = 0; i < index.length; ++i) {
    frame[i] = index[i] === previous[i] ? unchanged : index[i];
  }
  return frame;
}

// The GIF's bytes, or null where `stillWanted()` says, between slices, that it no longer is.
// `paint(i)` paints frame i on `context`; `delays` gives each frame's time in milliseconds;
// `progress(n)` hears how many frames are done.
export async function encodeGif(facts, context, paint, delays, { progress, stillWanted }) {
  const { width, height } = context.canvas;
  const palette = framePalette(facts);
  const unchanged = palette.length;
  const table = [...palette, [255, 0, 255]];
  const encoder = gifenc.GIFEncoder();
  let previous = null;
  let frame = 0;
  while (frame < delays.length) {
    const sliceStart = performance.now();
    do {
      paint(frame);
      const pixels = context.getImageData(0, 0, width, height).data;
      const index = gifenc.applyPalette(pixels, palette, 'rgb444');
      encoder.writeFrame(previous ? onlyChanges(index, previous, unchanged) : index, width,
        height, {
          palette: previous ? null : table, colorDepth: ColourBits, delay: delays[frame],
          repeat: 0, transparent: previous !== null, transparentIndex: unchanged, dispose: 1,
        });
      previous = index;
      frame += 1;
    } while (frame < delays.length && performance.now() - sliceStart < SliceMilliseconds);
    progress(frame);
    await nextTask();
    if (!stillWanted()) return null;
  }
  encoder.finish();
  return encoder.bytes();
}
