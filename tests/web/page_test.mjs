// SPDX-License-Identifier: MIT
// The page in a headless browser, Chromium or Firefox ESR, played as a player
// would: keys, clicks, taps and drags only, with the board read back from
// the page. The tests fall into subjects, each run on its own, so that
// ctest runs them side by side:
//
//   node tests/web/page_test.mjs play|boxes|touch|colours chromium|firefox WEB_FOLDER OUTPUT_FOLDER
//
// play: start-up, the days, the commands, the bars, the board's places, Quit,
// the page served over http; boxes: the shut-down and milestone messages,
// warnings, wrecks, a box opening on a held bar; touch: a whole game on
// touch screens; colours: the texts in every colour scheme, and the titles.
// Each test opens its own page and sets up the state it needs. Screenshots
// go to OUTPUT_FOLDER. A browser that is not installed skips the suite with
// exit status 77.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { browserNamed } from './browsers.mjs';
import { serve } from './static_server.mjs';
import {
  browser, page, pageErrors, watch, openBrowser, freshPage, openGame, newPausedGame, gameUrl, gameState, sleep, text,
  day, visible, intervals, focused, announcements, alt, waitOn, waitFor, waitForDay, WaitLimit, holdDays, letDaysGo,
  step, assertNoDayPasses, setBar, audit, heard, boardRects, assertPlace, messageBox, axeSource,
} from './page_driver.mjs';

const Subjects = ['play', 'boxes', 'touch', 'colours'];
const chosen = process.argv[2];
if (!Subjects.includes(chosen)) {
  console.error(`page_test: no subject called ${chosen}: ${Subjects.join(', ')}`);
  process.exit(2);
}
// A test of one subject, declared only when that subject runs.
const testOf = (name) => (title, options, fn) => { if (name === chosen) test(title, options, fn); };
const playTest = testOf('play');
const boxesTest = testOf('boxes');
const touchTest = testOf('touch');
const coloursTest = testOf('colours');

const browserType = browserNamed(process.argv[3]);
const [webFolder, outputFolder] = process.argv.slice(4).map((p) => path.resolve(p));
if (browserType.missing) {
  console.log(`skipped: ${browserType.missing}`);
  process.exit(77);
}
fs.mkdirSync(outputFolder, { recursive: true });

const Caption = 'Kelvara: run a small power plant!';
const ShutDown = 'Well done... shut down.';
const Milestone = 'Well done... still running after 150 days. You may want to try to shut down.';
const WreckText = 'Oh Dear....\n\nYou seem to have wrecked the power plant.\n\nI hope you didn\'t blow it up!!!!\n\nWhen you click OK, a new game will begin.';

// Every control's place on the board (left, top, and for all but labels
// width and height); a panel's labels are placed within the panel.
const Places = {
  Day: [64, 48], TxtDay: [16, 48], TxtPwrN: [272, 168], PwrNow: [352, 168], TxtAvgPwr: [16, 72],
  AvgPwr: [64, 96], TxtWrnC: [392, 168], TxtResLiq: [192, 296], TxtResLiq2: [192, 312],
  ResL1: [152, 296], ResL2: [312, 296], Label3: [361, 147], P2V: [328, 40], P1V: [184, 40],
  Panel5: [112, 8, 281, 25], Pump1: [161, 40, 17, 120], Rods: [33, 168, 17, 120],
  Pump2: [305, 40, 17, 120], Panel1: [72, 192, 81, 97], Panel2: [176, 192, 129, 97],
  Panel3: [336, 192, 73, 65], Panel4: [432, 192, 65, 89],
  BitBtn1: [216, 360, 89, 33], BitBtnDied: [360, 352, 89, 33],
};
const PanelPlaces = {
  Panel1: { TtureA: [24, 8], TxtRea: [16, 80], TxtWrnA: [16, 64], Label1: [24, 32] },
  Panel2: { TtureB1: [8, 8], TTureB2: [96, 8], TxtHE: [16, 80], TxtWrnB: [40, 64], Label2: [56, 32] },
  Panel3: { TtureC: [24, 8], TxtTurb: [8, 48] },
  Panel4: { TtureD: [16, 8], TxtCool: [8, 56], TxtTower: [8, 72], TxtWrnD: [8, 44], Label4: [16, 28] },
};
const AboutPlace = [16, 36, 490, 365];
const WreckPlace = [24, 272, 473, 129];
const Readouts = ['Day', 'TtureA', 'TtureB1', 'TTureB2', 'TtureC', 'TtureD', 'PwrNow', 'AvgPwr', 'ResL1', 'ResL2'];
const Temperatures = ['TtureA', 'TtureB1', 'TTureB2', 'TtureC', 'TtureD'];

before(() => openBrowser(browserType));

after(async () => {
  try {
    assert.deepEqual(pageErrors, [], 'errors in the page');
  } finally {
    await browser?.close();
  }
});

const AboutLead = 'OK or Enter starts the days';
const WreckLead = 'The plant is wrecked. OK or Enter starts a new game';
const WarningTexts = {
  TxtWrnA: 'The reactor is over its limit', TxtWrnB: 'The heat exchanger is over its limit',
  TxtWrnC: 'The power is over its limit', TxtWrnD: 'The cooling tower is over its limit',
};

// The readouts' names, as the desktop window gives them.
const ReadoutNames = {
  Day: 'Day', TtureA: 'Reactor temperature', TtureB1: 'Heat exchanger loop 1 temperature',
  TTureB2: 'Heat exchanger loop 2 temperature', TtureC: 'Turbine temperature', TtureD: 'Cooling tower temperature',
  PwrNow: 'Power now', AvgPwr: 'Average power', ResL1: 'Loop 1 reserve', ResL2: 'Loop 2 reserve',
  P1V: 'Pump 1 speed', P2V: 'Pump 2 speed',
};

