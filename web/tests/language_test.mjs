// The page's choice of language, alone in node: the browser's languages, the kept choice read
// back (this version's, nothing else), and a pair worded as each choice shows it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { keepLanguage, keptLanguage, LanguageKey, languageOfBrowser, told } from '../page/language.js';

test('the first of the browser\'s languages that the page speaks, else English', () => {
  const cases = [
    [['ja-JP', 'en-US'], 'ja'], [['en-GB', 'ja'], 'en'], [['fr-FR', 'ja-JP'], 'ja'],
    [['JA'], 'ja'], [['fr', 'de'], 'en'], [[], 'en'], [undefined, 'en'], [['jav'], 'en'],
  ];
  for (const [languages, expected] of cases) {
    assert.equal(languageOfBrowser(languages), expected, String(languages));
  }
});

test('the choice kept is read back; anything else kept, or a storage that throws, is none', () => {
  const storage = new Map();
  const browser = { getItem: (key) => storage.get(key) ?? null, setItem: (key, value) => storage.set(key, value) };
  assert.equal(keptLanguage(browser), null);
  for (const language of ['ja', 'en', 'both']) {
    keepLanguage(browser, language);
    assert.equal(keptLanguage(browser), language);
  }
  assert.equal(LanguageKey, 'turnview-language:1');
  storage.set(LanguageKey, 'fr');
  assert.equal(keptLanguage(browser), null);
  const broken = { getItem() { throw new Error('denied'); }, setItem() { throw new Error('full'); } };
  assert.equal(keptLanguage(broken), null);
  assert.doesNotThrow(() => keepLanguage(broken, 'ja'));
});

test('a pair in one language, or both, and once where they read alike', () => {
  assert.equal(told('春', 'spring', 'ja'), '春');
  assert.equal(told('春', 'spring', 'en'), 'spring');
  assert.equal(told('春', 'spring', 'both'), '春 / spring');
  assert.equal(told('12', '12', 'both'), '12');
});
