// SPDX-License-Identifier: MIT
// Drives the page in a headless browser as a player would and reads the
// board back: the browser and its page, keys and bars, waits, and what a
// screen reader hears.
import assert from 'node:assert/strict';
import fs from 'node:fs';

export const axeSource = fs.readFileSync(new URL('../../node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');

export let browser;
export let page;
export const pageErrors = [];

// The page, watched: which intervals run, at what period, and what the live
// region says, each line as a screen reader hears it when it is added.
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
  window.setInterval = (fn, ms, ...rest) => {
    const id = setInterval(fn, ms, ...rest);
    running.set(id, ms);
    return id;
  };
  window.clearInterval = (id) => {
    running.delete(id);
    clearInterval(id);
  };
  window.runningIntervals = () => [...running.values()];
}

// A page of the game, watched, its errors gathered in pageErrors.
export async function watch(on) {
  await on.evaluateOnNewDocument(watchPage);
  on.on('pageerror', (error) => pageErrors.push(error.message));
}

// Starts the browser with one page of the window's size.
export async function openPage(browserType) {
  browser = await browserType.launch();
  page = await browser.newPage();
  await page.setViewport({ width: 700, height: 560 });
  await watch(page);
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// What a control shows: its own text, without a readout's unseen name.
export const text = (id) => page.evaluate((i) => window.shown(i), id);
export const day = () => text('Day').then(Number);
export const visible = (id) => page.$eval(`#${id}`, (e) => e.checkVisibility());
export const intervals = () => page.evaluate(() => window.runningIntervals());
export const focused = () => page.evaluate(() => document.activeElement.id);
export const announcements = () => page.evaluate(() => window.announcements);

export async function alt(letter) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(letter);
  await page.keyboard.up('Alt');
}

export async function waitFor(fn, ...args) {
  await page.waitForFunction(fn, { timeout: 20000, polling: 'mutation' }, ...args);
}
export const waitForDay = (atLeast) => waitFor((n) => Number(window.shown('Day')) >= n, atLeast);

// The day stays where it is for a while.
export async function assertNoDayPasses(ms = 1200) {
  const before = await day();
  await sleep(ms);
  assert.equal(await day(), before, 'a day passed');
}

// Sets a scroll bar from the keyboard: Tab-focus is not needed, a click on
// the bar would move it, so the focus is given as a screen reader would.
export async function setBar(id, setting) {
  await page.focus(`#${id}`);
  for (;;) {
    const now = Number(await page.$eval(`#${id}`, (e) => e.getAttribute('aria-valuenow')));
    if (now === setting) return;
    const gap = setting - now;
    await page.keyboard.press(Math.abs(gap) >= 5 ? (gap > 0 ? 'PageUp' : 'PageDown') : (gap > 0 ? 'ArrowUp' : 'ArrowDown'));
  }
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
  await waitFor(() => document.getElementById('MessageBox').open);
  return page.$eval('#MessageText', (e) => e.textContent);
}
