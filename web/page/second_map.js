// The second campaign's map under the first's: the same shapes or tiles, as the first map is
// drawn, in the colours of the second campaign at the season shown, so that two campaigns read
// side by side. On a phone one map shows at a time, and a switch shows the other.
import { byId, say, svgElement } from './dom.js';
import { placeMap, placeShapes, placeTiles } from './map.js';
import { colourFills } from './theme.js';
import { turnName } from './wording.js';
import { text } from './texts.js';

const narrowLayout = () =>
  getComputedStyle(document.documentElement).getPropertyValue('--layout').trim() === 'narrow';

export class SecondMap {
  constructor(facts) {
    this.facts = facts;
    this.fills = colourFills(facts);
    this.svg = byId('second-map');
    this.tiles = facts.provinces.map(({ ja, en, column, row }) => {
      const rect = svgElement('rect', { class: 'face' });
      const shape = svgElement('path', { class: 'face' });
      const text = svgElement('text', { lang: 'ja', class: 'any-language tile-name' });
      this.svg.append(rect, shape, text);
      return { rect, shape, text, name: ja, english: en, column, row, tileColumn: column,
        tileRow: row };
    });
    this.shapes = null;
    let placedNarrow = narrowLayout();
    this.place(placedNarrow);
    window.addEventListener('resize', () => {
      if (narrowLayout() === placedNarrow) return;
      placedNarrow = narrowLayout();
      this.place(placedNarrow);
    });
    const switcher = byId('switch-map');
    switcher.addEventListener('click', () => {
      const second = switcher.getAttribute('aria-pressed') !== 'true';
      switcher.setAttribute('aria-pressed', String(second));
      byId('map-panel').classList.toggle('showing-second', second);
    });
  }

  // Where the first map puts its tiles, on a desktop or a phone.
  place(narrow) {
    this.narrow = narrow;
    if (!this.shapes) placeTiles(this.svg, this.tiles, this.facts, narrow);
  }

  // As the first map is drawn: 'shapes', from `shapes` (the module's), or 'tiles'.
  setStyle(style, shapes) {
    this.shapes = style === 'shapes' ? shapes : null;
    placeMap(this.svg, this.tiles, this.facts, this.shapes, this.narrow);
  }

  // The page's language changed: the shapes' names follow it.
  relabel() {
    if (this.shapes) placeShapes(this.svg, this.tiles, this.shapes);
  }

  // `second` ({ name, colours }, colours every province's palette colour, turn after turn) at
  // turn `turn`; past its last recorded turn, at its last.
  show(second, turn) {
    byId('second-map-box').hidden = false;
    byId('switch-map').hidden = false;
    const turns = second.colours.length / this.facts.provinceCount;
    const at = Math.min(turn, turns);
    const [japanese, english] = turnName(this.facts, at);
    say(byId('second-map-name'), text('page.second_map.name', { name: second.name, date: japanese })[0],
      text('page.second_map.name', { name: second.name, date: english })[1]);
    const first = (at - 1) * this.facts.provinceCount;
    this.tiles.forEach((tile, province) => {
      const fill = this.fills[second.colours[first + province]];
      tile.rect.setAttribute('fill', fill);
      tile.shape.setAttribute('fill', fill);
    });
  }

  hide() {
    byId('second-map-box').hidden = true;
    byId('switch-map').hidden = true;
    byId('switch-map').setAttribute('aria-pressed', 'false');
    byId('map-panel').classList.remove('showing-second');
  }
}
