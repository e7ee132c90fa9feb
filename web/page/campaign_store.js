// What the player keeps of a campaign on this browser: its notes and their colour, by the
// campaign (its turns' digests, as the module gives them), so that a campaign played on keeps
// them and two campaigns that differ in a recorded turn never share them. Each note is written
// alone, into what is stored now, so that two tabs never undo each other; each is read alone,
// so that one damaged note never takes the others with it. Pure but for the storage it is
// given: node's test runner gives it one of its own.
//
// The format, version 2: a key "turnview-campaign:2:<first turn's digest>:<hash of all>"
// holding JSON {"version": 2, "turns": digests, "colour": name or null, "colourAt": time,
// "notes": [[turn, text, time], ...]}. Version 1 kept a file's notes under
// "turnview-notes:<fingerprint>" (base64url of JSON [[turn, text], ...]) and its colour under
// "turnview-colour:<fingerprint>"; they are read once and moved into version 2.
import { cleanNote } from './notes.js';
import { fromBase64Url } from './share_link.js';

export const StoreVersion = 2;
const Prefix = `turnview-campaign:${StoreVersion}:`;
const DigestLength = 8;
const LegacyNotes = 'turnview-notes:';
const LegacyColour = 'turnview-colour:';

// FNV-1a of `bytes`, in hex: what a history's bytes were kept by in version 1, and what tells
// a campaign's key from another's.
export function fingerprint(bytes) {
  let hash = 0x811c9dc5;
  for (const byte of bytes) hash = Math.imul(hash ^ byte, 0x01000193) >>> 0;
  return hash.toString(16).padStart(8, '0');
}

// How many recorded turns the digests are of.
export const turnsOf = (digests) => digests.length / DigestLength;

// Where a campaign of these digests is kept.
export function storeKey(digests) {
  return `${Prefix}${digests.slice(0, DigestLength)}:${fingerprint(new TextEncoder().encode(digests))}`;
}

// Whether a key is one of this store's, for the first turn of `digests`.
const sameFirstTurn = (key, digests) => key.startsWith(`${Prefix}${digests.slice(0, DigestLength)}:`);

// Two saves of one campaign: one's turns begin with the other's.
const sameCampaign = (a, b) => a.length > 0 && b.length > 0 && (a.startsWith(b) || b.startsWith(a));

// A stored entry, read note by note: whatever is not a note is left out, the rest kept.
export function readEntry(text, maxTurns) {
  let parsed;
  try {
    parsed = JSON.parse(text);
  } catch {
    return null;
  }
  if (parsed === null || typeof parsed !== 'object' || typeof parsed.turns !== 'string') return null;
  const notes = new Map();
  for (const note of Array.isArray(parsed.notes) ? parsed.notes : []) {
    if (!Array.isArray(note) || !Number.isInteger(note[0]) || note[0] < 1 || note[0] > maxTurns ||
      typeof note[1] !== 'string') continue;
    const cleaned = cleanNote(note[1]);
    if (cleaned) notes.set(note[0], { text: cleaned, at: Number.isFinite(note[2]) ? note[2] : 0 });
  }
  const colour = typeof parsed.colour === 'string' ? parsed.colour : null;
  return { turns: parsed.turns, colour, colourAt: Number.isFinite(parsed.colourAt) ? parsed.colourAt : 0, notes };
}

function writeEntry(entry) {
  return JSON.stringify({
    version: StoreVersion,
    turns: entry.turns,
    colour: entry.colour,
    colourAt: entry.colourAt,
    notes: [...entry.notes].sort(([a], [b]) => a - b).map(([turn, { text, at }]) => [turn, text, at]),
  });
}

// Version 1's notes, read note by note.
function readLegacyNotes(text, maxTurns) {
  const notes = new Map();
  let parsed;
  try {
    parsed = JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(fromBase64Url(text)));
  } catch {
    return notes;
  }
  for (const note of Array.isArray(parsed) ? parsed : []) {
    if (!Array.isArray(note) || !Number.isInteger(note[0]) || note[0] < 1 || note[0] > maxTurns ||
      typeof note[1] !== 'string') continue;
    const cleaned = cleanNote(note[1]);
    if (cleaned) notes.set(note[0], { text: cleaned, at: 0 });
  }
  return notes;
}

// The later of two notes of a season.
function mergeNotes(into, from) {
  for (const [turn, note] of from) {
    const kept = into.get(turn);
    if (!kept || note.at > kept.at) into.set(turn, note);
  }
}

export class CampaignStore {
  // `storage` is the Web Storage to keep in (localStorage); `now()` the time a change is
  // stamped with; `colours` the names a colour may have.
  constructor({ storage, now = () => Date.now(), colours, maxTurns }) {
    this.storage = storage;
    this.now = now;
    this.colours = colours;
    this.maxTurns = maxTurns;
    this.digests = '';
    this.key = null;
  }

