// The page's words: numbers, names made safe, turns, errors and notes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  count, downloadName, historyName, LongestDownloadBytes, LongestName,
  printable, shownName, turnName,
} from '../page/wording.js';
import { Facts } from './facts_fixture.mjs';

test('file names: every control and bidirectional control shows as ?', () => {
  const cases = [
    ['TURN.BIN', 'TURN.BIN'],
    ['織田 TURN.BIN', '織田 TURN.BIN'],
    ['a\x1b[2Jb', 'a?[2Jb'],
    ['bell\x07\x7f\r\n', 'bell????'],
    ['csi\u009b31m', 'csi?31m'],
    ['RLO\u202enib.exe', 'RLO?nib.exe'],
    ['ALM\u061c.BIN', 'ALM?.BIN'],
    ['\u2066a\u2069\u200e\u200f\u202a', '?a????'],
    ['nbsp\u00a0\u2010\u2065', 'nbsp\u00a0\u2010\u2065'],
  ];
  for (const [name, shown] of cases) assert.equal(printable(name), shown, JSON.stringify(name));
});

test('a long name is cut in its middle to 255 characters, its extension kept', () => {
  const characters = (text) => Array.from(text).length;
  assert.equal(shownName('TURN.BIN'), 'TURN.BIN');
  assert.equal(shownName('x'.repeat(255)), 'x'.repeat(255));
  const cases = [['a'.repeat(1.5e6) + 'z.BIN', 'a', 'z.BIN'], ['夏'.repeat(300), '夏', '夏'],
    ['\u{1F3EF}'.repeat(400) + '.bin', '\u{1F3EF}', '\u{1F3EF}.bin'],
    ['\u202e'.repeat(300), '?', '?']];
  for (const [name, head, tail] of cases) {
    const shown = shownName(name);
    assert.equal(characters(shown), LongestName, name.slice(0, 10));
    assert.ok(shown.startsWith(head) && shown.endsWith(tail) && shown.includes('…'), shown);
  }
});

test('a download\'s name leaves room for the browser\'s suffix, its date and extension kept', () => {
  const bytes = (text) => Buffer.byteLength(text);
  assert.equal(downloadName('TURN-1570-spring.png'), 'TURN-1570-spring.png');
  const latin = downloadName(`${'c'.repeat(250)}-1570-spring.png`);
  const japanese = downloadName(`${'織田'.repeat(120)}-1570-spring.png`);
  for (const name of [latin, japanese]) {
    assert.ok(bytes(name) <= LongestDownloadBytes && bytes(name) > LongestDownloadBytes - 4,
      `${bytes(name)}`);
    assert.ok(name.endsWith('-1570-spring.png') && name.includes('…'), name);
  }
});

test('names of files made from a history', () => {
  const cases = [['TURN.BIN', 'TURN'], ['campaign.2024.bin', 'campaign.2024'], ['.bin', 'TURN'],
    ['NOEXT', 'NOEXT'], ['x\u202e.gif', 'x?']];
  for (const [name, made] of cases) assert.equal(historyName(name), made, name);
});

test('turns by number, in both languages', () => {
  const cases = [[1, '1551年 春', 'spring 1551'], [2, '1551年 夏', 'summer 1551'],
    [8, '1552年 冬', 'winter 1552'], [77, '1570年 春', 'spring 1570'],
    [288, '1622年 冬', 'winter 1622']];
  for (const [turn, japanese, english] of cases) {
    assert.deepEqual(turnName(Facts, turn), [japanese, english], `turn ${turn}`);
  }
});

test('counts as the page writes them', () => {
  assert.equal(count(1234567), '1,234,567');
});
