// What the page says around the terminal: the file's name and the turn's position, the
// legend with this turn's counts, the turn in words for screen readers, notes about the file,
// an error in a player's words, and that a file is being read.
import { legendEntries } from './changes.js';
import { bothOnly, byId, inLanguage, say, setText, swatch } from './dom.js';
import { printable } from './wording.js';
import { text } from './texts.js';

export class Header {
  constructor(facts) {
    this.facts = facts;
    this.notes = [];
    this.legendSaid = null;
  }

  // After each showing; `me` is the colour the player said is theirs, or null, and `frontier`
  // how many of theirs border another colour then (the module's), or null.
  show(fileName, shown, me = null, frontier = null) {
    const [japanese, english] = shown.position;
    setText(byId('file-name'), printable(fileName));
    setText(byId('position-ja'), japanese);
    setText(byId('position-en'), english);
    byId('position').hidden = false;
    document.title = `${printable(fileName)} · turnview`;
    this.showLegend(shown, me, frontier);
    say(byId('announcer'), shown.japanese, shown.english);
  }

  // The three colours with this turn's counts, and the player's where said: built again only
  // where they changed.
  showLegend(shown, me, frontier) {
    const said = `${shown.blue} ${shown.yellow} ${shown.white} ${me} ${frontier}`;
    if (this.legendSaid === said) return;
    this.legendSaid = said;
    const legend = byId('legend');
    legend.replaceChildren();
    for (const entry of legendEntries(this.facts, shown)) {
      const item = document.createElement('span');
      item.append(swatch(entry.english), inLanguage('ja', entry.japanese), ' ',
        inLanguage('en', entry.english), ` ${entry.count}`);
      legend.append(item);
    }
    if (me !== null) {
      const count = shown[me];
      const item = document.createElement('span');
      item.className = 'yours';
      const [japanese, english] = text('page.legend.yours', { n: count });
      item.append(inLanguage('ja', japanese), bothOnly(), inLanguage('en', english));
      legend.append(item);
    }
    if (me !== null && frontier !== null) {
      const item = document.createElement('span');
      item.className = 'frontier';
      const [japanese, english] = text('page.legend.frontier', { n: frontier });
      item.append(inLanguage('ja', japanese), bothOnly(), inLanguage('en', english));
      legend.append(item);
    }
  }

  // A file that could not be shown: what went wrong, and the console program's line.
  showFailure([japanese, english], line) {
    byId('position').hidden = true;
    document.title = 'turnview';
    say(byId('message-text'), japanese, english);
    byId('message-detail').textContent = line;
    byId('message').hidden = false;
  }

  // Nothing shown: the page as it first opens.
  showNothing() {
    byId('position').hidden = true;
    byId('file-name').textContent = '';
    byId('legend').replaceChildren();
    this.legendSaid = null;
    document.title = 'turnview';
  }

  // A file is being read: its name, until the read ends.
  showReading(fileName) {
    say(byId('reading'), ...text('page.reading', { name: printable(fileName) }));
    byId('reading').hidden = false;
  }

  hideReading() {
    byId('reading').hidden = true;
  }

  setNotes(notes) {
    this.notes = notes;
    const box = byId('note');
    box.replaceChildren();
    for (const [japanese, english] of notes) {
      const line = document.createElement('span');
      line.className = 'note-line';
      say(line, japanese, english);
      box.append(line, document.createElement('br'));
    }
    box.hidden = notes.length === 0;
  }

  // Before another file is shown: no error, no notes.
  clear() {
    byId('message').hidden = true;
    this.setNotes([]);
  }
}
