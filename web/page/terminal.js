// The page's terminal (xterm.js): the viewer's screens written to it, its font fitted to the
// width, the bell as a flash, and the bytes it sends for keys, gathered so that keys that come
// together (a paste, a key held down, a burst) reach the viewer as one batch, drawn once.
import { Theme } from './theme.js';

const FlashMilliseconds = 150;
// A desktop's size, at which the screen and its three lines leave the controls above the
// fold of a 1080-pixel screen.
const LargestFont = 19;
const SmallestFont = 6;
// A batch is sent at the next frame, or after this long where frames do not come (a hidden
// tab).
const BatchMilliseconds = 50;
// The page's own font (fonts.js) once it can be drawn with; before, and for any character it
// lacks, fonts with Japanese glyphs, in the order of the systems that have them, then any
// monospace; box width is kept by the terminal whatever the font.
const SystemFamilies =
  '"BIZ UDGothic", "MS Gothic", "Osaka-Mono", "Noto Sans Mono CJK JP", "Source Han Code JP", ' +
  '"IPAGothic", "TakaoGothic", "VL Gothic", monospace';

export class PageTerminal {
  // Opened at `size`, the viewer's screen's [columns, rows] (null: xterm.js's own); `onKeys(text)`
  // receives each batch of the bytes typed.
  constructor(container, size, onKeys) {
    this.container = container;
    this.onKeys = onKeys;
    this.screens = 0;
    this.pending = '';
    this.batchScheduled = false;
    this.firstScreen = true;
    // Settles once the first screen is in the page.
    this.firstScreenShown = new Promise((resolve) => { this.showedFirstScreen = resolve; });
    // Opened at the screen's size and a desktop's font, then fitted to the width: each change
    // of either measures the font again.
    this.xterm = new Terminal({
      ...(size ? { cols: size[0], rows: size[1] } : {}),
      fontFamily: SystemFamilies,
      fontSize: LargestFont,
      cursorBlink: false,
      scrollback: 0,
      theme: Theme,
    });
    this.xterm.open(container);
    // Tab moves on through the page, as everywhere else.
    this.xterm.attachCustomKeyEventHandler((event) => event.key !== 'Tab');
    // A tap never brings up a phone's keyboard: the viewer needs none.
    this.xterm.textarea.setAttribute('inputmode', 'none');
    // A keyboard's Backspace that an input method turns into an edit rather than a key.
    this.xterm.textarea.addEventListener('beforeinput', (event) => {
      if (event.inputType === 'deleteContentBackward') this.xterm.input('\x7f', true);
    });
    this.xterm.onData((data) => this.gather(data));
    window.addEventListener('resize', () => this.fitFont());
    this.fitFont();
  }

  get textarea() { return this.xterm.textarea; }

  // Draws with `family` first from now on: the terminal measures its cells again.
  useFont(family) {
    this.xterm.options.fontFamily = `"${family}", ${SystemFamilies}`;
    this.fitFont();
  }

  gather(data) {
    this.pending += data;
    if (this.batchScheduled) return;
    this.batchScheduled = true;
    requestAnimationFrame(() => this.sendKeys());
    setTimeout(() => this.sendKeys(), BatchMilliseconds);
  }

  // Sends what was typed so far; the page's controls call it first, so keys and controls
  // act in the order they were given.
  sendKeys() {
    this.batchScheduled = false;
    if (!this.pending) return;
    const keys = this.pending;
    this.pending = '';
    this.onKeys(keys);
  }

  // Bytes as if typed in the terminal: the same bytes, the same way in.
  type(bytes) {
    this.xterm.input(bytes, true);
  }

  write(bytes) {
    this.screens += 1;
    this.xterm.write(bytes, () => {
      if (!this.firstScreen) return;
      this.firstScreen = false;
      // Parsed, it is drawn at the terminal's next render, the first after it is open: then
      // its rows are in the page.
      const rendered = this.xterm.onRender(() => {
        rendered.dispose();
        performance.mark('turnview-first-screen');
        this.showedFirstScreen();
      });
    });
  }

  flash() {
    this.container.classList.add('flash');
    setTimeout(() => this.container.classList.remove('flash'), FlashMilliseconds);
  }

  focus() { this.xterm.focus(); }

  // Resolves once everything written so far is drawn.
  drawn() {
    return new Promise((resolve) => this.xterm.write('', resolve));
  }

  // The font as large as the width allows, up to a desktop's size.
  fitFont() {
    const screen = this.container.querySelector('.xterm-screen');
    const columns = this.xterm.cols;
    const cellWidth = screen.getBoundingClientRect().width / columns;
    if (!cellWidth) return;
    const style = getComputedStyle(this.container);
    const frame = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight) +
      parseFloat(style.borderLeftWidth) + parseFloat(style.borderRightWidth);
    const bodyStyle = getComputedStyle(document.body);
    const available = document.documentElement.clientWidth - parseFloat(bodyStyle.paddingLeft) -
      parseFloat(bodyStyle.paddingRight) - frame;
    const ratio = cellWidth / this.xterm.options.fontSize;
    const size = Math.floor((available / columns / ratio) * 2) / 2;
    this.xterm.options.fontSize = Math.max(SmallestFont, Math.min(LargestFont, size));
  }
}
