// The link that carries a campaign: the fragment written and read back, and every way a
// fragment can be damaged ending as one of two problems, never as a history.
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { deflateRawSync, deflateSync } from 'node:zlib';
import { test } from 'node:test';
import {
  fromBase64Url, LinkError, linkFragment, linkLimits, LongestName, packHistory, readFragment,
  toBase64Url, unpackHistory,
} from '../page/share_link.js';
import { cleanNote, LongestNote, packNotes, unpackNotes } from '../page/notes.js';
import { Facts } from './facts_fixture.mjs';

const { recordBytes } = Facts;
const limits = linkLimits(recordBytes);
const read = (hash) => readFragment(hash, recordBytes);

async function problemOf(text) {
  try {
    await unpackHistory(text, recordBytes);
  } catch (error) {
    assert.ok(error instanceof LinkError, `${error}`);
    return error.problem;
  }
  return 'none';
}

test('a history packed and unpacked is the same bytes, in characters a fragment keeps', async () => {
  const histories = [new Uint8Array(recordBytes), randomBytes(recordBytes),
    Uint8Array.from({ length: recordBytes }, (_, i) => (i * 7) % 251)];
  for (const history of histories) {
    const packed = await packHistory(history);
    assert.match(packed, /^[A-Za-z0-9_-]+$/);
    assert.deepEqual(await unpackHistory(packed, recordBytes), new Uint8Array(history));
  }
});

test('base64url: every length and both characters that differ from base64', () => {
  for (let length = 0; length < 8; ++length) {
    const bytes = Uint8Array.from({ length }, (_, i) => 0xfb + i);
    const text = toBase64Url(bytes);
    assert.equal(text, Buffer.from(bytes).toString('base64url'));
    assert.deepEqual(fromBase64Url(text), bytes);
  }
});

test('a damaged, cut or foreign fragment is a problem, not a history', async () => {
  const packed = await packHistory(randomBytes(recordBytes));
  const middle = Math.floor(packed.length / 2);
  const changed = packed.slice(0, middle) + (packed[middle] === 'A' ? 'B' : 'A') +
    packed.slice(middle + 1);
  const cases = [
    ['cut short', packed.slice(0, packed.length - 40), 'damaged'],
    ['cut to a length base64 cannot have', packed.slice(0, 4 * 100 + 1), 'damaged'],
    ['one character changed', changed, 'damaged'],
    ['not base64url', `${packed.slice(0, 10)}+/=${packed.slice(13)}`, 'damaged'],
    ['empty', '', 'damaged'],
    ['raw deflate, without the stream\'s header', deflateRawSync(randomBytes(recordBytes))
      .toString('base64url'), 'damaged'],
    ['a valid stream of 100 bytes', deflateSync(randomBytes(100)).toString('base64url'),
      'notHistory'],
    ['a valid stream of one byte more than a history',
      deflateSync(randomBytes(recordBytes + 1)).toString('base64url'), 'notHistory'],
    ['a valid stream of a megabyte of zeros', deflateSync(Buffer.alloc(1 << 20))
      .toString('base64url'), 'notHistory'],
  ];
  for (const [what, text, problem] of cases) {
    assert.equal(await problemOf(text), problem, what);
  }
});

