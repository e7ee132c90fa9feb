// "この季のメモ / Note on this season": the player's own sentence or two on the season shown,
// saved with Enter, the button, or on leaving the field; an empty note removes it. The notes
// are kept for the file on this browser (notes.js) and handed on to the timeline, the
// chronicle and the link.
import { byId, say } from './dom.js';
import { cleanNote, LongestNote, rememberNotes } from './notes.js';

export class NoteField {
  // `changed(notes)` is called with the notes (a Map of turn to text) after each change.
  constructor(changed) {
    this.changed = changed;
    this.form = byId('season-note-form');
    this.input = byId('season-note');
    this.input.maxLength = LongestNote;
    this.key = null;
    this.notes = new Map();
    this.turn = 1;
    this.form.addEventListener('submit', (event) => {
      event.preventDefault();
      this.save();
    });
    this.input.addEventListener('change', () => this.save());
  }

  // A history shown: the key its notes are kept by (null where they cannot be kept) and its
  // notes.
  show(key, notes) {
    this.key = key;
    this.notes = notes;
    this.form.hidden = false;
    this.input.value = notes.get(this.turn) ?? '';
    byId('season-note-status').textContent = '';
    if (key !== null && notes.size > 0) rememberNotes(key, notes);
  }

  hide() {
    this.key = null;
    this.notes = new Map();
    this.form.hidden = true;
  }

  // The season shown: its note in the field. What the player was writing there for another
  // season is saved for that season first.
  mark(turn) {
    const writing = document.activeElement === this.input;
    if (turn === this.turn && writing) return;
    if (writing) this.save();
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
    this.input.value = note;
    if (this.key !== null) rememberNotes(this.key, notes);
    if (note) say(byId('season-note-status'), 'メモを保存しました。', 'The note is saved.');
    else say(byId('season-note-status'), 'メモを消しました。', 'The note is removed.');
    this.changed(notes);
  }
}
