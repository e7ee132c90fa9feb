// The campaign reviewed, above its timeline: the key moments the module ranks, in the order
// of the turns, each a button to its season with its sentence; the chapters the module cuts the
// campaign into; its milestones, each a button to its season; and the chronicle, laid out as
// text to read, with buttons that copy it as Markdown for a forum post. Every word comes from
// the module, but the player's own notes, which follow the chronicle under their seasons. Each
// chapter's picture (the module's SVG) follows its paragraph once the chronicle is opened, and
// the chronicle in the page's language saves as one Markdown file with its pictures inside.
import { bothOnly, byId, inLanguage, say } from './dom.js';
import { save } from './export/save.js';
import { currentLanguage } from './language.js';
import { turnName } from './wording.js';
import { text } from './texts.js';

const Languages = ['ja', 'en'];

function goButton(turn, ...content) {
  const button = document.createElement('button');
  button.type = 'button';
  button.dataset.turn = String(turn);
  button.append(...content);
  return button;
}

// The moment's place ("転機 2/5（1位）") before its sentence.
function momentItem([turn, place, [ja, en], [placeJa, placeEn]]) {
  const item = document.createElement('li');
  const button = goButton(turn, inLanguage('ja', `${placeJa}: ${ja}`), bothOnly(),
    inLanguage('en', `${placeEn}: ${en}`));
  button.dataset.place = String(place);
  item.append(button);
  return item;
}

// A chapter's name, then its figures.
function chapterItem([firstTurn, lastTurn, kind, [nameJa, nameEn], [factsJa, factsEn]]) {
  const item = document.createElement('li');
  item.dataset.turn = String(firstTurn);
  item.dataset.lastTurn = String(lastTurn);
  item.dataset.kind = kind;
  const name = document.createElement('strong');
  say(name, nameJa, nameEn);
  const facts = document.createElement('span');
  say(facts, factsJa, factsEn);
  item.append(name, ' ', facts);
  return item;
}

function milestoneItem([turn, [ja, en]]) {
  const item = document.createElement('li');
  item.append(goButton(turn, inLanguage('ja', ja), bothOnly(), inLanguage('en', en)));
  return item;
}

function element(name, content) {
  const made = document.createElement(name);
  made.textContent = content;
  return made;
}

// An SVG's text as a node of this document.
function svgNode(svg) {
  const parsed = new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement;
  const node = document.importNode(parsed, true);
  node.setAttribute('role', 'img');
  return node;
}

// UTF-8 text as base64, for a data: URL.
function base64(text) {
  const bytes = new TextEncoder().encode(text);
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return btoa(binary);
}

export class Review {
  // `pictures` gives a chapter's SVG, `picture(index, lang)`, and the history's name for the
  // saved file, `fileName()`.
  constructor(facts, goTo, pictures) {
    this.facts = facts;
    this.pictures = pictures;
    this.chronicle = ['', ''];
    this.blocks = [];
    this.notes = new Map();
    for (const id of ['key-moments', 'milestones']) {
      byId(id).addEventListener('click', (event) => {
        const button = event.target instanceof Element ? event.target.closest('button') : null;
        if (button) goTo(Number(button.dataset.turn));
      });
    }
    for (const lang of Languages) {
      byId(`copy-chronicle-${lang}`).addEventListener('click', () => this.copy(lang));
    }
    byId('chronicle-panel').addEventListener('toggle', () => this.drawPictures());
    byId('save-chronicle').addEventListener('click', () => this.saveWithPictures());
  }

  // `review`, `chronicle` (Markdown) and `chronicleBlocks` as the module gives them with the
  // campaign.
  show({ review, chronicle, chronicleBlocks }) {
    const moments = review.moments.map(momentItem);
    if (review.none) {
      const item = document.createElement('li');
      say(item, ...review.none);
      moments.push(item);
    }
    byId('key-moments').replaceChildren(...moments);
    byId('chapters').replaceChildren(...review.chapters.map(chapterItem));
    byId('milestones').replaceChildren(...review.milestones.map(milestoneItem));
    this.chronicle = chronicle;
    this.blocks = chronicleBlocks;
    this.writeChronicle();
    byId('chronicle-status').textContent = '';
  }

