// The page's words that depend on nothing but their arguments: counts as the page writes them,
// file names made safe to show and cut to a length, and a turn's name (the module's dates).
// Pure: node's test runner loads it without a browser.

export const count = (n) => n.toLocaleString('en');

// C0 and C1 controls would be commands to a terminal; bidirectional controls (Unicode's
// Bidi_Control set: U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) would turn the
// text around the name.
// eslint-disable-next-line no-control-regex -- matching control characters is its purpose
const Controls = /[\u0000-\u001f\u007f-\u009f\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/g;

// A file's name as the page shows it, every control as '?', as the terminal shows it.
export const printable = (name) => name.replace(Controls, '?');

// A name is shown and written at most this many characters, as most file systems allow.
export const LongestName = 255;
// A download's name in UTF-8 bytes: the browser writes it first with a suffix of its own
// (".crdownload", ".part"), and the whole must stay within 255 bytes.
export const LongestDownloadBytes = 240;
const Ellipsis = '…';

// The extension a cut keeps: a short last part after a dot.
function extensionOf(characters) {
  const dot = characters.lastIndexOf('.');
  return dot > 0 && characters.length - dot <= 16 ? characters.slice(dot) : [];
}

// `characters` (an array of code points) cut in the middle to `keep` of them, the extension
// kept whole after the ellipsis.
function cutToCharacters(characters, keep) {
  const extension = extensionOf(characters);
  const stem = characters.slice(0, characters.length - extension.length);
  const room = Math.max(0, keep - 1 - extension.length);
  const head = Math.ceil(room / 2);
  return [...stem.slice(0, head), Ellipsis, ...stem.slice(stem.length - (room - head)),
    ...extension].join('');
}

// A file's name as every part of the page shows and writes it: printable, and at most
// LongestName characters, cut in the middle with its extension kept.
export function shownName(name) {
  const characters = Array.from(printable(name));
  if (characters.length <= LongestName) return characters.join('');
  return cutToCharacters(characters, LongestName);
}

const utf8Bytes = (text) => new TextEncoder().encode(text).length;

// A download's name, cut in the middle (its date and extension kept) so that the browser's
// own suffix still fits: a name too long for the disk is a download the browser cancels.
export function downloadName(name) {
  const characters = Array.from(shownName(name));
  if (utf8Bytes(characters.join('')) <= LongestDownloadBytes) return characters.join('');
  for (let keep = characters.length - 1; keep > 0; --keep) {
    const cut = cutToCharacters(characters, keep);
    if (utf8Bytes(cut) <= LongestDownloadBytes) return cut;
  }
  return Ellipsis;
}

// The name files made from a history are named after: its name without the extension.
export const historyName = (fileName) => printable(fileName).replace(/\.[^.]*$/, '') || 'TURN';

// Turn number `turn` (1 is spring of the first year) in Japanese and English, as the module
// words every date.
export function turnName(facts, turn) {
  return facts.dates[turn - 1];
}