playTest('opens from disk behind the About text, and no day passes until OK', { timeout: 60000 }, async () => {
  await freshPage();
  await page.goto(gameUrl(webFolder));
  assert.equal(await page.title(), Caption);
  assert.equal(await text('Panel5'), 'Kelvara, ver 29 Dec 08');
  assert.ok(await visible('memAbout'));
  assert.ok(await visible('BitBtn1'));
  assert.ok(!(await visible('memDied')));
  const rects = await boardRects();
  assertPlace(rects, 'memAbout', AboutPlace);
  assertPlace(rects, 'BitBtn1', Places.BitBtn1);
  // The readouts keep their layout texts until the first day; the pumps' show 0.
  for (const id of Readouts.slice(1)) assert.equal(await text(id), { PwrNow: '  --', AvgPwr: '   -' }[id] ?? id);
  assert.equal(await text('Day'), '1');
  assert.equal(await text('P1V'), '0');
  assert.equal(await text('P2V'), '0');
  // A screen reader hears no layout text: only the day and the pump speeds,
  // which start-up has written.
  const names = Object.keys(ReadoutNames);
  assert.deepEqual(await heard(names), Object.fromEntries(names.map((id) => [id,
    { Day: 'Day 1', P1V: 'Pump 1 speed 0', P2V: 'Pump 2 speed 0' }[id] ?? null])));
  assert.deepEqual(await intervals(), []);
  // Opened from disk: no manifest for the browser to refuse, no service worker.
  assert.deepEqual(await page.evaluate(() => [document.querySelector('link[rel=manifest]'), navigator.serviceWorker?.controller ?? null]),
    [null, null]);
  // The bars drawn with their thumbs at the bottom, the keyboard on the first
  // of them, and the About text read out.
  for (const id of ['Pump1', 'Rods', 'Pump2']) {
    assert.deepEqual(await page.$eval(`#${id}`, (e) => [e.getAttribute('aria-valuenow'),
      e.querySelector('.thumb').getBoundingClientRect().top - e.getBoundingClientRect().top]), ['0', 86], id);
  }
  assert.equal(await focused(), 'Pump1');
  const about = await page.$eval('#memAbout', (e) => e.value);
  assert.deepEqual(await announcements(), [`${AboutLead}\n\n${about}`]);
  await assertNoDayPasses();
  await page.screenshot({ path: path.join(outputFolder, 'start-up.png') });
  await audit('at start-up');
});

playTest('Enter starts the days, one every 800 ms', { timeout: 60000 }, async () => {
  await openGame(webFolder);
  await page.keyboard.press('Enter');
  assert.ok(!(await visible('memAbout')));
  assert.ok(!(await visible('BitBtn1')));
  assert.deepEqual(await intervals(), [800]);
  await waitForDay(3);
  assert.equal(await text('TtureA'), '15');
  assert.equal(await text('ResL1'), '20');
  // From the first day every readout is read under its name.
  const names = Object.keys(ReadoutNames);
  await alt('p');
  const shown = await Promise.all(names.map(text));
  assert.deepEqual(await heard(names), Object.fromEntries(names.map((id, i) => [id, `${ReadoutNames[id]} ${shown[i]}`])));
});

playTest('every control at its place', { timeout: 60000 }, async () => {
  // Playing, the readouts written by the days.
  await openGame(webFolder);
  await page.keyboard.press('Enter');
  await waitForDay(2);
  const rects = await boardRects();
  for (const [id, place] of Object.entries(Places)) {
    if (!['BitBtn1', 'BitBtnDied', 'TxtWrnC'].includes(id)) assertPlace(rects, id, place);
  }
  for (const [, labels] of Object.entries(PanelPlaces)) {
    for (const [id, place] of Object.entries(labels)) if (!id.startsWith('TxtWrn')) assertPlace(rects, id, place);
  }
  const menu = await page.$$eval('#MainMenu1 [role=menuitem]', (items) => items.map((i) => [i.id, i.textContent, i.querySelector('u').textContent]));
  assert.deepEqual(menu, [['Quit1', 'Quit', 'Q'], ['mNew', 'New', 'N'], ['Pause1', 'Pause', 'P'],
    ['Resume', 'Resume', 'R'], ['SingleStep1', 'Single Step', 'S'], ['mAbout', 'About', 'A']]);
  const [menuBottom, boardTop] = await page.evaluate(() => [
    document.getElementById('MainMenu1').getBoundingClientRect().bottom,
    document.getElementById('Board').getBoundingClientRect().top]);
  assert.ok(menuBottom <= boardTop, 'the menu bar is not above the board');
  // Limits yellow and bold, in the window's face colour.
  for (const id of ['Label1', 'Label2', 'Label3', 'Label4']) {
    assert.deepEqual(await page.$eval(`#${id}`, (e) => [getComputedStyle(e).color, getComputedStyle(e).fontWeight]), ['rgb(255, 255, 0)', '700']);
  }
  assert.equal(await page.$eval('#memAbout', (e) => getComputedStyle(e).fontWeight), '700');
  assert.equal(await page.$eval('#Board', (e) => getComputedStyle(e.parentElement).backgroundColor), 'rgb(240, 240, 240)');
});

playTest('the window is centred in the page, kept inside it, and scaled down whole to fit it', { timeout: 60000 }, async () => {
  await openGame(webFolder);
  await page.keyboard.press('Enter');
  // [page width, height, window left, top, width, height]: at its own size
  // centred by the board, moved in where it would cross the right or bottom
  // edge; in a page smaller than itself scaled to fit the narrower way, the
  // scale rounded down to four places.
  const cases = [[700, 560, 97, 71, 509, 442], [701, 561, 97.5, 71.5, 509, 442], [1280, 800, 387, 191, 509, 442],
    [511, 450, 2, 8, 509, 442], [509, 442, 0, 0, 509, 442],
    [400, 300, 28.29, 0.01, 345.46, 299.99], [320, 568, 0.04, 152.62, 319.96, 277.84]];
  for (const [width, height, ...expected] of cases) {
    await page.setViewport({ width, height });
    // The page fits the window again as it draws its next frame.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const [place, scroll] = await page.evaluate(() => {
      const r = document.getElementById('KRN05f1').getBoundingClientRect();
      const root = document.documentElement;
      return [[r.left, r.top, r.width, r.height], [root.scrollWidth, root.scrollHeight]];
    });
    const near = place.every((v, i) => Math.abs(v - expected[i]) < 0.05);
    assert.ok(near, `the window in a ${width} x ${height} page at ${place}, not ${expected}`);
    assert.deepEqual(scroll, [width, height], `a ${width} x ${height} page scrolls`);
  }
});

