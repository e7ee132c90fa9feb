// The history as the console program's --csv writes it, saved as NAME.csv.
import { historyName } from '../wording.js';
import { save } from './save.js';

export function saveCsv(state) {
  if (!state.shown) return;
  save(new Blob([state.bridge.csv()], { type: 'text/csv' }), `${historyName(state.fileName)}.csv`);
}
