// The timelapse's plan: its range, its pace (a whole campaign within 30 s, the last frame held
// 2 s), the provinces changed at each turn and the words over each frame.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  frameDelays, frameWords, LastFrameHold, LongestTimelapse, turnRange,
} from '../page/timelapse.js';
import { Facts } from './facts_fixture.mjs';

const total = (delays) => delays.reduce((a, b) => a + b, 0);

test('the automatic pace: any campaign within 30 s, the last frame held 2 s, none rushed', () => {
  for (const frames of [1, 2, 3, 29, 57, 228, 287, 288]) {
    const delays = frameDelays(frames, 'auto');
    assert.equal(delays.length, frames);
    assert.equal(delays.at(-1), LastFrameHold, `${frames}`);
    assert.ok(total(delays) <= LongestTimelapse, `${frames}: ${total(delays)}`);
    for (const delay of delays) {
      assert.ok(delay % 10 === 0 && delay >= 20 && delay <= LastFrameHold, `${frames}: ${delay}`);
    }
  }
  assert.deepEqual(frameDelays(3, 'auto'), [1000, 1000, 2000]);
  assert.deepEqual(frameDelays(288, 'auto').slice(0, 2), [90, 90]);
  assert.deepEqual(frameDelays(0, 'auto'), []);
});

test('a chosen pace, in a GIF\'s hundredths of a second and never under two of them', () => {
  assert.deepEqual(frameDelays(3, '250'), [250, 250, 2000]);
  assert.deepEqual(frameDelays(2, 1000), [1000, 2000]);
  assert.deepEqual(frameDelays(2, '5'), [20, 2000]);
  assert.deepEqual(frameDelays(2, '104'), [100, 2000]);
});

test('a range in either order, kept within the recorded turns', () => {
  assert.deepEqual(turnRange(1, 228, 228), { first: 1, last: 228, frames: 228 });
  assert.deepEqual(turnRange(90, 40, 228), { first: 40, last: 90, frames: 51 });
  assert.deepEqual(turnRange(0, 500, 12), { first: 1, last: 12, frames: 12 });
  assert.deepEqual(turnRange(7, 7, 12), { first: 7, last: 7, frames: 1 });
});

test('the words over a frame', () => {
  assert.deepEqual(frameWords(Facts, 46, { line: ['石高 1234万石、順位 3', 'kokudaka 12,345,000 koku, rank 3'] }), {
    date: '1562年 夏 / summer 1562',
    figures: '石高 1234万石、順位 3 / kokudaka 12,345,000 koku, rank 3',
  });
});
