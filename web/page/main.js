// The page around the viewer: a terminal for its screens and keys, the header, the controls,
// the map, the charts and the files to save, wired to the WebAssembly module, which keeps the
// one state of the viewing. Files are read with the File API, in the page; nothing is sent
// anywhere. What the page knows between events is in `state`; each part owns its elements.
import { startModule } from './bridge.js';
import { Charts } from './charts.js';
import { Comparison } from './comparison.js';
import { Controls } from './controls.js';
import { byId, say } from './dom.js';
import { saveCsv } from './export/csv.js';
import { savePng } from './export/png.js';
import { installFonts, TerminalFamily } from './fonts.js';
import { TimelapseSaver } from './export/timelapse_saver.js';
import { Header } from './header.js';
import { ProvinceHistory } from './province_history.js';
import { CampaignStore, fingerprint, turnsOf } from './campaign_store.js';
import { MyColour } from './my_colour.js';
import { NoteField } from './note_field.js';
import { unpackNotes } from './notes.js';
import { RegionTable } from './regions.js';
import { Review } from './review.js';
import { listenForInput } from './input.js';
import { JapanMap } from './map.js';
import { applyLanguage, keepLanguage, keptLanguage, languageOfBrowser, markSeparators,
  ModuleLanguages } from './language.js';
import { SecondCampaign } from './second_campaign.js';
import { ShareLink } from './share.js';
import { LinkError, LinkProblems, MyColours, readFragment, unpackHistory } from './share_link.js';
import { PageTerminal } from './terminal.js';
import { Timeline } from './timeline.js';
import { timelineEntries } from './timeline_entries.js';
import { applyProvinceColours } from './theme.js';
import { historyName, shownName } from './wording.js';
import { text, useTexts } from './texts.js';

// A read that takes longer than this says that it is under way.
const ReadingNoticeMilliseconds = 200;

const state = {
  bridge: null,
  facts: null,
  fileName: '',
  shown: null,       // the turn last shown, as the module reported it
  comparison: null,  // the turn shown compared with another, while comparing
  second: null,      // a campaign laid beside: { names, figures, recordedTo, bytes }, or null
  figures: [],       // every recorded turn's figures, for the charts and the PNG
  story: null,       // the campaign's changes, histories and turning points
  changesByTurn: new Map(),  // the story's changes, a turn's list by turn
  // Every load takes the next generation; a read that ends after a newer load is dropped.
  load: { generation: 0, size: 0, folder: false, figuresWanted: false },
  finishedLoad: 0,   // the generation of the load last shown
  timers: { wake: null, tick: null },
  turnAfterLoad: null,  // a turn named by the address while a load was under way
  me: null,             // the colour the player says is theirs ('blue', 'yellow', 'white')
  store: null,          // what is kept of each campaign on this browser
  notes: new Map(),     // the player's own notes, turn to text
  linked: null,         // a link's notes and colour, shown as the link's until kept: { notes, colour }
  notesDamaged: false,  // the link's notes could not be read
  notesLeftOut: 0,      // the link's notes past the campaign's last recorded turn
  opened: null,         // the history shown, as opened: { bytes }, bytes null for the demo
};

// This script comes straight after the terminal's element, so that the terminal opens and the
// module starts while the rest of the page is still to come.
const pageParsed = document.readyState === 'loading'
  ? new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true }))
  : Promise.resolve();
applyProvinceColours(document.documentElement);
// The language first: the first screen is drawn in it.
const language = keptLanguage(browserStorage()) ?? languageOfBrowser(navigator.languages);
applyLanguage(document.documentElement, language);
// The module first, since the terminal opens at the size of its screen. It calls none of its
// handlers before it is asked to show something.
let startFailure = null;
try {
  state.bridge = startModule({
    onScreen: (bytes) => terminal.write(bytes),
    onBell: () => terminal.flash(),
    onWakeAfter: wakeAfter,
    onTickAfter: tickAfter,
    onShown: shown,
    onFailed: failed,
    onRestarted: coreRestarted,
  });
} catch (error) {
  startFailure = error;
}
const terminal = new PageTerminal(byId('terminal'), state.bridge?.screenSize() ?? null,
  (keys) => state.bridge?.feed(keys));
