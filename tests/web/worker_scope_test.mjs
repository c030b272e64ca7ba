// SPDX-License-Identifier: MIT
// The page's worker on a site it shares, in a headless browser, Chromium or
// Firefox ESR: the game at the site's root beside other pages, two copies in
// two folders, a newer worker installing while an older one activates, and
// a store lost by hand. Each case has a site and a server of its own.
//
//   node tests/web/worker_scope_test.mjs chromium|firefox WEB_FOLDER
//
// A browser that is not installed skips the suite with exit status 77.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { browserNamed } from './browsers.mjs';
import { serve } from './static_server.mjs';
import { sleep } from './page_driver.mjs';
import { writePageVersion } from './page_versions.mjs';

const browserType = browserNamed(process.argv[2]);
const webFolder = path.resolve(process.argv[3]);
if (browserType.missing) {
  console.log(`skipped: ${browserType.missing}`);
  process.exit(77);
}

let browser;
let root;
const pageErrors = [];

before(async () => {
  browser = await browserType.launch();
  root = fs.mkdtempSync(path.join(os.tmpdir(), 'worker-scope-test-'));
});

after(async () => {
  try {
    assert.deepEqual(pageErrors, [], 'errors in the page');
  } finally {
    await browser?.close();
    fs.rmSync(root, { recursive: true, force: true });
  }
});


// Waits up to 20 s until what `check` gives passes `done`; on time out says
// what it gave last.
async function waitUntil(what, check, done = Boolean) {
  let seen;
  for (const end = Date.now() + 20000; Date.now() < end; await sleep(100)) {
    seen = await check();
    if (done(seen)) return seen;
  }
  assert.fail(`${what}: still ${JSON.stringify(seen)} after 20 s`);
}

// Before its activate handlers run, a worker of this sort waits until a
// newer one has installed beside it, then leaves a cache named 'released',
// or else 30 s and then leaves one named 'held in vain'. The registration shows it activating and the newer one
// waiting; until it has caught up it may show this one still waiting.
const holdActivate = `
(function () {
  var add = self.addEventListener.bind(self);
  self.addEventListener = function (type, handler) {
    if (type !== 'activate') return add(type, handler);
    add(type, function (event) {
      var until = Date.now() + 30000;
      var held = new Promise(function (resolve) {
        (function check() {
          var r = self.registration;
          if (r.active && r.active.state === 'activating' && r.waiting && r.waiting.state === 'installed') {
            caches.open('released').then(resolve);
          }
          else if (Date.now() > until) caches.open('held in vain').then(resolve);
          else setTimeout(check, 50);
        })();
      });
      event.waitUntil(held.then(function () {
        var work;
        handler({ waitUntil: function (promise) { work = promise; } });
        return work;
      }));
    });
  };
})();
`;

// Version N of the page, with `prefix` before its worker. Returns the
// folder, written once.
function writeVersion(n, prefix = '') {
  const folder = path.join(root, `version-${n}${prefix ? '-held' : ''}`);
  if (!fs.existsSync(folder)) writePageVersion(webFolder, folder, n, prefix);
  return folder;
}

// A site of its own, served, and put away when `body` ends.
async function withSite(body) {
  const site = fs.mkdtempSync(path.join(root, 'site-'));
  const server = await serve(site);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const stop = async () => {
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
  };
  try {
    await body({ site, origin, stop });
  } finally {
    if (server.listening) await stop();
  }
}

// Puts a version's files into a folder of the site, each time dated an
// hour after the last, in the past: the server answers a browser that holds
// a copy as new as the file's date with "not modified".
let published = 0;
function publish(site, folder, version) {
  const into = path.join(site, folder);
  const time = new Date(Date.now() - 10 * 24 * 3600 * 1000 + ++published * 3600 * 1000);
  fs.mkdirSync(into, { recursive: true });
  for (const name of fs.readdirSync(version)) {
    fs.copyFileSync(path.join(version, name), path.join(into, name));
    fs.utimesSync(path.join(into, name), time, time);
  }
}

async function newTab() {
  const tab = await browser.newPage();
  tab.on('pageerror', (error) => pageErrors.push(error.message));
  return tab;
}