playTest('Pause stops the days and leaves no timer running; Single Step runs exactly one day a command', { timeout: 60000 }, async () => {
  await openGame(webFolder);
  await page.keyboard.press('Enter');
  await waitForDay(2);
  // On the menu bar the underlined letter alone chooses, and the keyboard
  // goes back where it was.
  assert.equal(await focused(), 'Pump1');
  await page.keyboard.press('F10');
  await page.keyboard.press('p');
  await waitFor('the days paused by F10, P', () => window.runningIntervals().length === 0);
  const paused = await day();
  assert.deepEqual(await intervals(), []);
  await assertNoDayPasses();
  assert.equal(await focused(), 'Pump1');
  const ways = [
    ['Alt+S', () => alt('s')],
    ['F10, S', async () => { await page.keyboard.press('F10'); await page.keyboard.press('s'); }],
    ['Alt, S', async () => { await page.keyboard.press('Alt'); await page.keyboard.press('s'); }],
  ];
  for (const [i, [way, choose]] of ways.entries()) {
    await choose();
    await waitForDay(paused + i + 1);
    await assertNoDayPasses(300);
    assert.equal(await day(), paused + i + 1, way);
    assert.deepEqual(await intervals(), []);
    assert.equal(await focused(), 'Pump1', `the keyboard after ${way}`);
  }
  // The same command from the menu bar, reached with F10 and the arrows and
  // chosen with Enter, with the About text up: the next Enter clicks its OK.
  await alt('a');
  await page.keyboard.press('F10');
  assert.equal(await focused(), 'Quit1');
  for (let i = 0; i < 4; ++i) await page.keyboard.press('ArrowRight');
  assert.equal(await focused(), 'SingleStep1');
  await page.keyboard.press('Enter');
  await waitForDay(paused + 4);
  assert.equal(await focused(), 'Pump1');
  await page.keyboard.press('Enter');
  assert.ok(!(await visible('memAbout')), 'the second Enter did not click OK');
  await assertNoDayPasses(300);
  assert.equal(await day(), paused + 4);
  // Alt alone reaches the menu bar too, and again leaves it; so does Escape.
  for (const leave of ['Alt', 'Escape']) {
    await page.keyboard.press('Alt');
    assert.equal(await focused(), 'Quit1');
    await page.keyboard.press(leave);
    assert.equal(await focused(), 'Pump1', `after ${leave}`);
  }
});

playTest('the script runs a menu item by its number in the menu table, and a number outside it does nothing', { timeout: 60000 }, async () => {
  await newPausedGame(webFolder);
  await holdDays();
  // Single Step, the fifth item; no day runs while the days are held.
  assert.equal(await page.evaluate(() => Module._Command(4)), 1);
  for (const item of [-1, 6, 2147483647, -2147483648]) {
    assert.equal(await page.evaluate((i) => Module._Command(i), item), 0, `item ${item}`);
  }
  assert.deepEqual(await intervals(), [1], 'a refused number changed the timer');
  assert.ok(!(await visible('memAbout')) && await visible('KRN05f1'));
  await letDaysGo();
  await waitForDay(2);
  await assertNoDayPasses(300);
  assert.equal(await day(), 2);
});

playTest('the scroll bars: keys, arrow buttons, track, thumb and wheel', { timeout: 60000 }, async () => {
  // Paused, so that no day runs with a pump on.
  await newPausedGame(webFolder);
  await page.focus('#Pump1');
  const p1 = () => text('P1V').then(Number);
  // Right and Left as on the desktop's bar: like Up and Down.
  const cases = [['ArrowUp', 1], ['ArrowRight', 2], ['PageUp', 7], ['ArrowDown', 6], ['ArrowLeft', 5],
    ['PageDown', 0], ['ArrowDown', 0], ['ArrowLeft', 0]];
  for (const [key, expected] of cases) {
    await page.keyboard.press(key);
    assert.equal(await p1(), expected, `after ${key}`);
    assert.deepEqual(await page.$eval('#Pump1', (e) => [e.getAttribute('aria-valuenow'), e.getAttribute('aria-valuetext')]),
      [String(expected), `Pump 1: ${expected}`]);
  }
  // The focus is shown, as a dotted mark on the thumb.
  assert.equal(await page.$eval('#Pump1 .thumb', (e) => getComputedStyle(e, '::after').borderTopStyle), 'dotted');
  assert.equal(await page.$eval('#Rods .thumb', (e) => getComputedStyle(e, '::after').content), 'none');

  const bar = await page.$eval('#Pump1', (e) => { const r = e.getBoundingClientRect(); return { x: r.left + 8, top: r.top }; });
  const thumb = async () => page.$eval('#Pump1 .thumb', (e) => e.getBoundingClientRect().top - e.parentElement.getBoundingClientRect().top);
  await page.mouse.click(bar.x, bar.top + 8);
  assert.equal(await p1(), 1, 'the up arrow button');
  await page.mouse.click(bar.x, bar.top + 30);
  assert.equal(await p1(), 6, 'a click in the track above the thumb');
  // Dragging the thumb to the top, then to just below the middle (whole
  // pixels, as a WebDriver pointer moves).
  const top = await thumb();
  await page.mouse.move(bar.x, bar.top + top + 8);
  await page.mouse.down();
  await page.mouse.move(bar.x, bar.top, { steps: 4 });
  assert.equal(await p1(), 100, 'the thumb dragged to the top');
  assert.equal(await thumb(), 17);
  // Yellow, in its plain weight.
  assert.deepEqual(await page.$eval('#P1V', (e) => [getComputedStyle(e).color, getComputedStyle(e).fontWeight]),
    ['rgb(255, 255, 0)', '400'], '100 is shown yellow');
  await page.mouse.move(bar.x, bar.top + 17 + 8 + 35, { steps: 4 });
  await page.mouse.up();
  assert.equal(await p1(), 49, 'the thumb dragged to the middle');
  await page.mouse.click(bar.x, bar.top + 112);
  assert.equal(await p1(), 48, 'the down arrow button');
  await page.mouse.click(bar.x, bar.top + 95);
  assert.equal(await p1(), 43, 'a click in the track below the thumb');
  await page.mouse.move(bar.x, bar.top + 60);
  await page.mouse.wheel({ deltaY: -100 });
  await waitFor('pump 1 at 46 after a notch up', () => window.shown('P1V') === '46');
  await page.mouse.wheel({ deltaY: 200 });
  await waitFor('pump 1 at 40 after two notches down', () => window.shown('P1V') === '40');
  assert.equal(await focused(), 'Pump1');

  // Yellow from 90 up, black at 89.
  await setBar('Pump2', 90);
  assert.ok(await page.$eval('#P2V', (e) => e.classList.contains('yellow')));
  await page.keyboard.press('ArrowDown');
  assert.equal(await text('P2V'), '89');
  assert.ok(!(await page.$eval('#P2V', (e) => e.classList.contains('yellow'))));
  await setBar('Pump2', 95);
  await audit('with a pump readout yellow');
  await setBar('Pump1', 0);
  await setBar('Pump2', 0);

  // Tab goes through the bars in their order.
  await page.focus('#Pump1');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'Rods');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'Pump2');
});

