// The page's side of the browser build (BrowserHost is the game's side):
//  - the data folder /data lives in IndexedDB: read before the game starts, written back after
//    every change the game reports (Module.myrmicaPersist);
//  - the page out of sight is the game in the background, which saves the game under way;
//  - the first touch, click or key lets the sound start, as browsers require;
//  - the browser's own gestures (long-press menu, double-tap zoom, pinch zoom, pull to
//    refresh) stay off the game, which reads every finger itself;
//  - window.myrmica: the page's read-only view of the game, for tests and bug reports.
(function () {
  var DATA_DIR = '/data'; // BrowserHost::kDataDir

  Module.preRun = (Module.preRun || []).concat(function () {
    FS.mkdir(DATA_DIR);
    FS.mount(IDBFS, {}, DATA_DIR);
    addRunDependency('myrmica-data');
    FS.syncfs(true, function (error) {
      if (error) console.warn('myrmica: the saved game could not be read from the browser storage: ' + error);
      removeRunDependency('myrmica-data');
    });
  });

  // One copy to IndexedDB at a time; a change during a copy asks for one more after it.
  var persisting = false, again = false, persistFailed = false;
  Module.myrmicaPersist = function () {
    if (persisting) { again = true; return; }
    persisting = true;
    FS.syncfs(false, function (error) {
      persisting = false;
      if (error && !persistFailed) console.error('myrmica: the game could not be kept in the browser storage: ' + error);
      persistFailed = !!error;
      if (again) { again = false; Module.myrmicaPersist(); }
    });
  };

  function wakeSound() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== 'running') context.resume();
  }
  ['touchend', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, wakeSound, { capture: true, passive: true });
  });
  function refuse(event) { event.preventDefault(); }
  var canvas = Module.canvas;
  canvas.addEventListener('contextmenu', refuse);
  document.addEventListener('gesturestart', refuse, { passive: false });
  document.addEventListener('dblclick', refuse, { passive: false });
  document.addEventListener('touchmove', refuse, { passive: false });

  var host = 0, stoppedText = '', started = false;
  // Out of sight is the app in the background: the game under way is saved then.
  document.addEventListener('visibilitychange', function () {
    if (host) Module.ccall('myrmica_background', null, ['number', 'number'], [host, document.hidden ? 1 : 0]);
  });
  Module.myrmicaStarted = function (gameHost) { host = gameHost; };
  // The page's words in the player's language; the first call follows the first frame.
  Module.myrmicaTexts = function (turnText, stopped) {
    document.getElementById('turn-text').textContent = turnText;
    stoppedText = stopped;
    if (!started) {
      started = true;
      document.getElementById('loading').style.display = 'none';
      canvas.focus();
    }
  };
  Module.myrmicaStopped = function (reason) {
    host = 0;
    var box = document.getElementById('stopped');
    document.getElementById('stopped-text').textContent = stoppedText + (reason ? '\n' + reason : '');
    document.getElementById('stopped-text').style.whiteSpace = 'pre-line';
    box.style.display = 'flex';
  };
  Module.onAbort = function (what) { Module.myrmicaStopped(String(what || '')); };

  window.myrmica = {
    // The save record, exactly the driver's "dump save" line; '' outside a game.
    dumpSave: function () { return host ? Module.ccall('myrmica_dump_save', 'string', ['number'], [host]) : ''; },
    // Where a control ("ActionBar.layEggButton"), a map tile ("tile 15 8") or a named object
    // is, in CSS pixels: {shown, x, y, w, h, interactable}.
    locate: function (what) {
      if (!host) return { shown: false };
      return JSON.parse(Module.ccall('myrmica_locate', 'string', ['number', 'string'], [host, what]));
    },
    // True while a change of the saved data is still on its way to the browser storage.
    persisting: function () { return persisting || again; },
    running: function () { return host !== 0; }
  };
})();
