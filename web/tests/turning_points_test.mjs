// The turning points, in their order.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { turningPoints } from '../page/turning_points.js';

test('each turning point the campaign has, in one order, in the module\'s words', () => {
  const points = turningPoints({
    mostChanges: [51, 4, ['最多の変化 4国（1563年 秋）', 'most provinces changed: 4, autumn 1563']],
    peakKokudaka: [77, 4729, ['最高の石高 472万石（1570年 春）', 'peak kokudaka 4,729,000 koku, spring 1570']],
    bestRank: [140, 1, ['最高の順位 1位（1585年 冬）', 'best rank 1, winter 1585']],
  });
  assert.deepEqual(points.map(({ kind, turn, ja, en }) => [kind, turn, ja, en]), [
    ['peakKokudaka', 77, '最高の石高 472万石（1570年 春）', 'peak kokudaka 4,729,000 koku, spring 1570'],
    ['bestRank', 140, '最高の順位 1位（1585年 冬）', 'best rank 1, winter 1585'],
    ['mostChanges', 51, '最多の変化 4国（1563年 秋）', 'most provinces changed: 4, autumn 1563'],
  ]);
  assert.deepEqual(turningPoints({}), []);
});