// The page's script hands a bar's number over as it has it: one that is none
// of the three bars is refused, and nothing on the board moves.
playTest('a bar number the game does not have is refused and moves nothing', { timeout: 60000 }, async () => {
  await newPausedGame(webFolder);
  const board = () => page.evaluate(() => ['Pump1', 'Pump2', 'Rods'].map((id) => document.getElementById(id).dataset.position)
    .concat(['P1V', 'P2V'].map((id) => window.shown(id))));
  const before = await board();
  for (const bar of [3, 4, -1, 2147483647, -2147483648]) {
    assert.equal(await page.evaluate((b) => Module._Move(b, 40), bar), 0, `bar ${bar} was not refused`);
    assert.deepEqual(await board(), before, `bar ${bar} moved something`);
  }
  // The three bars move, and one moved past its end stops there.
  assert.equal(await page.evaluate(() => Module._Move(0, -50)), 1);
  assert.equal(await text('P1V'), '100');
  assert.equal(await page.evaluate(() => Module._Move(2, 500)), 1);
  assert.equal(await page.$eval('#Rods', (e) => e.dataset.position), '100');
  assert.equal(await page.evaluate(() => Module._Move(2, -7)), 1);
  assert.equal(await page.$eval('#Rods', (e) => e.dataset.position), '0');
});

playTest('Resume runs the days again at 800 ms; New starts again from day 1', { timeout: 60000 }, async () => {
  await newPausedGame(webFolder);
  await page.click('#Resume');
  assert.deepEqual(await intervals(), [800]);
  const resumed = await day();
  await waitForDay(resumed + 1);
  // New while running shows day 1 itself, before any day of the new game:
  // the days are held while it is read.
  await holdDays();
  await alt('n');
  assert.equal(await text('Day'), '1');
  assert.deepEqual(await intervals(), [800], 'New touched the timer');
  await letDaysGo();
  await waitForDay(2);
  assert.equal(await text('TtureA'), '15');
});

boxesTest('the shut-down message, a modal box that holds the days and the menu until Enter', { timeout: 60000 }, async () => {
  await newPausedGame(webFolder);
  await setBar('Rods', 40);
  await setBar('Pump1', 90);
  await setBar('Pump2', 90);
  await step(40);
  await setBar('Rods', 0);
  await step(60);
  assert.equal(await day(), 101);
  assert.deepEqual(await Promise.all(Temperatures.map(text)), ['20', '20', '16', '16', '16']);
  await setBar('Pump1', 0);
  await setBar('Pump2', 0);
  await alt('s');
  assert.equal(await messageBox(), ShutDown);
  assert.equal(await day(), 102);
  assert.equal(await focused(), 'MessageOK');
  assert.deepEqual(await intervals(), []);
  await page.screenshot({ path: path.join(outputFolder, 'shut-down.png') });
  await audit('with a message box up');
  // Neither the menu's keys nor a click on the menu get through.
  await alt('a');
  const about = await page.evaluate(() => { const r = document.getElementById('mAbout').getBoundingClientRect(); return [r.left + 5, r.top + 5]; });
  await page.mouse.click(...about);
  await assertNoDayPasses(300);
  assert.ok(!(await visible('memAbout')));
  await page.keyboard.press('Enter');
  assert.ok(!(await page.evaluate(() => document.getElementById('MessageBox').open)));
  // The box turned the timer back on: one more day, then single-step mode stops it.
  await waitForDay(103);
  await assertNoDayPasses(300);
});

boxesTest('the milestone message on day 150', { timeout: 60000 }, async () => {
  // Single-step mode, then days 2 to 149 at full speed, the plant at rest,
  // and paused there: the days held from the 148th tick on.
  await newPausedGame(webFolder);
  await step();
  await alt('n');
  await alt('a');
  await holdDays(148);
  await page.keyboard.press('Enter');
  await waitForDay(149);
  await alt('p');
  await letDaysGo();
  assert.deepEqual(await intervals(), []);
  assert.equal(await day(), 149);
  await alt('s');
  assert.equal(await messageBox(), Milestone);
  assert.equal(await day(), 150);
  await page.click('#MessageOK');
  await waitForDay(151);
  await assertNoDayPasses(300);
  assert.equal(await day(), 151);
});

// After a single step the interval stays at 1 ms, and New leaves single-step
// mode: the About text's OK then runs the days as fast as the timers go.
async function setAllBars(setting) {
  for (const id of ['Rods', 'Pump1', 'Pump2']) await setBar(id, setting);
}
const wrecked = () => waitFor('the wreck notice', () => !document.getElementById('memDied').hidden);
const said = async (line) => (await announcements()).filter((l) => l === line).length;

boxesTest('a warning is read out once, when it appears, however many days it stays', { timeout: 60000 }, async () => {
  await newPausedGame(webFolder);
  await setBar('Rods', 100);
  const line = WarningTexts.TxtWrnA;
  const before = await said(line);
  for (let i = 0; i < 200 && !(await visible('TxtWrnA')); ++i) await step();
  assert.ok(await visible('TxtWrnA'), 'the reactor never went over its limit');
  await step(3);
  assert.ok(await visible('TxtWrnA'));
  assert.equal(await said(line), before + 1);
});

