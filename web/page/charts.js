// The charts under the map: the shapes of chart_shapes.js drawn as SVG, a marker at the turn
// shown, a click, tap or drag to go to the turn under it (so do the arrow keys, Home and
// End), and a table of the figures.
import {
  ChartHeight, chartShapes, chartTitles, chartTurns, ChartWidth, chartX, MarkerSpans, NarrowestChart, seriesKey, turnAtX,
} from './chart_shapes.js';
import { byId, say, svgElement } from './dom.js';
import { CursorColour, MarkerColour, Theme } from './theme.js';
import { turnName } from './wording.js';
import { told } from './language.js';

export const BandFills = { white: Theme.brightWhite, yellow: Theme.brightYellow, blue: Theme.blue };

export class Charts {
  // `goTo(turn)` is called for a turn chosen on the charts.
  constructor(facts, goTo) {
    this.facts = facts;
    this.goTo = goTo;
    this.svg = byId('chart');
    this.width = ChartWidth;
    this.figures = [];
    this.turning = {};
    this.moments = [];
    this.second = null;  // { names: [first, second], figures } of a campaign laid beside
    this.marker = null;
    this.dragging = false;
    this.svg.addEventListener('pointerdown', (event) => {
      if (this.figures.length === 0) return;
      this.dragging = true;
      this.svg.setPointerCapture(event.pointerId);
      this.goTo(this.recordedTurn(this.turnAtPointer(event)));
    });
    this.svg.addEventListener('pointermove', (event) => {
      if (this.figures.length === 0) return;
      const turn = this.turnAtPointer(event);
      this.pointAt(turn);
      if (this.dragging) this.goTo(this.recordedTurn(turn));
      else this.readOut(turn);
    });
    this.svg.addEventListener('pointerleave', () => {
      this.pointAt(null);
      this.readOut(this.shown);
    });
    for (const end of ['pointerup', 'pointercancel']) {
      this.svg.addEventListener(end, () => { this.dragging = false; });
    }
    this.svg.addEventListener('keydown', (event) => this.takeKey(event));
    // A phone turned, a window narrowed: the charts drawn again at their new width.
    new ResizeObserver(() => {
      if (this.figures.length > 0 && this.fittedWidth() !== this.width) this.drawShapes();
    }).observe(byId('chart-panel'));
  }

  // As wide as the charts stand, in CSS pixels, within the widths they are drawn at.
  fittedWidth() {
    const standing = Math.round(byId('chart-panel').getBoundingClientRect().width);
    return Math.min(ChartWidth, Math.max(NarrowestChart, standing));
  }

  shapes() {
    return chartShapes(this.figures, this.facts.provinceCount, BandFills, this.facts.firstYear,
      this.turning, this.width, this.moments, this.second?.figures, chartTitles());
  }

  // A second campaign beside the first ({ names: [first, second], figures }), or null: its
  // kokudaka and rank drawn dotted on the same scales, the key saying which is which.
  setSecond(second) {
    this.second = second;
    const key = byId('chart-series');
    key.hidden = second === null;
    if (second) say(key, ...seriesKey(second.names));
    if (this.figures.length > 0) this.drawShapes();
  }

  // A new history's figures, its turning points and its key moments to mark.
  draw(figures, turning = {}, moments = []) {
    this.figures = figures;
    this.turning = turning;
    this.moments = moments;
    this.svg.replaceChildren();
    this.marker = null;
    byId('chart-panel').hidden = figures.length === 0;
    if (figures.length === 0) return;
    this.svg.setAttribute('aria-valuemax', String(figures.length));
    this.drawShapes();
    this.fillTable();
  }

  drawShapes() {
    this.width = this.fittedWidth();
    this.svg.setAttribute('viewBox', `0 0 ${this.width} ${ChartHeight}`);
    this.marker = svgElement('path', { stroke: MarkerColour, 'stroke-width': 2 });
    // Where the pointer is: a thin line through the plots, beside the marker of the turn shown.
    this.cursor = svgElement('path', { stroke: CursorColour, 'stroke-width': 1,
      'stroke-dasharray': '3 3', id: 'chart-cursor', visibility: 'hidden' });
    this.svg.replaceChildren(...this.shapes().map(svgOfShape), this.cursor, this.marker);
    if (this.shown) this.mark(this.shown);
  }

  fillTable() {
    const rows = this.figures.map((figure, i) => {
      const row = document.createElement('tr');
      const [japanese, english] = turnName(this.facts, i + 1);
      for (const value of [told(japanese, english), figure.kokudaka, figure.rank, figure.blue,
        figure.yellow, figure.white]) {
        const cell = document.createElement('td');
        cell.textContent = String(value);
        row.append(cell);
      }
      return row;
    });
    byId('chart-table').querySelector('tbody').replaceChildren(...rows);
  }

