// The colours' words and the legend's entries.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { colourWords, legendEntries } from '../page/changes.js';
import { Facts } from './facts_fixture.mjs';

const B = 1;
const Y = 14;
const W = 15;

test('colour words and the legend come from the palette the facts give', () => {
  const words = colourWords(Facts);
  assert.deepEqual(words[Y], ['黄', 'yellow', 'yellow']);
  assert.deepEqual(legendEntries(Facts, { blue: 25, yellow: 12, white: 30 }), [
    { colour: B, japanese: '青', english: 'blue', count: 25 },
    { colour: Y, japanese: '黄', english: 'yellow', count: 12 },
    { colour: W, japanese: '白', english: 'white', count: 30 },
  ]);
});
