// A province's history under the map, for the tile chosen: its colour across the whole
// campaign as a strip with its years along it, each run of one colour as long as it lasted,
// and the runs in the module's words with their start, end and length ("黄 1562年 夏から
// 1570年 春まで（32季） / yellow from summer 1562 to spring 1570 (32 seasons)"), each going to
// the season it began.
import { yearTicks } from './chart_shapes.js';
import { byId, say, svgElement } from './dom.js';
import { colourFills } from './theme.js';
import { text } from './texts.js';

const StripWidth = 600;
const StripHeight = 16;

// The runs as the module gives them ([first, last, colour, [Japanese, English]]):
// [{ turn, ja, en }], one a run of one colour.
export function runWords(runs) {
  return runs.map(([first, , , [ja, en]]) => ({ turn: first, ja, en }));
}

// Where each labelled year stands along a strip of `turns`, in percent of its width.
export function yearPlaces(turns, firstYear) {
  return yearTicks(turns, firstYear).map(({ year, turn }) =>
    ({ year, left: ((turn - 1) / turns) * 100 }));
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
    const [japanese, english] = [text('page.history_of', { province: ja })[0],
      text('page.history_of', { province: en })[1]];
    say(byId('province-history-heading'), japanese, english);
    const turns = runs.length ? runs[runs.length - 1][1] : 1;
    const strip = byId('province-strip');
    strip.replaceChildren(...runs.map(([first, last, colour]) => svgElement('rect', {
      x: ((first - 1) / turns) * StripWidth, y: 0, height: StripHeight,
      width: ((last - first + 1) / turns) * StripWidth, fill: this.fills[colour],
      'shape-rendering': 'crispEdges',
    })));
    byId('province-years').replaceChildren(...yearPlaces(turns, this.facts.firstYear).map(
      ({ year, left }) => {
        const label = document.createElement('span');
        label.style.left = `${left.toFixed(2)}%`;
        label.textContent = String(year);
        return label;
      }));
    byId('province-runs').replaceChildren(...runWords(runs).map((run) => {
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
