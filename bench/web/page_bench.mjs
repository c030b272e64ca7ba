// SPDX-License-Identifier: MIT
// The page's benchmark, in one headless Chromium run, each figure beside a
// baseline measured alternately with it:
//
//   size   each of the page's files compressed with gzip
//   transfer  the bytes a first visit over http takes, from
//          a server that compresses with gzip, until the
//          service worker has kept the page                at most 60 KB
//   start  navigation to the first complete board, beside
//          a static page with the same markup and no
//          game script                                      at most 1.25 times
//   speed  days per second with the timer at 1 ms, beside
//          a bare 1 ms timer loop                           at least 0.95 times
//   idle   main-thread time while paused, after a few       under 1 ms in 5 s, none
//          seconds' play, in a tab of its own; and timers
//          left running
//
//   node bench/web/page_bench.mjs [WEB_FOLDER]   (build-web/web if not given)
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { pathToFileURL } from 'node:url';
import { launch } from '../../tests/web/chromium.mjs';

const webFolder = path.resolve(process.argv[2] ?? 'build-web/web');
const Rounds = 40;
const SpeedWindows = 4;
const IdleSeconds = 5;
const PlaySeconds = 5;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const range = (values) => `${Math.min(...values).toFixed(1)} to ${Math.max(...values).toFixed(1)}`;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const verdicts = [];
function verdict(goal, met) {
  verdicts.push(met);
  return `${goal}: ${met ? 'met' : 'NOT met'}`;
}

// Watches, in every page loaded: the board completed (the game's last
// start-up step sets the title), the days unless told not to, the message
// boxes opening and closing, and the timers still running.
function watch(days = true) {
  window.bench = { boxes: [], timers: new Set(), days: [] };
  document.addEventListener('DOMContentLoaded', () => {
    const day = document.getElementById('Day');
    if (!day || !days) return;
    new MutationObserver(() => window.bench.days.push({ day: Number(day.lastChild.nodeValue), t: performance.now() }))
      .observe(day, { childList: true, characterData: true, subtree: true });
  });
  new MutationObserver(() => {
    if (document.title && document.title !== 'KRN05f1') window.bench.complete ??= performance.now();
  }).observe(document, { subtree: true, childList: true, characterData: true });
  const showModal = HTMLDialogElement.prototype.showModal;
  HTMLDialogElement.prototype.showModal = function () {
    window.bench.boxes.push({ open: performance.now() });
    this.addEventListener('close', () => { window.bench.boxes.at(-1).close = performance.now(); }, { once: true });
    return showModal.call(this);
  };
  for (const [set, clear] of [['setInterval', 'clearInterval'], ['setTimeout', 'clearTimeout']]) {
    const original = window[set];
    const originalClear = window[clear];
    window[set] = (fn, ms, ...rest) => {
      const id = original((...args) => { if (set === 'setTimeout') window.bench.timers.delete(id); fn(...args); }, ms, ...rest);
      window.bench.timers.add(id);
      return id;
    };
    window[clear] = (id) => { window.bench.timers.delete(id); originalClear(id); };
  }
}

function gzipSizes() {
  const files = fs.readdirSync(webFolder).filter((f) => /\.(html|js|wasm|css|webmanifest|png)$/.test(f));
  return files.map((f) => [f, zlib.gzipSync(fs.readFileSync(path.join(webFolder, f)), { level: 9 }).length]);
}

// A static server on this machine as a player's would be: text compressed
// with gzip when the browser takes it, images as they are, each file with an
// ETag that a browser can revalidate. It counts every byte it sends,
// headers included, and which files.
async function countingServer() {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json', '.png': 'image/png' };
  const sent = [];
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://x').pathname.slice(1) || 'index.html';
    const file = path.join(webFolder, path.basename(name));
    if (name.includes('/') || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    let body = fs.readFileSync(file);
    const tag = `"${crypto.createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
    const headers = { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream', ETag: tag, 'Cache-Control': 'no-cache' };
    const start = request.socket.bytesWritten;
    response.on('finish', () => sent.push([name, response.statusCode, request.socket.bytesWritten - start]));
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    if (path.extname(file) !== '.png' && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
      body = zlib.gzipSync(body, { level: 9 });
      headers['Content-Encoding'] = 'gzip';
    }
    response.writeHead(200, headers).end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, sent };
}

// A first visit in a fresh browser context, with nothing stored: the bytes
// sent until the service worker is active and the network is quiet.
async function firstVisit(browser) {
  const { server, sent } = await countingServer();
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/`, { waitUntil: 'load' });
    await page.waitForFunction(async () => Boolean((await navigator.serviceWorker.getRegistration())?.active),
      { timeout: 20000, polling: 100 });
    await page.waitForNetworkIdle({ idleTime: 500 });
    return sent;
  } finally {
    await context.close();
    server.closeAllConnections();
    server.close();
  }
}

