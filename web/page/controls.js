// The controls under the terminal: first, previous, play/pause, next and last, a slider over
// the recorded turns, the speed of playing, and a field to go to a turn typed as g takes it.
// They drive the same session as the keys, and show where it is after each showing.
import { byId, say, setText } from './dom.js';
import { turnName } from './wording.js';
import { told } from './language.js';
import { text } from './texts.js';

// The turn the go-to field gives as its example: summer 1570.
const ExampleTurn = 78;

export class Controls {
  // `actions`: press(key code), goTo(turn), setPlayInterval(ms), turnNamed(text).
  constructor(facts, actions) {
    this.facts = facts;
    this.box = byId('controls');
    this.slider = byId('slider');
    this.retell();
    this.playButton = byId('play');
    this.lastTurn = 1;
    const { keys } = facts;
    byId('first').addEventListener('click', () => actions.goTo(1));
    byId('last').addEventListener('click', () => actions.goTo(this.lastTurn));
    byId('previous').addEventListener('click', () => actions.press(keys.previous));
    byId('next').addEventListener('click', () => actions.press(keys.next));
    this.playButton.addEventListener('click', () => actions.press(keys.play));
    this.slider.addEventListener('input', () => actions.goTo(Number(this.slider.value)));
    byId('speed').addEventListener('change', (event) =>
      actions.setPlayInterval(Number(event.target.value)));
    byId('go-to').addEventListener('submit', (event) => {
      event.preventDefault();
      this.goToTyped(actions);
    });
  }

  // The turn typed, in any form g reads; a text that names no recorded turn is said so.
  goToTyped(actions) {
    const typed = byId('go-to-turn').value.trim();
    const turn = typed ? actions.turnNamed(typed) : null;
    if (turn === null) {
      say(byId('go-to-status'), ...text('page.go_to.not_recorded', { typed }));
      return;
    }
    byId('go-to-status').replaceChildren();
    actions.goTo(turn);
  }

  // The go-to field's example, a season as the page's language writes it (summer 1570).
  retell() {
    byId('go-to-turn').placeholder = told(...turnName(this.facts, ExampleTurn));
  }

  show(shown) {
    this.lastTurn = Math.max(1, shown.recordedTurns);
    const [japanese, english] = turnName(this.facts, shown.turn);
    this.box.hidden = false;
    this.slider.max = String(this.lastTurn);
    this.slider.value = String(shown.turn);
    this.slider.disabled = this.lastTurn <= 1;
    this.slider.setAttribute('aria-valuetext', told(japanese, english));
    this.playButton.setAttribute('aria-pressed', String(shown.playing));
    setText(byId('play-icon'), shown.playing ? '❚❚' : '▶');
  }

  hide() {
    this.box.hidden = true;
  }
}
