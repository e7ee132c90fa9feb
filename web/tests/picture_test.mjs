// The credit's lines in a picture's corner: broken where a reader expects, none lost.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { wrappedLines } from '../page/export/picture.js';

// A context whose text is a unit wide a character, a kanji two.
const context = {
  measureText: (text) => ({ width: [...text].reduce((width, c) => width + (c > '\u3000' ? 2 : 1), 0) }),
};

test('the credit is broken after a space or a Japanese comma, within its room, nothing lost', () => {
  const cases = [
    // text, room, lines
    ['Map: CODH data; CC BY-SA 4.0', 12, ['Map: CODH', 'data; CC', 'BY-SA 4.0']],
    ['Map: CODH data', 40, ['Map: CODH data']],
    // A part that fits a line of its own starts one; one longer goes on character by character.
    ['地図: CODH「データ」、国土数値情報、CC BY-SA 4.0', 16,
      ['地図:', 'CODH「データ」、', '国土数値情報、', 'CC BY-SA 4.0']],
    ['地図: CODH「歴史的行政区域データ」、CC', 16, ['地図: CODH「歴史', '的行政区域データ', '」、CC']],
    ['averyveryverylongword and more', 8, ['averyver', 'yverylon', 'gword', 'and more']],
  ];
  for (const [text, room, lines] of cases) {
    const got = wrappedLines(context, text, room);
    assert.deepEqual(got, lines, text);
    for (const line of got) assert.ok(context.measureText(line).width <= room, line);
  }
});
