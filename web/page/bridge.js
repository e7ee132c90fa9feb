// The WebAssembly module and the page: the module started from the binary the page carries,
// the format's facts read from it once, bytes and texts copied in and out, and the module's
// calls back to the page handed to the handlers given at start.
import { bytesOfDataBlock } from './dom.js';
import { ModuleLanguages } from './language.js';

// How much of the terminal's keys one call gives the module, in UTF-16 units (at most three
// times as many bytes); and the longest text of a player's (a turn typed, a province searched
// for, a file's name) the module is asked about, in characters.
const FeedPiece = 4096;
const LongestText = 1024;

// Starts the module and returns the bridge to it; `handlers` receive its calls: onScreen(bytes),
// onBell(), onWakeAfter(ms), onTickAfter(ms or null), onShown(turn), onFailed(code, line), and
// onRestarted(what) once a module that failed (an abort, a trap) has been replaced by a new
// one, which shows nothing until asked. Throws where the browser cannot run it.
//
// The binary is compiled and started at once rather than in the background: compiling takes a
// millisecond or two (the browser compiles each function when it is first called), whereas an
// answer from the background would wait for the rest of the page to be parsed, and the first
// screen with it.
export function startModule(handlers) {
  const compiled = new WebAssembly.Module(bytesOfDataBlock('module-wasm'));
  const bridge = new Bridge(null, handlers, compiled);
  bridge.module = bridge.instantiate();
  return bridge;
}

// An instance of the module `compiled`, started, its calls to the page going to `handlers`;
// `failed(what)` hears of an abort or a trap in any of its functions, which then still throw.
function startInstance(compiled, handlers, failed) {
  let failure = null;
  const module = {
    ...handlers,
    onAbort: (what) => failed(String(what)),
    instantiateWasm(imports, receiveInstance) {
      try {
        const instance = new WebAssembly.Instance(compiled, imports);
        receiveInstance(instance);
        return instance.exports;
      } catch (error) {
        // The factory would only log it, and never start.
        failure = error;
        return {};
      }
    },
  };
  // createTurnviewModule is the module's factory, a script of the page before this one. Given
  // its instance at once, it starts the module before it returns, on the object given.
  createTurnviewModule(module).catch(() => {});
  if (failure) throw failure;
  if (!module.calledRun) throw new Error('the module did not start');
  for (const name of Object.keys(module)) {
    if (!name.startsWith('_') || typeof module[name] !== 'function') continue;
    const call = module[name];
    module[name] = (...args) => {
      try {
        return call(...args);
      } catch (error) {
        if (error instanceof WebAssembly.RuntimeError) failed(error.message);
        throw error;
      }
    };
  }
  return module;
}

// A campaign's figures as the module hands them, five numbers a turn (kokudaka in 万石, rank,
// provinces blue, yellow, white), with each turn's kokudaka and rank in one line beside them,
// [Japanese, English], as every view words them.
function figuresOf(values, lines) {
  const figures = [];
  for (let i = 0; i + 4 < values.length; i += 5) {
    figures.push({ kokudaka: values[i], rank: values[i + 1], blue: values[i + 2],
      yellow: values[i + 3], white: values[i + 4], line: lines[i / 5] });
  }
  return figures;
}

class Bridge {
  constructor(module, handlers, compiled) {
    this.module = module;
    this.handlers = handlers;
    this.compiled = compiled;
    this.knownFacts = null;
    this.replacing = false;
  }

  instantiate() {
    return startInstance(this.compiled, this.handlers, (what) => this.failed(what));
  }

  // The module aborted or trapped: whatever it held may be broken, so once the call that
  // failed has unwound, a new one takes its place (the format's facts are the same).
  failed(what) {
    if (this.replacing) return;
    this.replacing = true;
    setTimeout(() => {
      this.module = this.instantiate();
      this.replacing = false;
      this.handlers.onRestarted?.(what);
    });
  }

  // The format's and the map's facts, read once, when first asked for: the first screen needs
  // only its size.
  get facts() {
    this.knownFacts ??= JSON.parse(this.module.UTF8ToString(this.module._turnview_page_facts()));
    return this.knownFacts;
  }

  // The viewer's screen, [columns, rows].
  screenSize() {
    return [this.module._turnview_page_screen_columns(), this.module._turnview_page_screen_rows()];
  }