boxesTest('a wreck at full speed: every warning, the notice at its place, and its OK starts a new game', { timeout: 60000 }, async () => {
  await newPausedGame(webFolder);
  await step();
  await alt('n');
  const heard = (await announcements()).length;
  await alt('a');
  assert.ok(await visible('memAbout'));
  const about = await page.evaluate(() => document.getElementById('memAbout').value);
  assert.deepEqual((await announcements()).slice(heard), [`${AboutLead}\n\n${about}`], 'About read out');
  await setAllBars(100);
  await page.keyboard.press('Enter');
  await wrecked();
  assert.deepEqual(await intervals(), []);
  const rects = await boardRects();
  assertPlace(rects, 'memDied', WreckPlace);
  assertPlace(rects, 'BitBtnDied', Places.BitBtnDied);
  assertPlace(rects, 'TxtWrnC', Places.TxtWrnC);
  for (const [, labels] of Object.entries(PanelPlaces)) {
    for (const [id, place] of Object.entries(labels)) if (id.startsWith('TxtWrn')) assertPlace(rects, id, place);
  }
  for (const [id, announced] of Object.entries(WarningTexts)) {
    assert.deepEqual(await page.$eval(`#${id}`, (e) => [getComputedStyle(e).color, getComputedStyle(e).fontWeight, e.checkVisibility()]),
      ['rgb(219, 0, 0)', '700', true], id);
    assert.ok(await said(announced), `${id} not read out`);
  }
  // Warnings interrupt: they are read from the alert region, the wreck notice
  // from the polite one.
  assert.deepEqual((await page.$$eval('#Alerts p', (lines) => lines.map((l) => l.textContent))).sort(),
    Object.values(WarningTexts).sort());
  assert.deepEqual(await page.$$eval('#Status p', (lines) => lines.map((l) => l.textContent)), [`${WreckLead}\n\n${WreckText}`]);
  assert.equal(await page.$eval('#memDied', (e) => e.value), WreckText);
  assert.equal(await said(`${WreckLead}\n\n${WreckText}`), 1);
  assert.equal(await text('ResL2'), '0');
  // The OK button lies above the notice.
  assert.equal(await page.evaluate(() => {
    const r = document.getElementById('BitBtnDied').getBoundingClientRect();
    return document.elementFromPoint(r.left + 10, r.top + 10).closest('button').id;
  }), 'BitBtnDied');
  await page.screenshot({ path: path.join(outputFolder, 'wreck.png') });
  await audit('with the wreck notice up');
  await assertNoDayPasses(300);

  // The new game's days held, so that its bars are set before any day
  // runs but its first, and day 150's box cannot come first.
  await holdDays();
  await page.click('#BitBtnDied');
  assert.ok(!(await visible('memDied')));
  assert.ok(!(await visible('BitBtnDied')));
  assert.deepEqual(await intervals(), [1]);
  await holdDays(1);
  await waitFor('the new game\'s first day, its reserves full', () => window.shown('ResL2') === '20');
  // The live region holds only what is shown, so the next wreck is news again.
  assert.ok(!(await page.evaluate(() => document.getElementById('Status').textContent)).includes(WreckText));
  await setAllBars(100);
  await letDaysGo();
  await wrecked();
  assert.equal(await said(`${WreckLead}\n\n${WreckText}`), 2, 'the second wreck not read out');
  await page.click('#BitBtnDied');
});

// A press on a bar's arrow repeats until the button is let go; a box that
// opens meanwhile ends it, and the bar holds still behind the box.
boxesTest('a bar held down when a box opens stays where it is', { timeout: 60000 }, async () => {
  await newPausedGame(webFolder);
  await step();
  await alt('n');
  await alt('a');
  const arrow = await page.evaluate(() => { const r = document.getElementById('Pump2').getBoundingClientRect(); return [r.left + 8, r.top + 8]; });
  await page.mouse.move(...arrow);
  // The days at 1 ms, held until the arrow has moved the bar: then day
  // 150's box comes while the arrow is held.
  await holdDays();
  await page.keyboard.press('Enter');
  await page.mouse.down();
  try {
    await waitFor('pump 2 moved by its held arrow', () => window.shown('P2V') !== '0');
    await letDaysGo();
    assert.equal(await messageBox(), Milestone);
    const held = await text('P2V');
    assert.notEqual(held, '0', 'the arrow did not move the bar');
    await sleep(700);
    assert.equal(await text('P2V'), held, 'the bar moved behind the box');
    assert.equal(await page.evaluate(() => Module._Move(1, 0)), 0, 'a move behind the box was not refused');
    assert.equal(await text('P2V'), held, 'a move reached the bar behind the box');
    // Closed from the keyboard with the arrow still held, and the days paused.
    await page.keyboard.press('Enter');
    await alt('p');
    assert.ok(!(await page.evaluate(() => document.getElementById('MessageBox').open)));
    await sleep(700);
    assert.equal(await text('P2V'), held, 'the arrow went on repeating after the box');
  } finally {
    await page.mouse.up();
  }
});

playTest('Quit ends the game, stops its timers and offers to play again', { timeout: 60000 }, async () => {
  await openGame(webFolder);
  await page.keyboard.press('Enter');
  await waitForDay(2);
  await alt('q');
  assert.ok(!(await visible('KRN05f1')));
  assert.ok(await visible('Ended'));
  assert.equal(await focused(), 'PlayAgain');
  assert.deepEqual(await intervals(), []);
  await audit('after Quit');
  await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
  assert.ok(await visible('memAbout'));
  assert.equal(await text('Day'), '1');
  assert.deepEqual(await intervals(), []);
});

// Node's own client, which sends the path as it is written.
function status(port, requestPath, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port, path: requestPath, headers }, (response) => {
      response.resume();
      resolve(response.statusCode);
    }).on('error', reject);
  });
}

