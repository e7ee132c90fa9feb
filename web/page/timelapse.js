// What a timelapse of the campaign holds, whatever it is saved as: the turns chosen, how long
// each is shown, the provinces that changed at each, and the words over each frame. Pure:
// node's test runner loads it without a browser.
import { turnName } from './wording.js';
import { told } from './language.js';

// A whole campaign shown at the automatic pace lasts at most this long, its last frame held.
export const LongestTimelapse = 30000;
export const LastFrameHold = 2000;
// A GIF counts its delays in hundredths of a second; browsers show a delay under two of them
// as a tenth of a second, so none is shorter.
const DelayUnit = 10;
const ShortestDelay = 20;
// At the automatic pace a short range is not rushed: a turn is never shown shorter than
// this, nor longer than a second.
const LongestAutomaticDelay = 1000;

// The turns from `from` to `to` (either order), within the `turns` recorded.
export function turnRange(from, to, turns) {
  const clamp = (turn) => Math.min(turns, Math.max(1, turn));
  const [first, last] = [clamp(from), clamp(to)].sort((a, b) => a - b);
  return { first, last, frames: last - first + 1 };
}

// How long each of `frames` frames is shown, in milliseconds: `pace` milliseconds a turn, or
// with 'auto' as long as lets the whole last at most LongestTimelapse; the last frame is held
// LastFrameHold.
export function frameDelays(frames, pace) {
  if (frames <= 0) return [];
  let each = Number(pace);
  if (pace === 'auto') {
    const share = (LongestTimelapse - LastFrameHold) / Math.max(1, frames - 1);
    each = Math.min(LongestAutomaticDelay, Math.floor(share / DelayUnit) * DelayUnit);
  }
  each = Math.max(ShortestDelay, Math.round(each / DelayUnit) * DelayUnit);
  const delays = new Array(frames).fill(each);
  delays[frames - 1] = LastFrameHold;
  return delays;
}

// Which of the provinces changed colour in a turn whose `changes` (as the module gives them,
// { province }) are these: a flag a province.
export function changedFlags(changes, provinceCount) {
  const changed = new Uint8Array(provinceCount);
  for (const { province } of changes) changed[province] = 1;
  return changed;
}

// The words over a frame: the date, and the kokudaka and rank in the module's line, in the
// page's language.
export function frameWords(facts, turn, { line }) {
  const [japanese, english] = turnName(facts, turn);
  return { date: told(japanese, english), figures: told(...line) };
}
