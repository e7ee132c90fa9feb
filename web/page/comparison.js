// Two turns compared: a control that takes the turn shown as the one to compare with, then, as
// the turn moves, the difference in words (the figures at both ends, the provinces gained into
// and lost from each colour) and on the map, where the provinces that differ are outlined
// dashed, so that it reads without colour.
import { byId, say, sayIfNew } from './dom.js';
import { text } from './texts.js';

export class Comparison {
  // `onChange()` is called when comparing starts or stops.
  constructor(onChange) {
    this.base = null;
    this.button = byId('compare');
    this.onChange = onChange;
    this.button.addEventListener('click', () => this.compareWith(this.base === null ? this.turn : null));
    this.turn = 1;
  }

  get comparing() { return this.base !== null; }

  // Compares the turn shown with `turn` from now on; null stops comparing.
  compareWith(turn) {
    this.base = turn;
    this.onChange();
  }

  // After each showing: `comparison` as the module gives it, or null when not comparing.
  show(turn, comparison) {
    this.turn = turn;
    this.button.setAttribute('aria-pressed', String(this.comparing));
    // The button says what a press does now.
    if (this.comparing) sayIfNew(this.button, ...text('page.compare.stop'));
    else sayIfNew(this.button, ...text('page.compare_with_this_turn'));
    const box = byId('comparison');
    if (!comparison) {
      box.hidden = true;
      return;
    }
    // A turn is never compared with itself: until the turn moves, the box says how to go on.
    if (comparison.from === comparison.to) {
      say(byId('comparison-summary'), ...text('page.compare.hint'));
      byId('comparison-moves').replaceChildren();
      box.hidden = false;
      return;
    }
    // With the player's colour said, the player's gains and losses first.
    const moves = [...(comparison.yours ?? []), ...comparison.words.moves];
    say(byId('comparison-summary'), ...comparison.words.summary);
    byId('comparison-moves').replaceChildren(...moves.map(([ja, en]) => {
      const item = document.createElement('li');
      say(item, ja, en);
      return item;
    }));
    box.hidden = false;
  }

  // A new history: nothing to compare with yet.
  reset() {
    this.base = null;
    this.button.setAttribute('aria-pressed', 'false');
    say(this.button, ...text('page.compare_with_this_turn'));
    byId('comparison').hidden = true;
  }
}
