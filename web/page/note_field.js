// "この季のメモ / Note on this season": the player's own sentence or two on the season shown,
// kept as it is typed; an empty note removes it. The notes are kept for the campaign on this
// browser (campaign_store.js), and handed on to the timeline, the chronicle and the link; where
// the browser keeps nothing (storage full or refused), the field says so, and the link still
// carries them.
import { byId, say } from './dom.js';
import { cleanNote, LongestNote } from './notes.js';
import { text } from './texts.js';

const Saved = 'page.note.saved';
const Removed = 'page.note.removed';
const NotSaved = 'page.note.not_saved';

export class NoteField {
  // `changed(notes)` is called with the notes (a Map of turn to text) after each change;
  // `store` keeps them (campaign_store.js).
  constructor(changed, store) {
    this.changed = changed;
    this.store = store;
    this.form = byId('season-note-form');
    this.input = byId('season-note');
    this.input.maxLength = LongestNote;
    this.notes = new Map();
    this.turn = 1;
    this.form.addEventListener('submit', (event) => {
      event.preventDefault();
      this.save();
      this.input.value = this.notes.get(this.turn) ?? '';
    });
    // Kept with every keystroke, so that nothing typed is lost with a reload or a closed tab;
    // the field shows the note as kept once it is left.
    this.input.addEventListener('input', () => this.save());
    this.input.addEventListener('change', () => {
      this.input.value = this.notes.get(this.turn) ?? '';
    });
  }

  // A history shown and its notes.
  show(notes) {
    this.notes = notes;
    this.form.hidden = false;
    this.input.value = notes.get(this.turn) ?? '';
    this.status(null);
  }

  // The notes as kept now (another tab wrote some): what the player is typing stays as it is.
  refresh(notes) {
    this.notes = notes;
    if (document.activeElement !== this.input) this.input.value = notes.get(this.turn) ?? '';
  }

  hide() {
    this.notes = new Map();
    this.form.hidden = true;
  }

  // What the field says under it: [Japanese, English], or null for nothing.
  // The message `id` under the field, or nothing for null.
  status(id) {
    if (id === null) byId('season-note-status').replaceChildren();
    else say(byId('season-note-status'), ...text(id));
  }

  // The season shown: its note in the field.
  mark(turn) {
    if (turn === this.turn) return;
    this.turn = turn;
    this.input.value = this.notes.get(turn) ?? '';
  }

  save() {
    const note = cleanNote(this.input.value);
    if (note === (this.notes.get(this.turn) ?? '')) return;
    const notes = new Map(this.notes);
    if (note) notes.set(this.turn, note);
    else notes.delete(this.turn);
    this.notes = notes;
    const kept = this.store.saveNote(this.turn, note);
    this.status(!kept ? NotSaved : note ? Saved : Removed);
    this.changed(notes);
  }
}
