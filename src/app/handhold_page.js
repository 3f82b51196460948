// The game's side of the page (linked in front of handhold.js): the command line from the page's
// address, the data directory in the browser's storage, the sound unlocked by the first touch,
// and the safe area for the play area. The page itself (web/index.html) only has to give a
// <canvas id="canvas"> and load handhold.js.

// ?scene=GameScene&dev&backend=https://example.org is `--scene GameScene --dev --backend ...`.
Module['arguments'] = Module['arguments'] || (function() {
  // (No destructuring or for-of here: emscripten's JavaScript optimiser of Debian 12 mangles them.)
  const args = [];
  new URLSearchParams(location.search).forEach(function(value, key) {
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  return args;
})();
Module['canvas'] = Module['canvas'] || document.getElementById('canvas');

// The data directory ($XDG_DATA_HOME/handhold) is in memory over IndexedDB: read back before
// the game starts, copied after every save and when the page is hidden or left. Caches stay in
// memory only.
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  ENV['XDG_DATA_HOME'] = '/storage';
  ENV['XDG_CACHE_HOME'] = '/cache';
  FS.mkdir('/storage');
  FS.mount(IDBFS, {}, '/storage');
  addRunDependency('handhold-storage');
  FS.syncfs(true, function(error) {
    if (error) console.error('handhold: the saved data could not be read back: ' + error);
    removeRunDependency('handhold-storage');
  });
});
(function() {
  let copying = false;
  let again = false;
  Module['handholdPersist'] = function persist() {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function(error) {
      copying = false;
      if (error) console.error('handhold: the data could not be saved to the browser: ' + error);
      if (again) {
        again = false;
        persist();
      }
    });
  };
  addEventListener('pagehide', function() { Module['handholdPersist'](); });
  document.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'hidden') Module['handholdPersist']();
  });
})();

// Browsers start sound only from a touch or a key: the first one resumes SDL's audio context.
(function() {
  const unlock = function() {
    const context = Module['SDL2'] && Module['SDL2'].audioContext;
    if (context && context.state === 'suspended') context.resume();
  };
  ['pointerdown', 'touchend', 'keydown'].forEach(function(type) {
    addEventListener(type, unlock, {capture: true, passive: true});
  });
})();
