// The credit a picture carries in its file as well as in its corner: a PNG's tEXt chunk (PNG
// 1.2, 11.3.4.3) and a GIF's comment extension (GIF89a, section 24). Pure: node's test runner
// loads it without a browser.

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// tEXt holds Latin-1, and a GIF's comment, by its own recommendation, ASCII: both are written
// in printable ASCII, any other character as '?' rather than as bytes a reader would misread.
const printableAscii = (code) => code >= 0x20 && code < 0x7f;
function asciiBytes(text) {
  return Uint8Array.from(text, (c) => (printableAscii(c.charCodeAt(0)) ? c.charCodeAt(0) : 0x3f));
}

// `png` (a whole file) with a tEXt chunk of `keyword` and `text` after its header chunk, where
// readers look first. The header chunk is always the first: 8 bytes of signature, then 25.
export function withPngText(png, keyword, text) {
  const headerEnd = 8 + 25;
  const data = new Uint8Array([...asciiBytes(keyword), 0, ...asciiBytes(text)]);
  const chunk = new Uint8Array(12 + data.length);
  const view = new DataView(chunk.buffer);
  view.setUint32(0, data.length);
  chunk.set([0x74, 0x45, 0x58, 0x74], 4);  // "tEXt"
  chunk.set(data, 8);
  view.setUint32(8 + data.length, crc32(chunk.subarray(4, 8 + data.length)));
  const out = new Uint8Array(png.length + chunk.length);
  out.set(png.subarray(0, headerEnd));
  out.set(chunk, headerEnd);
  out.set(png.subarray(headerEnd), headerEnd + chunk.length);
  return out;
}

// `gif` (a whole file) with a comment of `text` before its trailer, in sub-blocks of at most
// 255 bytes.
export function withGifComment(gif, text) {
  const bytes = asciiBytes(text);
  const blocks = [0x21, 0xfe];
  for (let at = 0; at < bytes.length; at += 255) {
    const block = bytes.subarray(at, at + 255);
    blocks.push(block.length, ...block);
  }
  blocks.push(0);
  const out = new Uint8Array(gif.length + blocks.length);
  out.set(gif.subarray(0, gif.length - 1));
  out.set(blocks, gif.length - 1);
  out[out.length - 1] = 0x3b;
  return out;
}
