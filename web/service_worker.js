// SPDX-License-Identifier: MIT
// Keeps the page for play without a network. Each build's worker stores the
// page and what it loads under the build's version and serves them from
// there. A page stays with the worker that served it: a new build's worker
// waits until no page of the old one is open, so it takes over at the next
// visit, never in the middle of a game, and a page never meets another
// version's files.
'use strict';

var store = 'kelvara-@VERSION@';
// Each kept file, with the SHA-256 of the build's copy.
var kept = { @KEPT_HASHES@ };

function sha256(response) {
  return response.clone().arrayBuffer()
    .then(function (body) { return crypto.subtle.digest('SHA-256', body); })
    .then(function (digest) {
      return Array.prototype.map.call(new Uint8Array(digest), function (byte) {
        return (byte + 256).toString(16).slice(1);
      }).join('');
    });
}

// The build's own copy of a kept file, or a refusal. The HTTP cache checks
// with the server first, which costs a short answer when it already holds
// this copy; when it hands out another one all the same (a server whose
// dates make an older file look current) the file is fetched whole. What is
// still another copy then comes from a server half way through an update,
// and the worker tries again at a later visit.
function fetchKept(name) {
  var fetchChecked = function (mode) {
    return fetch(new Request(name, { cache: mode })).then(function (response) {
      return sha256(response).then(function (hash) { return hash === kept[name] ? response : null; });
    });
  };
  return fetchChecked('no-cache')
    .then(function (response) { return response || fetchChecked('reload'); })
    .then(function (response) {
      if (!response) throw new Error(name + ' on the server is not of version @VERSION@');
      return response;
    });
}

self.addEventListener('install', function (event) {
  var names = Object.keys(kept);
  // The store is written only once every file is at hand, so a failed
  // install leaves none behind.
  event.waitUntil(Promise.all(names.map(fetchKept)).then(function (responses) {
    return caches.open(store).then(function (cache) {
      return Promise.all(responses.map(function (response, i) { return cache.put(names[i], response); }));
    });
  }));
});

// Other pages of the same site keep their caches: only this game's older
// stores go.
self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return /^kelvara-[0-9a-f]{16}$/.test(name) && name !== store; })
      .map(function (name) { return caches.delete(name); }));
  }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  // The page is the one document here, whatever address it is opened at.
  var key = request.mode === 'navigate' ? './' : request;
  event.respondWith(caches.match(key, { cacheName: store, ignoreSearch: true })
    .then(function (hit) { return hit || fetch(request); }));
});