// The page's own font once the first screen is up (reading it would otherwise come first) and
// its bytes, at the end of the page, are parsed.
const fontsInstalled = Promise.all([terminal.firstScreenShown, pageParsed])
  .then(() => new Promise((resolve) => setTimeout(resolve)))
  .then(installFonts)
  .then(() => terminal.useFont(TerminalFamily));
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
  if (state.load.figuresWanted) {
    state.load.figuresWanted = false;
    parts.comparison.reset();
    state.figures = state.bridge.figures();
    tellStory();
    parts.charts.draw(state.figures, state.story.turning, state.story.review.moments);
    parts.timelapse.setTurns(state.figures.length);
    parts.timeline.show(state.story);
    parts.review.show(state.story);
    parts.history.setHistories(state.story.histories);
    parts.second.show();
  }
  parts.header.show(state.fileName, turn, state.me, frontierAt(turn.turn));
  parts.controls.show(turn);
  parts.map.show(turn, state.changesByTurn.get(turn.turn) ?? []);
  parts.share.follow(turn.turn);
  parts.charts.mark(turn.turn);
  parts.timeline.mark(turn.turn);
  parts.notes.mark(turn.turn);
  parts.regions.show(turn);
  compare();
  // The second campaign last: nothing it holds stands in the way of the first's views.
  parts.second.mark(turn.turn);
}

// The campaign's story, told of the player's colour where said, else of the one the module
// finds; the map marks that colour's gains and losses, and the choice says which it is.
function tellStory() {
  state.story = state.bridge.campaign(myColourCode());
  state.changesByTurn = new Map(timelineEntries(state.story.changes)
    .map(({ turn, changes }) => [turn, changes]));
  parts.map.setMine(storyColourCode());
  parts.colour.showFound(state.story.player);
}

// The colour the story speaks of, said or found, as the module names it; or null.
function storyColourCode() {
  return state.story?.player?.colour ?? myColourCode();
}

// The player's colour as the module names it, or null.
function myColourCode() {
  return state.me === null ? null : state.facts.palette[state.me];
}

// The colour the player says is theirs and their notes, for the history about to be shown
// (its turns' `digests`, and the fingerprint the page's first version kept them by): as kept
// for the campaign, or a link's, shown as the link's; set before it is shown, so that its first
// showing already speaks of the player.
function prepareMyColour(digests, legacy, fromLink = null, notesFromLink = null) {
  const recorded = turnsOf(digests);
  const kept = state.store.open(digests, legacy, recorded);
  state.me = fromLink ?? kept.colour;
  state.notes = kept.notes;
  state.linked = null;
  state.notesDamaged = false;
  state.notesLeftOut = 0;
  let linkedNotes = new Map();
  if (notesFromLink !== null) {
    try {
      const all = unpackNotes(notesFromLink, state.facts.maxTurns);
      linkedNotes = new Map([...all].filter(([turn]) => turn <= recorded));
      state.notesLeftOut = all.size - linkedNotes.size;
    } catch (error) {
      if (!(error instanceof LinkError)) throw error;
      state.notesDamaged = true;
    }
  }
  const linkedColour = fromLink !== null && fromLink !== kept.colour ? fromLink : null;
  if (linkedNotes.size > 0 || linkedColour !== null) {
    state.linked = { notes: linkedNotes, colour: linkedColour };
    if (linkedNotes.size > 0) state.notes = linkedNotes;
  }
  parts.map.setMine(myColourCode());
  state.bridge?.setPlayerColour(myColourCode());
}

// Once the history is shown: the choice, the notes and the link say the same, and what is
// said of them (a link's to keep, a link's left out or damaged).
function showMyColour() {
  parts.colour.show(state.me);
  parts.share.setColour(state.me);
  parts.notes.show(state.notes);
  byId('keep-linked').hidden = state.linked === null;
  // What is said of the link's notes and colour, one sentence after another.
  const said = [];
  if (state.linked !== null) {
    const count = state.linked.notes.size;
    const notes = state.linked.colour ? 'page.link.showing_notes_and_colour' : 'page.link.showing_notes';
    said.push(count === 0 ? text('page.link.showing_colour') : text(notes, { n: count }));
  }
  if (state.notesLeftOut > 0) {
    said.push(text('page.link.notes_left_out', { n: state.notesLeftOut }));
  }
  if (state.notesDamaged) {
    said.push(text('page.link.notes_damaged'));
  }
  if (said.length > 0) {
    say(byId('season-note-status'), said.map(([japanese]) => japanese).join(''),
      said.map(([, english]) => english).join(' '));
  }
  notesChanged(state.notes);
}

