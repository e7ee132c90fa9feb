// The player's own notes, a sentence or two on any season: kept on this browser by
// campaign_store.js, and carried in the link as base64url of their UTF-8 JSON, [[turn, text],
// ...] in the order of the turns, within a room of their own. Pure: node's test runner loads it
// without a browser.
import { fromBase64Url, LinkError, NotesLinkRoom, toBase64Url } from './share_link.js';

// A note is at most this many characters; every season may hold one.
export const LongestNote = 200;

// A note as kept: its text trimmed, cut to the longest note, no control characters.
export function cleanNote(text) {
  // eslint-disable-next-line no-control-regex
  return [...text.replace(/[\u0000-\u001f\u007f-\u009f]/g, ' ').trim()]
    .slice(0, LongestNote).join('');
}

// `notes` (a Map of turn to text) as the link writes them; '' for none.
export function packNotes(notes) {
  if (notes.size === 0) return '';
  const sorted = [...notes].sort(([a], [b]) => a - b);
  return toBase64Url(new TextEncoder().encode(JSON.stringify(sorted)));
}

// The notes a link wrote, within `maxTurns`; a LinkError where they are not notes.
export function unpackNotes(text, maxTurns, room = NotesLinkRoom) {
  if (text.length > room) throw new LinkError('damaged');
  let parsed;
  try {
    parsed = JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(fromBase64Url(text)));
  } catch {
    throw new LinkError('damaged');
  }
  const valid = Array.isArray(parsed) && parsed.length <= maxTurns && parsed.every((note) =>
    Array.isArray(note) && note.length === 2 && Number.isInteger(note[0]) && note[0] >= 1 &&
    note[0] <= maxTurns && typeof note[1] === 'string');
  if (!valid) throw new LinkError('damaged');
  return new Map(parsed.map(([turn, note]) => [turn, cleanNote(note)]).filter(([, note]) => note));
}