  // Every entry kept of the campaign of `digests`, by key.
  entriesOf(digests) {
    const found = new Map();
    for (let i = 0; i < this.storage.length; ++i) {
      const key = this.storage.key(i);
      if (key === null || !sameFirstTurn(key, digests)) continue;
      const entry = readEntry(this.storage.getItem(key) ?? '', this.maxTurns);
      if (entry && sameCampaign(entry.turns, digests)) found.set(key, entry);
    }
    return found;
  }

  // The campaign of `digests` shown (its file's version-1 fingerprint `legacy`, where any):
  // what is kept of it, { notes: Map of turn to text within its `recordedTurns`, colour,
  // kept: whether it could be read }. Saves of it kept apart (an earlier one, a version-1
  // file) are brought together under the longest.
  open(digests, legacy, recordedTurns) {
    this.digests = digests;
    this.recordedTurns = recordedTurns;
    this.key = digests ? storeKey(digests) : null;
    if (this.key === null) return { notes: new Map(), colour: null, kept: false };
    try {
      this.gather(legacy);
      return { ...this.shown(), kept: true };
    } catch {
      return { notes: new Map(), colour: null, kept: false };
    }
  }

  gather(legacy) {
    const entries = this.entriesOf(this.digests);
    const merged = { turns: this.digests, colour: null, colourAt: -1, notes: new Map() };
    for (const entry of entries.values()) {
      if (entry.turns.length > merged.turns.length) merged.turns = entry.turns;
      mergeNotes(merged.notes, entry.notes);
      if (entry.colour !== null && entry.colourAt > merged.colourAt) {
        merged.colour = entry.colour;
        merged.colourAt = entry.colourAt;
      }
    }
    const legacyKeys = legacy ? [LegacyNotes + legacy, LegacyColour + legacy] : [];
    const legacyNotes = legacy ? this.storage.getItem(LegacyNotes + legacy) : null;
    const legacyColour = legacy ? this.storage.getItem(LegacyColour + legacy) : null;
    if (legacyNotes !== null) mergeNotes(merged.notes, readLegacyNotes(legacyNotes, this.maxTurns));
    if (merged.colour === null && this.colours.includes(legacyColour)) {
      merged.colour = legacyColour;
      merged.colourAt = 0;
    }
    const home = storeKey(merged.turns);
    this.key = home;
    const moved = [...entries.keys()].some((key) => key !== home) || legacyNotes !== null ||
      legacyColour !== null;
    if (!moved) return;
    this.storage.setItem(home, writeEntry({ ...merged, colourAt: Math.max(merged.colourAt, 0) }));
    for (const key of [...entries.keys(), ...legacyKeys]) {
      if (key !== home) this.storage.removeItem(key);
    }
  }

  // What is stored now for the campaign shown: notes within its recorded turns, and colour.
  shown() {
    const entry = this.key ? this.read() : null;
    const notes = new Map();
    for (const [turn, { text }] of entry?.notes ?? []) {
      if (turn <= this.recordedTurns) notes.set(turn, text);
    }
    return { notes, colour: this.colours.includes(entry?.colour) ? entry.colour : null };
  }

  read() {
    const text = this.storage.getItem(this.key);
    return text === null ? null : readEntry(text, this.maxTurns);
  }

  // Changes what is stored by `change(entry)`, on what is stored now; whether it was kept.
  update(change) {
    if (this.key === null) return false;
    try {
      const entry = this.read() ?? { turns: this.digests, colour: null, colourAt: 0, notes: new Map() };
      change(entry);
      if (entry.notes.size === 0 && entry.colour === null) this.storage.removeItem(this.key);
      else this.storage.setItem(this.key, writeEntry(entry));
      return true;
    } catch {
      return false;
    }
  }

  // The note of season `turn` ('' removes it); whether it was kept.
  saveNote(turn, text) {
    return this.update((entry) => {
      if (text) entry.notes.set(turn, { text, at: this.now() });
      else entry.notes.delete(turn);
    });
  }

  saveColour(colour) {
    return this.update((entry) => {
      entry.colour = colour;
      entry.colourAt = this.now();
    });
  }

  // A link's notes (a Map of turn to text) and colour kept with what is stored: a season with
  // a note of its own keeps it, the link's beside it where they differ.
  keep(notes, colour) {
    return this.update((entry) => {
      const at = this.now();
      for (const [turn, text] of notes) {
        const own = entry.notes.get(turn)?.text;
        if (own === text) continue;
        entry.notes.set(turn, { text: own ? cleanNote(`${own} / ${text}`) : text, at });
      }
      if (colour !== null) {
        entry.colour = colour;
        entry.colourAt = at;
      }
    });
  }

  // Whether a change of storage under `key` (a storage event's; null when it was cleared)
  // may concern the campaign shown.
  concerns(key) {
    return this.key !== null && (key === null || sameFirstTurn(key, this.digests));
  }

  // After another tab's change: the entries brought together again, and what is stored now.
  reread() {
    try {
      this.gather(null);
    } catch {
      // What was shown stays.
    }
    return this.shown();
  }
}
