// What the WebAssembly module calls in the page: each goes to a handler the page's script
// passed to the module's factory (onScreen, onBell, onWakeAfter).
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
});
