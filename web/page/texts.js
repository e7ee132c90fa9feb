// The page's own words, from the program's catalogues as the module gives them with its facts:
// a message's Japanese and English, its {placeholders} filled with what the page shows (a
// count, a name typed, a file's name). The page places them; it words nothing itself.
let catalogue = null;

// The module's facts.texts: { id: [Japanese, English, English for many] }.
export function useTexts(texts) {
  catalogue = texts;
}

// [Japanese, English] of message `id`; `values.n`, where given, chooses the English form.
export function text(id, values = {}) {
  const forms = catalogue?.[id];
  if (!forms) throw new Error(`no message ${id}`);
  const [japanese, one, other] = forms;
  const english = 'n' in values && Number(values.n) !== 1 ? other : one;
  const fill = (form) => form.replace(/\{([a-z_]+)\}/g, (placeholder, name) =>
    (name in values ? String(values[name]) : placeholder));
  return [fill(japanese), fill(english)];
}
