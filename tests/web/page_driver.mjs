// SPDX-License-Identifier: MIT
// Drives the page in a headless browser as a player would and reads the
// board back: the browser and a fresh page for each test, keys and bars,
// the test's hold on the days, bounded waits that say what they saw, and
// what a screen reader hears.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { WaitLimit } from './limits.mjs';

export { WaitLimit };

export const axeSource = fs.readFileSync(new URL('../../node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');

export let browser;
export let page;
export const pageErrors = [];

// The page, watched: which intervals run, at what period, and what the live
// region says, each line as a screen reader hears it when it is added; and
// the test's hold on the intervals' ticks: while `window.dayHold` is a
// number, only that many more get through, as when a busy browser's timers
// fire late; null lets every tick through.
function watchPage() {
  window.shown = (id) => [...document.getElementById(id).childNodes].filter((n) => n.nodeType === Node.TEXT_NODE)
    .map((n) => n.nodeValue).join('');
  window.announcements = [];
  new MutationObserver((records) => {
    for (const record of records) {
      if (['Status', 'Alerts'].includes(record.target.id)) window.announcements.push(...[...record.addedNodes].map((n) => n.textContent));
    }
  }).observe(document, { childList: true, subtree: true });
  const running = new Map();
  const setInterval = window.setInterval;
  const clearInterval = window.clearInterval;
  window.dayHold = null;
  window.setInterval = (fn, ms, ...rest) => {
    const id = setInterval((...args) => {
      if (window.dayHold === null) return fn(...args);
      if (window.dayHold > 0) {
        --window.dayHold;
        return fn(...args);
      }
      return undefined;
    }, ms, ...rest);
    running.set(id, ms);
    return id;
  };
  window.clearInterval = (id) => {
    running.delete(id);
    clearInterval(id);
  };
  window.runningIntervals = () => [...running.values()];
}

// A page of the game, watched, its errors gathered in pageErrors. Every wait
// of the driver's own is bounded by WaitLimit, not by its default.
export async function watch(on) {
  on.setDefaultTimeout(WaitLimit);
  on.setDefaultNavigationTimeout(WaitLimit);
  await on.evaluateOnNewDocument(watchPage);
  on.on('pageerror', (error) => pageErrors.push(error.message));
}

export const gameUrl = (webFolder) => pathToFileURL(path.join(webFolder, 'index.html')).href;

// Starts the browser, without a page yet: each test opens its own.
export async function openBrowser(browserType) {
  browser = await browserType.launch();
}

// A new page of the window's size, the last one closed, so that nothing a
// failed test left running reaches the next.
export async function freshPage({ width = 700, height = 560 } = {}) {
  await page?.close().catch(() => {});
  page = await browser.newPage();
  await page.setViewport({ width, height });
  await watch(page);
  return page;
}

// A fresh page of the game, opened from disk, behind the About text on day 1.
export async function openGame(webFolder, size) {
  await freshPage(size);
  await page.goto(gameUrl(webFolder));
  await waitFor('the About text on day 1', () => !document.getElementById('memAbout').hidden && window.shown('Day') === '1');
}

// A new game on day 1, paused: the About text's OK, Pause, then New, so that
// no day of the new game has run.
export async function newPausedGame(webFolder) {
  await openGame(webFolder);
  await page.keyboard.press('Enter');
  await alt('p');
  await waitFor('the days paused', () => window.runningIntervals().length === 0);
  await alt('n');
  await waitFor('day 1 of a new game', () => window.shown('Day') === '1');
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// What a control shows: its own text, without a readout's unseen name.
export const text = (id) => page.evaluate((i) => window.shown(i), id);
export const day = () => text('Day').then(Number);
export const visible = (id) => page.evaluate((i) => document.getElementById(i).checkVisibility(), id);
export const intervals = () => page.evaluate(() => window.runningIntervals());
export const focused = () => page.evaluate(() => document.activeElement.id);
export const announcements = () => page.evaluate(() => window.announcements);

// What the game shows, for a failure to say what it saw: the day, the boxes
// up, the bars, the focus, the timers and the test's hold on them.
export async function gameState(on = page) {
  try {
    return await on.evaluate(() => {
      const shown = (id) => document.getElementById(id)?.checkVisibility();
      const boxes = [shown('memAbout') && 'About', shown('memDied') && 'wreck notice',
        document.getElementById('MessageBox')?.open && `message "${document.getElementById('MessageText').textContent}"`,
        shown('Ended') && 'game ended'].filter(Boolean);
      const bars = ['Pump1', 'Rods', 'Pump2'].map((id) => `${id} ${document.getElementById(id)?.getAttribute('aria-valuenow')}`);
      return `day ${window.shown?.('Day')}, boxes up: ${boxes.join(', ') || 'none'}, bars ${bars.join(' ')}, `
        + `focus on ${document.activeElement?.id || document.activeElement?.tagName}, `
        + `intervals [${window.runningIntervals?.()}], ticks let through: ${window.dayHold ?? 'all'}`;
    });
  } catch (error) {
    return `no state to be read (${error.message})`;
  }
}

export async function alt(letter) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(letter);
  await page.keyboard.up('Alt');
}

// Waits on a page for fn to hold, for at most WaitLimit; a timeout says
// what it waited for and what the page showed then.
export async function waitOn(on, what, fn, ...args) {
  try {
    await on.waitForFunction(fn, { timeout: WaitLimit, polling: 'mutation' }, ...args);
  } catch (error) {
    throw new Error(`waited ${WaitLimit / 1000} s for ${what}; saw ${await gameState(on)} (${error.message})`);
  }
}
export const waitFor = (what, fn, ...args) => waitOn(page, what, fn, ...args);
export const waitForDay = (atLeast) => waitFor(`day ${atLeast}`, (n) => Number(window.shown('Day')) >= n, atLeast);

// The test's hold on the game's days: held, no tick of the game's timer
// runs a day, whatever its interval, until let go; `ticks` lets that many
// through first. A test sets what it needs while the days are held, so that
// it never races them.
export const holdDays = (ticks = 0, on = page) => on.evaluate((n) => { window.dayHold = n; }, ticks);
export const letDaysGo = (on = page) => on.evaluate(() => { window.dayHold = null; });

// Single Step `days` times, each one day, with Alt held throughout.
export async function step(days = 1) {
  let now = await day();
  await page.keyboard.down('Alt');
  try {
    for (let i = 0; i < days; ++i) {
      await page.keyboard.press('s');
      await waitFor(`day ${now + 1} after Single Step`, (n) => Number(window.shown('Day')) === n, ++now);
    }
  } finally {
    await page.keyboard.up('Alt');
  }
}

// The day stays where it is for a while.
export async function assertNoDayPasses(ms = 1200) {
  const before = await day();
  await sleep(ms);
  const after = await day();
  if (after !== before) assert.fail(`a day passed: day ${before} became ${after}; saw ${await gameState()}`);
}

// Sets a scroll bar from the keyboard: Tab-focus is not needed, a click on
// the bar would move it, so the focus is given as a screen reader would.
// The keys are worked out from where the bar stands, in at most a few rounds:
// a bar that does not move, such as one behind a box, fails at once.
export async function setBar(id, setting, on = page) {
  const position = () => on.evaluate((i) => Number(document.getElementById(i).getAttribute('aria-valuenow')), id);
  await on.focus(`#${id}`);
  for (let round = 0; round < 3; ++round) {
    const gap = setting - await position();
    if (gap === 0) return;
    const pages = Math.trunc(Math.abs(gap) / 5);
    const keys = [...Array(pages).fill(gap > 0 ? 'PageUp' : 'PageDown'),
      ...Array(Math.abs(gap) - 5 * pages).fill(gap > 0 ? 'ArrowUp' : 'ArrowDown')];
    for (const key of keys) await on.keyboard.press(key);
  }
  assert.fail(`${id} did not reach ${setting}; saw ${await gameState(on)}`);
}

export async function audit(state, on = page) {
  await on.evaluate(axeSource);
  const violations = await on.evaluate(async () => (await window.axe.run()).violations.map(
    (v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`));
  assert.deepEqual(violations, [], `accessibility violations ${state}`);
}

// What a screen reader reads for each control: its text with any name, or
// null when it is hidden from screen readers.
export async function heard(ids) {
  await page.evaluate(axeSource);
  return page.evaluate((list) => {
    window.axe.setup();
    try {
      return Object.fromEntries(list.map((id) => {
        const node = window.axe.utils.getNodeFromTree(document.getElementById(id));
        return [id, window.axe.commons.dom.isVisibleToScreenReaders(node) ? window.axe.commons.text.accessibleTextVirtual(node) : null];
      }));
    } finally {
      window.axe.teardown();
    }
  }, ids);
}

export async function boardRects() {
  return page.evaluate(() => {
    const board = document.getElementById('Board').getBoundingClientRect();
    const rects = {};
    for (const element of document.querySelectorAll('#Board [id]')) {
      const r = element.getBoundingClientRect();
      const parent = element.parentElement.id === 'Board' ? board : element.parentElement.getBoundingClientRect();
      rects[element.id] = { left: r.left - parent.left, top: r.top - parent.top, width: r.width, height: r.height, shown: element.checkVisibility() };
    }
    return rects;
  });
}

export function assertPlace(rects, id, [left, top, width, height]) {
  const r = rects[id];
  assert.ok(r.shown, `${id} is not shown`);
  assert.deepEqual([r.left, r.top], [left, top], `${id} is not at ${left}, ${top}`);
  if (width === undefined) {
    // A label takes its text's width, one line high.
    assert.equal(r.height, 16, `${id} is not one line high`);
    assert.ok(r.width > 0, `${id} has no width`);
  } else {
    assert.deepEqual([r.width, r.height], [width, height], `${id} is not ${width} x ${height}`);
  }
}

export async function messageBox() {
  await waitFor('a message box', () => document.getElementById('MessageBox').open);
  return page.evaluate(() => document.getElementById('MessageText').textContent);
}
