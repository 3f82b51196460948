// The page around the game: the offline cache (sw.js), the screen held upright where the browser
// allows it, and the loading cover lifted once the game draws. The game's own side of the page
// (storage, sound, safe areas) is linked into handhold.js.
'use strict';

// The service worker keeps this build's files, so the game starts without a network; a new
// build installs a new worker, which takes over at the next start.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  addEventListener('load', function() {
    navigator.serviceWorker.register('sw.js').catch(function(error) {
      console.warn('handhold: no offline copy (' + error + ')');
    });
  });
}

// Browsers lock the orientation only in full screen or an installed app, and only from a touch.
(function() {
  function lockUpright() {
    const orientation = screen.orientation;
    if (orientation && orientation.lock) orientation.lock('portrait').catch(function() {});
  }
  lockUpright();
  addEventListener('touchend', lockUpright, {once: true});
})();

// No page scrolling, pinching or double-tap zoom: every touch belongs to the climber.
for (const type of ['touchmove', 'gesturestart', 'dblclick']) {
  document.addEventListener(type, function(event) { event.preventDefault(); }, {passive: false});
}

// The cover goes when the game has put its first frame on the canvas.
Module['onRuntimeInitialized'] = (function(previous) {
  return function() {
    if (previous) previous();
    requestAnimationFrame(function() {
      requestAnimationFrame(function() {
        document.getElementById('loading').classList.add('done');
      });
    });
  };
})(Module['onRuntimeInitialized']);