test('the fragment carries the history, the name and the turn; the demo only the turn', () => {
  assert.equal(linkFragment({ turn: 77 }), '#t=77');
  const fragment = linkFragment({ history: 'eJz-_0', name: 'my & campaign #2.BIN', turn: 5 });
  assert.equal(fragment, '#h=eJz-_0&n=my%20%26%20campaign%20%232.BIN&t=5');
  assert.deepEqual(read(fragment),
    { history: 'eJz-_0', name: 'my & campaign #2.BIN', turn: 5, versus: null, me: null, notes: null, second: null });
  assert.deepEqual(read('#t=77'), { history: null, name: null, turn: 77, versus: null, me: null, notes: null, second: null });
  // The player's colour, where said.
  const mine = linkFragment({ history: 'eJz', name: 'A.BIN', turn: 5, versus: null, me: 'yellow' });
  assert.equal(mine, '#h=eJz&n=A.BIN&t=5&m=yellow');
  assert.equal(read(mine).me, 'yellow');
  assert.equal(linkFragment({ turn: 7, versus: null, me: 'white', notes: null, second: null }), '#t=7&m=white');
  assert.deepEqual(read('#t=7&m=white'), { history: null, name: null, turn: 7, versus: null, me: 'white', notes: null, second: null });
  // Two turns compared: the one compared with after the one shown.
  const compared = linkFragment({ history: 'eJz', name: 'A.BIN', turn: 9, versus: 3, me: 'blue' });
  assert.equal(compared, '#h=eJz&n=A.BIN&t=9&vs=3&m=blue');
  assert.deepEqual(read(compared),
    { history: 'eJz', name: 'A.BIN', turn: 9, versus: 3, me: 'blue', notes: null, second: null });
  // A campaign laid beside it comes last: a link cut short loses it, not the campaign.
  const two = linkFragment({ history: 'eJz', name: 'A.BIN', turn: 9, versus: 3,
    second: { history: 'eJy', name: 'B #2.BIN' } });
  assert.equal(two, '#h=eJz&n=A.BIN&t=9&vs=3&n2=B%20%232.BIN&h2=eJy');
  assert.deepEqual(read(two).second, { history: 'eJy', name: 'B #2.BIN' });
  assert.deepEqual(read('#h=eJz&t=9&n2=B.BIN').second, { history: '', name: 'B.BIN' });
  // The demo's link carries one too, at its end.
  const demoBeside = linkFragment({ turn: 4, versus: 2, second: { history: 'eJy', name: 'B.BIN' } });
  assert.equal(demoBeside, '#t=4&vs=2&n2=B.BIN&h2=eJy');
  assert.deepEqual(read(demoBeside), { history: null, name: null, turn: 4, versus: 2, me: null,
    notes: null, second: { history: 'eJy', name: 'B.BIN' } });
  assert.equal(linkFragment({ turn: 4, versus: 200 }), '#t=4&vs=200');
  assert.deepEqual(read('#t=4&vs=200'),
    { history: null, name: null, turn: 4, versus: 200, me: null, notes: null, second: null });
});

test('fragments read as they ask, and one that is no link of the page as none', () => {
  const cases = [
    ['', null],
    ['#', null],
    ['#t=77', { history: null, name: null, turn: 77, versus: null, me: null, notes: null, second: null }],
    ['#section-2', { problem: 'notHistory' }],
    ['#t=0', { problem: 'notHistory' }],
    ['#t=-3', { problem: 'notHistory' }],
    ['#t=1e3', { problem: 'notHistory' }],
    // A link that lost its history, or whose keys were changed on the way, is not the demo.
    ['#n=MyCampaign.BIN&t=40', { problem: 'notHistory' }],
    ['#H=abc&t=40', { problem: 'notHistory' }],
    ['#h%3Dabc&t=40', { problem: 'notHistory' }],
    ['#%20h=abc&t=40', { problem: 'notHistory' }],
    ['#t=40&t=41', { problem: 'notHistory' }],
    ['#t=40&x=1', { problem: 'notHistory' }],
    ['#h=abc', { history: 'abc', name: 'TURN.BIN', turn: null, versus: null, me: null, notes: null, second: null }],
    ['#h=abc&t=x', { history: 'abc', name: 'TURN.BIN', turn: null, versus: null, me: null, notes: null, second: null }],
    ['#t=12&h=abc&n=', { history: 'abc', name: 'TURN.BIN', turn: 12, versus: null, me: null, notes: null, second: null }],
    ['#h=&t=3', { history: '', name: 'TURN.BIN', turn: 3, versus: null, me: null, notes: null, second: null }],
    // A colour that is none of the three, or given twice, is a changed link.
    ['#h=abc&t=3&m=red', { problem: 'notHistory' }],
    ['#h=abc&t=3&m=blue&m=white', { problem: 'notHistory' }],
    ['#m=blue', { problem: 'notHistory' }],
    // A turn to compare with that names none is no comparison; given twice, a changed link.
    ['#h=abc&t=3&vs=0', { history: 'abc', name: 'TURN.BIN', turn: 3, versus: null, me: null, notes: null, second: null }],
    ['#h=abc&t=3&vs=', { history: 'abc', name: 'TURN.BIN', turn: 3, versus: null, me: null, notes: null, second: null }],
    ['#h=abc&t=3&vs=2&vs=4', { problem: 'notHistory' }],
    ['#vs=2', { problem: 'notHistory' }],
    // A campaign beside no turn, or given twice, is a changed link.
    ['#n2=B.BIN&h2=eJy', { problem: 'notHistory' }],
    ['#t=3&h2=eJy&h2=eJz', { problem: 'notHistory' }],
  ];
  for (const [hash, expected] of cases) assert.deepEqual(read(hash), expected, hash);
});

