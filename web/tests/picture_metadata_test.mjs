// The credit in a picture's file: a PNG's tEXt chunk and a GIF's comment, read back as a
// decoder would read them.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { crc32 } from 'node:zlib';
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

// A GIF of one frame, 2 by 1, black and white: its header and colour table, the image (LZW:
// clear, 0, 1, end, three bits each) and the trailer.
const smallGif = () => Uint8Array.of(0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 2, 0, 1, 0, 0x80, 0, 0,
  0, 0, 0, 255, 255, 255,
  0x2c, 0, 0, 0, 0, 2, 0, 1, 0, 0, 2, 2, 0x44, 0x0a, 0,
  0x3b);

// A GIF's blocks as a decoder walks them, to its trailer, which must be its last byte: the
// images counted and the comments' texts.
function gifBlocks(gif) {
  const subBlocks = (at) => {
    const data = [];
    for (; gif[at] !== 0; at += gif[at] + 1) data.push(...gif.subarray(at + 1, at + 1 + gif[at]));
    return [data, at + 1];
  };
  let at = 13 + (gif[10] & 0x80 ? 3 << ((gif[10] & 7) + 1) : 0);
  const found = { images: 0, comments: [] };
  for (;;) {
    if (gif[at] === 0x3b) {
      assert.equal(at, gif.length - 1, 'the trailer last');
      return found;
    }
    if (gif[at] === 0x2c) {
      found.images += 1;
      [, at] = subBlocks(at + 11);
    } else {
      assert.equal(gif[at], 0x21, `a block at ${at}`);
      const [data, next] = subBlocks(at + 2);
      if (gif[at + 1] === 0xfe) found.comments.push(Buffer.from(data).toString('latin1'));
      at = next;
    }
  }
}

test('a GIF gains a comment before its trailer, in sub-blocks, its image as it was', () => {
  assert.deepEqual(gifBlocks(smallGif()), { images: 1, comments: [] });
  const long = 'CC BY-SA 4.0 '.repeat(30);  // 390 bytes: two sub-blocks
  const gif = withGifComment(smallGif(), long);
  assert.deepEqual(gifBlocks(gif), { images: 1, comments: [long] });
  assert.deepEqual(gif.subarray(0, smallGif().length - 1), smallGif().subarray(0, -1));
  const at = gif.length - 1 - (2 + 1 + 255 + 1 + 135 + 1);
  assert.deepEqual([...gif.subarray(at, at + 3)], [0x21, 0xfe, 255]);
  assert.deepEqual(gifBlocks(withGifComment(smallGif(), 'Map: 地図')).comments, ['Map: ??']);
});
