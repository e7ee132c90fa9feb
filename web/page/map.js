// The map of Japan beside the terminal: each province in its real shape (the module's, from
// open data whose credit shows under it), the islands the history leaves out in grey, or, as
// a choice that reads better on a phone, a tile a province where the core's table puts it; in
// the colour the terminal shows it. Provinces whose colour changed at this turn are outlined,
// and one hovered, tapped or focused says its colour and since when. The arrow keys move
// between provinces. On a phone the tiles are square, so that their names can be larger.
// Under the map, the turn's changes in words.
import { colourWords } from './changes.js';
import { byId, say, svgElement, swatch } from './dom.js';
import {
  nameLines, NarrowTileHeight, nearestTile, shapeNameMiddle, TileHeight, TileWidth, Ways,
} from './map_layout.js';
import { colourFills } from './theme.js';
import { currentLanguage, told } from './language.js';
import { text } from './texts.js';

export class JapanMap {
  // `onChoose(province)` is called for a tile chosen: clicked, tapped, or Enter on it.
  constructor(facts, onChoose = () => {}) {
    this.onChoose = onChoose;
    this.facts = facts;
    this.words = colourWords(facts);
    this.fills = colourFills(facts);
    this.me = null;
    this.changesSaid = null;
    this.svg = byId('map');
    this.tiles = facts.provinces.map((province, index) => this.buildTile(province, index));
    this.style = 'tiles';
    this.shapes = null;
    this.svg.addEventListener('keydown', (event) => this.moveFocus(event));
    // page.css says when the phone layout holds.
    const narrow = () =>
      getComputedStyle(document.documentElement).getPropertyValue('--layout').trim() === 'narrow';
    let placedNarrow = narrow();
    this.placeTiles(placedNarrow);
    window.addEventListener('resize', () => {
      if (narrow() === placedNarrow) return;
      placedNarrow = narrow();
      this.placeTiles(placedNarrow);
    });
  }

  placeTiles(narrow) {
    this.narrow = narrow;
    if (this.style === 'shapes') return;
    placeTiles(this.svg, this.tiles, this.facts, narrow);
  }

  // The page's language changed: the shapes' names follow it (the tiles have room for the
  // game's names alone).
  relabel() {
    if (this.style === 'shapes') placeShapes(this.svg, this.tiles, this.shapes);
  }

  // 'shapes', drawn from `shapes` (the module's, read when first needed), or 'tiles'.
  setStyle(style, shapes = null) {
    this.style = style;
    byId('map-credit').hidden = style !== 'shapes';
    if (style === 'shapes') this.shapes ??= shapes;
    else for (const tile of this.tiles) tile.group.append(tile.text);
    placeMap(this.svg, this.tiles, this.facts, style === 'shapes' ? this.shapes : null,
      this.narrow);
  }

  buildTile({ ja, en, column, row }, index) {
    const group = svgElement('g', { class: 'tile', role: 'img', tabindex: index ? '-1' : '0' });
    const title = svgElement('title', {});
    const rect = svgElement('rect', { class: 'face' });
    const shape = svgElement('path', { class: 'face' });
    const text = svgElement('text', { lang: 'ja', class: 'any-language tile-name', 'aria-hidden': 'true' });
    group.append(title, rect, shape, text);
    this.svg.append(group);
    const tile = { group, title, rect, shape, text, name: ja, english: en, column, row, tileColumn: column,
      tileRow: row, words: ['', ''], colour: null, changed: false, way: '', compared: false,
      label: '' };
    for (const event of ['focus', 'mouseenter', 'click']) {
      group.addEventListener(event, () => say(byId('tile-info'), ...tile.words));
    }
    group.addEventListener('click', () => this.onChoose(index));
    group.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      this.onChoose(index);
    });
    return tile;
  }

  moveFocus(event) {
    const way = Ways[event.key];
    const from = this.tiles.find((tile) => tile.group === event.target);
    if (!way || !from) return;
    event.preventDefault();
    const to = nearestTile(this.tiles, from, way);
    if (!to) return;
    from.group.setAttribute('tabindex', '-1');
    to.group.setAttribute('tabindex', '0');
    to.group.focus();
  }

  // The colour the player said is theirs (a palette colour, or null): the tiles it gains and
  // loses at a turn are outlined each their own way.
  setMine(me) {
    this.me = me;
  }

  // How the tile changed for the player at this turn: 'gained', 'lost' or ''.
  wayOf(change) {
    if (!change || this.me === null) return '';
    if (change.to === this.me) return 'gained';
    return change.from === this.me ? 'lost' : '';
  }

  // `changes`: the turn's, { province, from, to, words } as the module gives them.
  show(shown, changes) {
    const changed = new Set(changes.map((change) => change.province));
    const byProvince = new Map(changes.map((change) => [change.province, change]));
    this.tiles.forEach((tile, province) => {
      const colour = shown.colors[province];
      tile.words = shown.tiles[province];
      const label = told(...tile.words);
      // Only what differs is written: a move of the slider stays within its frame.
      if (tile.colour !== colour) {
        tile.colour = colour;
        tile.rect.setAttribute('fill', this.fills[colour]);
        tile.shape.setAttribute('fill', this.fills[colour]);
      }
      if (tile.changed !== changed.has(province)) {
        tile.changed = changed.has(province);
        tile.group.classList.toggle('changed', tile.changed);
      }
      const way = this.wayOf(byProvince.get(province));
      if (tile.way !== way) {
        if (tile.way) tile.group.classList.remove(tile.way);
        if (way) tile.group.classList.add(way);
        tile.way = way;
      }
      if (tile.label !== label) {
        tile.label = label;
        tile.group.setAttribute('aria-label', label);
        tile.title.textContent = label;
      }
    });
    this.listChanges(changes);
    byId('map-panel').hidden = false;
  }

  // Built again only where they differ from the list shown.
  listChanges(changes) {
    const said = changes.map((change) => change.words[1]).join('\n');
    if (this.changesSaid === said) return;
    this.changesSaid = said;
    const list = byId('changes');
    list.replaceChildren();
    for (const change of changes) {
      const item = document.createElement('li');
      const words = document.createElement('span');
      say(words, ...change.words);
      item.append(swatch(this.words[change.from][2]), swatch(this.words[change.to][2]), words);
      list.append(item);
    }
    if (changes.length === 0) {
      const item = document.createElement('li');
      say(item, ...text('view.no_change'));
      list.append(item);
    }
  }

  // A region chosen (a Set of its provinces), or none: the provinces outside it dimmed.
  narrowTo(provinces) {
    this.tiles.forEach((tile, province) => {
      tile.group.classList.toggle('outside', Boolean(provinces) && !provinces.has(province));
    });
  }

  // The provinces that differ between two turns compared (a Set of indexes), or none.
  compare(provinces) {
    this.tiles.forEach((tile, province) => {
      const compared = Boolean(provinces && provinces.has(province));
      if (tile.compared !== compared) {
        tile.compared = compared;
        tile.group.classList.toggle('compared', compared);
      }
    });
  }

  hide() {
    byId('map-panel').hidden = true;
  }
}

