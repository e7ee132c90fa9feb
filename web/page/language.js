// The page's language: Japanese, English, or both, chosen with the switch in the header and
// kept on this browser, else the first of the browser's languages that is one of them
// (English where none is). Applied at once, without a reload: <html lang>, which of each pair
// of texts shows (page.css hides the other, for screen readers too), the texts the page words
// itself, and the terminal's lines.

export const Languages = ['ja', 'en', 'both'];
// The switch's choice, versioned as every key the page keeps.
export const LanguageKey = 'turnview-language:1';
// As the module numbers them.
export const ModuleLanguages = { ja: 0, en: 1, both: 2 };

// 'ja' or 'en' for the browser's languages in their order ("ja-JP", "en-GB", "fr").
export function languageOfBrowser(languages) {
  for (const tag of languages ?? []) {
    const primary = String(tag).toLowerCase().split('-')[0];
    if (primary === 'ja' || primary === 'en') return primary;
  }
  return 'en';
}

// The choice kept on this browser, or null: none kept, or storage that cannot be read.
export function keptLanguage(storage) {
  try {
    const kept = storage.getItem(LanguageKey);
    return Languages.includes(kept) ? kept : null;
  } catch {
    return null;
  }
}

export function keepLanguage(storage, language) {
  try {
    storage.setItem(LanguageKey, language);
  } catch {
    // A full or refused storage: the choice holds for this page only.
  }
}

// The language shown now, as set on the page's root.
export function currentLanguage(root = globalThis.document?.documentElement) {
  return Languages.includes(root?.dataset.language) ? root.dataset.language : 'both';
}

// A pair of texts as the page shows them now: one, or both as "日本語 / English".
export function told(japanese, english, language = currentLanguage()) {
  if (language === 'ja') return japanese;
  if (language === 'en') return english;
  return japanese === english ? japanese : `${japanese} / ${english}`;
}

export function applyLanguage(root, language) {
  root.dataset.language = language;
  root.lang = language === 'en' ? 'en' : 'ja';
}

// The " / " between the two spans of a pair, wrapped so that it shows only with both.
export function markSeparators(root) {
  const walker = root.ownerDocument.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  const found = [];
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const before = node.previousSibling;
    const after = node.nextSibling;
    if (before?.lang === 'ja' && after?.lang === 'en' && /^\s*\/?\s*$/.test(node.data)) {
      found.push(node);
    }
  }
  for (const node of found) {
    const separator = root.ownerDocument.createElement('span');
    separator.className = 'both-only';
    node.replaceWith(separator);
    separator.append(node);
  }
}
