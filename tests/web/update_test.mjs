// SPDX-License-Identifier: MIT
// A new version of the page reaching a returning player, in a headless
// browser, Chromium or Firefox ESR: each visit a tab of its own, opened and
// closed as a player does, on a server whose files are days old, as a copy
// put on a host some time ago is.
//
//   node tests/web/update_test.mjs chromium|firefox WEB_FOLDER
//
// A browser that is not installed skips the suite with exit status 77.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { browserNamed } from './browsers.mjs';
import { serve } from './static_server.mjs';
import { pageErrors, watch, waitOn, gameState, sleep, WaitLimit } from './page_driver.mjs';
import { writePageVersion } from './page_versions.mjs';

const browserType = browserNamed(process.argv[2]);
const webFolder = path.resolve(process.argv[3]);
if (browserType.missing) {
  console.log(`skipped: ${browserType.missing}`);
  process.exit(77);
}

let browser;
let root;

before(async () => {
  browser = await browserType.launch();
  root = fs.mkdtempSync(path.join(os.tmpdir(), 'update-test-'));
});

after(async () => {
  try {
    assert.deepEqual(pageErrors, [], 'errors in the page');
  } finally {
    await browser?.close();
    fs.rmSync(root, { recursive: true, force: true });
  }
});

const Day = 24 * 3600 * 1000;

// Version N of the page. Returns the store it makes at the site's root, as
// cachesOf names it.
function writeVersion(n) {
  return `kelvara / ${writePageVersion(webFolder, path.join(root, `version-${n}`), n)}`;
}

// Puts files of a version on the site, dated `age` ago.
function publish(site, n, age, names = fs.readdirSync(path.join(root, `version-${n}`))) {
  const time = new Date(Date.now() - age);
  for (const name of names) {
    fs.copyFileSync(path.join(root, `version-${n}`, name), path.join(site, name));
    fs.utimesSync(path.join(site, name), time, time);
  }
}

// What the site's caches hold: each cache's addresses, and of the page
// there, its version. A store of the game's is named without its place
// among the folder's stores.
async function cachesOf(tab) {
  return tab.evaluate(async () => {
    const found = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      const page = await cache.match('./');
      found[name.replace(/^(kelvara \S+) [0-9]+ /, '$1 ')] = {
        addresses: (await cache.keys()).map((r) => new URL(r.url).pathname).sort(),
        page: page ? new DOMParser().parseFromString(await page.text(), 'text/html').querySelector('meta[name=version]').content : null,
      };
    }
    return found;
  });
}

// One visit: a new tab opens the site and stays a while, long enough for
// the browser to check for a new worker and install it; `during` plays in
// it meanwhile. Returns the version shown and the tab, still open.
async function visit(url, during = async () => {}) {
  const tab = await browser.newPage();
  await watch(tab);
  await tab.evaluateOnNewDocument(() => {
    window.controllerChanges = 0;
    navigator.serviceWorker?.addEventListener('controllerchange', () => ++window.controllerChanges);
  });
  await tab.goto(url);
  const shown = await tab.$eval('meta[name=version]', (m) => m.content);
  await during(tab);
  await tab.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration?.active && !registration.installing;
  }, { timeout: WaitLimit, polling: 100 }).catch(async (error) => {
    throw new Error(`version ${shown}: waited for its worker to be active and none installing; saw ${await gameState(tab)} (${error.message})`);
  });
  await sleep(1500);
  // The page keeps the worker it opened with, whatever was installed meanwhile.
  assert.equal(await tab.evaluate(() => window.controllerChanges), 0, `version ${shown} changed workers`);
  return { shown, tab };
}

const day = (tab) => tab.evaluate(() => Number(window.shown('Day')));

test('a returning player gets the new version by the third visit, whole, and other apps keep their caches', { timeout: 180000 }, async () => {
  const versions = [writeVersion(1), writeVersion(2)];
  const site = path.join(root, 'site');
  fs.mkdirSync(site);
  publish(site, 1, 10 * Day);
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  try {
    // The first visit comes from the network; the worker keeps the page from then on.
    let { shown, tab } = await visit(url);
    assert.equal(shown, '1');
    await tab.close();
    ({ shown, tab } = await visit(url));
    assert.equal(shown, '1');
    assert.ok(await tab.evaluate(() => navigator.serviceWorker.controller !== null), 'the second visit is not kept');
    await tab.evaluate(async () => (await caches.open('another-app')).put('/notes', new Response('theirs')));
    assert.deepEqual(await cachesOf(tab), {
      [versions[0]]: { addresses: ['/', '/favicon.png', '/manifest.webmanifest'], page: '1' },
      'another-app': { addresses: ['/notes'], page: null },
    });
    await tab.close();

    // Half way through putting version 2 on the site: its worker, with the
    // old page still there, keeps nothing, and the player stays on version 1.
    publish(site, 2, 3 * Day, ['sw.js']);
    ({ shown, tab } = await visit(url));
    assert.equal(shown, '1');
    assert.deepEqual(Object.keys(await cachesOf(tab)).sort(), ['another-app', versions[0]].sort());
    await tab.close();

    // All of version 2, its page dated even before version 1's, as a copy
    // that keeps each file's own date may leave it, so that the server
    // answers the browser's check of its copy of the page with "not
    // modified". The game being played goes on while the new worker installs.
    publish(site, 2, 3 * Day);
    publish(site, 2, 12 * Day, ['index.html']);
    const seen = [];
    for (let n = 1; n <= 3 && seen.at(-1) !== '2'; ++n) {
      ({ shown, tab } = await visit(url, async (playing) => {
        await playing.click('#BitBtn1');
        await waitOn(playing, `visit ${n}: day 2`, () => Number(window.shown('Day')) >= 2);
      }));
      seen.push(shown);
      // The game goes on: a day comes after the worker has installed.
      const before = await day(tab);
      await waitOn(tab, `visit ${n}: a day after day ${before}, the game going on`, (d) => Number(window.shown('Day')) > d, before);
      // The page shown is the one its own version's worker keeps.
      const stored = await cachesOf(tab);
      assert.equal(stored[versions[shown - 1]]?.page, shown, `visit ${n}: version ${shown} shown without its store`);
      if (seen.at(-1) !== '2') await tab.close();
    }
    assert.equal(seen.at(-1), '2', `the visits showed ${seen}`);
    assert.deepEqual(await cachesOf(tab), {
      [versions[1]]: { addresses: ['/', '/favicon.png', '/manifest.webmanifest'], page: '2' },
      'another-app': { addresses: ['/notes'], page: null },
    });
    assert.equal(await tab.evaluate(async () => (await caches.match('/notes', { cacheName: 'another-app' })).text()), 'theirs');

    // With the server gone, version 2 still plays.
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
    await tab.reload();
    assert.equal(await tab.$eval('meta[name=version]', (m) => m.content), '2');
    await tab.click('#BitBtn1');
    await waitOn(tab, 'offline, day 2', () => Number(window.shown('Day')) >= 2);
    await tab.close();
  } finally {
    server.closeAllConnections();
    server.close();
  }
});