  // The player's notes (a Map of turn to text), after the chronicle.
  setNotes(notes) {
    this.notes = notes;
    this.writeChronicle();
  }

  sortedNotes() {
    return [...this.notes].sort(([a], [b]) => a - b);
  }

  // Each language's chronicle as headings and paragraphs, a place for each chapter's picture
  // after its paragraph, the notes last.
  writeChronicle() {
    const notes = this.sortedNotes();
    Languages.forEach((lang, index) => {
      const parts = [];
      let chapter = -1;
      for (const [kind, , , words] of this.blocks) {
        parts.push(element(kind === 'heading' ? 'h3' : 'p', words[index]));
        if (kind === 'heading') {
          chapter += 1;
        } else if (chapter >= 0 && parts.at(-2)?.tagName === 'H3') {
          const figure = document.createElement('figure');
          figure.className = 'chapter-picture';
          figure.dataset.chapter = String(chapter);
          parts.push(figure);
        }
      }
      if (notes.length) {
        parts.push(element('h3', text('page.chronicle.notes')[index]));
        const list = document.createElement('ul');
        list.append(...notes.map(([turn, note]) =>
          element('li', `${turnName(this.facts, turn)[index]}: ${note}`)));
        parts.push(list);
      }
      byId(`chronicle-${lang}`).replaceChildren(...parts);
    });
    this.drawPictures();
  }

  // The pictures, while the chronicle is open: each language's in its own words.
  drawPictures() {
    if (!byId('chronicle-panel').open) return;
    for (const lang of Languages) {
      for (const figure of byId(`chronicle-${lang}`).querySelectorAll('figure.chapter-picture:empty')) {
        const svg = this.pictures.picture(Number(figure.dataset.chapter), lang);
        if (svg) figure.append(svgNode(svg));
      }
    }
  }

  // The chronicle in the page's language (both: the Japanese, then the English) as one
  // Markdown file, each chapter's picture after its paragraph as a data: URL.
  saveWithPictures() {
    const language = currentLanguage();
    const langs = language === 'both' ? Languages : [language];
    const told = langs.map((lang) => this.markdown(lang, (chapter, name) =>
      `![${name}](data:image/svg+xml;base64,${base64(this.pictures.picture(chapter, lang))})\n\n`));
    const suffix = language === 'both' ? 'ja-en' : language;
    save(new Blob([told.join('\n')], { type: 'text/markdown' }),
      `${this.pictures.fileName()}-chronicle-${suffix}.md`);
  }

  // The chronicle in Markdown, as --chronicle writes it, the notes after it; with `image`,
  // each chapter's picture after its paragraph, as `image(chapter, name)` gives it.
  markdown(lang, image = null) {
    const index = Languages.indexOf(lang);
    let body = this.chronicle[index];
    if (image) {
      body = '';
      let chapter = -1;
      let name = null;
      for (const [kind, , , words] of this.blocks) {
        body += `${kind === 'heading' ? '## ' : ''}${words[index]}\n\n`;
        if (kind === 'heading') {
          chapter += 1;
          name = words[index];
        } else if (name !== null) {
          body += image(chapter, name);
          name = null;
        }
      }
    }
    const lines = this.sortedNotes()
      .map(([turn, note]) => `- ${turnName(this.facts, turn)[index]}: ${note}`);
    const heading = text('page.chronicle.notes')[index];
    return lines.length ? `${body}## ${heading}\n\n${lines.join('\n')}\n` : body;
  }

  // The chronicle on the clipboard; where the browser gives none, its text selected to copy.
  async copy(lang) {
    const shown = byId(`chronicle-${lang}`);
    const status = byId('chronicle-status');
    try {
      await navigator.clipboard.writeText(this.markdown(lang));
      say(status, ...text('page.chronicle.copied'));
    } catch {
      getSelection().selectAllChildren(shown);
      say(status, ...text('page.chronicle.selected'));
    }
  }
}
