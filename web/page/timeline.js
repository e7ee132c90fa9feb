// The timeline beside the map, like a chess game's move list, under the campaign's turning
// points (each a button to its season): every season with a change, its
// changes in words, the season shown highlighted and kept in view; a click, a tap or Enter on
// one goes to its season. It narrows to the provinces a name typed finds (in Japanese or
// English; "Omi" finds both halves of Ōmi, and says so), or to a tile chosen on the map, and to
// changes into or out of one colour. The arrow keys, Home and End move through it.
import { colourWords } from './changes.js';
import { bothOnly, byId, inLanguage, say } from './dom.js';
import {
  entryAt, entryWords, narrowEntries, timelineEntries, withNotes,
} from './timeline_entries.js';
import { turningPoints } from './turning_points.js';
import { told } from './language.js';
import { text } from './texts.js';

export class Timeline {
  // `goTo(turn)` is called for an entry chosen; `module` (the bridge) finds the provinces a
  // text names and words the list's count; `typed()` is called when the player types in the
  // province field.
  constructor(facts, goTo, module, typed = () => {}) {
    this.facts = facts;
    this.goTo = goTo;
    this.module = module;
    this.list = byId('timeline');
    this.provinceInput = byId('timeline-province');
    this.colourSelect = byId('timeline-colour');
    this.all = [];
    this.notes = new Map();
    this.entries = [];
    this.current = -1;
    this.turn = 1;
    this.fillChoices();
    this.provinceInput.addEventListener('input', () => {
      typed();
      this.narrow();
    });
    this.colourSelect.addEventListener('change', () => this.narrow());
    this.list.addEventListener('click', (event) => {
      const button = event.target instanceof Element ? event.target.closest('button') : null;
      if (button) this.goTo(Number(button.dataset.turn));
    });
    this.list.addEventListener('keydown', (event) => this.moveFocus(event));
    byId('turning-points').addEventListener('click', (event) => {
      const button = event.target instanceof Element ? event.target.closest('button') : null;
      if (button) this.goTo(Number(button.dataset.turn));
    });
  }

  // The colours' choices in the page's language, the one chosen kept.
  retell() {
    const chosen = this.colourSelect.value;
    this.fillChoices();
    this.colourSelect.value = chosen;
  }

  fillChoices() {
    byId('province-names').replaceChildren(...this.facts.provinces.flatMap((province) =>
      [province.ja, province.en].map((name) => {
        const option = document.createElement('option');
        option.value = name;
        return option;
      })));
    const words = colourWords(this.facts);
    const options = [['', ...text('page.timeline.every_colour')]];
    for (const colour of Object.keys(words)) {
      const [ja, en] = words[colour];
      options.push([`into-${colour}`, text('page.timeline.into', { colour: ja })[0],
        text('page.timeline.into', { colour: en })[1]]);
      options.push([`out-${colour}`, text('page.timeline.out_of', { colour: ja })[0],
        text('page.timeline.out_of', { colour: en })[1]]);
    }
    this.colourSelect.replaceChildren(...options.map(([value, ja, en]) => {
      const option = document.createElement('option');
      option.value = value;
      option.textContent = told(ja, en);
      return option;
    }));
  }

  // A new history's story, or the story told anew of the player's colour: its changes,
  // [turn, province, from, to, words] in order, and its turning points, listed above them.
  show({ changes, turning }) {
    byId('turning-points').replaceChildren(...turningPoints(turning).map((point) => {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.turn = String(point.turn);
      button.dataset.kind = point.kind;
      button.append(inLanguage('ja', point.ja), bothOnly(), inLanguage('en', point.en));
      item.append(button);
      return item;
    }));
    this.all = timelineEntries(changes);
    byId('timeline-panel').hidden = false;
    this.narrow();
  }

  // The player's notes (a Map of turn to text), each under its season.
  setNotes(notes) {
    this.notes = notes;
    this.narrow();
  }

  hide() {
    this.all = [];
    byId('timeline-panel').hidden = true;
  }

  // A name chosen elsewhere (a region of the table): as if typed.
  chooseName(name) {
    this.provinceInput.value = name;
    this.narrow();
  }