// Lays `tiles` out on `svg` in the provinces' `shapes` (the module's), or where none are given
// as tiles, each back in its place on the grid with the game's name.
export function placeMap(svg, tiles, facts, shapes, narrow) {
  svg.classList.toggle('shapes', Boolean(shapes));
  if (shapes) {
    placeShapes(svg, tiles, shapes);
    return;
  }
  for (const tile of tiles) {
    [tile.column, tile.row] = [tile.tileColumn, tile.tileRow];
    tile.text.setAttribute('lang', 'ja');
  }
  placeTiles(svg, tiles, facts, narrow);
}

// The names on the shapes: this many grid units high, drawn where the shape's box holds the
// name; in English where the page speaks English alone.
const ShapeNameSize = 44;

// Lays the provinces out in their shapes on `svg`, the grey islands under them; a name at its
// label point where it fits, the rest named by their titles alone, the names in a layer over
// every shape, since a name may reach over a neighbour. A province's place for the arrow keys
// is its label point, in tiles of the same proportions as the grid's.
export function placeShapes(svg, tiles, shapes) {
  svg.setAttribute('viewBox', `0 0 ${shapes.width} ${shapes.height}`);
  svg.classList.remove('narrow');
  if (!svg.querySelector('.island')) {
    svg.prepend(...shapes.islands.map((d) => svgElement('path', { class: 'island', d, 'aria-hidden': 'true' })));
  }
  let names = svg.querySelector('g.names');
  if (!names) {
    names = svgElement('g', { class: 'names', 'aria-hidden': 'true' });
    svg.append(names);
  }
  names.append(...tiles.map((tile) => tile.text));
  const english = currentLanguage() === 'en';
  tiles.forEach((tile, index) => {
    const [d, [x, y], box] = shapes.provinces[index];
    tile.shape.setAttribute('d', d);
    const name = english ? tile.english : tile.name;
    // The page's monospace face: a Latin letter 0.6 of a kanji's width.
    const width = name.length * ShapeNameSize * (english ? 0.6 : 1);
    const middle = shapeNameMiddle(width, box, x, ShapeNameSize, shapes.width);
    tile.text.setAttribute('y', y);
    tile.text.setAttribute('lang', english ? 'en' : 'ja');
    tile.text.replaceChildren();
    if (middle !== null) {
      const span = svgElement('tspan', { x: middle, dy: '0' });
      span.textContent = name;
      tile.text.append(span);
    }
    [tile.column, tile.row] = [x / 180, y / 160];
  });
}

// Lays `tiles` ({ rect, text, name, column, row }) out on `svg` as the map of `facts` places
// them: a desktop's wide tiles, or with `narrow` a phone's square ones with larger names.
export function placeTiles(svg, tiles, facts, narrow) {
  const height = narrow ? NarrowTileHeight : TileHeight;
  svg.setAttribute('viewBox', `0 0 ${facts.mapColumns * TileWidth} ${facts.mapRows * height}`);
  svg.classList.toggle('narrow', narrow);
  for (const tile of tiles) {
    const x = tile.column * TileWidth;
    const y = tile.row * height;
    for (const [name, value] of [['x', x + 1], ['y', y + 1], ['width', TileWidth - 2],
      ['height', height - 2]]) {
      tile.rect.setAttribute(name, value);
    }
    const lines = nameLines(tile.name, narrow);
    tile.text.setAttribute('y', y + height / 2);
    tile.text.replaceChildren(...lines.map((line, i) => {
      const span = svgElement('tspan', { x: x + TileWidth / 2,
        dy: lines.length === 1 ? '0' : `${i === 0 ? -0.5 : 1}em` });
      span.textContent = line;
      return span;
    }));
  }
}