playTest('the test server answers only for its own folder\'s files', { timeout: 60000 }, async () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'page-test-'));
  const folder = path.join(root, 'web');
  fs.mkdirSync(folder);
  fs.writeFileSync(path.join(folder, 'index.html'), 'page');
  fs.utimesSync(path.join(folder, 'index.html'), new Date('2026-12-20T10:00:00Z'), new Date('2026-12-20T10:00:00Z'));
  fs.writeFileSync(path.join(root, 'web-beside'), 'not served');
  const served = await serve(folder);
  try {
    // A copy held from the file's time on is still good; one from before it, or a date that is none, is not.
    const held = (date) => ({ 'If-Modified-Since': date });
    const cases = [['/', 200], ['/index.html', 200], ['/..%2Fweb-beside', 404], ['/..%2F..%2Fetc%2Fpasswd', 404],
      ['/missing', 404], ['/%', 400], ['/%E0%A4%A', 400], ['/', 304, held('Sun, 20 Dec 2026 10:00:00 GMT')],
      ['/', 304, held('Mon, 21 Dec 2026 10:00:00 GMT')], ['/', 200, held('Sun, 20 Dec 2026 09:59:59 GMT')],
      ['/', 200, held('yesterday')]];
    for (const [requestPath, expected, headers] of cases) {
      assert.equal(await status(served.address().port, requestPath, headers), expected, `${requestPath} ${JSON.stringify(headers)}`);
    }
  } finally {
    served.close();
    fs.rmSync(root, { recursive: true });
  }
});

playTest('served over http, the page starts the same', { timeout: 60000 }, async () => {
  const server = await serve(webFolder);
  try {
    await freshPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    assert.equal(await page.title(), Caption);
    assert.ok(await visible('memAbout'));
    await page.click('#BitBtn1');
    await waitForDay(2);
    // At full speed with the plant at rest the 150th day comes at once; Escape
    // closes its box too.
    await alt('s');
    await alt('n');
    await alt('a');
    await page.keyboard.press('Enter');
    assert.equal(await messageBox(), Milestone);
    await page.keyboard.press('Escape');
    await waitForDay(151);
  } finally {
    await page.close();
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
  }
});