// A static copy of the started board: the same markup, the memo texts in
// place, no script.
async function writeBaselinePages(page, folder) {
  await page.goto(pathToFileURL(path.join(webFolder, 'index.html')).href);
  const html = await page.evaluate(() => {
    const copy = document.documentElement.cloneNode(true);
    copy.querySelectorAll('script').forEach((s) => s.remove());
    copy.querySelectorAll('textarea').forEach((t) => { t.textContent = document.getElementById(t.id).value; });
    return `<!DOCTYPE html>\n${copy.outerHTML}`;
  });
  fs.writeFileSync(path.join(folder, 'static.html'), html);
  fs.writeFileSync(path.join(folder, 'timer.html'), '<!DOCTYPE html><html lang="en"><title>1 ms timer</title>' +
    '<script>var ticks = 0; setInterval(function () { ++ticks; }, 1);</script></html>');
}

// From the start of navigation to the first paint that shows the whole
// board: the first paint, or for the game the first after its start-up, if
// that came later.
async function startTime(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  return page.evaluate(() => new Promise((resolve) => {
    const done = () => {
      const paint = performance.getEntriesByName('first-contentful-paint')[0];
      if (!paint) return requestAnimationFrame(done);
      const complete = window.bench.complete ?? 0;
      if (complete <= paint.startTime) return resolve(paint.startTime);
      // Painted before the board was complete: the next frame shows it.
      requestAnimationFrame(() => resolve(performance.now()));
    };
    done();
  }));
}

async function alt(page, letter) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(letter);
  await page.keyboard.up('Alt');
}

// Days per second at 1 ms, with the plant at rest so that only the 150-day
// boxes stop it: between boxes, from the 20th day after one (the timer long
// past its fresh start) to the last day before the next.
async function gameSpeed(page, gameUrl) {
  await page.goto(gameUrl);
  await alt(page, 's');
  await alt(page, 'n');
  await alt(page, 'a');
  await page.keyboard.press('Enter');
  for (let box = 1; box <= SpeedWindows; ++box) {
    await page.waitForFunction((n) => window.bench.boxes.length === n, { timeout: 60000 }, box);
    await page.keyboard.press('Enter');
  }
  const days = await page.evaluate(() => window.bench.days);
  const at = (day) => days.find((d) => d.day === day).t;
  const rates = [];
  for (let box = 1; box < SpeedWindows; ++box) {
    const first = box * 150 + 20;
    const last = (box + 1) * 150 - 1;
    rates.push((last - first) / ((at(last) - at(first)) / 1000));
  }
  return median(rates);
}

async function timerSpeed(page, timerUrl) {
  await page.goto(timerUrl);
  const seconds = 0.5;
  const samples = [];
  for (let i = 0; i < SpeedWindows; ++i) {
    const start = await page.evaluate(() => [ticks, performance.now()]);
    await sleep(seconds * 1000);
    const end = await page.evaluate(() => [ticks, performance.now()]);
    samples.push((end[0] - start[0]) / ((end[1] - start[1]) / 1000));
  }
  return median(samples);
}

async function mainThreadSeconds(session) {
  const { metrics } = await session.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value;
}

// Main-thread time over a few quiet windows; the median leaves out the odd
// garbage collection.
async function idleMs(session) {
  const windows = [];
  for (let i = 0; i < 3; ++i) {
    const before = await mainThreadSeconds(session);
    await sleep(IdleSeconds * 1000);
    windows.push((await mainThreadSeconds(session) - before) * 1000);
  }
  return { median: median(windows), windows };
}

