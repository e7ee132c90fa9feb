// Small helpers for building the page's elements: texts in their language, and SVG elements.

export const byId = (id) => document.getElementById(id);

// The bytes of a data block the page carries as base64 (its WebAssembly, its font): a script
// element of a type no browser runs, so that nothing is fetched, not even a data: URL. The
// browser's own decoder where it has one: the module's bytes are on the way to the first
// screen, and a loop over them in script takes a few milliseconds of it.
export function bytesOfDataBlock(id) {
  const base64 = byId(id).textContent.trim();
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

// A span of text in its language.
export function inLanguage(lang, text) {
  const span = document.createElement('span');
  span.lang = lang;
  span.textContent = text;
  return span;
}

// " / " between the two of a pair, shown only where both languages are (page.css).
export function bothOnly(text = ' / ') {
  const span = document.createElement('span');
  span.className = 'both-only';
  span.textContent = text;
  return span;
}

// The Japanese and the English, each in its span, in `element`; the page's language shows one
// or both.
export function say(element, japanese, english) {
  element.replaceChildren(inLanguage('ja', japanese), bothOnly(), inLanguage('en', english));
}

// What a step writes again and again: a text written is laid out again even where it is the
// same, and a step rewrites most of the page's texts, so these leave alone what already says it.
// Not for live regions, which say a text again by writing it again.
export function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

export function sayIfNew(element, japanese, english) {
  const [ja, , en] = element.childNodes;
  if (element.childNodes.length === 3 && ja.lang === 'ja' && ja.textContent === japanese &&
    en.textContent === english) return;
  say(element, japanese, english);
}

const SvgNamespace = 'http://www.w3.org/2000/svg';

export function svgElement(name, attributes) {
  const element = document.createElementNS(SvgNamespace, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  return element;
}

// A square of a province colour, by class: a style set on each would be parsed each time.
export function swatch(className) {
  const element = document.createElement('span');
  element.className = `swatch ${className}`;
  return element;
}