// "Keep": the link's notes and colour kept with the player's own, which are shown from then.
function keepLinked() {
  if (state.linked === null) return;
  const keptAll = state.store.keep(state.linked.notes, state.linked.colour);
  byId('keep-linked').hidden = keptAll;
  if (!keptAll) {
    say(byId('season-note-status'), ...text('page.link.cannot_keep'));
    return;
  }
  state.linked = null;
  const { notes } = state.store.shown();
  parts.notes.show(notes);
  say(byId('season-note-status'), ...text('page.link.kept'));
  notesChanged(notes);
}

// Another tab kept notes or a colour of the campaign shown: shown here too, but where a
// link's are shown in their place.
function keptElsewhere(key) {
  if (!state.shown || !state.store.concerns(key)) return;
  const kept = state.store.reread();
  if (state.linked === null || state.linked.notes.size === 0) {
    parts.notes.refresh(kept.notes);
    notesChanged(kept.notes);
  }
  if ((state.linked === null || state.linked.colour === null) && kept.colour !== state.me) {
    parts.colour.show(kept.colour);
    colourChosen(kept.colour);
  }
}

// The player's notes, written or opened: in the timeline, the chronicle and the link.
function notesChanged(notes) {
  state.notes = notes;
  parts.timeline.setNotes(notes);
  parts.review.setNotes(notes);
  parts.share.setNotes(notes);
}

// The player chose a colour: kept for the campaign, and told.
function colourPicked(colour) {
  state.store.saveColour(colour);
  if (state.linked !== null) state.linked.colour = null;
  colourChosen(colour);
}

// A colour chosen: the review, the chronicle and the legend told again.
function colourChosen(colour) {
  state.me = colour;
  parts.share.setColour(colour);
  state.bridge?.setPlayerColour(myColourCode());
  retell();
}

// The campaign's story told again in every part that words it: after a colour chosen, or
// the page's language.
function retell() {
  if (!state.shown) return;
  tellStory();
  parts.review.show(state.story);
  parts.timeline.show(state.story);
  parts.timeline.mark(state.shown.turn);
  parts.map.show(state.shown, state.changesByTurn.get(state.shown.turn) ?? []);
  parts.charts.draw(state.figures, state.story.turning, state.story.review.moments);
  parts.charts.mark(state.shown.turn);
  parts.header.show(state.fileName, state.shown, state.me, frontierAt(state.shown.turn));
  parts.second.show();
  compare();
}

// While comparing, the turn shown against the one chosen, in words and on the map.
function compare() {
  const { comparison } = parts;
  const turn = state.shown.turn;
  state.comparison = comparison.comparing
    ? state.bridge.compare(comparison.base, turn, storyColourCode()) : null;
  comparison.show(turn, state.comparison);
  parts.map.compare(state.comparison
    ? new Set(state.comparison.changed.map(([province]) => province)) : null);
}

// A link's turn to compare the one shown with (within the campaign), or null for none.
function compareAsLinked(versus) {
  if (!state.shown || state.shown.recordedTurns === 0) return;
  parts.comparison.compareWith(versus === null ? null : Math.min(versus, state.shown.recordedTurns));
}

// Nothing shown around the terminal but what went wrong.
function hideCampaign() {
  state.shown = null;
  state.comparison = null;
  state.figures = [];
  state.load.figuresWanted = false;
  parts.controls.hide();
  parts.map.hide();
  parts.charts.hide();
  parts.timeline.hide();
  parts.history.hide();
  parts.share.forget();
  parts.colour.hide();
  parts.notes.hide();
  parts.second.hide();
  state.second = null;
  state.notes = new Map();
  state.opened = null;
  state.linked = null;
  byId('keep-linked').hidden = true;
  state.me = null;
  parts.map.setMine(null);
}

