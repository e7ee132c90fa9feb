// The page's colours: the terminal's palette (every colour at least 4.5:1 on black; blue is
// lighter than a console's, still plainly blue), the fills of the province colours, and the
// marker of the turn shown.

export const Theme = {
  background: '#000000',
  foreground: '#c0c0c0',
  blue: '#7aa5ff',
  green: '#4e9a06',
  brightYellow: '#fce94f',
  brightWhite: '#ffffff',
};

export const MarkerColour = '#ff5252';

// A province colour's fill, by palette index.
export function colourFills(facts) {
  const { blue, yellow, white } = facts.palette;
  return { [blue]: Theme.blue, [yellow]: Theme.brightYellow, [white]: Theme.brightWhite };
}
