// The page around the viewer: a terminal (xterm.js) for its screens and keys, a file picker,
// a drop target and the demo button. Files are read with the File API, in the page, and
// handed to the WebAssembly module; nothing is sent anywhere.
'use strict';

(function () {
  const Columns = 80;
  const Rows = 24;
  const FlashMilliseconds = 150;
  // Fonts with Japanese glyphs first, in the order of the systems that have them, then any
  // monospace; box width is kept by the terminal whatever the font.
  const FontFamily =
    '"BIZ UDGothic", "MS Gothic", "Osaka-Mono", "Noto Sans Mono CJK JP", "Source Han Code JP", ' +
    '"IPAGothic", "TakaoGothic", "VL Gothic", monospace';

  const container = document.getElementById('terminal');
  const fileInput = document.getElementById('history-file');
  const demoButton = document.getElementById('demo');

  const terminal = new Terminal({
    cols: Columns,
    rows: Rows,
    fontFamily: FontFamily,
    fontSize: 16,
    cursorBlink: false,
    scrollback: 0,
    theme: { background: '#000000', foreground: '#c0c0c0' },
  });
  terminal.open(container);

  let module = null;
  let wakeTimer = null;
  let firstScreen = true;

  function showScreen(bytes) {
    window.turnviewPage.screens += 1;
    terminal.write(bytes, () => {
      if (!firstScreen) return;
      firstScreen = false;
      // The terminal renders on its next animation frame, which was asked for before ours:
      // by ours, the first screen's rows are in the page.
      requestAnimationFrame(() => performance.mark('turnview-first-screen'));
    });
  }

  function flash() {
    container.classList.add('flash');
    setTimeout(() => container.classList.remove('flash'), FlashMilliseconds);
  }

  function wakeAfter(milliseconds) {
    clearTimeout(wakeTimer);
    wakeTimer = setTimeout(() => {
      wakeTimer = null;
      module._turnview_page_expire();
    }, milliseconds);
  }

  // Copies bytes into the module's memory for the length of one call.
  function withBytes(bytes, action) {
    const pointer = module._malloc(Math.max(bytes.length, 1));
    try {
      module.HEAPU8.set(bytes, pointer);
      return action(pointer, bytes.length);
    } finally {
      module._free(pointer);
    }
  }

  function withText(text, action) {
    const bytes = new TextEncoder().encode(text + '\0');
    return withBytes(bytes, (pointer) => action(pointer));
  }

  async function openFile(file) {
    if (!file) return;
    // A file given while the page is still starting waits for it.
    await started;
    // The loader reads no further than the record's size; neither does the page.
    const wanted = module._turnview_page_record_bytes();
    let bytes;
    try {
      bytes = new Uint8Array(await file.slice(0, wanted).arrayBuffer());
    } catch (error) {
      withText(file.name, (name) => module._turnview_page_unreadable(name));
      terminal.focus();
      return;
    }
    withText(file.name, (name) =>
      withBytes(bytes, (pointer, size) => module._turnview_page_open(pointer, size, name)));
    terminal.focus();
  }

  terminal.onData((data) => {
    if (!module) return;
    withBytes(new TextEncoder().encode(data), (pointer, size) =>
      module._turnview_page_feed(pointer, size));
  });

  fileInput.addEventListener('change', () => {
    const file = fileInput.files[0];
    // Choosing the same file again must load it again.
    fileInput.value = '';
    openFile(file);
  });

  demoButton.addEventListener('click', async () => {
    await started;
    module._turnview_page_open_demo();
    terminal.focus();
  });

  function holdsFiles(event) {
    return event.dataTransfer && Array.from(event.dataTransfer.types).includes('Files');
  }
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
    openFile(event.dataTransfer.files[0]);
  });

  // For scripts driving the page (the tests): the terminal, how many screens the viewer has
  // written to it, and a promise that settles once every key and screen so far has gone
  // through.
  window.turnviewPage = {
    terminal,
    screens: 0,
    settled() {
      return new Promise((resolve) => {
        const check = () => {
          if (wakeTimer !== null) return setTimeout(check, 10);
          terminal.write('', resolve);
        };
        check();
      });
    },
  };

  // The module's WebAssembly, carried in the page as base64.
  function moduleBinary() {
    const text = atob(document.getElementById('module-wasm').textContent.trim());
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  const started = createTurnviewModule({
    wasmBinary: moduleBinary(),
    onScreen: showScreen,
    onBell: flash,
    onWakeAfter: wakeAfter,
  }).then(
    (instance) => {
      module = instance;
      module._turnview_page_start();
      terminal.focus();
      document.documentElement.dataset.turnview = 'ready';
    },
    (error) => {
      // A browser without WebAssembly, or one that refused it: say so where the screen would be.
      terminal.write(`turnview cannot start in this browser: ${error}\r\n`);
      throw error;
    },
  );
})();
