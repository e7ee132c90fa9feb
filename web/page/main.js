// The page around the viewer: a terminal for its screens and keys, the header, the controls,
// the map, the charts and the files to save, wired to the WebAssembly module, which keeps the
// one state of the viewing. Files are read with the File API, in the page; nothing is sent
// anywhere. What the page knows between events is in `state`; each part owns its elements.
import { startModule } from './bridge.js';
import { Charts } from './charts.js';
import { Comparison } from './comparison.js';
import { Controls } from './controls.js';
import { byId } from './dom.js';
import { saveCsv } from './export/csv.js';
import { GifMaker } from './export/gif.js';
import { savePng } from './export/png.js';
import { Header } from './header.js';
import { ProvinceHistory } from './province_history.js';
import { listenForInput } from './input.js';
import { JapanMap } from './map.js';
import { PageTerminal } from './terminal.js';
import { Timeline } from './timeline.js';
import { failureWords, loadNotes } from './wording.js';

// A read that takes longer than this says that it is under way.
const ReadingNoticeMilliseconds = 200;

const state = {
  bridge: null,
  facts: null,
  fileName: '',
  shown: null,       // the turn last shown, as the module reported it
  comparison: null,  // the turn shown compared with another, while comparing
  figures: [],       // every recorded turn's figures, for the charts and the PNG
  story: null,       // the campaign's changes, histories and turning points
  // Every load takes the next generation; a read that ends after a newer load is dropped.
  load: { generation: 0, size: 0, folder: false, figuresWanted: false },
  timers: { wake: null, tick: null },
};

const terminal = new PageTerminal(byId('terminal'), (keys) => state.bridge?.feed(keys));
let parts = null;

function wakeAfter(milliseconds) {
  clearTimeout(state.timers.wake);
  state.timers.wake = setTimeout(() => {
    state.timers.wake = null;
    state.bridge.expire();
  }, milliseconds);
}

function tickAfter(milliseconds) {
  clearTimeout(state.timers.tick);
  state.timers.tick = milliseconds === null ? null : setTimeout(() => {
    state.timers.tick = null;
    state.bridge.tick();
  }, milliseconds);
}

// After each showing, everything around the terminal says the same turn.
function shown(turn) {
  state.shown = turn;
  parts.header.show(state.fileName, turn);
  parts.controls.show(turn);
  parts.map.show(turn);
  if (state.load.figuresWanted) {
    state.load.figuresWanted = false;
    parts.comparison.reset();
    state.figures = state.bridge.figures();
    state.story = state.bridge.campaign();
    parts.charts.draw(state.figures, state.story.turning);
    parts.timeline.show(state.story);
    parts.history.setHistories(state.story.histories);
  }
  parts.charts.mark(turn.turn);
  parts.timeline.mark(turn.turn);
  compare();
}

// While comparing, the turn shown against the one chosen, in words and on the map.
function compare() {
  const { comparison } = parts;
  const turn = state.shown.turn;
  state.comparison = comparison.comparing ? state.bridge.compare(comparison.base, turn) : null;
  comparison.show(turn, state.comparison);
  parts.map.compare(state.comparison
    ? new Set(state.comparison.changed.map(([province]) => province)) : null);
}

function failed(code, line) {
  state.shown = null;
  state.comparison = null;
  state.figures = [];
  state.load.figuresWanted = false;
  parts.controls.hide();
  parts.map.hide();
  parts.charts.hide();
  parts.timeline.hide();
  parts.history.hide();
  parts.header.showFailure(failureWords(state.facts, code, state.load), line);
}

// Keys typed so far go first, so keys and controls act in the order given.
const actions = {
  press(key) {
    terminal.sendKeys();
    state.bridge?.press(key);
  },
  goTo(turn) {
    terminal.sendKeys();
    state.bridge?.goTo(turn);
  },
  next() {
    if (state.facts) actions.press(state.facts.keys.next);
  },
  previous() {
    if (state.facts) actions.press(state.facts.keys.previous);
  },
  setPlayInterval(milliseconds) {
    state.bridge?.setPlayInterval(milliseconds);
  },
  openFile,
  openDemo,
};

