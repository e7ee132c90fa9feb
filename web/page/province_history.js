// A province's history under the map, for the tile chosen: its colour across the whole
// campaign as a strip, each run of one colour as long as it lasted, and the runs in words
// ("黄 1562年 夏から / yellow since summer 1562"), each going to the season it began.
import { colourWords } from './changes.js';
import { byId, say, svgElement } from './dom.js';
import { colourFills } from './theme.js';
import { turnName } from './wording.js';

const StripWidth = 600;
const StripHeight = 16;

// The runs in words: [{ turn, ja, en }], one a run of one colour.
export function runWords(facts, runs) {
  const words = colourWords(facts);
  return runs.map(([first, , colour]) => {
    const [ja, en] = turnName(facts, first);
    return { turn: first, ja: `${words[colour][0]} ${ja}から`, en: `${words[colour][1]} since ${en}` };
  });
}

export class ProvinceHistory {
  // `goTo(turn)` is called for a run chosen.
  constructor(facts, goTo) {
    this.facts = facts;
    this.histories = [];
    this.province = null;
    this.fills = colourFills(facts);
    byId('province-runs').addEventListener('click', (event) => {
      const button = event.target instanceof Element ? event.target.closest('button') : null;
      if (button) goTo(Number(button.dataset.turn));
    });
  }

  // A new history's runs, province by province; the province shown stays chosen.
  setHistories(histories) {
    this.histories = histories;
    if (this.province !== null) this.show(this.province);
  }

  show(province) {
    this.province = province;
    const runs = this.histories[province] ?? [];
    const { ja, en } = this.facts.provinces[province];
    say(byId('province-history-heading'), `${ja}の歴史`, `History of ${en}`);
    const turns = runs.length ? runs[runs.length - 1][1] : 1;
    const strip = byId('province-strip');
    strip.replaceChildren(...runs.map(([first, last, colour]) => svgElement('rect', {
      x: ((first - 1) / turns) * StripWidth, y: 0, height: StripHeight,
      width: ((last - first + 1) / turns) * StripWidth, fill: this.fills[colour],
      'shape-rendering': 'crispEdges',
    })));
    byId('province-runs').replaceChildren(...runWords(this.facts, runs).map((run) => {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.turn = String(run.turn);
      say(button, run.ja, run.en);
      item.append(button);
      return item;
    }));
    byId('province-history').hidden = false;
  }

  hide() {
    this.histories = [];
    byId('province-history').hidden = true;
  }
}
