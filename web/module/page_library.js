// What the WebAssembly module calls in the page: each goes to a handler the page's script
// passed to the module's factory (onScreen, onBell, onWakeAfter, onTickAfter, onShown,
// onFailed).
mergeInto(LibraryManager.library, {
  turnview_page_write: function (bytes, size) {
    Module['onScreen'](HEAPU8.slice(bytes, bytes + size));
  },
  turnview_page_bell: function () {
    Module['onBell']();
  },
  turnview_page_wake_after: function (milliseconds) {
    Module['onWakeAfter'](milliseconds);
  },
  turnview_page_tick_after: function (milliseconds) {
    Module['onTickAfter'](milliseconds < 0 ? null : milliseconds);
  },
  turnview_page_shown: function (turnJson) {
    Module['onShown'](JSON.parse(UTF8ToString(turnJson)));
  },
  turnview_page_failed: function (code, line) {
    Module['onFailed'](code, UTF8ToString(line));
  },
});
