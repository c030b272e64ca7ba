// SPDX-License-Identifier: MIT
// Keeps the page for play without a network: on the first visit the page and
// what it loads are stored under the build's version, and served from there
// from then on. A new build's worker stores its own and drops the old.
'use strict';

var store = 'kelvara-@VERSION@';
var kept = ['./', 'manifest.webmanifest', 'favicon.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(store)
    .then(function (cache) { return cache.addAll(kept); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys()
    .then(function (names) {
      return Promise.all(names.filter(function (name) { return name !== store; })
        .map(function (name) { return caches.delete(name); }));
    })
    .then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  // The page is the one document here, whatever address it is opened at.
  var key = request.mode === 'navigate' ? './' : request;
  event.respondWith(caches.match(key, { cacheName: store, ignoreSearch: true })
    .then(function (hit) { return hit || fetch(request); }));
});
