// The timelapse's controls and its making: the turns from and to, the pace, and the GIF or the
// video made from them, with a progress bar and the page answering meanwhile. A history opened
// meanwhile abandons it; one asked for while an abandoned one is still stopping is made as
// soon as it has stopped, and says so meanwhile.
import { byId } from '../dom.js';
import { changedFlags, frameDelays, turnRange } from '../timelapse.js';
import { count, historyName, turnName } from '../wording.js';
import { encodeGif } from './gif.js';
import { NoTurnRecorded, pictureTitle, save, sayStatus } from './save.js';
import { FramePainter, frameSize } from './timelapse_frame.js';
import { canRecordVideo, recordVideo } from './video.js';
import { told } from '../language.js';
import { text } from '../texts.js';

const seconds = (milliseconds) => (milliseconds / 1000).toFixed(1);

// What each kind of timelapse is called, in words and in its progress bar, and its file's
// extension.
const Kinds = {
  gif: { name: 'page.timelapse.gif', label: 'GIF', extension: 'gif', making: 'page.timelapse.making_gif' },
  video: { name: 'page.timelapse.video', label: 'WebM', extension: 'webm',
    making: 'page.timelapse.making_video' },
};

// The status in both languages, the kind's name in each.
function sayOfKind(id, kind, values = {}) {
  const [japaneseKind, englishKind] = text(Kinds[kind].name);
  sayStatus(text(id, { ...values, kind: japaneseKind })[0], text(id, { ...values, kind: englishKind })[1]);
}

export class TimelapseSaver {
  constructor(state) {
    this.state = state;
    this.generation = 0;
    this.making = false;
    this.makingGeneration = 0;  // the generation the timelapse being made belongs to
    this.waiting = null;        // the kind asked for while an abandoned one stops
    this.pace = byId('timelapse-pace');
    this.from = byId('timelapse-from');
    this.to = byId('timelapse-to');
    byId('download-gif').addEventListener('click', () => this.make('gif'));
    const video = byId('download-video');
    video.hidden = !canRecordVideo();
    video.addEventListener('click', () => this.make('video'));
    this.retell();
  }

  // A new history's turns to choose from; the whole campaign to begin with.
  setTurns(turns, from = 1, to = turns) {
    const options = (selected) => Array.from({ length: turns }, (_, i) => {
      const [japanese, english] = turnName(this.state.facts, i + 1);
      return new Option(told(japanese, english), String(i + 1), false, i + 1 === selected);
    });
    this.from.replaceChildren(...options(from));
    this.to.replaceChildren(...options(to));
  }

  // Words in the page's language: the automatic pace, and the turns' names, the ones chosen
  // kept.
  retell() {
    this.pace.options[0].textContent = told(...text('page.timelapse.auto'));
    if (this.to.options.length === 0) return;
    this.setTurns(this.to.options.length, Number(this.from.value), Number(this.to.value));
  }

  // A file opened, or the demo: a timelapse being made is abandoned.
  abandon() {
    this.generation += 1;
  }

  // The frames chosen: each turn with its colours, figures and changes, and its delay.
  plan() {
    const { state } = this;
    const provinceCount = state.facts.provinceCount;
    const colours = state.bridge.historyColours();
    const turns = colours.length / provinceCount;
    const range = turnRange(Number(this.from.value), Number(this.to.value), turns);
    const delays = frameDelays(range.frames, this.pace.value);
    const frame = (i) => {
      const turn = range.first + i;
      const changed = changedFlags(state.changesByTurn.get(turn) ?? [], provinceCount);
      return { turn, figure: state.figures[turn - 1], changed,
        colours: colours.subarray((turn - 1) * provinceCount, turn * provinceCount) };
    };
    return { turns, range, delays, frame };
  }

  async make(kind) {
    const { state } = this;
    if (!state.shown) return;
    if (this.making) {
      // One being made for the history shown takes no second; one abandoned is stopping, and
      // the new one follows it.
      if (this.makingGeneration !== this.generation) {
        this.waiting = kind;
        sayStatus(...text('page.timelapse.waiting'));
      }
      return;
    }
    const plan = this.plan();
    if (plan.turns === 0) {
      sayStatus(...text(NoTurnRecorded));
      return;
    }
    const generation = this.generation;
    this.makingGeneration = generation;
    const shapes = state.bridge.mapShapes();
    const size = frameSize(shapes);
    const canvas = document.createElement('canvas');
    canvas.width = size.width;
    canvas.height = size.height;
    const context = canvas.getContext('2d', { willReadFrequently: kind === 'gif' });
    const painter = new FramePainter(context, state.facts, shapes, pictureTitle(state.fileName),
      state.figures, state.story?.turning, state.second);
    const paint = (i) => painter.paint(plan.frame(i));
    const frames = plan.range.frames;
    const watch = {
      progress: (done) => {
        byId('gif-progress').value = done;
        byId('gif-frames').textContent = `${done} / ${frames}`;
      },
      stillWanted: () => generation === this.generation,
      // In English, which a file's comment is read in wherever it goes.
      comment: shapes.credit[1],
    };
    this.begin(kind, frames);
    try {
      const made = kind === 'gif'
        ? await encodeGif(state.facts, context, paint, plan.delays, watch)
        : await recordVideo(canvas, paint, plan.delays, watch);
      if (made === null) {
        if (this.waiting === null) {
          sayOfKind('page.timelapse.abandoned', kind);
        }
        return;
      }
      this.saveMade(made, kind, frames, plan.delays, plan.range);
    } catch (error) {
      // A browser that refused midway (out of memory, a recorder that stopped): said, and the
      // page goes on.
      sayOfKind('page.timelapse.failed', kind, { reason: error.message });
    } finally {
      this.end();
      const waiting = this.waiting;
      this.waiting = null;
      if (waiting !== null) this.make(waiting);
    }
  }

  begin(kind, frames) {
    this.making = true;
    const progress = byId('gif-progress');
    progress.max = frames;
    progress.value = 0;
    byId('gif-kind').textContent = Kinds[kind].label;
    byId('gif-frames').textContent = `0 / ${frames}`;
    byId('gif-making').hidden = false;
    for (const id of ['download-gif', 'download-video']) {
      byId(id).setAttribute('aria-disabled', 'true');
    }
    sayStatus(...text(Kinds[kind].making));
  }

  end() {
    this.making = false;
    byId('gif-making').hidden = true;
    for (const id of ['download-gif', 'download-video']) byId(id).removeAttribute('aria-disabled');
  }

  // Named for what it holds: the history and the years it covers ("TURN-1570-1585.gif").
  saveMade(made, kind, frames, delays, range) {
    const { dates } = this.state.facts;
    const year = (turn) => dates[turn - 1][1].split(' ')[1];
    const [from, to] = [year(range.first), year(range.last)];
    const span = from === to ? from : `${from}-${to}`;
    const { second } = this.state;
    const named = second ? `${historyName(this.state.fileName)}-vs-${historyName(second.names[1])}`
      : historyName(this.state.fileName);
    const name = `${named}-${span}.${Kinds[kind].extension}`;
    const blob = kind === 'gif' ? new Blob([made], { type: 'image/gif' }) : made;
    save(blob, name);
    const kilobytes = count(Math.ceil(blob.size / 1024));
    const lasting = seconds(delays.reduce((a, b) => a + b, 0));
    sayStatus(...text('page.timelapse.made', { name, n: frames, kilobytes, seconds: lasting }));
  }
}