const started = startModule({
  onScreen: (bytes) => terminal.write(bytes),
  onBell: () => terminal.flash(),
  onWakeAfter: wakeAfter,
  onTickAfter: tickAfter,
  onShown: shown,
  onFailed: failed,
}).then(
  (bridge) => {
    state.bridge = bridge;
    state.facts = bridge.facts;
    const timeline = new Timeline(state.facts, actions.goTo);
    const history = new ProvinceHistory(state.facts, actions.goTo);
    const choose = (province) => {
      timeline.chooseProvince(province);
      history.show(province);
    };
    parts = {
      header: new Header(state.facts),
      controls: new Controls(state.facts, actions),
      map: new JapanMap(state.facts, choose),
      history,
      charts: new Charts(state.facts, actions.goTo),
      timeline,
      comparison: new Comparison(state.facts, () => {
        if (state.shown) compare();
      }),
      gif: new GifMaker(state),
    };
    byId('download-csv').addEventListener('click', () => saveCsv(state));
    byId('download-png').addEventListener('click', () => savePng(state));
    byId('download-gif').addEventListener('click', () => parts.gif.make());
    bridge.start();
    document.documentElement.dataset.turnview = 'ready';
  },
  (error) => {
    // A browser without WebAssembly, or one that refused it: say so where the screen would be.
    terminal.write(`turnview cannot start in this browser: ${error}\r\n`);
    throw error;
  },
);

// A new load: the last one asked for is the one shown, whatever order the reads end in.
function beginLoad() {
  state.load.generation += 1;
  return state.load.generation;
}

// Shows what the load `generation` read, unless a newer load was asked for meanwhile.
function finishLoad(generation, { name, size, folder }, show) {
  if (generation !== state.load.generation) return;
  parts.header.hideReading();
  parts.gif.abandon();
  byId('save-status').replaceChildren();
  parts.header.clear();
  state.fileName = name;
  state.load = { generation, size, folder, figuresWanted: true };
  state.shown = null;
  show();
}

async function openFile(file, isFolder = false) {
  if (!file) return;
  const generation = beginLoad();
  const slow = setTimeout(() => {
    if (generation === state.load.generation) parts?.header.showReading(file.name);
  }, ReadingNoticeMilliseconds);
  // A file given while the page is still starting waits for it.
  await started;
  let bytes = null;
  if (!isFolder) {
    try {
      // The loader reads no further than the record's size; neither does the page.
      bytes = new Uint8Array(await file.slice(0, state.facts.recordBytes).arrayBuffer());
    } catch (error) {
      bytes = null;
    }
  }
  clearTimeout(slow);
  const load = { name: file.name, size: file.size, folder: isFolder };
  finishLoad(generation, load, () => {
    if (bytes === null) {
      state.bridge.unreadable(file.name);
      return;
    }
    state.bridge.open(bytes, file.name);
    if (state.shown) {
      parts.header.setNotes(loadNotes(state.facts,
        { size: file.size, recordedTurns: state.shown.recordedTurns }));
    }
  });
}

async function openDemo() {
  const generation = beginLoad();
  await started;
  finishLoad(generation, { name: 'TURN.BIN', size: 0, folder: false },
    () => state.bridge.openDemo());
}

byId('demo').addEventListener('click', openDemo);
listenForInput(terminal, actions);

// For scripts driving the page (the tests): the terminal, how many screens the viewer has
// written to it, the module's facts, a file to open as if dropped, and a promise that
// settles once every key and screen so far has gone through.
window.turnviewPage = {
  terminal: terminal.xterm,
  get screens() { return terminal.screens; },
  get facts() { return state.facts; },
  openFile,
  settled() {
    return new Promise((resolve) => {
      const check = () => {
        if (terminal.pending || state.timers.wake !== null) return setTimeout(check, 10);
        terminal.drawn().then(resolve);
      };
      check();
    });
  },
};