  // Copies bytes into the module's memory for the length of one call.
  withBytes(bytes, action) {
    const { module } = this;
    const pointer = module._malloc(Math.max(bytes.length, 1));
    // Past the memory's bound the allocator has no room to give: nothing is copied to 0.
    if (pointer === 0) throw new RangeError(`no room in the module for ${bytes.length} bytes`);
    try {
      module.HEAPU8.set(bytes, pointer);
      return action(pointer, bytes.length);
    } finally {
      module._free(pointer);
    }
  }

  // A player's text, cut to what any question of the module could use (a field may be given
  // megabytes), for the length of one call.
  withText(text, action) {
    const cut = [...text.slice(0, LongestText * 2)].slice(0, LongestText).join('');
    return this.withBytes(new TextEncoder().encode(cut + '\0'), (pointer) => action(pointer));
  }

  // Calls one of the module's functions that return an array and give its length through a
  // pointer: the array's address and length.
  array(exported) {
    const { module } = this;
    const countPointer = module._malloc(4);
    try {
      const pointer = exported(countPointer);
      return [pointer, module.HEAP32[countPointer >> 2]];
    } finally {
      module._free(countPointer);
    }
  }

  start() { this.module._turnview_page_start(); }

  // How large the module's memory has grown, in bytes.
  memoryBytes() { return this.module.HEAPU8.buffer.byteLength; }

  open(bytes, name) {
    this.withText(name, (namePointer) => this.withBytes(bytes, (pointer, size) =>
      this.module._turnview_page_open(pointer, size, namePointer)));
  }

  openDemo() { this.module._turnview_page_open_demo(); }

  // What tells the campaign of `bytes` (the demo's where null) from others: eight hex digits a
  // recorded turn, '' for bytes that are no history.
  turnDigests(bytes) {
    if (bytes === null) return this.module.UTF8ToString(this.module._turnview_page_turn_digests(0, 0));
    let digests = '';
    this.withBytes(bytes, (pointer, size) => {
      digests = this.module.UTF8ToString(this.module._turnview_page_turn_digests(pointer, size));
    });
    return digests;
  }

  unreadable(name) {
    this.withText(name, (pointer) => this.module._turnview_page_unreadable(pointer));
  }

  // The keys the terminal sends, given a piece at a time whatever their length (a paste may be
  // megabytes): the module holds one piece, and the pieces make one batch.
  feed(text) {
    let at = 0;
    do {
      let end = Math.min(at + FeedPiece, text.length);
      // A piece never parts a character's surrogate pair.
      if (end < text.length && /[\ud800-\udbff]/.test(text[end - 1])) --end;
      const piece = new TextEncoder().encode(text.slice(at, end));
      at = end;
      this.withBytes(piece, (pointer, size) =>
        this.module._turnview_page_feed(pointer, size, at < text.length ? 1 : 0));
    } while (at < text.length);
  }

  expire() { this.module._turnview_page_expire(); }
  tick() { this.module._turnview_page_tick(); }
  press(key) { this.module._turnview_page_press(key); }
  goTo(turn) { this.module._turnview_page_go_to(turn); }
  setPlayInterval(milliseconds) { this.module._turnview_page_set_play_interval(milliseconds); }

  // 0 Japanese, 1 English, 2 both (language.js's ModuleLanguages): what is shown is drawn
  // again in it.
  setLanguage(language) { this.module._turnview_page_set_language(language); }

  // The terminal's lines speak of the player's colour `me` (a palette colour, or null).
  setPlayerColour(me) { this.module._turnview_page_set_player_color(me ?? 0); }

  // The history as the console program's --csv writes it.
  csv() { return this.module.UTF8ToString(this.module._turnview_page_csv()); }

  // Every recorded turn's figures for the charts (the kokudaka in 万石), with their line.
  figures() {
    const [pointer, length] = this.array(this.module._turnview_page_figures);
    const values = this.module.HEAPU16.slice(pointer >> 1, (pointer >> 1) + length);
    const lines = JSON.parse(this.module.UTF8ToString(this.module._turnview_page_figure_words()));
    return figuresOf(values, lines);
  }