// A PNG's width and height, from its header.
function pngSize(file) {
  const bytes = fs.readFileSync(file);
  assert.equal(bytes.toString('latin1', 1, 4), 'PNG', `${file} is not a PNG`);
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

playTest('the page can be installed: a manifest, its icons and a favicon', { timeout: 60000 }, async () => {
  await openGame(webFolder);
  const manifest = JSON.parse(fs.readFileSync(path.join(webFolder, 'manifest.webmanifest'), 'utf8'));
  assert.deepEqual([manifest.name, manifest.short_name, manifest.display, manifest.start_url],
    ['Kelvara', 'Kelvara', 'standalone', './']);
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  for (const icon of manifest.icons) {
    const [width, height] = pngSize(path.join(webFolder, icon.src));
    assert.equal(`${width}x${height}`, icon.sizes, icon.src);
  }
  assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
  const favicon = await page.evaluate(() => { const link = document.querySelector('link[rel=icon]'); return [link.getAttribute('href'), link.sizes.value]; });
  const [width] = pngSize(path.join(webFolder, favicon[0]));
  assert.equal(`${width}x${width}`, favicon[1]);
});

playTest('served over http, the page is kept for play without a network, Play again included', { timeout: 60000 }, async () => {
  await freshPage();
  const offline = await serve(webFolder);
  const failed = [];
  const watchResponses = (response) => { if (response.status() >= 400) failed.push(`${response.status()} ${response.url()}`); };
  page.on('response', watchResponses);
  try {
    await page.goto(`http://127.0.0.1:${offline.address().port}/`);
    // The worker keeps the pages it serves from the next visit on; this one came from the network.
    await page.waitForFunction(async () => Boolean((await navigator.serviceWorker.getRegistration())?.active),
      { timeout: WaitLimit, polling: 100 }).catch(async (error) => {
      throw new Error(`waited for the service worker to be active; saw ${await gameState()} (${error.message})`);
    });
    assert.ok(await page.$('link[rel=manifest]'), 'no manifest');
    // The store is named by its folder, its place among the folder's stores
    // and the build's version, which the worker carries.
    const [store] = await page.evaluate(() => caches.keys());
    const version = fs.readFileSync(path.join(webFolder, 'sw.js'), 'utf8').match(/var version = '([0-9a-f]{16})'/)[1];
    assert.equal(store, `kelvara / 1 ${version}`);
  } finally {
    page.off('response', watchResponses);
    offline.closeAllConnections();
    await new Promise((resolve) => offline.close(resolve));
  }
  assert.deepEqual(failed, [], 'requests that failed');
  await page.reload();
  assert.equal(await page.title(), Caption);
  assert.ok(await visible('memAbout'));
  await page.click('#BitBtn1');
  await waitForDay(2);
  assert.equal(await text('TtureA'), '15');
  await alt('q');
  await Promise.all([page.waitForNavigation(), page.click('#PlayAgain')]);
  assert.ok(await visible('memAbout'));
  assert.equal(await text('Day'), '1');
});

// On a touch screen, in the sizes of phones and a tablet held either way.
const TouchScreens = [[390, 844], [844, 390], [320, 568], [768, 1024]];
let touchBrowser;

after(() => touchBrowser?.close());

// Each of the targets on the screen and, as a finger finds it, at least 44
// pixels square around its middle; the page never scrolled.
async function assertFitsAndTappable(phone, ids, when) {
  const problems = await phone.evaluate((targets) => {
    const root = document.documentElement;
    const found = [];
    if (root.scrollWidth > innerWidth || root.scrollHeight > innerHeight) found.push(`the page is ${root.scrollWidth} x ${root.scrollHeight}`);
    if (scrollX || scrollY || visualViewport.offsetLeft || visualViewport.offsetTop) found.push('the page scrolled');
    for (const id of targets) {
      const target = document.getElementById(id);
      const r = target.getBoundingClientRect();
      if (r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > innerHeight) found.push(`${id} is off the screen`);
      const x = r.left + r.width / 2;
      const y = r.top + r.height / 2;
      for (const dx of [-21.9, 0, 21.9]) {
        for (const dy of [-21.9, 0, 21.9]) {
          const hit = document.elementFromPoint(x + dx, y + dy);
          if (!hit || !target.contains(hit)) found.push(`${id} is missed ${dx}, ${dy} from its middle (${hit?.id || hit?.tagName})`);
        }
      }
    }
    return found;
  }, ids);
  assert.deepEqual(problems, [], when);
}

const MenuItems = ['Quit1', 'mNew', 'Pause1', 'Resume', 'SingleStep1', 'mAbout'];
const Bars = ['Pump1', 'Rods', 'Pump2'];

touchTest('on touch screens a whole game is played by taps and drags, everything on the screen and large enough to tap', { timeout: 240000 }, async () => {
  touchBrowser = await browserType.launch({ touch: true });
  const phone = await touchBrowser.newPage();
  await watch(phone);
  const centre = async (id) => phone.evaluate((i) => {
    const r = document.getElementById(i).getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  }, id);
  const tap = async (id) => phone.touchscreen.tap(...await centre(id));
  const shownOn = (id) => phone.evaluate((i) => window.shown(i), id);
  const dayOn = () => shownOn('Day').then(Number);
  // A finger beside the bar, in its larger hit area, drawn past one end and
  // held there a moment before it lifts, as a thumb is put in place: a finger
  // lifted while moving flings, and the browser swallows the next tap.
  const drag = async (id, setting) => {
    const [x, y] = await centre(id);
    const finger = await phone.touchscreen.touchStart(x + 12, y);
    const bar = await phone.evaluate((i) => { const r = document.getElementById(i).getBoundingClientRect(); return [r.top, r.bottom]; }, id);
    const to = setting === 100 ? bar[0] - 20 : bar[1] + 20;
    for (let i = 1; i <= 4; ++i) await finger.move(x + 12, y + (to - y) * i / 4);
    await sleep(150);
    await finger.move(x + 12, to);
    await finger.end();
    assert.equal(await phone.evaluate((i) => document.getElementById(i).getAttribute('aria-valuenow'), id), String(setting),
      `${id} dragged; saw ${await gameState(phone)}`);
  };

  for (const [width, height] of TouchScreens) {
    const size = `${width} x ${height}`;
    await phone.setViewport({ width, height, hasTouch: true, isMobile: true });
    await phone.goto(gameUrl(webFolder));
    assert.ok(await phone.evaluate(() => matchMedia('(pointer: coarse)').matches), 'the touch screen is not taken for one');
    await assertFitsAndTappable(phone, [...MenuItems, 'BitBtn1'], `${size}, the About text up`);
    await phone.screenshot({ path: path.join(outputFolder, `touch-${width}x${height}-about.png`) });
    await tap('BitBtn1');
    await waitOn(phone, `${size}: day 2`, () => Number(window.shown('Day')) >= 2);
    await tap('Pause1');
    const paused = await dayOn();
    await sleep(1000);
    assert.equal(await dayOn(), paused, `${size}: a day passed after Pause`);
    for (const id of Bars) await drag(id, 100);
    await assertFitsAndTappable(phone, [...MenuItems, ...Bars], `${size}, playing`);
    await audit(`on a ${size} touch screen`, phone);
    // Each tap on Single Step is one day, never two, until the plant is wrecked.
    let taps = 0;
    while (await phone.evaluate(() => document.getElementById('memDied').hidden) && taps < 200) {
      const now = await dayOn();
      await tap('SingleStep1');
      ++taps;
      await waitOn(phone, `${size}: the day after ${now}, tap ${taps} on Single Step`, (n) => Number(window.shown('Day')) > n, now);
    }
    await sleep(300);
    assert.equal(await dayOn(), paused + taps, `${size}: days for ${taps} taps`);
    await assertFitsAndTappable(phone, [...MenuItems, ...Bars, 'BitBtnDied'], `${size}, wrecked`);
    await phone.screenshot({ path: path.join(outputFolder, `touch-${width}x${height}-wreck.png`) });
    // The new game runs at full speed, the bars at rest, to day 150's box.
    await tap('BitBtnDied');
    await waitOn(phone, `${size}: day 150's box`, () => document.getElementById('MessageBox').open);
    await assertFitsAndTappable(phone, ['MessageOK'], `${size}, a message box up`);
    await phone.screenshot({ path: path.join(outputFolder, `touch-${width}x${height}-message.png`) });
    // The days held once the box is closed, so that day 300's box cannot
    // come before the tap on Quit.
    await holdDays(0, phone);
    await tap('MessageOK');
    await waitOn(phone, `${size}: the box closed`, () => !document.getElementById('MessageBox').open);
    await tap('Quit1');
    await assertFitsAndTappable(phone, ['PlayAgain'], `${size}, the game ended`);
    await Promise.all([phone.waitForNavigation(), tap('PlayAgain')]);
    assert.ok(await phone.evaluate(() => document.getElementById('memAbout').checkVisibility()), `${size}: Play again`);
  }
});

// The colours a player's system may ask the page for, with the query that
// must then match and how each browser is made to ask: Chromium by
// emulation, Firefox by its preferences.
const ColourSchemes = [
  { name: 'light', query: '(prefers-color-scheme: light)', media: [], prefs: {} },
  { name: 'dark', query: '(prefers-color-scheme: dark)', media: [{ name: 'prefers-color-scheme', value: 'dark' }], prefs: { 'layout.css.prefers-color-scheme.content-override': 0 } },
  { name: 'forced colours', query: '(forced-colors: active)', media: [{ name: 'forced-colors', value: 'active' }], prefs: { 'browser.display.document_color_use': 2 } },
  { name: 'more contrast', query: '(prefers-contrast: more)', media: [{ name: 'prefers-contrast', value: 'more' }], prefs: { 'ui.useAccessibilityTheme': 1 } },
];

async function openInScheme(scheme, { touch = false } = {}) {
  const schemeBrowser = await browserType.launch({ touch, prefs: scheme.prefs });
  const schemePage = await schemeBrowser.newPage();
  if (browserType.name === 'Chromium') {
    const session = await schemePage.createCDPSession();
    await session.send('Emulation.setEmulatedMedia', { features: scheme.media });
  }
  await watch(schemePage);
  return [schemeBrowser, schemePage];
}

// One day by a click on Single Step.
async function stepOn(on, when) {
  const now = await on.evaluate(() => window.shown('Day'));
  await on.click('#SingleStep1');
  await waitOn(on, `${when}: the day after ${now}`, (n) => window.shown('Day') !== n, now);
}

// axe's colour-contrast rule alone, over whatever the page shows.
async function assertTextsRead(on, when) {
  await on.evaluate(axeSource);
  const failures = await on.evaluate(async () => (await window.axe.run({ runOnly: ['color-contrast'] })).violations
    .flatMap((v) => v.nodes.map((n) => `${n.target.join(' ')}: ${n.any.map((a) => a.message).join('; ')}`)));
  assert.deepEqual(failures, [], `texts that do not read ${when}`);
}

// Every element's box on the page, which no colour scheme may move.
const pageGeometry = (on) => on.evaluate(() => Object.fromEntries([...document.querySelectorAll('#KRN05f1, #KRN05f1 [id]')]
  .map((e) => { const r = e.getBoundingClientRect(); return [e.id, [r.left, r.top, r.width, r.height]]; })));

coloursTest('in light, dark, forced and more-contrast colours every text reads, in the same places', { timeout: 240000 }, async () => {
  let lightGeometry;
  for (const scheme of ColourSchemes) {
    const [schemeBrowser, on] = await openInScheme(scheme);
    try {
      await on.setViewport({ width: 1280, height: 800 });
      await on.goto(gameUrl(webFolder));
      await waitOn(on, 'the window centred', () => document.querySelector('.window.centred'));
      assert.ok(await on.evaluate((q) => matchMedia(q).matches, scheme.query), `${scheme.name}: ${scheme.query} does not match`);
      await assertTextsRead(on, `${scheme.name}, the About text up`);
      await on.click('#BitBtn1');
      await on.click('#Pause1');
      // Pump 1 above 89 and the rods full up, a day at a time until the
      // reactor's warning shows.
      for (const id of ['Pump1', 'Rods']) {
        await on.focus(`#${id}`);
        for (let i = 0; i < 20; ++i) await on.keyboard.press('PageUp');
      }
      assert.ok(await on.$eval('#P1V', (e) => e.classList.contains('yellow')), `${scheme.name}: pump 1 is not yellow at 100`);
      for (let days = 0; days < 60 && await on.evaluate(() => document.getElementById('TxtWrnA').hidden); ++days) {
        await stepOn(on, scheme.name);
      }
      assert.ok(await on.$eval('#TxtWrnA', (e) => !e.hidden), `${scheme.name}: no warning after 60 days`);
      const file = scheme.name.replace(/ /g, '-');
      await (await on.$('#KRN05f1')).screenshot({ path: path.join(outputFolder, `scheme-${file}.png`) });
      await assertTextsRead(on, `${scheme.name}, a warning up and pump 1 at 100`);
      const geometry = await pageGeometry(on);
      if (lightGeometry) assert.deepEqual(geometry, lightGeometry, `${scheme.name} moves something`);
      else lightGeometry = geometry;
      for (let days = 0; days < 200 && await on.evaluate(() => document.getElementById('memDied').hidden); ++days) {
        await stepOn(on, scheme.name);
      }
      assert.ok(await on.evaluate(() => !document.getElementById('memDied').hidden), `${scheme.name}: no wreck after 200 more days`);
      await assertTextsRead(on, `${scheme.name}, the plant wrecked`);
    } finally {
      await schemeBrowser.close();
    }
  }
});

coloursTest('in each colour scheme the texts read on a touch screen too', { timeout: 120000 }, async () => {
  for (const scheme of ColourSchemes) {
    const [schemeBrowser, phone] = await openInScheme(scheme, { touch: true });
    try {
      await phone.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true });
      await phone.goto(gameUrl(webFolder));
      await waitOn(phone, 'the window centred', () => document.querySelector('.window.centred'));
      await assertTextsRead(phone, `${scheme.name} on a touch screen, the About text up`);
      await phone.tap('#BitBtn1');
      await phone.tap('#Pause1');
      await assertTextsRead(phone, `${scheme.name} on a touch screen, playing`);
    } finally {
      await schemeBrowser.close();
    }
  }
});

