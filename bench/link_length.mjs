// The length of a link that carries a campaign: its fragment for the demo (the turn alone, or
// the demo's bytes as a chosen file carries them) and for histories of every byte drawn at
// random, which no compression shortens, whatever their recorded turns. The same deflate as
// the browser's CompressionStream (zlib at its default level). Prints one JSON object.
//   node bench/link_length.mjs DEMO_HISTORY
import { readFileSync } from 'node:fs';

import { linkFragment, packHistory } from '../web/page/share_link.js';
import { MaxTurns, makeHistory } from '../web/tests/page_support.mjs';

const fragmentLength = async (bytes, turn) =>
  linkFragment({ history: await packHistory(bytes), name: 'TURN.BIN', turn }).length;

const demo = readFileSync(process.argv[2]);
const randomLengths = [];
for (let seed = 1; seed <= 5; ++seed) {
  randomLengths.push(await fragmentLength(makeHistory(MaxTurns, seed), MaxTurns));
}
console.log(JSON.stringify({
  demo_turn_chars: linkFragment({ turn: 228 }).length,
  demo_file_chars: await fragmentLength(demo, 228),
  random_chars: Math.max(...randomLengths),
}));
