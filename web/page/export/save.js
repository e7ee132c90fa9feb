// Files made in the page handed to the browser's downloads, and a way to let the page answer
// between slices of long work.

import { downloadName } from '../wording.js';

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