// The module failed and a new one took its place: the campaign shown opened again in it as
// it was (its turn, the player's colour, a campaign beside it), so that every part of the page
// goes on showing the one campaign, and the page says what happened.
function coreRestarted() {
  const { opened, shown: turn, second } = state;
  state.bridge.setLanguage(ModuleLanguages[document.documentElement.dataset.language]);
  state.bridge.start();
  if (!opened || !turn) return;
  state.bridge.setPlayerColour(myColourCode());
  if (opened.bytes) state.bridge.open(opened.bytes, state.fileName);
  else state.bridge.openDemo();
  state.bridge.goTo(turn.turn);
  if (second) state.bridge.openSecond(second.bytes);
  parts.header.setNotes([...parts.header.notes, text('page.core_restarted')]);
}

function failed(code, line) {
  hideCampaign();
  const { size, folder } = state.load;
  parts.header.showFailure(state.bridge.loadProblem(code, size, folder), line);
}

// A link that holds no campaign: the welcome screen, and why.
function linkFailed(problem) {
  state.bridge.start();
  hideCampaign();
  parts.header.showFailure(text(LinkProblems[problem]), '');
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
  turnNamed(text) {
    return state.bridge?.turnNamed(text) ?? null;
  },
  openFile,
  openSecondFile(file) {
    parts?.second.open(file);
  },
  openDemo,
};

// The first screen comes first, at once; the rest of the page is built once it is up and
// parsed. Nothing is drawn in a tab out of sight, so there nothing waits for it.
function showFirstScreen() {
  if (startFailure) {
    // A browser without WebAssembly, or one that refused it: say so where the screen would be.
    terminal.write(`turnview cannot start in this browser: ${startFailure}\r\n`);
    return Promise.reject(startFailure);
  }
  state.bridge.setLanguage(ModuleLanguages[language]);
  state.bridge.start();
  return Promise.all([
    document.visibilityState === 'hidden' ? null : terminal.firstScreenShown, pageParsed]);
}
const started = showFirstScreen().then(buildParts);

// The browser's storage, or where it refuses any (some private windows throw at the very
// name), one that refuses every use: nothing is kept, and the page says so.
function browserStorage() {
  try {
    return window.localStorage;
  } catch {
    const refuse = () => { throw new DOMException('storage refused', 'SecurityError'); };
    return { get length() { return refuse(); }, key: refuse, getItem: refuse, setItem: refuse,
      removeItem: refuse };
  }
}

function buildParts() {
  state.facts = state.bridge.facts;
  useTexts(state.facts.texts);
  state.store = new CampaignStore({ storage: browserStorage(), colours: MyColours,
    maxTurns: state.facts.maxTurns });
  // A name typed in the timeline's field (a region's or not) ends a region's hold on the map.
  const timeline = new Timeline(state.facts, actions.goTo, state.bridge,
    () => parts.map.narrowTo(null));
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
    review: new Review(state.facts, actions.goTo, {
      picture: (index, lang) => state.bridge.chapterPicture(index, myColourCode(), lang),
      fileName: () => historyName(state.fileName),
    }),
    regions: new RegionTable(state.facts, (region) => {
      timeline.chooseName(region.ja);
      parts.map.narrowTo(new Set(region.provinces));
    }),
    colour: new MyColour(state.facts, colourPicked),
    notes: new NoteField(notesChanged, state.store),
    comparison: new Comparison(() => {
      parts.share.setVersus(parts.comparison.base);
      if (state.shown) compare();
    }),
    timelapse: new TimelapseSaver(state),
    second: new SecondCampaign(state, myColourCode, (second) => {
      state.second = second;
      parts.charts.setSecond(second);
      parts.share.setSecond(second);
    }),
    share: new ShareLink(),
  };
  setUpMapStyle();
  byId('keep-linked').addEventListener('click', keepLinked);
  window.addEventListener('storage', (event) => keptElsewhere(event.key));
  byId('download-csv').addEventListener('click', () => saveCsv(state));
  byId('download-png').addEventListener('click', () => savePng(state));
  if (readFragment(location.hash, state.facts.recordBytes)) openLink(location.hash);
  document.documentElement.dataset.turnview = 'ready';
}

