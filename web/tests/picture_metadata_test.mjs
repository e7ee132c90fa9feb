// The credit in a picture's file: a PNG's tEXt chunk and a GIF's comment, read back as a
// decoder would read them.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { crc32 } from 'node:zlib';
import gifenc from 'gifenc';
import omggif from 'omggif';
import { withGifComment, withPngText } from '../page/export/picture_metadata.js';

// The chunks of a PNG: [type, data], each one's CRC checked.
function pngChunks(png) {
  const view = new DataView(png.buffer, png.byteOffset, png.byteLength);
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const length = view.getUint32(at);
    const typed = png.subarray(at + 4, at + 8 + length);
    assert.equal(view.getUint32(at + 8 + length), crc32(typed), 'CRC');
    chunks.push([Buffer.from(typed.subarray(0, 4)).toString('latin1'), typed.subarray(4)]);
    at += 12 + length;
  }
  return chunks;
}

// The smallest PNG: one black pixel, as a browser's encoder writes it.
const onePixel = Uint8Array.from(Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAAAAAA6fptVAAAACklEQVR4nGNgAAAAAgABSK+kcQAAAABJRU5ErkJggg==',
  'base64'));

test('a PNG keeps its chunks and gains a tEXt chunk after its header, its CRC right', () => {
  const credit = 'Map: open data; CC BY-SA 4.0 — 地図';
  const chunks = pngChunks(withPngText(onePixel, 'Copyright', credit));
  assert.deepEqual(chunks.map(([type]) => type), ['IHDR', 'tEXt', 'IDAT', 'IEND']);
  assert.equal(Buffer.from(chunks[1][1]).toString('latin1'),
    'Copyright\0Map: open data; CC BY-SA 4.0 ? ??');
  const before = pngChunks(onePixel);
  for (const type of ['IHDR', 'IDAT']) {
    assert.deepEqual(chunks.find(([t]) => t === type), before.find(([t]) => t === type));
  }
});

// A GIF of one frame, 2 by 1, black and white, as the page's encoder writes it.
function smallGif() {
  const encoder = gifenc.GIFEncoder();
  encoder.writeFrame(Uint8Array.of(0, 1), 2, 1, { palette: [[0, 0, 0], [255, 255, 255]] });
  encoder.finish();
  return encoder.bytes();
}

test('a GIF gains a comment before its trailer, in sub-blocks, and still decodes', () => {
  const long = 'CC BY-SA 4.0 '.repeat(30);  // 390 bytes: two sub-blocks
  const gif = withGifComment(smallGif(), long);
  assert.equal(gif.at(-1), 0x3b);
  const at = gif.length - 1 - (2 + 1 + 255 + 1 + 135 + 1);
  assert.deepEqual([...gif.subarray(at, at + 3)], [0x21, 0xfe, 255]);
  assert.equal(Buffer.from(gif.subarray(at + 3, at + 258)).toString('latin1') +
    Buffer.from(gif.subarray(at + 259, at + 394)).toString('latin1'), long);
  const reader = new omggif.GifReader(gif);
  assert.equal(reader.numFrames(), 1);
  const pixels = new Uint8Array(2 * 4);
  reader.decodeAndBlitFrameRGBA(0, pixels);
  assert.deepEqual([...pixels], [0, 0, 0, 255, 255, 255, 255, 255]);
});