coloursTest('each readout and bar says what it is when the pointer rests on it, as the screen reader hears it', { timeout: 60000 }, async () => {
  const [schemeBrowser, on] = await openInScheme(ColourSchemes[0]);
  try {
    await on.goto(gameUrl(webFolder));
    await waitOn(on, 'the window centred', () => document.querySelector('.window.centred'));
    await on.click('#BitBtn1');
    await on.click('#Pause1');
    await on.focus('#Rods');
    for (let i = 0; i < 8; ++i) await on.keyboard.press('PageUp');
    const titles = await on.evaluate((ids) => Object.fromEntries(ids.map((id) => [id, document.getElementById(id).title])),
      [...Object.keys(ReadoutNames), 'Pump1', 'Rods', 'Pump2']);
    assert.deepEqual(titles, { ...ReadoutNames, Pump1: 'Pump 1: 0', Rods: 'Control rods: 40', Pump2: 'Pump 2: 0' });
    for (const id of ['Pump1', 'Rods', 'Pump2']) {
      assert.equal(titles[id], await on.$eval(`#${id}`, (e) => e.getAttribute('aria-valuetext')));
    }
  } finally {
    await schemeBrowser.close();
  }
});

boxesTest('while the wreck notice is up, Tab from each bar reaches its OK button, and Enter there starts a new game', { timeout: 60000 }, async () => {
  await newPausedGame(webFolder);
  // The rods full out and the pumps off: single steps wreck the plant.
  await setBar('Rods', 100);
  for (let i = 0; i < 200 && !(await visible('memDied')); ++i) await step();
  assert.ok(await visible('BitBtnDied'), `the plant was never wrecked; saw ${await gameState()}`);
  for (const from of ['Pump1', 'Rods', 'Pump2']) {
    await page.focus(`#${from}`);
    const seen = [];
    for (let i = 0; i < 8 && seen.at(-1) !== 'BitBtnDied'; ++i) {
      await page.keyboard.press('Tab');
      seen.push(await focused());
    }
    assert.equal(seen.at(-1), 'BitBtnDied', `Tab from ${from} went ${seen.join(', ')}`);
  }
  await page.keyboard.press('Enter');
  await waitFor('the notice gone and the new game\'s first day, its reserves full',
    () => document.getElementById('memDied').hidden && window.shown('ResL1') === '20');
});
