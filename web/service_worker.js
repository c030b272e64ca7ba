// SPDX-License-Identifier: MIT
// Keeps the page for play without a network. Each build's worker stores the
// page and what it loads under the build's version and serves them from
// there. A page stays with the worker that served it: a new build's worker
// waits until no page of the old one is open, so it takes over at the next
// visit, never in the middle of a game, and a page never meets another
// version's files. The worker answers only for the game's own files: other
// pages of the site, and other copies of the game in other folders, are
// left to the network and keep their own stores.
'use strict';

var version = '@VERSION@';
// Each kept file, with the SHA-256 of the build's copy.
var kept = { @KEPT_HASHES@ };
// The folder the game is in, which each of its stores is named after.
var scope = new URL(self.registration.scope).pathname;

// A store's name: the folder, the order in which it was made among the
// folder's stores, and the version it holds. Which version is newer cannot
// be read from the version, a hash; the order can. A store remade after it
// was lost is numbered 0, older than any other.
var storePrefix = 'kelvara ' + scope + ' ';
function storeNamed(order) { return storePrefix + order + ' ' + version; }
function storeOrder(name) {
  if (name.lastIndexOf(storePrefix, 0) !== 0) return null;
  var rest = name.slice(storePrefix.length).split(' ');
  return rest.length === 2 && /^[0-9]+$/.test(rest[0]) ? { order: Number(rest[0]), version: rest[1] } : null;
}

// This version's store (the last made, should there be two), or null.
function ownStore(names) {
  var own = null;
  names.forEach(function (name) {
    var found = storeOrder(name);
    if (found && found.version === version && (!own || found.order > storeOrder(own).order)) own = name;
  });
  return own;
}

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

// Writes every kept file into the store of that name, or at install into a
// store made after the folder's others, only once all are at hand, so that
// a failed fetch leaves no store behind.
function store(name) {
  var names = Object.keys(kept);
  return Promise.all(names.map(fetchKept)).then(function (responses) {
    return caches.keys().then(function (stores) {
      return caches.open(name || storeNamed(1 + stores.reduce(function (most, other) {
        var found = storeOrder(other);
        return found ? Math.max(most, found.order) : most;
      }, 0)));
    }).then(function (cache) {
      return Promise.all(responses.map(function (response, i) { return cache.put(names[i], response); }))
        .then(function () { return cache; });
    });
  });
}

self.addEventListener('install', function (event) { event.waitUntil(store()); });

// Only this folder's stores made before this version's go: a newer worker
// may have made its own while this one was waiting, and other folders'
// copies of the game and other pages of the site keep theirs. A store of
// the builds that named theirs by version alone goes if it holds this
// folder's page.
self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    var own = ownStore(names);
    var older = own ? storeOrder(own).order : 0;
    return Promise.all(names.map(function (name) {
      var found = storeOrder(name);
      if (found) return found.order < older ? caches.delete(name) : null;
      if (!/^kelvara-[0-9a-f]{16}$/.test(name)) return null;
      return caches.open(name).then(function (cache) { return cache.match(self.registration.scope); })
        .then(function (page) { return page ? caches.delete(name) : null; });
    }));
  }));
});

// The address of a kept file the request asks for, or null: the folder's
// page at the folder or its index.html, with any query.
function keptAddress(request) {
  var url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return null;
  if (url.pathname === scope || url.pathname === scope + 'index.html') return './';
  if (request.mode === 'navigate') return null;
  return Object.keys(kept).filter(function (n) { return scope + n === url.pathname; })[0] || null;
}

// This version's store, with every kept file in it, made anew from the
// server's copies, checked against the build's, when it is gone or short.
var repairing = null;
function wholeStore() {
  return caches.keys().then(function (names) {
    var own = ownStore(names);
    var open = own ? caches.open(own) : Promise.resolve(null);
    return open.then(function (cache) {
      if (!cache) return null;
      return cache.keys().then(function (requests) {
        var held = requests.map(function (r) { return r.url; });
        var whole = Object.keys(kept).every(function (n) { return held.indexOf(new URL(n, location.href).href) >= 0; });
        return whole ? cache : null;
      });
    }).then(function (cache) {
      if (cache) return cache;
      repairing = repairing || store(own || storeNamed(0)).then(function (made) { repairing = null; return made; },
        function (error) { repairing = null; throw error; });
      return repairing;
    });
  });
}

self.addEventListener('fetch', function (event) {
  var name = keptAddress(event.request);
  if (!name) return;
  var request = event.request;
  // The server's answer stands when the store cannot be had: offline with
  // no store, or a server already on another version.
  event.respondWith(wholeStore()
    .then(function (cache) { return cache.match(name, { ignoreSearch: true }); })
    .catch(function () { return null; })
    .then(function (hit) { return hit || fetch(request); }));
});
