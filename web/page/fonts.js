// The page's own font, carried in the page as WOFF2: a subset of Noto Sans Mono CJK JP with
// every character the page and the viewer write, so that names show on a machine without a
// Japanese font too. The terminal takes it for every character; the page's texts, the map and
// the pictures for all but ASCII, which keeps the system's own face.
import { bytesOfDataBlock } from './dom.js';

export const TerminalFamily = 'turnview Mono';
export const TextFamily = 'turnview Japanese';

// Adds the font's faces; resolves once they can be drawn with. The font comes last in the
// page, after everything the first screen needs.
export async function installFonts() {
  if (document.readyState === 'loading') {
    await new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true }));
  }
  const bytes = bytesOfDataBlock('page-font');
  const faces = [
    new FontFace(TerminalFamily, bytes),
    new FontFace(TextFamily, bytes, { unicodeRange: 'U+80-10FFFF' }),
  ];
  for (const face of faces) document.fonts.add(face);
  await Promise.all(faces.map((face) => face.load()));
}
