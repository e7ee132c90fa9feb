// The regions of Japan as a table beside the timeline: each region's provinces by colour at
// the turn shown, as the module counts them; a region's name narrows the timeline to its
// provinces, as typing the name would, and the map to the region.
import { colourWords } from './changes.js';
import { bothOnly, byId, inLanguage, say, setText } from './dom.js';
import { text } from './texts.js';

export class RegionTable {
  // `choose(region)` narrows the timeline and the map to the region ({ ja, en, provinces }).
  constructor(facts, choose) {
    this.facts = facts;
    this.body = byId('regions-body');
    const words = colourWords(facts);
    const { blue, yellow, white } = facts.palette;
    byId('regions-head').replaceChildren(...[text('page.regions.region'), words[blue], words[yellow],
      words[white]].map(([ja, en]) => {
      const cell = document.createElement('th');
      cell.scope = 'col';
      say(cell, ja, en);
      return cell;
    }));
    this.cells = facts.regions.map((region) => {
      const row = document.createElement('tr');
      const name = document.createElement('th');
      name.scope = 'row';
      const button = document.createElement('button');
      button.type = 'button';
      button.append(inLanguage('ja', region.ja), bothOnly(), inLanguage('en', region.en));
      button.addEventListener('click', () => choose(region));
      name.append(button);
      const counts = [0, 1, 2].map(() => document.createElement('td'));
      row.append(name, ...counts);
      this.body.append(row);
      return counts;
    });
  }

  // After each showing: `shown.regions` is [blue, yellow, white] for each region.
  show(shown) {
    shown.regions.forEach((counts, region) => {
      counts.forEach((count, colour) => {
        setText(this.cells[region][colour], String(count));
      });
    });
  }
}
