// The charts under the map: the shapes of chart_shapes.js drawn as SVG, a marker at the turn
// shown, a click, tap or drag to go to the turn under it (so do the arrow keys, Home and
// End), and a table of the figures.
import {
  chartShapes, ChartWidth, chartX, MarkerBottom, MarkerTop, turnAtX,
} from './chart_shapes.js';
import { byId, svgElement } from './dom.js';
import { MarkerColour, Theme } from './theme.js';
import { turnName } from './wording.js';

export const BandFills = { white: Theme.brightWhite, yellow: Theme.brightYellow, blue: Theme.blue };

export class Charts {
  // `goTo(turn)` is called for a turn chosen on the charts.
  constructor(facts, goTo) {
    this.facts = facts;
    this.goTo = goTo;
    this.svg = byId('chart');
    this.figures = [];
    this.marker = null;
    this.dragging = false;
    this.svg.addEventListener('pointerdown', (event) => {
      if (this.figures.length === 0) return;
      this.dragging = true;
      this.svg.setPointerCapture(event.pointerId);
      this.goTo(this.turnAtPointer(event));
    });
    this.svg.addEventListener('pointermove', (event) => {
      if (this.dragging) this.goTo(this.turnAtPointer(event));
    });
    for (const end of ['pointerup', 'pointercancel']) {
      this.svg.addEventListener(end, () => { this.dragging = false; });
    }
    this.svg.addEventListener('keydown', (event) => this.takeKey(event));
  }

  shapes() {
    return chartShapes(this.figures, this.facts.provinceCount, BandFills);
  }

  // A new history's figures.
  draw(figures) {
    this.figures = figures;
    this.svg.replaceChildren();
    this.marker = null;
    byId('chart-panel').hidden = figures.length === 0;
    if (figures.length === 0) return;
    this.svg.setAttribute('aria-valuemax', String(figures.length));
    this.svg.append(...this.shapes().map(svgOfShape));
    this.marker = svgElement('line', { y1: MarkerTop, y2: MarkerBottom, stroke: MarkerColour,
      'stroke-width': 2 });
    this.svg.append(this.marker);
    this.fillTable();
  }

  fillTable() {
    const rows = this.figures.map((figure, i) => {
      const row = document.createElement('tr');
      const [japanese, english] = turnName(this.facts, i + 1);
      for (const value of [`${japanese} / ${english}`, figure.kokudaka, figure.rank, figure.blue,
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
    const x = chartX(this.figures.length, turn).toFixed(1);
    this.marker.setAttribute('x1', x);
    this.marker.setAttribute('x2', x);
    const [japanese, english] = turnName(this.facts, turn);
    this.svg.setAttribute('aria-valuenow', String(turn));
    this.svg.setAttribute('aria-valuetext', `${japanese} / ${english}`);
  }

  hide() {
    this.figures = [];
    this.marker = null;
    byId('chart-panel').hidden = true;
  }

  turnAtPointer(event) {
    const rect = this.svg.getBoundingClientRect();
    return turnAtX(this.figures.length, ((event.clientX - rect.left) / rect.width) * ChartWidth);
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
  if (shape.text) {
    const label = svgElement('text', { x: shape.x, y: shape.y, class: 'axis' });
    label.textContent = shape.text;
    return label;
  }
  if (shape.path) {
    return svgElement('path', { d: shape.path, fill: shape.fill, 'shape-rendering': 'crispEdges' });
  }
  const points = shape.line.map(([x, y]) => `${x.toFixed(1)},${y.toFixed(1)}`).join(' ');
  return svgElement('polyline', { points, fill: 'none', stroke: Theme.blue, 'stroke-width': 2 });
}