  // The province chosen elsewhere (a tile of the map).
  chooseProvince(province) {
    this.provinceInput.value = this.facts.provinces[province].ja;
    this.narrow();
  }

  narrow() {
    const typed = this.provinceInput.value.trim();
    const provinces = typed ? this.module.findProvinces(typed) : null;
    const [way, colour] = this.colourSelect.value ? this.colourSelect.value.split('-') : ['into', ''];
    const narrowed = narrowEntries(this.all, {
      provinces,
      colour: colour ? Number(colour) : null,
      way: way === 'out' ? 'out of' : 'into',
    });
    this.entries = withNotes(narrowed, this.notes, provinces !== null || Boolean(colour));
    const changes = this.entries.reduce((sum, entry) => sum + entry.changes.length, 0);
    const counted = this.module.changeCount(this.entries.length, changes);
    if (provinces !== null && provinces.length === 0) {
      say(byId('timeline-count'), ...text('page.timeline.no_province', { typed }));
    } else if (provinces !== null && provinces.length > 1) {
      // A name several provinces share: all of them, each named.
      const names = (key) => provinces.map((p) => this.facts.provinces[p][key]);
      say(byId('timeline-count'), `${names('ja').join('、')}: ${counted[0]}`,
        `${names('en').join(', ')}: ${counted[1]}`);
    } else {
      say(byId('timeline-count'), ...counted);
    }
    this.draw();
  }

  draw() {
    const items = this.entries.map((entry) => {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.turn = String(entry.turn);
      button.tabIndex = -1;
      const [ja, en] = entryWords(this.facts, entry);
      button.append(inLanguage('ja', ja), bothOnly(), inLanguage('en', en));
      if (entry.note) {
        const note = document.createElement('span');
        note.className = 'entry-note';
        const [japanese, english] = text('page.timeline.note');
        note.append(inLanguage('ja', japanese), bothOnly(), inLanguage('en', english), `: ${entry.note}`);
        button.append(note);
      }
      item.append(button);
      return item;
    });
    this.list.replaceChildren(...items);
    // Nothing marked yet in the new list, not even "before the first entry".
    this.current = -2;
    this.mark(this.turn);
  }

  // The season shown: its entry, or the last before it, highlighted and in view. That entry
  // (the first before any) is where Tab enters the list, unless focus is in the list already.
  mark(turn) {
    this.turn = turn;
    const index = entryAt(this.entries, turn);
    if (index === this.current) return;
    const buttons = this.list.children;
    if (this.current >= 0 && this.current < buttons.length) {
      buttons[this.current].firstChild.removeAttribute('aria-current');
    }
    this.current = index;
    if (buttons.length === 0) return;
    if (!this.list.contains(document.activeElement)) {
      for (const other of this.list.querySelectorAll('button[tabindex="0"]')) other.tabIndex = -1;
      buttons[Math.max(index, 0)].firstChild.tabIndex = 0;
    }
    if (index < 0) return;
    buttons[index].firstChild.setAttribute('aria-current', 'true');
    this.keepInView(buttons[index]);
  }

  // Within the list alone (the page itself does not scroll), at the next frame: reading where
  // the entry lies now would lay the page out again in the middle of a step.
  keepInView(item) {
    cancelAnimationFrame(this.scrolling);
    this.scrolling = requestAnimationFrame(() => {
      if (item.offsetTop < this.list.scrollTop) {
        this.list.scrollTop = item.offsetTop;
      } else if (item.offsetTop + item.offsetHeight > this.list.scrollTop + this.list.clientHeight) {
        this.list.scrollTop = item.offsetTop + item.offsetHeight - this.list.clientHeight;
      }
    });
  }

  moveFocus(event) {
    const buttons = [...this.list.querySelectorAll('button')];
    const from = buttons.indexOf(event.target);
    if (from < 0) return;
    const to = { ArrowDown: from + 1, ArrowUp: from - 1, Home: 0, End: buttons.length - 1 }[event.key];
    if (to === undefined) return;
    event.preventDefault();
    const next = buttons[Math.max(0, Math.min(buttons.length - 1, to))];
    buttons[from].tabIndex = -1;
    next.tabIndex = 0;
    next.focus();
  }
}
