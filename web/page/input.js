// The ways a visitor gives the page keys and files: Space, Backspace, Esc and P wherever focus
// is (but in a control that needs the key, and in a text field), swipes across the terminal, a
// file dropped on the page or chosen with the button, and focus that goes back to the viewer
// after a control pressed with a mouse or a finger, so the next Space steps rather than
// pressing it again.
import { byId } from './dom.js';

const SwipePixels = 40;
// Keys a focused slider takes for itself.
const SliderKeys = new Set(['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End',
  'PageUp', 'PageDown']);
// The bytes a terminal sends for the keys that act from anywhere.
const PageKeys = { ' ': ' ', Backspace: '\x7f', Escape: '\x1b', p: 'p', P: 'P' };

// `terminal` is the PageTerminal; `actions`: next(), previous(), openFile(file, isFolder),
// openSecondFile(file).
export function listenForInput(terminal, actions) {
  const finePointer = window.matchMedia('(pointer: fine)').matches;
  // Where keys go after a pointer: the terminal with a mouse; on a touch screen nowhere in
  // particular (focusing the terminal would bring up no keyboard, but would scroll to it),
  // where a keyboard's keys still reach the viewer from the document.
  const focusViewer = () => {
    if (finePointer) {
      terminal.focus();
    } else if (document.activeElement instanceof HTMLElement) {
      document.activeElement.blur();
    }
  };
  listenForKeys(terminal);
  listenForSwipes(terminal, actions);
  listenForDrops(actions, focusViewer);
  listenForChooser(byId('choose'), byId('history-file'), actions.openFile, focusViewer);
  listenForChooser(byId('open-second'), byId('second-file'), actions.openSecondFile, focusViewer);
  returnFocusAfterPointer(focusViewer);
}

function listenForKeys(terminal) {
  const slider = byId('slider');
  document.addEventListener('keydown', (event) => {
    if (event.defaultPrevented || event.altKey || event.ctrlKey || event.metaKey) return;
    const target = event.target;
    if (target === terminal.textarea) return;  // the terminal sends its own bytes
    if (target === slider && SliderKeys.has(event.key)) return;
    // A text field (the timeline's province, the link) takes every key it is typed.
    if (target instanceof HTMLInputElement && target !== slider) return;
    if (target instanceof HTMLButtonElement && (event.key === ' ' || event.key === 'Enter')) return;
    if (target instanceof HTMLSelectElement) return;
    const bytes = PageKeys[event.key];
    if (bytes === undefined) return;
    event.preventDefault();
    terminal.type(bytes);
  });
}

// A swipe across the terminal: to the left the next turn, to the right the previous. The tap
// that ends it is not a click, so the terminal does not take focus.
function listenForSwipes(terminal, actions) {
  let start = null;
  terminal.container.addEventListener('touchstart', (event) => {
    const touch = event.changedTouches[0];
    start = { x: touch.clientX, y: touch.clientY };
  }, { passive: true });
  terminal.container.addEventListener('touchend', (event) => {
    if (!start) return;
    const touch = event.changedTouches[0];
    const dx = touch.clientX - start.x;
    const dy = touch.clientY - start.y;
    start = null;
    event.preventDefault();
    if (Math.abs(dx) < SwipePixels || Math.abs(dx) < Math.abs(dy)) return;
    if (dx < 0) actions.next();
    else actions.previous();
  });
}

function listenForDrops(actions, focusViewer) {
  const holdsFiles = (event) =>
    event.dataTransfer && Array.from(event.dataTransfer.types).includes('Files');
  document.addEventListener('dragover', (event) => {
    if (!holdsFiles(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', (event) => {
    if (event.relatedTarget === null) document.body.classList.remove('dropping');
  });
  document.addEventListener('drop', (event) => {
    document.body.classList.remove('dropping');
    if (!holdsFiles(event)) return;
    event.preventDefault();
    const item = event.dataTransfer.items && event.dataTransfer.items[0];
    const entry = item && item.webkitGetAsEntry ? item.webkitGetAsEntry() : null;
    actions.openFile(event.dataTransfer.files[0], Boolean(entry && entry.isDirectory));
    focusViewer();
  });
}

// Buttons that open a chooser: focus goes where the chooser leaves it, not to the viewer.
const chooserButtons = new Set();

// A file chooser behind `button`: opened with a pointer, the viewer has the keys once it
// closes; opened from the keyboard, focus goes back to the button, as after any dialog.
function listenForChooser(button, fileInput, onFile, focusViewer) {
  let byPointer = false;
  const afterChooser = () => (byPointer ? focusViewer() : button.focus());
  chooserButtons.add(button);
  button.addEventListener('click', (event) => {
    byPointer = event.detail > 0;
    fileInput.click();
  });
  fileInput.addEventListener('cancel', afterChooser);
  fileInput.addEventListener('change', () => {
    const file = fileInput.files[0];
    // Choosing the same file again must load it again.
    fileInput.value = '';
    afterChooser();
    if (file) onFile(file);
  });
}

// A button clicked (a click from the keyboard has no detail), or a choice made with a pointer
// in a list, leaves the keys to the viewer.
function returnFocusAfterPointer(focusViewer) {
  let pointerTarget = null;
  document.addEventListener('pointerdown', (event) => { pointerTarget = event.target; });
  document.addEventListener('keydown', () => { pointerTarget = null; }, true);
  document.addEventListener('click', (event) => {
    const button = event.target instanceof Element ? event.target.closest('button') : null;
    if (button && !chooserButtons.has(button) && event.detail > 0) focusViewer();
  });
  document.addEventListener('change', (event) => {
    if (event.target instanceof HTMLSelectElement && pointerTarget &&
      event.target.contains(pointerTarget)) {
      focusViewer();
    }
  });
}
