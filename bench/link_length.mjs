// The length of a link that carries a campaign: its fragment for the demo (the turn alone, or
// the demo's bytes as a chosen file carries them) and for histories of every byte drawn at
// random, which no compression shortens, whatever their recorded turns. The same deflate as
// the browser's CompressionStream (zlib at its default level). Prints one JSON object.
//   node bench/link_length.mjs DEMO_HISTORY
import { readFileSync } from 'node:fs';
import { performance } from 'node:perf_hooks';
import { createDeflate } from 'node:zlib';

import {
  linkFragment, linkLimits, packHistory, readFragment, unpackHistory,
} from '../web/page/share_link.js';
import { MaxTurns, makeHistory, RecordBytes } from '../web/tests/page_support.mjs';

const fragmentLength = async (bytes, turn) =>
  linkFragment({ history: await packHistory(bytes), name: 'TURN.BIN', turn }).length;

const demo = readFileSync(process.argv[2]);
const randomLengths = [];
for (let seed = 1; seed <= 5; ++seed) {
  randomLengths.push(await fragmentLength(makeHistory(MaxTurns, seed), MaxTurns));
}
// `megabytes` of zeros deflated, written as a link writes a history.
function zerosDeflated(megabytes) {
  return new Promise((resolve) => {
    const deflate = createDeflate();
    const chunks = [];
    deflate.on('data', (chunk) => chunks.push(chunk));
    deflate.on('end', () => resolve(Buffer.concat(chunks).toString('base64url')));
    const zeros = Buffer.alloc(1 << 20);
    for (let i = 0; i < megabytes; ++i) deflate.write(zeros);
    deflate.end();
  });
}

// How long the page's reading takes to refuse `text` as a link's history, in ms.
async function refusal(text) {
  const started = performance.now();
  const link = readFragment(`#h=${text}&t=1`, RecordBytes);
  if (!link.problem) {
    await unpackHistory(link.history, RecordBytes).then(() => { throw new Error('a bomb was read'); },
      () => {});
  }
  return (performance.now() - started).toFixed(2);
}

let largest = 1;
while ((await zerosDeflated(largest * 2)).length <= linkLimits(RecordBytes).history) largest *= 2;
console.log(JSON.stringify({
  demo_turn_chars: linkFragment({ turn: 228 }).length,
  demo_file_chars: await fragmentLength(demo, 228),
  random_chars: Math.max(...randomLengths),
  gigabyte_bomb_ms: await refusal(await zerosDeflated(1024)),
  largest_bomb_ms: await refusal(await zerosDeflated(largest)),
}));