// A tab of its own, as a player's is: in the benchmark's own tab the garbage
// of its many page loads and days before is collected while the game is
// paused, and that is most of what the tab then costs. The game is played as
// a player would, at 1 ms with each box closed by Enter, then paused; the
// days are not recorded, so that no garbage of the benchmark's own is left.
async function pausedCost(browser, url, play) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 700, height: 560 });
    await page.evaluateOnNewDocument(watch, false);
    const session = await page.createCDPSession();
    await session.send('Performance.enable');
    await page.goto(url);
    if (play) {
      await alt(page, 's');
      await alt(page, 'n');
      await alt(page, 'a');
      await page.keyboard.press('Enter');
      for (const end = Date.now() + PlaySeconds * 1000; Date.now() < end;) {
        await sleep(100);
        if (await page.evaluate(() => document.getElementById('MessageBox').open)) await page.keyboard.press('Enter');
      }
      await alt(page, 'p');
    }
    await sleep(1000);
    const timers = await page.evaluate(() => window.bench.timers.size);
    const days = play ? await page.evaluate(() => Number(document.getElementById('Day').lastChild.nodeValue)) : 0;
    return { ...(await idleMs(session)), timers, days };
  } finally {
    await context.close();
  }
}

const browser = await launch();
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvara-bench-'));
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 700, height: 560 });
  await page.evaluateOnNewDocument(watch);
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  await writeBaselinePages(page, folder);
  const gameUrl = pathToFileURL(path.join(webFolder, 'index.html')).href;
  const staticUrl = pathToFileURL(path.join(folder, 'static.html')).href;
  const timerUrl = pathToFileURL(path.join(folder, 'timer.html')).href;

  const sizes = gzipSizes();
  const total = sizes.reduce((sum, [, size]) => sum + size, 0);
  console.log(`size: ${sizes.map(([f, s]) => `${f} ${(s / 1024).toFixed(1)} KB`).join(', ')}; ` +
    `${(total / 1024).toFixed(1)} KB in all with gzip`);
  const sent = await firstVisit(browser);
  const transferred = sent.reduce((sum, [, , bytes]) => sum + bytes, 0);
  console.log(`transfer: first visit ${transferred} B (${(transferred / 1024).toFixed(1)} KB) in ${sent.length} responses: ` +
    sent.map(([name, code, bytes]) => `${name} ${code} ${bytes} B`).join(', '));
  console.log(verdict('  first visit at most 60 KB', transferred <= 60 * 1024));

  const game = [];
  const bare = [];
  for (let round = 0; round < Rounds; ++round) {
    game.push(await startTime(page, gameUrl));
    bare.push(await startTime(page, staticUrl));
  }
  const startRatio = median(game) / median(bare);
  console.log(`start: game ${median(game).toFixed(1)} ms (${range(game)}), static page ${median(bare).toFixed(1)} ms ` +
    `(${range(bare)}), ratio ${startRatio.toFixed(2)}`);
  console.log(verdict('  start at most 1.25 times the static page', startRatio <= 1.25));

  const gameRates = [];
  const timerRates = [];
  for (let round = 0; round < 3; ++round) {
    gameRates.push(await gameSpeed(page, gameUrl));
    timerRates.push(await timerSpeed(page, timerUrl));
  }
  const speedRatio = median(gameRates) / median(timerRates);
  console.log(`speed: game ${median(gameRates).toFixed(0)} days/s (${range(gameRates)}), bare 1 ms timer ` +
    `${median(timerRates).toFixed(0)} ticks/s (${range(timerRates)}), ratio ${speedRatio.toFixed(2)}`);
  console.log(verdict('  speed at least 0.95 times the bare timer', speedRatio >= 0.95));

  const paused = await pausedCost(browser, gameUrl, true);
  const still = await pausedCost(browser, staticUrl, false);
  const windows = (r) => r.windows.map((ms) => ms.toFixed(1)).join(', ');
  console.log(`idle: game paused on day ${paused.days}, ${paused.median.toFixed(1)} ms of main-thread time in ` +
    `${IdleSeconds} s (median of ${windows(paused)}), static page ${still.median.toFixed(1)} ms ` +
    `(of ${windows(still)}); timers left running while paused: ${paused.timers}`);
  console.log(verdict(`  paused under 1 ms in ${IdleSeconds} s with no timer running`,
    paused.median < 1 && paused.timers === 0));

  console.log(verdicts.every(Boolean) ? 'every goal met' : 'some goals NOT met');
  if (!verdicts.every(Boolean)) process.exitCode = 1;
} finally {
  await browser.close();
  fs.rmSync(folder, { recursive: true, force: true });
}