test('a link longer than any history\'s is refused before anything is inflated', async () => {
  // A gigabyte of zeros deflates to about a megabyte: far past the longest link.
  const bomb = deflateSync(Buffer.alloc(64 << 20)).toString('base64url');
  assert.ok(bomb.length > limits.history);
  assert.deepEqual(read(`#h=${bomb}&t=1`), { problem: 'tooLong' });
  assert.equal(await problemOf(bomb), 'tooLong');
  assert.deepEqual(read(`#h=${'A'.repeat(2e6)}`), { problem: 'tooLong' });
  // The longest history that deflate cannot shrink, with the longest name, is no longer.
  const incompressible = await packHistory(randomBytes(recordBytes));
  assert.ok(incompressible.length <= limits.history, `${incompressible.length}`);
  const longest = linkFragment({ history: incompressible, name: '夏'.repeat(LongestName),
    turn: 288 });
  assert.ok(longest.length <= limits.fragment, `${longest.length} > ${limits.fragment}`);
  assert.equal(read(longest).history, incompressible);
});

test('a bomb short enough to be read stops at a history\'s size', async () => {
  // As many zeros as the longest text can hold deflated: megabytes, refused unmade.
  let zeros = 1 << 20;
  while (deflateSync(Buffer.alloc(zeros * 2)).toString('base64url').length <=
    limits.history) zeros *= 2;
  const bomb = deflateSync(Buffer.alloc(zeros)).toString('base64url');
  assert.ok(zeros > 500 * recordBytes, `${zeros}`);
  assert.equal(await problemOf(bomb), 'notHistory');
});

test('the player\'s notes travel in the fragment and come back as they were written', () => {
  const notes = new Map([[77, '尾張を取った。'], [3, 'a, b & c: 100% #1 +=?'], [288, 'x'.repeat(LongestNote)]]);
  const packed = packNotes(notes);
  assert.match(packed, /^[A-Za-z0-9_-]+$/);
  const fragment = linkFragment({ history: 'eJz', name: 'A.BIN', turn: 5, notes: packed });
  assert.equal(fragment, `#h=eJz&n=A.BIN&t=5&memo=${packed}`);
  const link = read(fragment);
  assert.deepEqual(unpackNotes(link.notes, Facts.maxTurns), new Map([...notes].sort(([a], [b]) => a - b)));
  // The demo's notes, with a turn alone.
  assert.equal(read(`#t=9&memo=${packed}`).notes, packed);
  assert.equal(packNotes(new Map()), '');
  assert.equal(linkFragment({ turn: 9, notes: '' }), '#t=9');
  assert.deepEqual(read('#t=9&memo=a&memo=b'), { problem: 'notHistory' });
});

test('notes that are no notes are damaged; a note is kept trimmed, cut, without controls', () => {
  const packedJson = (value) => toBase64Url(new TextEncoder().encode(JSON.stringify(value)));
  const damaged = ['!!', toBase64Url(Uint8Array.of(0xff, 0xfe)), packedJson({ 3: 'a' }),
    packedJson([[0, 'a']]), packedJson([[Facts.maxTurns + 1, 'a']]), packedJson([[2.5, 'a']]),
    packedJson([[3, 4]]), packedJson([[3]]), packedJson(Array.from({ length: 201 }, (_, i) => [1 + i, 'a'])),
    'A'.repeat(1501)];
  for (const text of damaged) {
    assert.throws(() => unpackNotes(text, Facts.maxTurns), (error) =>
      error instanceof LinkError && error.problem === 'damaged', text.slice(0, 40));
  }
  // Empty notes are dropped; each kept as cleanNote keeps it.
  assert.deepEqual(unpackNotes(packedJson([[4, '  '], [5, ' a\u0007b\n ']]), Facts.maxTurns),
    new Map([[5, 'a b']]));
  assert.equal(cleanNote(`${'あ'.repeat(LongestNote)}い`), 'あ'.repeat(LongestNote));
  assert.equal(cleanNote('\u202e\u0000x'), '\u202e x'.trim());
});
