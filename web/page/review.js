// The campaign reviewed, above its timeline: the key moments the module ranks, in the order
// of the turns, each a button to its season with its sentence; the periods between them; and
// the chronicle in Japanese and in English, each with a button that copies it for a forum
// post. Every word comes from the module, but the player's own notes, which follow the
// chronicle under their seasons.
import { bothOnly, byId, inLanguage, say } from './dom.js';
import { turnName } from './wording.js';
import { text } from './texts.js';

// The moment's place ("転機 2/5（1位）") before its sentence.
function momentItem([turn, place, [ja, en], [placeJa, placeEn]]) {
  const item = document.createElement('li');
  const button = document.createElement('button');
  button.type = 'button';
  button.dataset.turn = String(turn);
  button.dataset.place = String(place);
  button.append(inLanguage('ja', `${placeJa}: ${ja}`), bothOnly(), inLanguage('en', `${placeEn}: ${en}`));
  item.append(button);
  return item;
}

function periodItem([firstTurn, , [ja, en]]) {
  const item = document.createElement('li');
  item.dataset.turn = String(firstTurn);
  say(item, ja, en);
  return item;
}

export class Review {
  constructor(facts, goTo) {
    this.facts = facts;
    this.chronicle = ['', ''];
    this.notes = new Map();
    byId('key-moments').addEventListener('click', (event) => {
      const button = event.target instanceof Element ? event.target.closest('button') : null;
      if (button) goTo(Number(button.dataset.turn));
    });
    for (const lang of ['ja', 'en']) {
      byId(`copy-chronicle-${lang}`).addEventListener('click', () => this.copy(lang));
    }
  }

  // `review` and `chronicle` as the module gives them with the campaign.
  show({ review, chronicle }) {
    const moments = review.moments.map(momentItem);
    if (review.none) {
      const item = document.createElement('li');
      say(item, ...review.none);
      moments.push(item);
    }
    byId('key-moments').replaceChildren(...moments);
    byId('periods').replaceChildren(...review.periods.map(periodItem));
    this.chronicle = chronicle;
    this.writeChronicle();
    byId('chronicle-status').textContent = '';
  }

  // The player's notes (a Map of turn to text), after the chronicle.
  setNotes(notes) {
    this.notes = notes;
    this.writeChronicle();
  }

  writeChronicle() {
    const sorted = [...this.notes].sort(([a], [b]) => a - b);
    ['ja', 'en'].forEach((lang, index) => {
      const lines = sorted.map(([turn, note]) => `- ${turnName(this.facts, turn)[index]}: ${note}`);
      const heading = text('page.chronicle.notes')[index];
      byId(`chronicle-${lang}`).textContent = lines.length
        ? `${this.chronicle[index]}\n\n${heading}:\n${lines.join('\n')}` : this.chronicle[index];
    });
  }

  // The chronicle on the clipboard; where the browser gives none, its text selected to copy.
  async copy(lang) {
    const text = byId(`chronicle-${lang}`);
    const status = byId('chronicle-status');
    try {
      await navigator.clipboard.writeText(text.textContent);
      say(status, ...text('page.chronicle.copied'));
    } catch {
      getSelection().selectAllChildren(text);
      say(status, ...text('page.chronicle.selected'));
    }
  }
}
