// Two campaigns side by side: "別の記録と比べる / Compare with another file" opens a second
// history beside the one shown (a link may carry it too). The header names it and tells its
// figures at the season the slider shows (one slider moves both), the charts draw it beside
// the first, and a table gives both campaigns' figures as the module works them out, the same
// as `turnview --compare`.
import { byId, say } from './dom.js';
import { SecondMap } from './second_map.js';
import { LinkError, SecondCampaignDamaged, unpackHistory } from './share_link.js';
import { shownName, turnName } from './wording.js';
import { text } from './texts.js';

// A second campaign ({ figures, recordedTo }) at turn `turn`: its kokudaka and rank, or how
// far it is recorded, [Japanese, English], as the module words them.
export function secondLine({ figures, recordedTo }, turn) {
  return figures[turn - 1]?.line ?? recordedTo;
}

// The same with the season before it.
export function secondAtTurn(facts, second, turn) {
  const [dateJa, dateEn] = turnName(facts, turn);
  const [japanese, english] = secondLine(second, turn);
  return [`${dateJa} ${japanese}`, `${dateEn}: ${english}`];
}

export class SecondCampaign {
  // `state` is the page's; `me()` gives the player's colour (a palette colour, or null);
  // `onChange(second)` hears of the campaign beside the first ({ names, figures, recordedTo,
  // bytes }, or null).
  constructor(state, me, onChange) {
    this.state = state;
    this.me = me;
    this.onChange = onChange;
    this.second = null;  // { name, bytes, figures, colours, recordedTo }
    this.map = new SecondMap(state.facts);
    this.generation = 0;
    byId('close-second').addEventListener('click', () => this.close());
  }

  async open(file) {
    const generation = ++this.generation;
    const name = shownName(file.name);
    let bytes;
    try {
      // What lies past a history's size is not the history's: it is never read.
      bytes = new Uint8Array(await file.slice(0, this.state.facts.recordBytes).arrayBuffer());
    } catch {
      if (generation === this.generation) this.refuse(name, this.state.bridge.secondUnreadable());
      return;
    }
    if (generation === this.generation) this.openBytes(bytes, name, file.size);
  }

  // The campaign a link lays beside its own ({ history, name }, as packed): one that cannot
  // be read is said so, and the link's own campaign goes on alone.
  async openLinked({ history, name }) {
    const generation = ++this.generation;
    let bytes;
    try {
      bytes = await unpackHistory(history, this.state.facts.recordBytes);
    } catch (error) {
      if (!(error instanceof LinkError)) throw error;
      if (generation === this.generation) {
        this.close();
        say(byId('second-status'), ...text(SecondCampaignDamaged));
      }
      return;
    }
    if (generation === this.generation) this.openBytes(bytes, shownName(name), bytes.length);
  }

  // A second history of a file of `size` bytes, told as the first would be: a longer file is
  // said so, and one with no recorded turn has nothing to lay beside the first.
  openBytes(bytes, name, size) {
    if (!this.state.shown) return;
    const opened = this.state.bridge.openSecond(bytes);
    if (opened.problem) {
      this.refuse(name, opened.problem);
      return;
    }
    const notes = this.state.bridge.loadNotes(size, opened.turns);
    const said = [notes.map(([japanese]) => japanese).join(' '),
      notes.map(([, english]) => english).join(' ')];
    if (opened.turns === 0) {
      this.refuse(name, said);
      return;
    }
    this.second = { name, bytes, figures: opened.figures, colours: opened.colours,
      recordedTo: opened.recordedTo };
    byId('second-status').replaceChildren();
    if (notes.length > 0) say(byId('second-status'), `${name}: ${said[0]}`, `${name}: ${said[1]}`);
    this.show();
  }

  // A file that is no history: said, and the campaign shown goes on alone.
  refuse(name, [japanese, english]) {
    this.close();
    say(byId('second-status'), `${name}: ${japanese}`, `${name}: ${english}`);
  }

  close() {
    this.second = null;
    this.state.bridge.closeSecond();
    byId('second-status').replaceChildren();
    this.show();
  }

  // The first campaign changed (another file, or the player's colour): the table again.
  show() {
    const shown = this.second !== null && this.state.shown !== null;
    byId('campaigns-panel').hidden = this.state.shown === null;
    byId('close-second').hidden = !shown;
    byId('campaigns-scroll').hidden = !shown;
    byId('second-position').hidden = !shown;
    if (!shown) this.map.hide();
    this.onChange(shown ? { names: [this.state.fileName, this.second.name],
      figures: this.second.figures, recordedTo: this.second.recordedTo, bytes: this.second.bytes }
      : null);
    if (!shown) return;
    byId('campaigns-first').textContent = this.state.fileName;
    byId('campaigns-second').textContent = this.second.name;
    byId('second-name').textContent = this.second.name;
    const cell = (kind, [japanese, english]) => {
      const element = document.createElement(kind);
      if (kind === 'th') element.scope = 'row';
      if (japanese === english) element.textContent = japanese;
      else say(element, japanese, english);
      return element;
    };
    byId('campaigns-table').tBodies[0].replaceChildren(
      ...this.state.bridge.campaignFigures(this.me()).map(({ name, values }) => {
        const row = document.createElement('tr');
        row.append(cell('th', name), ...values.map((value) => cell('td', value)));
        return row;
      }));
    this.mark(this.state.shown.turn);
  }

  // The second campaign at turn `turn`, the season the first is shown at.
  mark(turn) {
    if (!this.second) return;
    const [japanese, english] = secondAtTurn(this.state.facts, this.second, turn);
    byId('second-position-ja').textContent = japanese;
    byId('second-position-en').textContent = english;
    this.map.show(this.second, turn);
  }

  // Nothing shown: nothing to compare with.
  hide() {
    byId('campaigns-panel').hidden = true;
    byId('second-position').hidden = true;
    this.map.hide();
  }
}
