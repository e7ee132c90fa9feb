// What the page keeps of a campaign, in a storage of the test's own: notes that survive every
// way a player used to lose them (a campaign played on, two tabs, a damaged note, a link, a
// full or refused storage, the format of the version before).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { CampaignStore, StoreVersion, storeKey } from '../page/campaign_store.js';
import { packNotes } from '../page/notes.js';

// Web Storage as a browser has it, optionally full or refused.
class TestStorage {
  constructor({ full = false, refused = false } = {}) {
    this.items = new Map();
    this.full = full;
    this.refused = refused;
  }
  check() { if (this.refused) throw new DOMException('refused', 'SecurityError'); }
  get length() { this.check(); return this.items.size; }
  key(index) { this.check(); return [...this.items.keys()][index] ?? null; }
  getItem(key) { this.check(); return this.items.has(key) ? this.items.get(key) : null; }
  setItem(key, value) {
    this.check();
    if (this.full) throw new DOMException('full', 'QuotaExceededError');
    this.items.set(key, String(value));
  }
  removeItem(key) { this.check(); this.items.delete(key); }
}

const Colours = ['blue', 'yellow', 'white'];
// Digests of `turns` turns, eight hex digits each; `from` changes them from that turn on.
const digestsOf = (turns, from = Infinity, seed = 'a') => Array.from({ length: turns },
  (_, i) => (i + 1 >= from ? seed : '0') + String(i).padStart(7, '0')).join('');

function storeOn(storage, clock = { t: 1 }) {
  return new CampaignStore({ storage, now: () => ++clock.t, colours: Colours, maxTurns: 288 });
}

test('every season may hold a note, and all of them are read back', () => {
  const storage = new TestStorage();
  const digests = digestsOf(288);
  const writer = storeOn(storage);
  writer.open(digests, null, 288);
  for (let turn = 1; turn <= 288; ++turn) assert.equal(writer.saveNote(turn, `note ${turn}`), true);
  const { notes, kept } = storeOn(storage).open(digests, null, 288);
  assert.equal(kept, true);
  assert.equal(notes.size, 288);
  assert.equal(notes.get(288), 'note 288');
});

test('a campaign played on keeps its notes and colour; one that differs in a turn does not', () => {
  const storage = new TestStorage();
  const earlier = storeOn(storage);
  earlier.open(digestsOf(40), null, 40);
  earlier.saveNote(12, 'Owari taken');
  earlier.saveColour('yellow');
  const later = storeOn(storage).open(digestsOf(60), null, 60);
  assert.deepEqual([...later.notes], [[12, 'Owari taken']]);
  assert.equal(later.colour, 'yellow');
  // Kept once, under the longer campaign; the earlier save still finds it.
  assert.deepEqual([...storage.items.keys()], [storeKey(digestsOf(60))]);
  assert.deepEqual([...storeOn(storage).open(digestsOf(40), null, 40).notes], [[12, 'Owari taken']]);
  // The same start, another course from turn 30: a campaign of its own.
  const other = storeOn(storage).open(digestsOf(60, 30, 'b'), null, 60);
  assert.equal(other.notes.size, 0);
  assert.equal(other.colour, null);
});

test('two tabs writing the same campaign keep both tabs\' notes', () => {
  const storage = new TestStorage();
  const digests = digestsOf(20);
  const [one, two] = [storeOn(storage), storeOn(storage)];
  one.open(digests, null, 20);
  two.open(digests, null, 20);
  one.saveNote(3, 'from the first tab');
  two.saveNote(9, 'from the second tab');
  one.saveNote(4, 'first again');
  assert.deepEqual([...two.reread().notes].sort(), [[3, 'from the first tab'], [4, 'first again'],
    [9, 'from the second tab']]);
  // A note removed in one tab stays removed for the other.
  two.saveNote(3, '');
  assert.equal(one.reread().notes.has(3), false);
});

test('a damaged note is left out, and the others are read', () => {
  const storage = new TestStorage();
  const digests = digestsOf(20);
  storage.setItem(storeKey(digests), JSON.stringify({ version: StoreVersion, turns: digests,
    colour: 'white', notes: [[2, 'kept'], ['x', 'not a turn'], [300, 'past any record'], [5, 7],
      [6, 'also kept', 10]] }));
  const { notes, colour } = storeOn(storage).open(digests, null, 20);
  assert.deepEqual([...notes], [[2, 'kept'], [6, 'also kept']]);
  assert.equal(colour, 'white');
});

test('a link\'s notes are kept only when asked, beside the player\'s own', () => {
  const storage = new TestStorage();
  const digests = digestsOf(20);
  const store = storeOn(storage);
  store.open(digests, null, 20);
  store.saveNote(2, 'mine');
  store.saveNote(3, 'same');
  assert.equal(store.keep(new Map([[2, 'theirs'], [3, 'same'], [7, 'new']]), 'blue'), true);
  const { notes, colour } = store.shown();
  assert.deepEqual([...notes].sort(), [[2, 'mine / theirs'], [3, 'same'], [7, 'new']]);
  assert.equal(colour, 'blue');
});

test('a full or refused storage says the note is not kept', () => {
  const digests = digestsOf(8);
  const full = storeOn(new TestStorage({ full: true }));
  assert.equal(full.open(digests, null, 8).kept, true);
  assert.equal(full.saveNote(1, 'lost?'), false);
  assert.equal(full.saveColour('blue'), false);
  const refused = storeOn(new TestStorage({ refused: true }));
  assert.equal(refused.open(digests, null, 8).kept, false);
  assert.equal(refused.saveNote(1, 'lost?'), false);
});

test('the version before is read back and moved into this one', () => {
  const storage = new TestStorage();
  const digests = digestsOf(30);
  storage.setItem('turnview-notes:1a2b3c4d', packNotes(new Map([[1, 'an old note'], [30, 'last']])));
  storage.setItem('turnview-colour:1a2b3c4d', 'white');
  storage.setItem('turnview-notes:ffffffff', packNotes(new Map([[1, 'another file']])));
  const { notes, colour } = storeOn(storage).open(digests, '1a2b3c4d', 30);
  assert.deepEqual([...notes], [[1, 'an old note'], [30, 'last']]);
  assert.equal(colour, 'white');
  assert.deepEqual([...storage.items.keys()].sort(), [storeKey(digests), 'turnview-notes:ffffffff'].sort());
  // A damaged note of version 1 leaves the file's other notes.
  const damaged = new TestStorage();
  damaged.setItem('turnview-notes:00000000', Buffer.from(JSON.stringify([[1, 'fine'], [0, 'no']]))
    .toString('base64url'));
  assert.deepEqual([...storeOn(damaged).open(digests, '00000000', 30).notes], [[1, 'fine']]);
});

test('a history with no recorded turn keeps nothing', () => {
  const storage = new TestStorage();
  const store = storeOn(storage);
  assert.equal(store.open('', null, 0).kept, false);
  assert.equal(store.saveNote(1, 'nowhere'), false);
  assert.equal(storage.items.size, 0);
});
