// The page offline: every file of the site is kept on the first visit,
// in a cache of this version's own, and served from it from then on. A
// new version is a new worker (the build writes its version and its
// files in here): it fills its own cache, takes over at once and drops
// the old one. A game that runs meanwhile goes on as it was, for the
// page fetches nothing after it has started; the next start is the new
// version's.
'use strict';

var Version = '@VERSION@';
var Files = [@FILES@];
var Cache = 'glimbos-' + Version;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(Cache).then(function (cache) { return cache.addAll(Files); }).then(function () {
    return self.skipWaiting();
  }));
});

// The page of the first visit is served from here at once too.
self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('glimbos-') === 0 && name !== Cache;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(Cache).then(function (cache) {
    // The page's own queries (a recording to play) pick no other file.
    return cache.match(request, {ignoreSearch: true}).then(function (kept) { return kept || fetch(request); });
  }));
});
