// "自分の色 / Your colour": which of the three colours the player says is theirs, since the
// file does not say. Kept for the campaign on this browser (campaign_store.js) and carried in
// the link; the review, the chronicle and the legend speak of the player once it is said.
import { colourWords } from './changes.js';
import { byId, say } from './dom.js';
import { MyColours } from './share_link.js';
import { told } from './language.js';
import { text } from './texts.js';

export class MyColour {
  // `changed(colour)` is called with the colour chosen ('blue', 'yellow', 'white' or null).
  constructor(facts, changed) {
    this.select = byId('my-colour');
    const words = colourWords(facts);
    this.words = [['', ...text('page.colour.not_said')],
      ...MyColours.map((name) => [name, ...words[facts.palette[name]]])];
    this.select.replaceChildren(...this.words.map(([value]) => {
      const option = document.createElement('option');
      option.value = value;
      return option;
    }));
    this.retell();
    this.select.addEventListener('change', () => changed(this.colour()));
  }

  // The choices in the page's language.
  retell() {
    this.words.forEach(([, ja, en], i) => {
      this.select.options[i].textContent = told(ja, en);
    });
  }

  colour() {
    return this.select.value || null;
  }

  // A history shown, and the colour to show, from a link or kept.
  show(colour) {
    this.select.value = colour ?? '';
    byId('my-colour-field').hidden = false;
  }

  // Beside the choice, whose colour the story speaks of where none is chosen: the one found
  // from the kokudaka, or none; `player` as the module gives it with the campaign.
  showFound(player) {
    const found = byId('my-colour-found');
    if (!player || player.source === 'said') {
      found.replaceChildren();
    } else {
      say(found, ...player.words);
    }
  }

  hide() {
    byId('my-colour-field').hidden = true;
  }
}
