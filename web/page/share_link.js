// A link that carries a campaign: the address's fragment holds the history, compressed with
// the browser's deflate (whose checksum finds a changed byte) and written in base64url
// (RFC 4648, section 5), the file's name and the turn shown, as "#h=…&n=…&t=77", then the
// player's colour ("&m=yellow") and notes ("&memo=…", notes.js) where there are any. A fragment
// is never sent to a server, so nothing leaves the browser. "#t=77" alone names a turn of the
// demo, or of the history already shown. A fragment is read within bounds: one longer than
// any history's link is refused before anything is inflated, and inflating stops as soon as
// it has made more than a history's bytes. Pure: node's test runner loads it without a browser.

// What is said of a link whose second campaign could not be read (the first opens all the
// same), and why a link could not be shown: the catalogues' messages.
export const SecondCampaignDamaged = 'page.link.second_damaged';

export const LinkProblems = {
  damaged: 'page.link.damaged',
  notHistory: 'page.link.not_history',
  tooLong: 'page.link.too_long',
};

// A name is shown at most this many characters; percent-encoded, a character takes at most
// nine (three UTF-8 bytes, each "%XX"), or twelve for the pair of a character past U+FFFF.
export const LongestName = 255;
const LongestNameText = LongestName * 9;

// The longest texts a link of a history of `recordBytes` holds: its history (one that deflate
// cannot shrink is stored, a few bytes of headers and checksum around its bytes, then written
// four characters for three bytes), and the whole fragment (two histories with their names, a
// campaign's and the one compared with it, the turns, and the keys between them).
export function linkLimits(recordBytes) {
  const history = Math.ceil((recordBytes + 64) / 3) * 4;
  return { history,
    fragment: 1 + 2 * (history + LongestNameText) + 48 + MyColourText + NotesText };
}
// The colours a link may name as the player's ("&m=yellow"), and the room the key takes.
export const MyColours = ['blue', 'yellow', 'white'];
const MyColourText = 9;
// The room the player's notes (notes.js) may take in a link, beside the history's: chat
// programs keep links of several thousand characters whole, not tens of thousands. Notes
// that need more are left out of the link, and the page says so. Then their key's.
export const NotesLinkRoom = 1500;
const NotesText = NotesLinkRoom + 6;

// Inflating goes this many bytes of input at a time, so that a stream that grows too fast is
// caught after little more than a history's size, not after all it would make.
const InflateSlice = 256;

export class LinkError extends Error {
  constructor(problem) {
    super(`the link: ${problem}`);
    this.problem = problem;
  }
}

export function toBase64Url(bytes) {
  let binary = '';
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

export function fromBase64Url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) throw new LinkError('damaged');
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(binary, (character) => character.charCodeAt(0));
}

async function deflated(bytes) {
  const reader = new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate'))
    .getReader();
  const chunks = [];
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    chunks.push(...value);
  }
  return Uint8Array.from(chunks);
}

// The history's bytes as the fragment writes them.
export async function packHistory(bytes) {
  return toBase64Url(await deflated(bytes));
}

// Inflates `compressed` a slice at a time; a LinkError as soon as it makes more than `limit`.
async function inflateWithin(compressed, limit) {
  const inflate = new DecompressionStream('deflate');
  const writer = inflate.writable.getWriter();
  const reader = inflate.readable.getReader();
  const chunks = [];
  let length = 0;
  const reading = (async () => {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) return;
      length += value.length;
      if (length > limit) {
        await reader.cancel();
        throw new LinkError('notHistory');
      }
      chunks.push(value);
    }
  })();
  const feeding = (async () => {
    for (let at = 0; at < compressed.length; at += InflateSlice) {
      await writer.write(compressed.subarray(at, at + InflateSlice));
    }
    await writer.close();
  })();
  const [fed, read] = await Promise.allSettled([feeding, reading]);
  if (read.status === 'rejected') throw read.reason;
  if (fed.status === 'rejected') throw fed.reason;
  const whole = new Uint8Array(length);
  let at = 0;
  for (const chunk of chunks) {
    whole.set(chunk, at);
    at += chunk.length;
  }
  return whole;
}

// The bytes of a history of `recordBytes` from the fragment's text; a LinkError where the
// text is too long, damaged or holds anything but a history's size.
export async function unpackHistory(text, recordBytes) {
  if (text.length > linkLimits(recordBytes).history) throw new LinkError('tooLong');
  const compressed = fromBase64Url(text);
  let bytes;
  try {
    bytes = await inflateWithin(compressed, recordBytes);
  } catch (error) {
    if (error instanceof LinkError) throw error;
    throw new LinkError('damaged');
  }
  if (bytes.length !== recordBytes) throw new LinkError('notHistory');
  return bytes;
}

// The fragment for the turn `turn` of the history packed as `history` (none for the demo),
// read from a file named `name`, with the colour `me` the player said is theirs, where said.
// `notes`, packed (notes.js), where there are any that fit.
export function linkFragment({ history = null, name = '', turn, versus = null, me = null,
  notes = '', second = null }) {
  const parts = [];
  if (history !== null) parts.push(`h=${history}`, `n=${encodeURIComponent(name)}`);
  parts.push(`t=${turn}`);
  if (versus !== null) parts.push(`vs=${versus}`);
  if (me !== null) parts.push(`m=${me}`);
  if (notes) parts.push(`memo=${notes}`);
  // Last, so that a link cut short loses the campaign compared with, not the campaign.
  if (second !== null) {
    parts.push(`n2=${encodeURIComponent(second.name)}`, `h2=${second.history}`);
  }
  return `#${parts.join('&')}`;
}

const LinkKeys = new Set(['h', 'n', 't', 'vs', 'm', 'memo', 'n2', 'h2']);

// What a fragment asks for: { history, name, turn, versus, me, notes, second }, history and
// name null for a turn alone (of the demo, or of the campaign shown), versus the turn the one
// shown is compared with or null, me the player's colour or null, notes as packed or null,
// second the campaign laid beside it ({ history, name }, as packed) or null; { problem }
// for a fragment that holds no history (another page's, a link whose keys were changed, a name
// without its history) or is longer than any link of a history of `recordBytes`; null for none
// at all.
export function readFragment(hash, recordBytes) {
  const text = hash.replace(/^#/, '');
  if (text === '') return null;
  if (text.length > linkLimits(recordBytes).fragment) return { problem: 'tooLong' };
  const fields = new URLSearchParams(text);
  const keys = [...fields.keys()];
  const notHistory = { problem: 'notHistory' };
  if (keys.some((key) => !LinkKeys.has(key)) || new Set(keys).size !== keys.length) {
    return notHistory;
  }
  const history = fields.get('h');
  const turnOf = (text) => (text !== null && /^[1-9][0-9]{0,5}$/.test(text) ? Number(text) : null);
  const turn = turnOf(fields.get('t'));
  const versus = turnOf(fields.get('vs'));
  const me = fields.get('m');
  if (me !== null && !MyColours.includes(me)) return notHistory;
  const notes = fields.get('memo');
  const second = fields.has('h2') || fields.has('n2')
    ? { history: fields.get('h2') ?? '', name: fields.get('n2') || 'TURN.BIN' } : null;
  if (history === null) {
    const besides = [fields.has('vs'), me !== null, notes !== null, fields.has('n2'),
      fields.has('h2')].filter(Boolean).length;
    const turnAlone = keys.length === 1 + besides && turn !== null;
    return turnAlone ? { history: null, name: null, turn, versus, me, notes, second }
      : notHistory;
  }
  return { history, name: fields.get('n') || 'TURN.BIN', turn, versus, me, notes, second };
}