// The map in the provinces' real shapes or in tiles: the choice kept on this browser; without
// one, the shapes where the page is wide, the tiles on a phone, where they read better.
const MapStyleKey = 'turnview-map-style:1';
function setUpMapStyle() {
  const storage = browserStorage();
  let kept;
  try {
    kept = storage.getItem(MapStyleKey);
  } catch {
    kept = null;
  }
  const narrow = getComputedStyle(document.documentElement).getPropertyValue('--layout').trim() === 'narrow';
  applyMapStyle(kept === 'shapes' || kept === 'tiles' ? kept : (narrow ? 'tiles' : 'shapes'));
  byId('map-style').addEventListener('click', () => {
    const next = parts.map.style === 'shapes' ? 'tiles' : 'shapes';
    try {
      storage.setItem(MapStyleKey, next);
    } catch {
      // Not kept where the browser keeps nothing: the map still changes.
    }
    applyMapStyle(next);
  });
}

// The player's frontier at `turn`, from the story of the colour they said; null without one.
function frontierAt(turn) {
  return state.me === null ? null : state.story?.frontier?.[turn - 1] ?? null;
}

function applyMapStyle(style) {
  const shapes = style === 'shapes' ? state.bridge.mapShapes() : null;
  parts.map.setStyle(style, shapes);
  parts.second.map.setStyle(style, shapes);
  byId('map-style').setAttribute('aria-pressed', String(style === 'shapes'));
}

// A new load: the last one asked for is the one shown, whatever order the reads end in.
function beginLoad() {
  state.load.generation += 1;
  state.turnAfterLoad = null;
  return state.load.generation;
}

function loading() {
  return state.load.generation !== state.finishedLoad;
}

// Shows what the load `generation` read, unless a newer load was asked for meanwhile.
function finishLoad(generation, { name, size, folder }, show) {
  if (generation !== state.load.generation) return;
  state.finishedLoad = generation;
  parts.header.hideReading();
  parts.timelapse.abandon();
  parts.share.begin();
  byId('save-status').replaceChildren();
  parts.header.clear();
  // One name everywhere (the header, the title, the link, the pictures, the downloads).
  state.fileName = shownName(name);
  // A title typed for one campaign's pictures is not another's.
  byId('picture-title').value = '';
  byId('picture-title').placeholder = state.fileName;
  state.load = { generation, size, folder, figuresWanted: true };
  state.shown = null;
  show();
}

async function openFile(file, isFolder = false) {
  if (!file) return;
  const generation = beginLoad();
  const slow = setTimeout(() => {
    if (generation === state.load.generation) parts?.header.showReading(shownName(file.name));
  }, ReadingNoticeMilliseconds);
  // A file given while the page is still starting waits for it.
  await started;
  let bytes = null;
  if (!isFolder) {
    try {
      // The loader reads no further than the record's size; neither does the page.
      bytes = new Uint8Array(await file.slice(0, state.facts.recordBytes).arrayBuffer());
    } catch {
      bytes = null;
    }
  }
  clearTimeout(slow);
  const load = { name: file.name, size: file.size, folder: isFolder };
  finishLoad(generation, load, () => {
    if (bytes === null) {
      state.bridge.unreadable(state.fileName);
      return;
    }
    prepareMyColour(state.bridge.turnDigests(bytes), fingerprint(bytes));
    state.opened = { bytes };
    state.bridge.open(bytes, state.fileName);
    if (state.shown) {
      showMyColour();
      parts.header.setNotes(state.bridge.loadNotes(file.size, state.shown.recordedTurns));
      parts.share.linkHistory(bytes.subarray(0, state.facts.recordBytes), state.fileName);
    }
  });
}

// `turn`, where given, is the turn to show first.
async function openDemo(turn = null, me = null, notes = null, versus = null, second = null) {
  const generation = beginLoad();
  await started;
  finishLoad(generation, { name: 'TURN.BIN', size: 0, folder: false }, () => {
    const wanted = state.turnAfterLoad ?? turn;
    prepareMyColour(state.bridge.turnDigests(null), 'demo', me, notes);
    state.opened = { bytes: null };
    state.bridge.openDemo();
    parts.share.linkDemo();
    showMyColour();
    if (wanted !== null) state.bridge.goTo(wanted);
    compareAsLinked(versus);
    parts.header.setNotes(state.bridge.loadNotes(0, state.shown.recordedTurns, wanted));
    if (second) parts.second.openLinked(second);
  });
}

// The welcome screen, nothing around it: what an address without a fragment shows.
async function openNothing() {
  const generation = beginLoad();
  await started;
  finishLoad(generation, { name: '', size: 0, folder: false }, () => {
    state.bridge.start();
    hideCampaign();
    parts.header.showNothing();
  });
}