// A visit to the game: a new tab opens it and stays until its worker is
// active with none installing. Returns the version shown, or null when the
// page is not the game, and the tab, still open.
async function visit(url) {
  const tab = await newTab();
  await tab.goto(url);
  const shown = await tab.evaluate(() => document.querySelector('meta[name=version]')?.content ?? null);
  await waitUntil(`the worker at ${url} active`, () => tab.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return { active: registration?.active?.state ?? null, installing: registration?.installing?.state ?? null };
  }), (r) => r.active && !r.installing);
  return { shown, tab };
}

// Visits the game twice, so that the second visit is served by its worker.
async function visitTwice(url, version) {
  for (let n = 1; n <= 2; ++n) {
    const { shown, tab } = await visit(url);
    assert.equal(shown, version, `visit ${n} to ${url}`);
    if (n === 2) assert.ok(await tab.evaluate(() => navigator.serviceWorker.controller !== null), `${url} is not kept`);
    await tab.close();
  }
}

// The game's stores on the site: each store's version of the page, by name.
async function storesOf(tab) {
  return tab.evaluate(async () => {
    const found = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      const page = (await cache.keys()).find((request) => new URL(request.url).pathname.endsWith('/'));
      const text = page ? await (await cache.match(page))?.text() ?? '' : '';
      found[name] = new DOMParser().parseFromString(text, 'text/html').querySelector('meta[name=version]')?.content ?? null;
    }
    return found;
  });
}

// What a tab shows at an address: the answer's status and the page's title.
async function shownAt(tab, url) {
  const response = await tab.goto(url);
  return { status: response.status(), title: await tab.title() };
}

test('the game at a site\'s root leaves the site\'s other pages and its missing ones to the network', { timeout: 120000 }, async () => {
  await withSite(async ({ site, origin, stop }) => {
    publish(site, '', writeVersion(1));
    fs.mkdirSync(path.join(site, 'other'));
    fs.writeFileSync(path.join(site, 'other', 'index.html'), '<!DOCTYPE html><title>Other page</title>');
    await visitTwice(`${origin}/`, '1');
    const tab = await newTab();
    const gameTitle = (await shownAt(tab, `${origin}/`)).title;
    assert.notEqual(gameTitle, 'Other page');
    for (const [address, status, title] of [['/other/', 200, 'Other page'], ['/other/index.html', 200, 'Other page'],
      ['/nonexistent/thing.html', 404, null], ['/index.html', 200, gameTitle], ['/?from=link', 200, gameTitle]]) {
      const shown = await shownAt(tab, `${origin}${address}`);
      assert.equal(shown.status, status, `${address}: ${JSON.stringify(shown)}`);
      // A browser titles a bare 404 its own way, but never as the game.
      if (title === null) assert.notEqual(shown.title, gameTitle, `${address} shows the game`);
      else assert.equal(shown.title, title, address);
    }
    // Offline the game still plays, and the other page is the network's to fail.
    await stop();
    assert.equal((await shownAt(tab, `${origin}/`)).title, gameTitle);
    await tab.click('#BitBtn1');
    await tab.waitForFunction(() => Number(document.getElementById('Day').lastChild.nodeValue) >= 2,
      { timeout: 20000, polling: 100 });
    await assert.rejects(tab.goto(`${origin}/other/`), 'the other page came from somewhere offline');
    await tab.close();
  });
});

test('two copies of the game in two folders keep each other\'s stores, and each plays offline', { timeout: 120000 }, async () => {
  await withSite(async ({ site, origin, stop }) => {
    publish(site, 'stable', writeVersion(1));
    publish(site, 'beta', writeVersion(2));
    await visitTwice(`${origin}/stable/`, '1');
    await visitTwice(`${origin}/beta/`, '2');
    await visitTwice(`${origin}/stable/`, '1');
    await visitTwice(`${origin}/beta/`, '2');
    const tab = await newTab();
    await tab.goto(`${origin}/beta/`);
    const stores = await storesOf(tab);
    assert.deepEqual(Object.values(stores).sort(), ['1', '2'], `the stores ${JSON.stringify(stores)}`);
    assert.ok(Object.keys(stores).some((name) => name.startsWith('kelvara /stable/ ')), `no store for /stable/: ${Object.keys(stores)}`);
    assert.ok(Object.keys(stores).some((name) => name.startsWith('kelvara /beta/ ')), `no store for /beta/: ${Object.keys(stores)}`);
    await stop();
    for (const [folder, version] of [['stable', '1'], ['beta', '2']]) {
      await tab.goto(`${origin}/${folder}/`);
      assert.equal(await tab.$eval('meta[name=version]', (m) => m.content), version, `/${folder}/ offline`);
    }
    await tab.close();
  });
});

