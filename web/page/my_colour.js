// "自分の色 / Your colour": which of the three colours the player says is theirs, since the
// file does not say. Remembered for each file on this browser (by a fingerprint of its bytes,
// never the bytes) and carried in the link; the review, the chronicle and the legend speak of
// the player once it is said.
import { colourWords } from './changes.js';
import { byId } from './dom.js';
import { MyColours } from './share_link.js';

const StoragePrefix = 'turnview-colour:';

// FNV-1a of the history's bytes, in hex: the same file gives the same key.
export function fingerprint(bytes) {
  let hash = 0x811c9dc5;
  for (const byte of bytes) hash = Math.imul(hash ^ byte, 0x01000193) >>> 0;
  return hash.toString(16).padStart(8, '0');
}

// The colour remembered for the file, or null; storage may be refused (a private window).
export function rememberedColour(key) {
  try {
    const colour = localStorage.getItem(StoragePrefix + key);
    return MyColours.includes(colour) ? colour : null;
  } catch {
    return null;
  }
}

function remember(key, colour) {
  try {
    if (colour === null) localStorage.removeItem(StoragePrefix + key);
    else localStorage.setItem(StoragePrefix + key, colour);
  } catch {
    // Not remembered: the link still carries it.
  }
}

export class MyColour {
  // `changed(colour)` is called with the colour chosen ('blue', 'yellow', 'white' or null).
  constructor(facts, changed) {
    this.select = byId('my-colour');
    this.key = null;
    const words = colourWords(facts);
    this.select.replaceChildren(...[['', '言わない', 'not said'],
      ...MyColours.map((name) => [name, ...words[facts.palette[name]]])].map(([value, ja, en]) => {
      const option = document.createElement('option');
      option.value = value;
      option.textContent = `${ja} / ${en}`;
      return option;
    }));
    this.select.addEventListener('change', () => {
      const colour = this.colour();
      if (this.key !== null) remember(this.key, colour);
      changed(colour);
    });
  }

  colour() {
    return this.select.value || null;
  }

  // A history shown: its key (null for none that can be remembered, the demo's is its own)
  // and the colour to show, from a link or remembered.
  show(key, colour) {
    this.key = key;
    this.select.value = colour ?? '';
    byId('my-colour-field').hidden = false;
    if (key !== null && colour !== null) remember(key, colour);
  }

  hide() {
    this.key = null;
    byId('my-colour-field').hidden = true;
  }
}
