// A link that carries a campaign: the address's fragment holds the history, compressed with
// the browser's deflate (whose checksum finds a changed byte) and written in base64url
// (RFC 4648, section 5), the file's name and the turn shown, as "#h=…&n=…&t=77". A fragment
// is never sent to a server, so nothing leaves the browser. "#t=77" alone names a turn of the
// demo, or of the history already shown. Pure: node's test runner loads it without a browser.

// Why a link could not be shown, in the player's words.
export const LinkProblems = {
  damaged: ['リンクが壊れています。リンクを最後までコピーしたか確かめてください。',
    'The link is damaged: check that it was copied whole.'],
  notHistory: ['このリンクにはターン記録が入っていません。',
    'This link does not hold a turn history.'],
};

export class LinkError extends Error {
  constructor(problem) {
    super(LinkProblems[problem][1]);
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

async function streamed(bytes, transform, limit) {
  const reader = new Blob([bytes]).stream().pipeThrough(transform).getReader();
  const chunks = [];
  let length = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    length += value.length;
    // A history has a known size: a stream that says more is no history, however long.
    if (length > limit) {
      await reader.cancel();
      throw new LinkError('notHistory');
    }
    chunks.push(value);
  }
  const whole = new Uint8Array(length);
  let at = 0;
  for (const chunk of chunks) {
    whole.set(chunk, at);
    at += chunk.length;
  }
  return whole;
}

// The history's bytes as the fragment writes them.
export async function packHistory(bytes) {
  return toBase64Url(await streamed(bytes, new CompressionStream('deflate'), Infinity));
}

// The bytes of a history of `recordBytes` from the fragment's text; a LinkError where the
// text is damaged or holds anything but a history's size.
export async function unpackHistory(text, recordBytes) {
  const compressed = fromBase64Url(text);
  let bytes;
  try {
    bytes = await streamed(compressed, new DecompressionStream('deflate'), recordBytes);
  } catch (error) {
    if (error instanceof LinkError) throw error;
    throw new LinkError('damaged');
  }
  if (bytes.length !== recordBytes) throw new LinkError('notHistory');
  return bytes;
}

// The fragment for the turn `turn` of the history packed as `history` (none for the demo),
// read from a file named `name`.
export function linkFragment({ history = null, name = '', turn }) {
  const parts = [];
  if (history !== null) parts.push(`h=${history}`, `n=${encodeURIComponent(name)}`);
  parts.push(`t=${turn}`);
  return `#${parts.join('&')}`;
}

// What a fragment asks for: { history, name, turn }, each null where it says nothing of it;
// null for a fragment that is not a link of this page at all (an empty one, say).
export function readFragment(hash) {
  const text = hash.replace(/^#/, '');
  if (text === '') return null;
  let fields;
  try {
    fields = new URLSearchParams(text);
  } catch (error) {
    return null;
  }
  const history = fields.get('h');
  const turnText = fields.get('t');
  const turn = turnText !== null && /^[1-9][0-9]{0,5}$/.test(turnText) ? Number(turnText) : null;
  if (history === null && turn === null) return null;
  return { history, name: history === null ? null : (fields.get('n') || 'TURN.BIN'), turn };
}