// A link whose fragment holds no campaign: the welcome screen, and why.
async function openProblem(problem) {
  const generation = beginLoad();
  await started;
  finishLoad(generation, { name: '', size: 0, folder: false }, () => linkFailed(problem));
}

// A link opened, or the address's fragment changed: the campaign it carries at its turn; a
// turn alone goes there in the campaign shown (or about to be), or in the demo.
async function openLink(hash) {
  await started;
  const link = readFragment(hash, state.facts.recordBytes);
  if (!link) return openNothing();
  if (link.problem) return openProblem(link.problem);
  if (link.history === null) {
    if (loading()) state.turnAfterLoad = link.turn;
    else if (state.shown) {
      actions.goTo(link.turn);
      compareAsLinked(link.versus);
      if (link.second) parts.second.openLinked(link.second);
    } else openDemo(link.turn, link.me, link.notes, link.versus, link.second);
    return;
  }
  const generation = beginLoad();
  await started;
  const { recordBytes } = state.facts;
  let bytes = null;
  let problem = null;
  try {
    bytes = await unpackHistory(link.history, recordBytes);
  } catch (error) {
    if (!(error instanceof LinkError)) throw error;
    problem = error.problem;
  }
  finishLoad(generation, { name: link.name, size: recordBytes, folder: false }, () => {
    const turn = state.turnAfterLoad ?? link.turn;
    if (problem !== null) {
      linkFailed(problem);
      return;
    }
    prepareMyColour(state.bridge.turnDigests(bytes), fingerprint(bytes), link.me, link.notes);
    state.opened = { bytes };
    state.bridge.open(bytes, state.fileName);
    if (!state.shown) return;
    showMyColour();
    if (turn !== null) state.bridge.goTo(turn);
    compareAsLinked(link.versus);
    parts.header.setNotes(state.bridge.loadNotes(recordBytes, state.shown.recordedTurns, turn));
    parts.share.linkHistory(bytes, state.fileName, link.history);
    if (link.second) parts.second.openLinked(link.second);
  });
}

// The switch: the page, the terminal's lines and every part that words the campaign in the
// language chosen, kept for the next visit.
function languageChosen(chosen) {
  keepLanguage(browserStorage(), chosen);
  applyLanguage(document.documentElement, chosen);
  state.bridge?.setLanguage(ModuleLanguages[chosen]);
  if (!parts) return;
  parts.colour.retell();
  parts.controls.retell();
  parts.timeline.retell();
  parts.timelapse.retell();
  parts.map.relabel();
  parts.second.map.relabel();
  retell();
}

// The rest of the page, once it is parsed.
function listen() {
  markSeparators(document.body);
  const switcher = byId('language');
  switcher.value = document.documentElement.dataset.language;
  switcher.addEventListener('change', () => languageChosen(switcher.value));
  byId('demo').addEventListener('click', () => openDemo());
  // The page's own address changes no fragment behind the page's back (it replaces it, which
  // fires nothing): a change here is the visitor's, a link pasted or edited in the address
  // bar, or Back and Forward, each entry showing what its own fragment holds.
  window.addEventListener('hashchange', () => {
    parts?.share.cancelFollow();
    openLink(location.hash);
  });
  listenForInput(terminal, actions);
}
pageParsed.then(listen);

// For scripts driving the page (the tests): the terminal, how many screens the viewer has
// written to it, the module's facts, a file to open as if dropped, and a promise that
// settles once every key and screen so far has gone through and the last load asked for (the
// address follows the turn a moment later: tests that read it wait for it).
window.turnviewPage = {
  terminal: terminal.xterm,
  get screens() { return terminal.screens; },
  get facts() { return state.facts; },
  get memoryBytes() { return state.bridge.memoryBytes(); },
  // A fault of the module's own, as a bug would make one: a read outside its memory.
  faultCore() { state.bridge.module._turnview_page_feed(0xfffffff0, 64, 0); },
  fontsInstalled,
  openFile,
  settled() {
    return new Promise((resolve) => {
      const check = () => {
        const loading = state.load.generation !== state.finishedLoad;
        if (terminal.pending || state.timers.wake !== null || loading) {
          return setTimeout(check, 10);
        }
        terminal.drawn().then(resolve);
      };
      check();
    });
  },
};
