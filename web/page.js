// The page around the viewer: a terminal (xterm.js) for its screens and keys, a file picker,
// a drop target and the demo button, controls for every hand (buttons, a slider, swipes, the
// keys wherever focus is), the map, the charts, and pictures and figures to save. Files are
// read with the File API, in the page, and handed to the WebAssembly module, which keeps the
// one state of the viewing; nothing is sent anywhere.
'use strict';

(function () {
  // The turn screen's 56 columns, its 20 rows and the two lines that follow Esc.
  const Columns = 56;
  const Rows = 22;
  const FlashMilliseconds = 150;
  const LargestFont = 20;
  const SmallestFont = 6;
  const SwipePixels = 40;
  // Fonts with Japanese glyphs first, in the order of the systems that have them, then any
  // monospace; box width is kept by the terminal whatever the font.
  const FontFamily =
    '"BIZ UDGothic", "MS Gothic", "Osaka-Mono", "Noto Sans Mono CJK JP", "Source Han Code JP", ' +
    '"IPAGothic", "TakaoGothic", "VL Gothic", monospace';
  // Every colour at least 4.5:1 on black: blue is lighter than a console's, still plainly blue.
  const Theme = {
    background: '#000000',
    foreground: '#c0c0c0',
    blue: '#7aa5ff',
    green: '#4e9a06',
    brightYellow: '#fce94f',
    brightWhite: '#ffffff',
  };
  const RecordBytes = 6264;
  const SpaceKey = 32;
  const BackspaceKey = 8;
  const PlayKey = 112;
  const SeasonsJapanese = ['春', '夏', '秋', '冬'];
  const SeasonsEnglish = ['spring', 'summer', 'autumn', 'winter'];
  // Error numbers the loader reports.
  const ReadPastEnd = 100;

  const byId = (id) => document.getElementById(id);
  const container = byId('terminal');
  const fileInput = byId('history-file');
  const chooseButton = byId('choose');
  const demoButton = byId('demo');
  const controls = byId('controls');
  const slider = byId('slider');
  const playButton = byId('play');

  const terminal = new Terminal({
    cols: Columns,
    rows: Rows,
    fontFamily: FontFamily,
    fontSize: 16,
    cursorBlink: false,
    scrollback: 0,
    theme: Theme,
  });
  terminal.open(container);
  // Tab moves on through the page, as everywhere else.
  terminal.attachCustomKeyEventHandler((event) => event.key !== 'Tab');
  // A tap never brings up a phone's keyboard: the viewer needs none.
  terminal.textarea.setAttribute('inputmode', 'none');
  // A keyboard's Backspace that an input method turns into an edit rather than a key.
  terminal.textarea.addEventListener('beforeinput', (event) => {
    if (event.inputType === 'deleteContentBackward') terminal.input('\x7f', true);
  });

  let module = null;
  let wakeTimer = null;
  let tickTimer = null;
  let firstScreen = true;
  let fileName = '';
  let recordedTurns = 0;
  let lastShown = null;
  const notes = [];

  const finePointer = window.matchMedia('(pointer: fine)').matches;
  function focusTerminal() {
    if (finePointer) terminal.focus();
  }

  // The terminal's font as large as the width allows, up to a desktop's size.
  function fitFont() {
    const screen = container.querySelector('.xterm-screen');
    const cellWidth = screen.getBoundingClientRect().width / Columns;
    if (!cellWidth) return;
    const style = getComputedStyle(container);
    const frame = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight) +
      parseFloat(style.borderLeftWidth) + parseFloat(style.borderRightWidth);
    const bodyStyle = getComputedStyle(document.body);
    const available = document.documentElement.clientWidth - parseFloat(bodyStyle.paddingLeft) -
      parseFloat(bodyStyle.paddingRight) - frame;
    const ratio = cellWidth / terminal.options.fontSize;
    const size = Math.floor((available / Columns / ratio) * 2) / 2;
    terminal.options.fontSize = Math.max(SmallestFont, Math.min(LargestFont, size));
  }
  fitFont();
  window.addEventListener('resize', fitFont);

  function showScreen(bytes) {
    window.turnviewPage.screens += 1;
    terminal.write(bytes, () => {
      if (!firstScreen) return;
      firstScreen = false;
      // The terminal renders on its next animation frame, which was asked for before ours:
      // by ours, the first screen's rows are in the page.
      requestAnimationFrame(() => performance.mark('turnview-first-screen'));
    });
  }

  function flash() {
    container.classList.add('flash');
    setTimeout(() => container.classList.remove('flash'), FlashMilliseconds);
  }

  function wakeAfter(milliseconds) {
    clearTimeout(wakeTimer);
    wakeTimer = setTimeout(() => {
      wakeTimer = null;
      module._turnview_page_expire();
    }, milliseconds);
  }

  function tickAfter(milliseconds) {
    clearTimeout(tickTimer);
    tickTimer = milliseconds === null ? null : setTimeout(() => {
      tickTimer = null;
      module._turnview_page_tick();
    }, milliseconds);
  }

  // A span of text in its language.
  function inLanguage(lang, text) {
    const span = document.createElement('span');
    span.lang = lang;
    span.textContent = text;
    return span;
  }

  // The Japanese and the English, each in its span, in `element`.
  function say(element, japanese, english) {
    element.replaceChildren(inLanguage('ja', japanese), ' / ', inLanguage('en', english));
  }

  const count = (n) => n.toLocaleString('en');
  // A file's name as text, its control characters shown as '?' as the terminal shows them.
  const printable = (name) => name.replace(/[\u0000-\u001f\u007f-\u009f]/g, '?');

  function showNotes() {
    const box = byId('note');
    box.replaceChildren();
    for (const [japanese, english] of notes) {
      const line = document.createElement('span');
      line.className = 'note-line';
      say(line, japanese, english);
      box.append(line, document.createElement('br'));
    }
    box.hidden = notes.length === 0;
  }

  function showMessage(japanese, english, detail) {
    const box = byId('message');
    say(byId('message-text'), japanese, english);
    byId('message-detail').textContent = detail;
    box.hidden = false;
  }

  function clearAround() {
    gifGeneration += 1;
    byId('save-status').replaceChildren();
    byId('message').hidden = true;
    notes.length = 0;
    showNotes();
  }

  // The legend's colours, their words and this turn's counts, for the page and the PNG.
  function legendEntries(turn) {
    return [
      [1, '青', 'blue', turn.blue],
      [14, '黄', 'yellow', turn.yellow],
      [15, '白', 'white', turn.white],
    ];
  }

  // After each showing: the header, the controls, the legend and the words for those who
  // listen.
  function shown(turn) {
    recordedTurns = turn.recordedTurns;
    lastShown = turn;
    const last = Math.max(1, turn.recordedTurns);
    const seasonJa = SeasonsJapanese[turn.season];
    const seasonEn = SeasonsEnglish[turn.season];
    const atEnd = turn.turn >= turn.recordedTurns;
    byId('file-name').textContent = printable(fileName);
    byId('position-ja').textContent =
      `${turn.turn} / ${turn.recordedTurns} 季 · ${turn.year}年 ${seasonJa}` +
      (atEnd && turn.recordedTurns > 0 ? ' · 最後の記録' : '');
    byId('position-en').textContent =
      `turn ${turn.turn} of ${turn.recordedTurns}, ${seasonEn} ${turn.year}` +
      (atEnd && turn.recordedTurns > 0 ? ', last recorded turn' : '');
    byId('position').hidden = false;
    document.title = `${printable(fileName)} · turnview`;

    controls.hidden = false;
    slider.max = String(last);
    slider.value = String(turn.turn);
    slider.disabled = last <= 1;
    slider.setAttribute('aria-valuetext', `${turn.year}年 ${seasonJa} / ${seasonEn} ${turn.year}`);
    playButton.setAttribute('aria-pressed', String(turn.playing));
    byId('play-icon').textContent = turn.playing ? '❚❚' : '▶';

    const legend = byId('legend');
    legend.replaceChildren();
    for (const [colour, japanese, english, n] of legendEntries(turn)) {
      const item = document.createElement('span');
      item.append(swatch(colour), inLanguage('ja', japanese), ' ', inLanguage('en', english),
        ` ${n}`);
      legend.append(item);
    }
    say(byId('announcer'), turn.japanese, turn.english);
    showMap(turn);
    if (figuresWanted) {
      figuresWanted = false;
      loadFigures();
      drawChart();
    }
    markTurn(turn.turn);
  }

  // The map of Japan: a tile a province, where the core's table puts it, in the colour the
  // terminal shows it; tiles whose colour changed at this turn are outlined.
  const TileWidth = 60;
  const TileHeight = 32;
  const SvgNamespace = 'http://www.w3.org/2000/svg';
  const ColourWords = { 1: ['青', 'blue'], 14: ['黄', 'yellow'], 15: ['白', 'white'] };
  const ColourFills = { 1: Theme.blue, 14: Theme.brightYellow, 15: Theme.brightWhite };
  const mapSvg = byId('map');
  const tiles = [];

  function svgElement(name, attributes) {
    const element = document.createElementNS(SvgNamespace, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    return element;
  }

  function buildMap() {
    for (let province = 0; province < 67; ++province) {
      const place = module._turnview_page_tile(province);
      const column = place >> 8;
      const row = place & 0xff;
      const name = module.UTF8ToString(module._turnview_page_province_name(province));
      const english = module.UTF8ToString(module._turnview_page_province_english(province));
      const group = svgElement('g', { class: 'tile', role: 'img', tabindex: province ? '-1' : '0' });
      const title = svgElement('title', {});
      const rect = svgElement('rect', { x: column * TileWidth + 1, y: row * TileHeight + 1,
        width: TileWidth - 2, height: TileHeight - 2 });
      const text = svgElement('text', { x: column * TileWidth + TileWidth / 2,
        y: row * TileHeight + TileHeight / 2, lang: 'ja', 'aria-hidden': 'true' });
      text.textContent = name;
      group.append(title, rect, text);
      mapSvg.append(group);
      const tile = { group, title, rect, name, english, column, row, words: ['', ''], colour: null,
        changed: false, label: '' };
      for (const event of ['focus', 'mouseenter', 'click']) {
        group.addEventListener(event, () => say(byId('tile-info'), ...tile.words));
      }
      tiles.push(tile);
    }
  }

  // Arrow keys move between tiles: to the nearest one that way, its own row or column first.
  mapSvg.addEventListener('keydown', (event) => {
    const way = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] }[event.key];
    const from = tiles.find((tile) => tile.group === event.target);
    if (!way || !from) return;
    event.preventDefault();
    let best = null;
    let bestScore = Infinity;
    for (const tile of tiles) {
      const along = (tile.column - from.column) * way[0] + (tile.row - from.row) * way[1];
      const across = Math.abs((tile.column - from.column) * way[1] + (tile.row - from.row) * way[0]);
      if (along <= 0) continue;
      const score = along + 3 * across;
      if (score < bestScore) [best, bestScore] = [tile, score];
    }
    if (!best) return;
    from.group.setAttribute('tabindex', '-1');
    best.group.setAttribute('tabindex', '0');
    best.group.focus();
  });

  function turnName(turn) {
    const year = 1551 + Math.floor((turn - 1) / 4);
    const season = (turn - 1) % 4;
    return [`${year}年 ${SeasonsJapanese[season]}`, `${SeasonsEnglish[season]} ${year}`];
  }

  // A square of a province colour, by class: a style set on each would be parsed each time.
  function swatch(colour) {
    const element = document.createElement('span');
    element.className = `swatch ${ColourWords[colour][1]}`;
    return element;
  }

  function showMap(turn) {
    const changes = [];
    tiles.forEach((tile, province) => {
      const colour = turn.colors[province];
      const [japanese, english] = ColourWords[colour];
      const [sinceJapanese, sinceEnglish] = turnName(turn.colorSince[province]);
      const changed = turn.turn > 1 && colour !== turn.previousColors[province];
      tile.words = [`${tile.name}: ${japanese}（${sinceJapanese}から）`,
        `${tile.english}: ${english} since ${sinceEnglish}`];
      const label = tile.words.join(' / ');
      // Only what differs is written: a move of the slider stays within its frame.
      if (tile.colour !== colour) {
        tile.colour = colour;
        tile.rect.setAttribute('fill', ColourFills[colour]);
      }
      if (tile.changed !== changed) {
        tile.changed = changed;
        tile.group.classList.toggle('changed', changed);
      }
      if (tile.label !== label) {
        tile.label = label;
        tile.group.setAttribute('aria-label', label);
        tile.title.textContent = label;
      }
      if (changed) changes.push([tile, turn.previousColors[province], colour]);
    });
    const list = byId('changes');
    list.replaceChildren();
    for (const [tile, from, to] of changes) {
      const item = document.createElement('li');
      const words = document.createElement('span');
      say(words, `${tile.name} ${ColourWords[from][0]}→${ColourWords[to][0]}`,
        `${tile.english} ${ColourWords[from][1]}→${ColourWords[to][1]}`);
      item.append(swatch(from), swatch(to), words);
      list.append(item);
    }
    if (changes.length === 0) {
      const item = document.createElement('li');
      say(item, '変化なし', 'no change');
      list.append(item);
    }
    byId('map-panel').hidden = false;
  }

  // Charts over the whole history, in plain SVG: the kokudaka, the rank (1 at the top) and the
  // provinces in each colour as a stacked band, with a marker at the turn shown. A click, a
  // tap or a drag goes to the turn under it; so do the arrow keys, Home and End.
  const ChartLeft = 40;
  const ChartRight = 590;
  const ChartPanels = [
    ['kokudaka', 20, 70, '石高', 'kokudaka'],
    ['rank', 115, 45, '順位', 'rank'],
    ['band', 180, 45, '国', 'provinces'],
  ];
  const chart = byId('chart');
  let figures = [];
  let figuresWanted = false;
  let chartMarker = null;

  // Calls one of the module's functions that return an array and give its length through a
  // pointer: the array's address and length.
  function moduleArray(exported) {
    const countPointer = module._malloc(4);
    try {
      const pointer = exported(countPointer);
      return [pointer, module.HEAP32[countPointer >> 2]];
    } finally {
      module._free(countPointer);
    }
  }

  function loadFigures() {
    const [pointer, count] = moduleArray(module._turnview_page_figures);
    const values = module.HEAPU16.slice(pointer >> 1, (pointer >> 1) + count);
    figures = [];
    for (let i = 0; i + 4 < count; i += 5) {
      figures.push({ kokudaka: values[i], rank: values[i + 1], blue: values[i + 2],
        yellow: values[i + 3], white: values[i + 4] });
    }
  }

  const chartX = (turn) => ChartLeft +
    (figures.length > 1 ? (turn - 1) / (figures.length - 1) : 0) * (ChartRight - ChartLeft);

  // A line's points: the highest value at the top, or with `invert` the lowest (rank 1).
  function chartLine(values, top, height, highest, invert) {
    return values.map((value, i) => {
      const share = invert ? (value - 1) / Math.max(1, highest - 1) : value / Math.max(1, highest);
      const y = invert ? top + share * height : top + height - share * height;
      return [chartX(i + 1), y];
    });
  }

  // The band: white at the bottom, yellow, then blue, each turn's share of the 67 provinces.
  function chartBand(top, height) {
    const step = figures.length > 1 ? (ChartRight - ChartLeft) / (figures.length - 1) : 8;
    // Half a unit over the next turn's, so no seam shows where smoothed edges meet.
    const width = step + 0.5;
    const paths = { white: '', yellow: '', blue: '' };
    figures.forEach((figure, i) => {
      let bottom = top + height;
      const x = (chartX(i + 1) - step / 2).toFixed(1);
      for (const colour of ['white', 'yellow', 'blue']) {
        const part = (figure[colour] / 67) * height;
        paths[colour] += `M${x} ${(bottom - part).toFixed(2)}h${width.toFixed(2)}v${part.toFixed(2)}` +
          `h${(-width).toFixed(2)}z`;
        bottom -= part;
      }
    });
    const fills = { white: Theme.brightWhite, yellow: Theme.brightYellow, blue: Theme.blue };
    return Object.entries(paths).map(([colour, d]) => ({ path: d, fill: fills[colour] }));
  }

  // The charts as shapes (labels, lines, filled paths), which the page draws as SVG and the
  // PNG on a canvas.
  function chartShapes() {
    const shapes = [];
    for (const [name, top, height, japanese, english] of ChartPanels) {
      shapes.push({ text: `${japanese} / ${english}`, x: ChartLeft, y: top - 4 });
      if (name === 'band') {
        shapes.push(...chartBand(top, height));
      } else {
        const values = figures.map((figure) => figure[name]);
        const highest = values.reduce((a, b) => Math.max(a, b), 0);
        shapes.push({ line: chartLine(values, top, height, highest, name === 'rank') });
      }
    }
    return shapes;
  }
  const ChartMarkerColour = '#ff5252';
  const ChartMarkerTop = 8;
  const ChartMarkerBottom = 226;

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

  function drawChart() {
    chart.replaceChildren();
    const panel = byId('chart-panel');
    panel.hidden = figures.length === 0;
    if (figures.length === 0) return;
    chart.setAttribute('aria-valuemax', String(figures.length));
    chart.append(...chartShapes().map(svgOfShape));
    chartMarker = svgElement('line', { y1: ChartMarkerTop, y2: ChartMarkerBottom,
      stroke: ChartMarkerColour, 'stroke-width': 2 });
    chart.append(chartMarker);
    const rows = figures.map((figure, i) => {
      const row = document.createElement('tr');
      const [japanese, english] = turnName(i + 1);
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

  function markTurn(turn) {
    if (!chartMarker) return;
    const x = chartX(turn).toFixed(1);
    chartMarker.setAttribute('x1', x);
    chartMarker.setAttribute('x2', x);
    const [japanese, english] = turnName(turn);
    chart.setAttribute('aria-valuenow', String(turn));
    chart.setAttribute('aria-valuetext', `${japanese} / ${english}`);
  }

  function turnAtPointer(event) {
    const rect = chart.getBoundingClientRect();
    const x = ((event.clientX - rect.left) / rect.width) * 600;
    const share = (x - ChartLeft) / (ChartRight - ChartLeft);
    return Math.min(figures.length, Math.max(1, Math.round(share * (figures.length - 1)) + 1));
  }
  let dragging = false;
  chart.addEventListener('pointerdown', (event) => {
    if (figures.length === 0) return;
    dragging = true;
    chart.setPointerCapture(event.pointerId);
    goTo(turnAtPointer(event));
  });
  chart.addEventListener('pointermove', (event) => {
    if (dragging) goTo(turnAtPointer(event));
  });
  for (const end of ['pointerup', 'pointercancel']) {
    chart.addEventListener(end, () => { dragging = false; });
  }
  chart.addEventListener('keydown', (event) => {
    const now = Number(chart.getAttribute('aria-valuenow')) || 1;
    const to = { ArrowLeft: now - 1, ArrowDown: now - 1, ArrowRight: now + 1, ArrowUp: now + 1,
      Home: 1, End: figures.length }[event.key];
    if (to === undefined) return;
    event.preventDefault();
    goTo(Math.min(Math.max(1, to), Math.max(1, figures.length)));
  });

  // Files made in the page are handed to the browser's downloads, named after the history.
  const SaveKeepMilliseconds = 30000;
  function save(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    // Some browsers start reading the file a moment after the click: it is kept a while.
    setTimeout(() => URL.revokeObjectURL(link.href), SaveKeepMilliseconds);
  }
  const historyName = () => printable(fileName).replace(/\.[^.]*$/, '') || 'TURN';

  // The history as the console program's --csv writes it.
  byId('download-csv').addEventListener('click', () => {
    if (!module || !lastShown) return;
    const csv = module.UTF8ToString(module._turnview_page_csv());
    save(new Blob([csv], { type: 'text/csv' }), `${historyName()}.csv`);
  });

  // Pictures to share, painted on a canvas from the same tiles and chart shapes as the page.
  // The page admits no image from any URL, not even data: or blob:, so the SVG is never
  // drawn as an image: everything is painted directly.
  const PictureFont = 'system-ui, "Hiragino Sans", "Noto Sans CJK JP", "Yu Gothic", "Meiryo", ' +
    '"VL PGothic", sans-serif';
  const PictureBackground = '#101010';
  const PictureText = '#e0e0e0';
  const PictureMuted = '#c0c0c0';

  // The map, a tile a province, `colors` its palette indexes; `changed` outlines tiles.
  function paintMap(context, colors, { left, top, width, height, fontSize, changed }) {
    context.font = `${fontSize}px ${PictureFont}`;
    context.textAlign = 'center';
    context.textBaseline = 'middle';
    tiles.forEach((tile, province) => {
      const x = left + tile.column * width;
      const y = top + tile.row * height;
      context.fillStyle = ColourFills[colors[province]];
      context.fillRect(x + 1, y + 1, width - 2, height - 2);
      if (changed && changed[province]) {
        context.strokeStyle = ChartMarkerColour;
        context.lineWidth = 3;
        context.strokeRect(x + 2.5, y + 2.5, width - 5, height - 5);
      }
      context.fillStyle = '#000000';
      context.fillText(tile.name, x + width / 2, y + height / 2);
    });
  }

  function paintChart(context, left, top, turn) {
    context.save();
    context.translate(left, top);
    context.textAlign = 'start';
    context.textBaseline = 'alphabetic';
    context.font = `12px ${PictureFont}`;
    for (const shape of chartShapes()) {
      if (shape.text) {
        context.fillStyle = PictureMuted;
        context.fillText(shape.text, shape.x, shape.y);
      } else if (shape.path) {
        context.fillStyle = shape.fill;
        context.fill(new Path2D(shape.path));
      } else {
        context.beginPath();
        for (const [x, y] of shape.line) context.lineTo(x, y);
        context.strokeStyle = Theme.blue;
        context.lineWidth = 2;
        context.stroke();
      }
    }
    context.fillStyle = ChartMarkerColour;
    context.fillRect(chartX(turn) - 1, ChartMarkerTop, 2, ChartMarkerBottom - ChartMarkerTop);
    context.restore();
  }

  // The PNG: the header's lines, the map with this turn's changes outlined, the legend and the
  // charts, at twice the size for screens that have the pixels.
  const PictureWidth = 700;
  const PictureScale = 2;
  const PictureMapTop = 96;
  const PictureMapLeft = 20;
  const PictureLegendTop = PictureMapTop + 13 * TileHeight + 24;
  const PictureChartTop = PictureLegendTop + 24;

  function paintPicture(turn) {
    const hasChart = figures.length > 0;
    const height = hasChart ? PictureChartTop + 236 : PictureLegendTop + 24;
    const canvas = document.createElement('canvas');
    canvas.width = PictureWidth * PictureScale;
    canvas.height = height * PictureScale;
    const context = canvas.getContext('2d');
    context.scale(PictureScale, PictureScale);
    context.fillStyle = PictureBackground;
    context.fillRect(0, 0, PictureWidth, height);

    const [dateJapanese, dateEnglish] = turnName(turn.turn);
    const figure = figures[turn.turn - 1];
    const lines = [
      [`turnview · ${printable(fileName)}`, 18, PictureText],
      [`${turn.turn} / ${turn.recordedTurns} 季 · ${dateJapanese} / turn ${turn.turn} of ` +
        `${turn.recordedTurns}, ${dateEnglish}`, 15, PictureText],
    ];
    if (figure) {
      lines.push([`石高 ${figure.kokudaka}万石 · 順位 ${figure.rank} / kokudaka ` +
        `${count(figure.kokudaka * 10000)} koku, rank ${figure.rank}`, 15, PictureMuted]);
    }
    context.textBaseline = 'top';
    lines.forEach(([text, size, colour], i) => {
      context.font = `${size}px ${PictureFont}`;
      context.fillStyle = colour;
      context.fillText(text, PictureMapLeft, 14 + i * 24);
    });

    const changed = turn.turn > 1 ? turn.colors.map((c, p) => c !== turn.previousColors[p]) : null;
    paintMap(context, turn.colors, { left: PictureMapLeft, top: PictureMapTop,
      width: TileWidth, height: TileHeight, fontSize: 15, changed });

    let x = PictureMapLeft;
    context.font = `15px ${PictureFont}`;
    context.textAlign = 'start';
    context.textBaseline = 'middle';
    for (const [colour, japanese, english, n] of legendEntries(turn)) {
      context.fillStyle = ColourFills[colour];
      context.fillRect(x, PictureLegendTop - 7, 14, 14);
      context.fillStyle = PictureText;
      const text = `${japanese} ${english} ${n}`;
      context.fillText(text, x + 20, PictureLegendTop);
      x += 20 + context.measureText(text).width + 24;
    }
    if (hasChart) paintChart(context, PictureMapLeft + 30, PictureChartTop, turn.turn);
    return canvas;
  }

  byId('download-png').addEventListener('click', () => {
    const turn = lastShown;
    if (!turn) return;
    const [, dateEnglish] = turnName(turn.turn);
    const name = `${historyName()}-${turn.year}-${dateEnglish.split(' ')[0]}.png`;
    paintPicture(turn).toBlob((blob) => save(blob, name), 'image/png');
  });

  // The GIF: the map over every recorded turn, a frame a turn with its date on it, each shown
  // for the play speed. Made in slices between which the page goes on answering, with a
  // progress bar; a file opened meanwhile abandons it.
  const GifTileWidth = 40;
  const GifTileHeight = 24;
  const GifDateHeight = 30;
  const GifWidth = 11 * GifTileWidth;
  const GifHeight = GifDateHeight + 13 * GifTileHeight;
  const GifSliceMilliseconds = 16;
  // The colours the frames hold: the background and text, the three province colours, and
  // each of those at three shades towards black for the edges of the names' glyphs.
  const GifPalette = (() => {
    const hex = (colour) => [1, 3, 5].map((i) => parseInt(colour.slice(i, i + 2), 16));
    const palette = [hex(PictureBackground), [0, 0, 0], hex(PictureText), hex(ChartMarkerColour)];
    for (const fill of [Theme.blue, Theme.brightYellow, Theme.brightWhite]) {
      const rgb = hex(fill);
      palette.push(rgb, ...[0.75, 0.5, 0.25].map((share) => rgb.map((c) => Math.round(c * share))));
    }
    return palette;
  })();
  // After the first frame, a pixel as it was in the frame before is this index, transparent,
  // so each frame holds only what changed and the file stays small. It is written in the
  // file's table but never chosen for a pixel. 17 colours need a table of 32: five bits.
  const GifUnchanged = GifPalette.length;
  const GifTable = [...GifPalette, [255, 0, 255]];
  const GifColourBits = 5;
  let gifGeneration = 0;
  let gifMaking = false;

  function historyColours() {
    const [pointer, count] = moduleArray(module._turnview_page_colors);
    return module.HEAPU8.slice(pointer, pointer + count);
  }

  // The next task, without the clamping that nested timeouts get.
  function nextTask() {
    return new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = resolve;
      channel.port2.postMessage(null);
    });
  }

  function paintGifFrame(context, colours, turn) {
    context.fillStyle = PictureBackground;
    context.fillRect(0, 0, GifWidth, GifHeight);
    const [japanese, english] = turnName(turn);
    context.font = `16px ${PictureFont}`;
    context.textAlign = 'start';
    context.textBaseline = 'middle';
    context.fillStyle = PictureText;
    context.fillText(`${japanese} / ${english}`, 8, GifDateHeight / 2);
    context.textAlign = 'end';
    context.font = `13px ${PictureFont}`;
    context.fillStyle = PictureMuted;
    // A long name is narrowed rather than written over the date.
    context.fillText(`turnview · ${printable(fileName)}`, GifWidth - 8, GifDateHeight / 2,
      GifWidth / 2 - 16);
    paintMap(context, colours, { left: 0, top: GifDateHeight, width: GifTileWidth,
      height: GifTileHeight, fontSize: 11, changed: null });
  }

  function onlyChanges(index, previous) {
    const frame = new Uint8Array(index.length);
    for (let i = 0; i < index.length; ++i) {
      frame[i] = index[i] === previous[i] ? GifUnchanged : index[i];
    }
    return frame;
  }

  function sayStatus(japanese, english) {
    say(byId('save-status'), japanese, english);
  }

  async function makeGif() {
    if (!module || !lastShown || gifMaking) return;
    const colours = historyColours();
    const turns = colours.length / 67;
    if (turns === 0) {
      sayStatus('記録された季がありません。', 'No turn is recorded.');
      return;
    }
    const generation = gifGeneration;
    const name = `${historyName()}.gif`;
    const delay = Number(byId('speed').value);
    const canvas = document.createElement('canvas');
    canvas.width = GifWidth;
    canvas.height = GifHeight;
    const context = canvas.getContext('2d', { willReadFrequently: true });
    const encoder = gifenc.GIFEncoder();
    const progress = byId('gif-progress');
    progress.max = turns;
    progress.value = 0;
    byId('gif-frames').textContent = `0 / ${turns}`;
    byId('gif-making').hidden = false;
    byId('download-gif').setAttribute('aria-disabled', 'true');
    gifMaking = true;
    sayStatus('GIF を作成中…', 'Making the GIF…');
    try {
      let turn = 1;
      let previous = null;
      while (turn <= turns) {
        const sliceStart = performance.now();
        do {
          paintGifFrame(context, colours.subarray((turn - 1) * 67, turn * 67), turn);
          const pixels = context.getImageData(0, 0, GifWidth, GifHeight).data;
          const index = gifenc.applyPalette(pixels, GifPalette, 'rgb444');
          encoder.writeFrame(previous ? onlyChanges(index, previous) : index, GifWidth, GifHeight, {
            palette: previous ? null : GifTable, colorDepth: GifColourBits, delay, repeat: 0,
            transparent: previous !== null, transparentIndex: GifUnchanged, dispose: 1,
          });
          previous = index;
          turn += 1;
        } while (turn <= turns && performance.now() - sliceStart < GifSliceMilliseconds);
        progress.value = turn - 1;
        byId('gif-frames').textContent = `${turn - 1} / ${turns}`;
        await nextTask();
        if (generation !== gifGeneration) {
          sayStatus('GIF の作成を中止しました。', 'The GIF was abandoned.');
          return;
        }
      }
      encoder.finish();
      const bytes = encoder.bytes();
      save(new Blob([bytes], { type: 'image/gif' }), name);
      const kilobytes = Math.ceil(bytes.length / 1024);
      sayStatus(`${name}: ${turns} コマ、${count(kilobytes)} KB`,
        `${name}: ${turns} frames, ${count(kilobytes)} KB`);
    } finally {
      gifMaking = false;
      byId('gif-making').hidden = true;
      byId('download-gif').removeAttribute('aria-disabled');
    }
  }
  byId('download-gif').addEventListener('click', makeGif);

  function failed(code, line) {
    lastShown = null;
    controls.hidden = true;
    byId('map-panel').hidden = true;
    byId('chart-panel').hidden = true;
    figuresWanted = false;
    byId('position').hidden = true;
    document.title = 'turnview';
    if (code === ReadPastEnd) {
      const size = pendingSize;
      if (size === 0) {
        showMessage(`ファイルが空です: 0 バイト、${count(RecordBytes)} バイト必要`,
          `The file is empty: 0 bytes, ${count(RecordBytes)} needed`, line);
      } else {
        showMessage(`ファイルが短すぎます: ${count(size)} バイト、${count(RecordBytes)} バイト必要`,
          `The file is too short for a turn history: ${count(size)} bytes, ` +
          `${count(RecordBytes)} needed`, line);
      }
    } else if (pendingFolder) {
      showMessage('フォルダーです', 'This is a folder, not a file', line);
    } else {
      showMessage('ファイルを読めません', 'The file could not be read', line);
    }
  }

  // Copies bytes into the module's memory for the length of one call.
  function withBytes(bytes, action) {
    const pointer = module._malloc(Math.max(bytes.length, 1));
    try {
      module.HEAPU8.set(bytes, pointer);
      return action(pointer, bytes.length);
    } finally {
      module._free(pointer);
    }
  }

  function withText(text, action) {
    const bytes = new TextEncoder().encode(text + '\0');
    return withBytes(bytes, (pointer) => action(pointer));
  }

  function feed(text) {
    if (!module) return;
    withBytes(new TextEncoder().encode(text), (pointer, size) =>
      module._turnview_page_feed(pointer, size));
  }

  function press(key) {
    if (module) module._turnview_page_press(key);
  }

  function goTo(turn) {
    if (module) module._turnview_page_go_to(turn);
  }

  let pendingSize = 0;
  let pendingFolder = false;

  async function openFile(file, isFolder = false) {
    if (!file) return;
    // A file given while the page is still starting waits for it.
    await started;
    clearAround();
    fileName = file.name;
    pendingSize = file.size;
    pendingFolder = isFolder;
    // The loader reads no further than the record's size; neither does the page.
    const wanted = module._turnview_page_record_bytes();
    let bytes = null;
    if (!isFolder) {
      try {
        bytes = new Uint8Array(await file.slice(0, wanted).arrayBuffer());
      } catch (error) {
        bytes = null;
      }
    }
    if (bytes === null) {
      withText(file.name, (name) => module._turnview_page_unreadable(name));
    } else {
      if (file.size > wanted) {
        notes.push([
          `このファイルは ${count(file.size)} バイトです。ターン記録は ${count(RecordBytes)} バイトなので、` +
          `最初の ${count(RecordBytes)} バイトだけを表示します。`,
          `This file has ${count(file.size)} bytes; a turn history has ${count(RecordBytes)}: ` +
          `only the first ${count(RecordBytes)} are shown.`]);
      }
      figuresWanted = true;
      withText(file.name, (name) =>
        withBytes(bytes, (pointer, size) => module._turnview_page_open(pointer, size, name)));
      if (byId('message').hidden && recordedTurns === 0) {
        notes.push(['このファイルには記録された季がありません。', 'No turn is recorded in this file.']);
      }
      showNotes();
    }
    focusTerminal();
  }

  terminal.onData((data) => feed(data));

  // The file chooser: once it closes, focus goes back where it was, so Space steps again.
  let focusBeforeChooser = null;
  document.addEventListener('focusin', (event) => {
    if (event.target !== chooseButton) focusBeforeChooser = event.target;
  });
  function afterChooser() {
    (focusBeforeChooser && focusBeforeChooser.isConnected ? focusBeforeChooser : terminal)
      .focus();
  }
  chooseButton.addEventListener('click', () => fileInput.click());
  fileInput.addEventListener('cancel', afterChooser);
  fileInput.addEventListener('change', () => {
    const file = fileInput.files[0];
    // Choosing the same file again must load it again.
    fileInput.value = '';
    afterChooser();
    openFile(file);
  });

  demoButton.addEventListener('click', async () => {
    await started;
    clearAround();
    fileName = 'TURN.BIN';
    figuresWanted = true;
    module._turnview_page_open_demo();
  });

  byId('first').addEventListener('click', () => goTo(1));
  byId('last').addEventListener('click', () => goTo(Math.max(1, recordedTurns)));
  byId('previous').addEventListener('click', () => press(BackspaceKey));
  byId('next').addEventListener('click', () => press(SpaceKey));
  playButton.addEventListener('click', () => press(PlayKey));
  slider.addEventListener('input', () => goTo(Number(slider.value)));
  byId('speed').addEventListener('change', (event) => {
    if (module) module._turnview_page_set_play_interval(Number(event.target.value));
  });

  // Space, Backspace, Esc and P act wherever focus is, but in a control that needs the key.
  const SliderKeys = new Set(['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End',
    'PageUp', 'PageDown']);
  const PageKeys = { ' ': ' ', Backspace: '\x7f', Escape: '\x1b', p: 'p', P: 'P' };
  document.addEventListener('keydown', (event) => {
    if (event.defaultPrevented || event.altKey || event.ctrlKey || event.metaKey) return;
    const target = event.target;
    if (target === terminal.textarea) return;  // the terminal sends its own bytes
    if (target === slider && SliderKeys.has(event.key)) return;
    if (target instanceof HTMLButtonElement && (event.key === ' ' || event.key === 'Enter')) return;
    if (target instanceof HTMLSelectElement) return;
    const bytes = PageKeys[event.key];
    if (bytes === undefined) return;
    event.preventDefault();
    // As if typed in the terminal: the same bytes, the same way in.
    terminal.input(bytes, true);
  });

  // A swipe across the terminal: to the left the next turn, to the right the previous. The
  // tap that ends it is not a click, so the terminal does not take focus.
  let touchStart = null;
  container.addEventListener('touchstart', (event) => {
    const touch = event.changedTouches[0];
    touchStart = { x: touch.clientX, y: touch.clientY };
  }, { passive: true });
  container.addEventListener('touchend', (event) => {
    if (!touchStart) return;
    const touch = event.changedTouches[0];
    const dx = touch.clientX - touchStart.x;
    const dy = touch.clientY - touchStart.y;
    touchStart = null;
    event.preventDefault();
    if (Math.abs(dx) < SwipePixels || Math.abs(dx) < Math.abs(dy)) return;
    press(dx < 0 ? SpaceKey : BackspaceKey);
  });

  function holdsFiles(event) {
    return event.dataTransfer && Array.from(event.dataTransfer.types).includes('Files');
  }
  document.addEventListener('dragover', (event) => {
    if (!holdsFiles(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', (event) => {
    if (event.relatedTarget === null) document.body.classList.remove('dropping');
  });
  document.addEventListener('drop', (event) => {
    document.body.classList.remove('dropping');
    if (!holdsFiles(event)) return;
    event.preventDefault();
    const item = event.dataTransfer.items && event.dataTransfer.items[0];
    const entry = item && item.webkitGetAsEntry ? item.webkitGetAsEntry() : null;
    openFile(event.dataTransfer.files[0], Boolean(entry && entry.isDirectory));
  });

  // For scripts driving the page (the tests): the terminal, how many screens the viewer has
  // written to it, and a promise that settles once every key and screen so far has gone
  // through.
  window.turnviewPage = {
    terminal,
    screens: 0,
    openFile,
    settled() {
      return new Promise((resolve) => {
        const check = () => {
          if (wakeTimer !== null) return setTimeout(check, 10);
          terminal.write('', resolve);
        };
        check();
      });
    },
  };

  // The module's WebAssembly, carried in the page as base64.
  function moduleBinary() {
    const text = atob(document.getElementById('module-wasm').textContent.trim());
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  const started = createTurnviewModule({
    wasmBinary: moduleBinary(),
    onScreen: showScreen,
    onBell: flash,
    onWakeAfter: wakeAfter,
    onTickAfter: tickAfter,
    onShown: shown,
    onFailed: failed,
  }).then(
    (instance) => {
      module = instance;
      buildMap();
      module._turnview_page_start();
      document.documentElement.dataset.turnview = 'ready';
    },
    (error) => {
      // A browser without WebAssembly, or one that refused it: say so where the screen would be.
      terminal.write(`turnview cannot start in this browser: ${error}\r\n`);
      throw error;
    },
  );
})();
