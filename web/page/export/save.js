// Files made in the page handed to the browser's downloads, and a way to let the page answer
// between slices of long work.

import { byId, say } from '../dom.js';
import { downloadName } from '../wording.js';

// The save's line under the buttons.
export function sayStatus(japanese, english) {
  say(byId('save-status'), japanese, english);
}

// The pictures' title: the one typed, or the file's name.
export function pictureTitle(fileName) {
  return byId('picture-title').value.trim() || fileName;
}

// What a picture of a history with no recorded turn says instead: the message's id.
export const NoTurnRecorded = 'page.save.no_turn';

// Some browsers start reading a download a moment after the click: its URL is kept a while.
const SaveKeepMilliseconds = 30000;

export function save(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = downloadName(name);
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), SaveKeepMilliseconds);
}

// The next task, without the clamping that nested timeouts get.
export function nextTask() {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = resolve;
    channel.port2.postMessage(null);
  });
}
