// The GIF: the map over every recorded turn, a frame a turn with its date on it, each shown
// for the play speed, encoded by gifenc. Made in slices between which the page goes on
// answering, with a progress bar; a file opened meanwhile abandons it.
import { byId, say } from '../dom.js';
import { colourFills, MarkerColour, Theme } from '../theme.js';
import { count, historyName, printable, turnName } from '../wording.js';
import {
  paintMap, PictureBackground, PictureFont, PictureMuted, PictureText,
} from './picture.js';
import { nextTask, save } from './save.js';

const TileWidth = 40;
const TileHeight = 24;
const DateHeight = 30;
const SliceMilliseconds = 16;

const hex = (colour) => [1, 3, 5].map((i) => parseInt(colour.slice(i, i + 2), 16));
// The colours the frames hold: the background and text, the three province colours, and
// each of those at three shades towards black for the edges of the names' glyphs.
const Palette = (() => {
  const palette = [hex(PictureBackground), [0, 0, 0], hex(PictureText), hex(MarkerColour)];
  for (const fill of [Theme.blue, Theme.brightYellow, Theme.brightWhite]) {
    const rgb = hex(fill);
    palette.push(rgb, ...[0.75, 0.5, 0.25].map((share) => rgb.map((c) => Math.round(c * share))));
  }
  return palette;
})();
// After the first frame, a pixel as it was in the frame before is this index, transparent,
// so each frame holds only what changed and the file stays small. It is written in the
// file's table but never chosen for a pixel. 17 colours need a table of 32: five bits.
const Unchanged = Palette.length;
const Table = [...Palette, [255, 0, 255]];
const ColourBits = 5;

function onlyChanges(index, previous) {
  const frame = new Uint8Array(index.length);
  for (let i = 0; i < index.length; ++i) {
    frame[i] = index[i] === previous[i] ? Unchanged : index[i];
  }
  return frame;
}

function sayStatus(japanese, english) {
  say(byId('save-status'), japanese, english);
}

export class GifMaker {
  constructor(state) {
    this.state = state;
    this.generation = 0;
    this.making = false;
  }

  // A file opened, or the demo: a GIF being made is abandoned.
  abandon() {
    this.generation += 1;
  }

  paintFrame(context, size, colours, turn) {
    const { facts } = this.state;
    context.fillStyle = PictureBackground;
    context.fillRect(0, 0, size.width, size.height);
    const [japanese, english] = turnName(facts, turn);
    context.font = `16px ${PictureFont}`;
    context.textAlign = 'start';
    context.textBaseline = 'middle';
    context.fillStyle = PictureText;
    context.fillText(`${japanese} / ${english}`, 8, DateHeight / 2);
    context.textAlign = 'end';
    context.font = `13px ${PictureFont}`;
    context.fillStyle = PictureMuted;
    // A long name is narrowed rather than written over the date.
    context.fillText(`turnview · ${printable(this.state.fileName)}`, size.width - 8,
      DateHeight / 2, size.width / 2 - 16);
    paintMap(context, facts.provinces, colours, colourFills(facts), { left: 0, top: DateHeight,
      width: TileWidth, height: TileHeight, fontSize: 11, changed: null });
  }

  async make() {
    const { state } = this;
    if (!state.shown || this.making) return;
    const provinceCount = state.facts.provinceCount;
    const colours = state.bridge.historyColours();
    const turns = colours.length / provinceCount;
    if (turns === 0) {
      sayStatus('記録された季がありません。', 'No turn is recorded.');
      return;
    }
    const generation = this.generation;
    const name = `${historyName(state.fileName)}.gif`;
    const delay = Number(byId('speed').value);
    const size = { width: state.facts.mapColumns * TileWidth,
      height: DateHeight + state.facts.mapRows * TileHeight };
    const canvas = document.createElement('canvas');
    canvas.width = size.width;
    canvas.height = size.height;
    const context = canvas.getContext('2d', { willReadFrequently: true });
    const encoder = gifenc.GIFEncoder();
    const progress = byId('gif-progress');
    progress.max = turns;
    progress.value = 0;
    byId('gif-frames').textContent = `0 / ${turns}`;
    byId('gif-making').hidden = false;
    byId('download-gif').setAttribute('aria-disabled', 'true');
    this.making = true;
    sayStatus('GIF を作成中…', 'Making the GIF…');
    try {
      let turn = 1;
      let previous = null;
      while (turn <= turns) {
        const sliceStart = performance.now();
        do {
          this.paintFrame(context, size,
            colours.subarray((turn - 1) * provinceCount, turn * provinceCount), turn);
          const pixels = context.getImageData(0, 0, size.width, size.height).data;
          const index = gifenc.applyPalette(pixels, Palette, 'rgb444');
          encoder.writeFrame(previous ? onlyChanges(index, previous) : index, size.width,
            size.height, {
              palette: previous ? null : Table, colorDepth: ColourBits, delay, repeat: 0,
              transparent: previous !== null, transparentIndex: Unchanged, dispose: 1,
            });
          previous = index;
          turn += 1;
        } while (turn <= turns && performance.now() - sliceStart < SliceMilliseconds);
        progress.value = turn - 1;
        byId('gif-frames').textContent = `${turn - 1} / ${turns}`;
        await nextTask();
        if (generation !== this.generation) {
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
      this.making = false;
      byId('gif-making').hidden = true;
      byId('download-gif').removeAttribute('aria-disabled');
    }
  }
}
