// The campaign's link: the address follows the turn shown (replacing its entry in the
// browser's history, never adding one, so a reload keeps one's place), and "Copy link" puts
// it on the clipboard, or, where the browser gives no clipboard, shows it selected in a field.
import { byId, say } from './dom.js';
import { packNotes } from './notes.js';
import { linkFragment, NotesLinkRoom, packHistory } from './share_link.js';
import { text } from './texts.js';

// The address is written once the turn has stayed this long: stepping, holding a key or
// playing fast would otherwise rewrite it more often than some browsers allow.
const FollowMilliseconds = 200;

export class ShareLink {
  constructor() {
    // What the fragment carries besides the turn: { history, name }, history null for the
    // demo; null while nothing can be linked to (no campaign, or one still being packed).
    this.link = null;
    this.packing = null;
    this.generation = 0;
    this.turn = 1;
    this.versus = null;  // the turn compared with, while comparing
    this.second = null;  // the campaign laid beside this one, { history, name }, as packed
    this.secondGeneration = 0;
    this.secondPacking = null;
    this.me = null;
    this.notes = '';  // packed; '' for none, or none that fit
    this.notesLeftOut = false;
    this.timer = null;
    this.field = byId('share-address');
    byId('copy-link').addEventListener('click', () => this.copy());
  }

  // A new load: until it says what it shows, the address names nothing.
  begin() {
    this.generation += 1;
    this.link = null;
    this.versus = null;
    this.second = null;
    this.packing = null;
    byId('share-box').hidden = true;
  }

  // The campaign shown is the demo.
  linkDemo() {
    this.link = { history: null, name: '' };
    this.write();
  }

  // The campaign shown is `bytes`, from the file `name`; `packed`, where known already,
  // is how a link wrote them.
  linkHistory(bytes, name, packed = null) {
    const { generation } = this;
    const pack = packed === null ? packHistory(bytes) : Promise.resolve(packed);
    this.packing = pack.then((history) => {
      if (generation !== this.generation) return;
      this.link = { history, name };
      this.write();
    });
  }

  // Nothing is shown that a link could name: the address holds no fragment.
  forget() {
    this.begin();
    clearTimeout(this.timer);
    this.timer = null;
    if (location.hash) history.replaceState(history.state, '', location.pathname + location.search);
  }

  // The colour the player said is theirs ('blue', 'yellow', 'white' or null), in the link.
  setColour(me) {
    this.me = me;
    this.write();
  }

  // A turn shown is yet to be written into the address.
  get following() { return this.timer !== null; }

  // The address changed under the page (Back, Forward, a link pasted): a turn still waiting to
  // be written belongs to the entry left, and must not overwrite the one arrived at.
  cancelFollow() {
    clearTimeout(this.timer);
    this.timer = null;
  }

  // The turn the one shown is compared with, or null when not comparing.
  setVersus(turn) {
    this.versus = turn;
    this.write();
  }

  // The campaign laid beside this one ({ bytes, names: [this, it] }), or null: packed as this
  // one is, and in the link once it is.
  setSecond(second) {
    const generation = ++this.secondGeneration;
    if (second === null) {
      this.second = null;
      this.write();
      return;
    }
    this.secondPacking = packHistory(second.bytes).then((history) => {
      if (generation !== this.secondGeneration) return;
      this.second = { history, name: second.names[1] };
      this.write();
    });
  }

  // The player's notes (a Map of turn to text), in the link where they fit.
  setNotes(notes) {
    const packed = packNotes(notes);
    this.notesLeftOut = packed.length > NotesLinkRoom;
    this.notes = this.notesLeftOut ? '' : packed;
    this.write();
  }

  follow(turn) {
    this.turn = turn;
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.write(), FollowMilliseconds);
  }

  write() {
    clearTimeout(this.timer);
    this.timer = null;
    if (this.link === null) return;
    const fragment = linkFragment({ ...this.link, turn: this.turn, versus: this.versus,
      me: this.me, notes: this.notes, second: this.second });
    if (location.hash !== fragment) history.replaceState(history.state, '', fragment);
    // A link shown goes on naming the turn shown.
    if (!byId('share-box').hidden) this.field.value = location.href;
  }

  async copy() {
    await this.packing;
    await this.secondPacking;
    this.write();
    if (this.link === null) return;
    const address = location.href;
    this.field.value = address;
    byId('share-box').hidden = false;
    const status = byId('share-status');
    const leftOut = this.notesLeftOut ? text('page.share.notes_too_long') : ['', ''];
    try {
      await navigator.clipboard.writeText(address);
      const [japanese, english] = text('page.share.copied');
      say(status, `${japanese}${leftOut[0]}`, `${english}${leftOut[1]}`);
    } catch {
      // No clipboard here (an older browser, or one that refuses the page): the link, ready
      // for the visitor's own copy.
      this.field.focus();
      this.field.select();
      const [japanese, english] = text('page.share.selected');
      say(status, `${japanese}${leftOut[0]}`, `${english}${leftOut[1]}`);
    }
  }
}
