// The turning points in words.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { turningPointWords } from '../page/turning_points.js';
import { Facts } from './facts_fixture.mjs';

test('each turning point with its value and its season, those the campaign has', () => {
  const words = turningPointWords(Facts, {
    peakKokudaka: [77, 4729, ['472万石', '4,729,000 koku']], bestRank: [140, 1, ['1', '1']],
    largestRise: [52, 390, ['+39万石', '+390,000 koku']],
    largestFall: [135, -385, ['-38万石', '-385,000 koku']], mostChanges: [51, 4, ['4', '4']],
  });
  assert.deepEqual(words.map(({ kind, turn, ja, en }) => [kind, turn, ja, en]), [
    ['peakKokudaka', 77, '最高の石高 472万石（1570年 春）', 'peak kokudaka 4,729,000 koku, spring 1570'],
    ['bestRank', 140, '最高の順位 1位（1585年 冬）', 'best rank 1, winter 1585'],
    ['largestRise', 52, '最大の増加 +39万石（1563年 冬）', 'largest rise +390,000 koku, winter 1563'],
    ['largestFall', 135, '最大の減少 -38万石（1584年 秋）', 'largest fall -385,000 koku, autumn 1584'],
    ['mostChanges', 51, '最多の変化 4国（1563年 秋）', 'most provinces changed: 4, autumn 1563'],
  ]);
  assert.deepEqual(turningPointWords(Facts, {}), []);
  assert.deepEqual(turningPointWords(Facts, { bestRank: [1, 9, ['9', '9']] }).map((point) => point.kind),
    ['bestRank']);
});