  mark(turn) {
    if (!this.marker) return;
    this.shown = turn;
    const x = chartX(this.turns, turn, this.width).toFixed(1);
    this.marker.setAttribute('d', MarkerSpans.map(([top, bottom]) => `M${x} ${top}V${bottom}`).join(''));
    const [japanese, english] = turnName(this.facts, turn);
    this.svg.setAttribute('aria-valuenow', String(turn));
    this.svg.setAttribute('aria-valuetext', told(japanese, english));
    this.readOut(turn);
  }

  // The cursor line at `turn`, or none.
  pointAt(turn) {
    if (!this.cursor) return;
    this.cursor.setAttribute('visibility', turn === null ? 'hidden' : 'visible');
    if (turn === null) return;
    const x = chartX(this.turns, turn, this.width).toFixed(1);
    this.cursor.setAttribute('d', MarkerSpans.map(([top, bottom]) => `M${x} ${top}V${bottom}`).join(''));
  }

  // The figures at `turn` in words, under the charts: the turn shown, or the one pointed at.
  // Past the first campaign's end, the second's alone.
  readOut(turn) {
    const figure = this.figures[turn - 1];
    const beside = this.second?.figures[turn - 1];
    if (!figure && !beside) return;
    const [japanese, english] = turnName(this.facts, turn);
    const [besideJa, besideEn] = beside
      ? [`（${this.second.names[1]}: ${beside.line[0]}）`, ` (${this.second.names[1]}: ${beside.line[1]})`]
      : ['', ''];
    const [firstJa, firstEn] = figure ? [` ${figure.line[0]}`, ` ${figure.line[1]}`] : ['', ''];
    say(byId('chart-readout'), `${japanese}:${firstJa}${besideJa}`, `${english}:${firstEn}${besideEn}`);
  }

  hide() {
    this.figures = [];
    this.marker = null;
    byId('chart-panel').hidden = true;
  }

  // The turns the charts run across: a longer second campaign's runs on past the first's.
  get turns() {
    return chartTurns(this.figures, this.second?.figures);
  }

  // The turn of the campaign shown nearest to `turn`: past its end, its last.
  recordedTurn(turn) {
    return Math.min(turn, this.figures.length);
  }

  turnAtPointer(event) {
    const rect = this.svg.getBoundingClientRect();
    return turnAtX(this.turns, ((event.clientX - rect.left) / rect.width) * this.width,
      this.width);
  }

  takeKey(event) {
    const now = Number(this.svg.getAttribute('aria-valuenow')) || 1;
    const last = Math.max(1, this.figures.length);
    const to = { ArrowLeft: now - 1, ArrowDown: now - 1, ArrowRight: now + 1, ArrowUp: now + 1,
      Home: 1, End: last }[event.key];
    if (to === undefined) return;
    event.preventDefault();
    this.goTo(Math.min(Math.max(1, to), last));
  }
}

function svgOfShape(shape) {
  if (shape.rule) {
    const [[x1, y1], [x2, y2]] = shape.rule;
    return svgElement('line', { x1, y1, x2, y2, stroke: shape.stroke, 'stroke-width': 1,
      class: 'grid', 'shape-rendering': 'crispEdges' });
  }
  if (shape.text) {
    const label = svgElement('text', { x: shape.x, y: shape.y, class: shape.className ?? 'axis',
      'text-anchor': shape.anchor ?? 'start' });
    label.textContent = shape.text;
    return label;
  }
  if (shape.path && shape.moment) {
    return svgElement('path', { d: shape.path, fill: shape.fill, stroke: shape.stroke,
      class: 'key-moment', 'data-place': shape.moment, 'data-turn': shape.turn });
  }
  if (shape.path && shape.kind) {
    const mark = svgElement('path', { d: shape.path, fill: shape.fill, stroke: shape.stroke,
      class: 'turning-point', 'data-kind': shape.kind, 'data-turn': shape.turn });
    return mark;
  }
  if (shape.path) {
    return svgElement('path', { d: shape.path, fill: shape.fill, 'shape-rendering': 'crispEdges' });
  }
  const points = shape.line.map(([x, y]) => `${x.toFixed(1)},${y.toFixed(1)}`).join(' ');
  const line = svgElement('polyline', { points, fill: 'none', stroke: shape.stroke ?? Theme.blue,
    'stroke-width': 2 });
  if (shape.dash) line.setAttribute('stroke-dasharray', shape.dash.join(' '));
  if (shape.second) line.classList.add('second');
  return line;
}