  // The campaign's story: { changes: [[turn, province, from, to], ...], turning: {...},
  // review, chronicle }, told of the player's colour `me` (a palette colour, or null).
  campaign(me = null) {
    return JSON.parse(this.module.UTF8ToString(this.module._turnview_page_campaign(me ?? 0)));
  }

  // The provinces' real shapes ({ width, height, provinces: [[path, [x, y], box]], islands,
  // credit }), read once, when the map first draws them.
  mapShapes() {
    this.knownShapes ??= JSON.parse(this.module.UTF8ToString(this.module._turnview_page_map_shapes()));
    return this.knownShapes;
  }

  // Chapter `index` (from 0) of the story told of `me`, as an SVG picture's text in `lang`
  // ('ja', 'en' or 'both'); '' where there is no such chapter.
  chapterPicture(index, me, lang) {
    return this.module.UTF8ToString(
      this.module._turnview_page_chapter_picture(index, me ?? 0, ModuleLanguages[lang]));
  }

  // What is wrong with a file that could not be shown, [Japanese, English]: the loader's error
  // number, the file's size in bytes (null where not known), whether it is a folder.
  loadProblem(code, size, folder) {
    return JSON.parse(this.module.UTF8ToString(
      this.module._turnview_page_load_problem(code, size ?? -1, folder ? 1 : 0)));
  }

  // What the page says of a history that loaded, [[Japanese, English], ...]: the file's size in
  // bytes, its recorded turns, and the turn a link named (null where none).
  loadNotes(size, recordedTurns, linkedTurn = null) {
    return JSON.parse(this.module.UTF8ToString(
      this.module._turnview_page_load_notes(size, recordedTurns, linkedTurn ?? 0)));
  }

  // A list of changes counted, [Japanese, English]: "3 seasons, 5 changes".
  changeCount(seasons, changes) {
    return JSON.parse(this.module.UTF8ToString(
      this.module._turnview_page_change_count(seasons, changes)));
  }

  // The recorded turn a player's text names, in any form g reads ("1570年 夏", "summer 1570",
  // "99"); null where it names none.
  turnNamed(text) {
    let turn = 0;
    this.withText(text, (pointer) => { turn = this.module._turnview_page_turn_named(pointer); });
    return turn || null;
  }

  // The provinces a player's text names: every one a word of it names ("Omi": both halves).
  findProvinces(text) {
    let found = [];
    this.withText(text, (pointer) => {
      found = JSON.parse(this.module.UTF8ToString(this.module._turnview_page_find_provinces(pointer)));
    });
    return found;
  }

  // Two recorded turns compared; null where either is not recorded.
  compare(fromTurn, toTurn, me = null) {
    const comparison = JSON.parse(this.module.UTF8ToString(
      this.module._turnview_page_compare(fromTurn, toTurn, me ?? 0)));
    return comparison.changed ? comparison : null;
  }

  // A second history beside the one shown: { turns, figures, colours, recordedTo } (figures as
  // figures() gives them, colours as historyColours(), recordedTo what is said past its end),
  // or { problem: [Japanese, English] } for bytes that are no history.
  openSecond(bytes) {
    let opened = null;
    this.withBytes(bytes, (pointer, size) => {
      opened = JSON.parse(this.module.UTF8ToString(this.module._turnview_page_open_second(pointer, size)));
    });
    if (opened.problem) return opened;
    return { turns: opened.turns, figures: figuresOf(opened.figures, opened.lines),
      colours: Uint8Array.from(opened.colours), recordedTo: opened.recordedTo };
  }

  closeSecond() { this.module._turnview_page_close_second(); }

  // What a second file the browser could not read is said to be, [Japanese, English].
  secondUnreadable() {
    return JSON.parse(this.module.UTF8ToString(this.module._turnview_page_second_unreadable()));
  }

  // Both campaigns' figures side by side: [{ name, values: [first, second] }], each
  // [Japanese, English]; [] without a second campaign.
  campaignFigures(me = null) {
    const table = JSON.parse(this.module.UTF8ToString(
      this.module._turnview_page_campaign_figures(me ?? 0)));
    return table.rows ?? [];
  }

  // Every recorded turn's province colours, a turn's after another's.
  historyColours() {
    const [pointer, length] = this.array(this.module._turnview_page_colors);
    return this.module.HEAPU8.slice(pointer, pointer + length);
  }
}
