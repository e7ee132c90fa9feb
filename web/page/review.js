// The campaign reviewed, above its timeline: the key moments the module ranks, in the order
// of the turns, each a button to its season with its sentence; the chapters the module cuts the
// campaign into; its milestones, each a button to its season; and the chronicle, laid out as
// text to read, with buttons that copy it as Markdown for a forum post. Every word comes from
// the module, but the player's own notes, which follow the chronicle under their seasons.
import { bothOnly, byId, inLanguage, say } from './dom.js';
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

export class Review {
  constructor(facts, goTo) {
    this.facts = facts;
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

  // Each language's chronicle as headings and paragraphs, the notes last.
  writeChronicle() {
    const notes = this.sortedNotes();
    Languages.forEach((lang, index) => {
      const parts = this.blocks.map(([kind, , , words]) =>
        element(kind === 'heading' ? 'h3' : 'p', words[index]));
      if (notes.length) {
        parts.push(element('h3', text('page.chronicle.notes')[index]));
        const list = document.createElement('ul');
        list.append(...notes.map(([turn, note]) =>
          element('li', `${turnName(this.facts, turn)[index]}: ${note}`)));
        parts.push(list);
      }
      byId(`chronicle-${lang}`).replaceChildren(...parts);
    });
  }

  // The chronicle in Markdown, as --chronicle writes it, the notes after it.
  markdown(lang) {
    const index = Languages.indexOf(lang);
    const lines = this.sortedNotes()
      .map(([turn, note]) => `- ${turnName(this.facts, turn)[index]}: ${note}`);
    const heading = text('page.chronicle.notes')[index];
    return lines.length
      ? `${this.chronicle[index]}## ${heading}\n\n${lines.join('\n')}\n` : this.chronicle[index];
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