test('an older worker that activates while a newer one installs leaves the newer one\'s store', { timeout: 180000 }, async (t) => {
  await withSite(async ({ site, origin, stop }) => {
    const game = `${origin}/game/`;
    publish(site, 'game', writeVersion(1));
    // A page outside the game's folder, which no worker of the game holds up.
    fs.writeFileSync(path.join(site, 'helper.html'), '<!DOCTYPE html><title>Helper</title>');
    await visitTwice(game, '1');

    // Version 2 installs during a visit and, once the visit's tab closes,
    // activates, held until version 3 has installed beside it.
    publish(site, 'game', writeVersion(2, holdActivate));
    const { tab } = await visit(game);
    await waitUntil('version 2 waiting', () => tab.evaluate(async () =>
      (await navigator.serviceWorker.getRegistration()).waiting?.state ?? null));
    await tab.close();
    const helper = await newTab();
    await helper.goto(`${origin}/helper.html`);
    // The workers' states, version 2's as `held` once it is seen activating.
    const registration = () => helper.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration('/game/');
      if (r.active?.state === 'activating') window.held ??= r.active;
      return {
        held: window.held?.state ?? null, active: r.active?.state ?? null, activeIsHeld: r.active === window.held,
        waiting: r.waiting?.state ?? null, installing: r.installing?.state ?? null,
      };
    });
    await waitUntil('version 2 activating', registration, (r) => r.held === 'activating');
    publish(site, 'game', writeVersion(3));
    await helper.evaluate(async () => (await navigator.serviceWorker.getRegistration('/game/')).update());
    // Version 3 then waits, or has taken over already, as no page is open;
    // either way no worker is still activating, deleting stores.
    await waitUntil('version 2 activated with version 3 installed', registration,
      (r) => !r.installing && r.active === 'activated' && (r.waiting === 'installed' || !r.activeIsHeld));
    const stores = await storesOf(helper);
    assert.ok(Object.values(stores).includes('3'), `version 3's store went: ${JSON.stringify(stores)}`);
    assert.ok(!Object.values(stores).includes('1'), `version 1's store stayed: ${JSON.stringify(stores)}`);
    assert.ok(!('held in vain' in stores), 'version 3 did not install while version 2 activated');
    await helper.close();
    // Chromium makes the held worker redundant once the newer one has
    // installed, before its activate handler runs: no race to see there.
    if (!('released' in stores)) t.skip('the browser made version 2 redundant before its activation ran');

    // Version 3 takes over at a later visit and plays offline from its store.
    const seen = [];
    for (let n = 1; n <= 3 && seen.at(-1) !== '3'; ++n) {
      const { shown, tab: visited } = await visit(game);
      seen.push(shown);
      await visited.close();
    }
    assert.equal(seen.at(-1), '3', `the visits showed ${seen}`);
    await stop();
    const offline = await newTab();
    await offline.goto(game);
    assert.equal(await offline.$eval('meta[name=version]', (m) => m.content), '3');
    await offline.close();
  });
});

test('a store deleted or emptied by hand is made again at the next visit, and the game then plays offline', { timeout: 120000 }, async () => {
  for (const [loss, lose] of [
    ['deleted', async (name) => caches.delete(name)],
    ['short of a file', async (name) => (await caches.open(name)).delete('favicon.png')],
  ]) {
    await withSite(async ({ site, origin, stop }) => {
      publish(site, '', writeVersion(1));
      await visitTwice(`${origin}/`, '1');
      let tab = await newTab();
      await tab.goto(`${origin}/`);
      const [name] = Object.keys(await storesOf(tab));
      const whole = await tab.evaluate(async (n) => (await (await caches.open(n)).keys()).length, name);
      await tab.evaluate(lose, name);
      await tab.close();

      tab = await newTab();
      await tab.goto(`${origin}/`);
      await waitUntil(`the store ${loss}, made again`, () => tab.evaluate(async (count) => {
        for (const n of await caches.keys()) if ((await (await caches.open(n)).keys()).length === count) return n;
        return null;
      }, whole));
      await stop();
      await tab.goto(`${origin}/`);
      assert.equal(await tab.$eval('meta[name=version]', (m) => m.content), '1', `offline after the store was ${loss}`);
      await tab.close();
    });
  }
});
