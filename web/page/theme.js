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
export const CursorColour = '#c0c0c0';

// The province colours for the page's style sheet (--blue, --yellow, --white), from the one
// theme, so that the legend's swatches and the map are the terminal's colours.
export function applyProvinceColours(root) {
  root.style.setProperty('--blue', Theme.blue);
  root.style.setProperty('--yellow', Theme.brightYellow);
  root.style.setProperty('--white', Theme.brightWhite);
}

// A province colour's fill, by palette index.
export function colourFills(facts) {
  const { blue, yellow, white } = facts.palette;
  return { [blue]: Theme.blue, [yellow]: Theme.brightYellow, [white]: Theme.brightWhite };
}
