// The offline copy of one build. handhold-web-app (cmake/web_app.cmake) writes the build's id and
// its files into this file when it copies it into the site, so every build is a new worker with
// a cache of its own: it installs beside the old one, takes over at the next start and then drops
// the old cache. Only the build's own files are answered from the cache; everything else (the
// leaderboards above all) always goes to the network.
'use strict';

const BUILD = '@HANDHOLD_WEB_BUILD@';
const FILES = [@HANDHOLD_WEB_FILES@];
const CACHE = 'handhold-' + BUILD;

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) {
    // Fetched past the browser's HTTP cache, so the copy is this build's and not an older one.
    return cache.addAll(FILES.map(function(file) { return new Request(file, {cache: 'reload'}); }));
  }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) {
      return name.startsWith('handhold-') && name !== CACHE;
    }).map(function(name) { return caches.delete(name); }));
  }).then(function() { return self.clients.claim(); }));
});

self.addEventListener('fetch', function(event) {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  let path = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length)
                                                      : null;
  if (path === null) return;
  if (path === '') path = 'index.html';
  if (!FILES.includes(path)) return;
  event.respondWith(caches.open(CACHE).then(function(cache) {
    return cache.match(path).then(function(hit) { return hit || fetch(request); });
  }));
});
