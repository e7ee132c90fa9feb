// Two turns compared, in words.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { comparisonWords } from '../page/comparison_words.js';
import { Facts } from './facts_fixture.mjs';

const facts = { ...Facts, provinces: [{ ja: '尾張', en: 'Owari' }, { ja: '美濃', en: 'Mino' },
  { ja: '飛騨', en: 'Hida' }] };

test('the figures at both ends with their differences, and the provinces that moved', () => {
  const words = comparisonWords(facts, {
    from: 45, to: 77, changed: [[0, 15, 14], [1, 15, 14], [2, 14, 1]],
    fromCounts: [30, 12, 25], toCounts: [31, 13, 23],
    fromKokudaka: 3005, toKokudaka: 4729, fromRank: 21, toRank: 21,
    words: {
      fromDate: ['1562年 春', 'spring 1562'], toDate: ['1570年 春', 'spring 1570'],
      fromKokudaka: ['300万石', '3,005,000 koku'], toKokudaka: ['472万石', '4,729,000 koku'],
      kokudakaChange: ['+172万石', '+1,724,000 koku'], rank: ['順位 21→21', 'rank 21 to 21'],
      countChanges: ['+1', '+1', '-2'],
    },
  });
  // The figures, dates and changes as the module words them, laid out.
  assert.deepEqual(words.summary, [
    '1562年 春 → 1570年 春: 石高 300万石→472万石（+172万石）、順位 21→21、青 30→31（+1）、黄 12→13（+1）、白 25→23（-2）',
    'spring 1562 → spring 1570: kokudaka 3,005,000 koku→4,729,000 koku (+1,724,000 koku), rank 21 to 21, ' +
      'blue 30→31 (+1), yellow 12→13 (+1), white 25→23 (-2)',
  ]);
  assert.deepEqual(words.moves, [
    ['青になった 1: 飛騨', 'into blue, 1: Hida'],
    ['黄になった 2: 尾張、美濃', 'into yellow, 2: Owari, Mino'],
    ['黄でなくなった 1: 飛騨', 'out of yellow, 1: Hida'],
    ['白でなくなった 2: 尾張、美濃', 'out of white, 2: Owari, Mino'],
  ]);
});
