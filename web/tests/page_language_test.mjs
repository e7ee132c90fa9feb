// The page in one language at a time: the browser's language to begin with, the switch after
// it, remembered across a reload and applied without one; nothing of the other language shows
// or is read out (the terminal's game screen aside, which is the game's own); the terminal's
// lines follow; axe-core finds nothing serious in either.
//   TURNVIEW_PAGE=build-web/turnview.html TURNVIEW_NATIVE_VIEWER=build/turnview \
//   node --test web/tests/page_language_test.mjs
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { launchBrowser } from './headless_chromium.mjs';
import {
  assertNothingFetched, choose, clickInView, demoHistory, openPage, pageLoaded, pageSnapshot,
  rowTexts, seriousViolations, settle, useBrowser,
} from './page_support.mjs';

const session = useBrowser();
const firefox = process.env.TURNVIEW_BROWSER === 'firefox';

// The texts a reader sees or hears outside the terminal (and the map's tiles, whose names are
// the game's): each rendered text node's text, and each rendered element's lang.
function shownTexts(page) {
  return page.evaluate(() => {
    const outside = (node) => !node.parentElement?.closest('#terminal, #map, #second-map, .any-language');
    const rendered = (element) => element.checkVisibility({ visibilityProperty: true });
    const texts = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.data.trim() && outside(node) && rendered(node.parentElement)) texts.push(node.data);
    }
    const languages = [...document.querySelectorAll('body [lang]')]
      .filter((element) => outside(element.firstChild ?? element) && rendered(element))
      .map((element) => element.lang);
    return { texts, languages, lang: document.documentElement.lang };
  });
}

const Kana = /[\u3040-\u30ff\u3400-\u9fff\uff01-\uff5e]/;

async function assertEnglishOnly(page, what) {
  const { texts, languages, lang } = await shownTexts(page);
  assert.equal(lang, 'en', what);
  assert.deepEqual(texts.filter((text) => Kana.test(text)), [], what);
  assert.ok(!languages.includes('ja'), what);
  // The choices of every list, which a closed list does not render.
  const options = await page.$$eval('option:not(.any-language)', (all) => all.map((o) => o.text));
  assert.deepEqual(options.filter((text) => Kana.test(text)), [], what);
  const hints = await page.$$eval('[placeholder]', (all) => all.map((field) => field.placeholder));
  assert.deepEqual(hints.filter((text) => Kana.test(text)), [], what);
}

async function assertJapaneseOnly(page, what) {
  const { languages, lang } = await shownTexts(page);
  assert.equal(lang, 'ja', what);
  assert.ok(!languages.includes('en'), `${what}: ${languages}`);
}

// The switch as a reader uses it from the keyboard: a click on the page's title, Tab to the
// switch (past the two buttons), then the arrow keys, each choosing the next language.
async function switchLanguage(page, steps) {
  await page.click('h1');
  for (let i = 0; i < 3; ++i) await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'language');
  for (let i = 0; i < Math.abs(steps); ++i) {
    await page.keyboard.press(steps < 0 ? 'ArrowUp' : 'ArrowDown');
  }
  await settle(page);
}

async function terminalRows(page) {
  return rowTexts(await pageSnapshot(page)).join('\n');
}

test('an English browser gets English; the switch gives Japanese at once, and a reload keeps it', async () => {
  const page = await openPage(session, { viewport: { width: 1300, height: 900 } });
  // A reader who has never chosen: the browser's language (English here).
  await page.evaluate(() => localStorage.removeItem('turnview-language:1'));
  await page.reload();
  await pageLoaded(page);
  await assertEnglishOnly(page, 'the welcome');
  assert.match(await terminalRows(page), /Drop TURN\.BIN on this page/);
  assert.doesNotMatch(await terminalRows(page), /ドロップ/);
  await choose(page, demoHistory);
  await assertEnglishOnly(page, 'the demo');
  assert.match(await terminalRows(page), /g go to/);
  // The shapes name their provinces in English where they have room (Owari for 尾張); the tiles,
  // with room for the game's names alone, keep them, as its screen does.
  const drawn = await page.$$eval('#map .tile-name', (texts) => texts
    .filter((text) => text.checkVisibility() && text.textContent !== '')
    .map((text) => [text.getAttribute('lang'), text.textContent]));
  assert.ok(drawn.length > 10 && drawn.length < 67, `${drawn.length}`);
  assert.ok(drawn.every(([lang, name]) => lang === 'en' && /^[A-Za-z() -]+$/.test(name)), JSON.stringify(drawn));
  await clickInView(page, '#map-style');
  assert.ok(await page.$$eval('#map .tile-name', (texts) => texts.length === 67 &&
    texts.every((text) => text.checkVisibility() && text.getAttribute('lang') === 'ja' &&
      text.textContent !== '')));
  await clickInView(page, '#map-style');
  assert.deepEqual(await seriousViolations(page), []);

  await switchLanguage(page, -1);
  assert.equal(await page.$eval('#language', (select) => select.value), 'ja');
  await assertJapaneseOnly(page, 'switched');
  // The shapes' names in Japanese at once.
  assert.ok(await page.$$eval('#map .tile-name', (texts) => texts
    .filter((text) => text.textContent !== '')
    .every((text) => text.getAttribute('lang') === 'ja' && /^[^A-Za-z]+$/.test(text.textContent))));
  const rows = await terminalRows(page);
  assert.match(rows, /g 移動/);
  assert.doesNotMatch(rows, /go to/);
  assert.deepEqual(await seriousViolations(page), []);

  await page.reload();
  await pageLoaded(page);
  assert.equal(await page.$eval('#language', (select) => select.value), 'ja');
  await assertJapaneseOnly(page, 'after a reload');
  assert.match(await terminalRows(page), /g 移動/);

  // Both, for a reader of both: each pair and the " / " between them.
  await switchLanguage(page, 2);
  assert.equal(await page.$eval('#language', (select) => select.value), 'both');
  assert.match(await page.$eval('header button#demo', (button) => button.innerText), /デモ \/ Demo/);
  assert.match(await terminalRows(page), /g 移動 go to/);
  await page.close();
});

test('a Japanese browser gets Japanese, the screen-reader names included', async () => {
  const japanese = { ...session, browser: await launchBrowser({ language: 'ja' }) };
  try {
    const page = await openPage(japanese, { viewport: { width: 1300, height: 900 } });
    assert.equal(await page.$eval('#language', (select) => select.value), 'ja');
    await choose(page, demoHistory);
    await assertJapaneseOnly(page, 'the demo');
    if (!firefox) {
      // What a screen reader is given, outside the terminal's own text.
      const tree = await page.accessibility.snapshot({ interestingOnly: true });
      const names = [];
      const walk = (node) => {
        // The switch's own choices are each in its own language.
        if (node.name && !['StaticText', 'option', 'menuitem'].includes(node.role)) names.push(node.name);
        node.children?.forEach(walk);
      };
      walk(tree);
      assert.deepEqual(names.filter((name) => / \/ [a-z]/i.test(name) && Kana.test(name)), [],
        'no name speaks both languages');
    }
    assert.deepEqual(await seriousViolations(page), []);
    await page.close();
  } finally {
    await japanese.browser.close();
  }
});

test('nothing was fetched and no problem was reported', (t) => assertNothingFetched(session, t));
