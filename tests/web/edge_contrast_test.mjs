// SPDX-License-Identifier: MIT
// Every part of the page's board that is not text shows at 3:1 or more against what it sits on, measured from screenshots.
//
//   node tests/web/edge_contrast_test.mjs chromium|firefox WEB_FOLDER OUTPUT_FOLDER
//
// In light, dark, forced and more-contrast colours: each bar against the
// face, each thumb against its track, the arrows idle and held, the focus
// mark on a thumb idle and held, the station boxes and the banner (their
// shadow edges, and all four where the player asked for contrast), the OK
// buttons against their memos and the menu's highlight by pointer and by
// keyboard. A part shows by its edge or its fill, whichever stands out more
// from the pixel just outside it. Screenshots go to OUTPUT_FOLDER; a browser
// that is not installed skips the suite with exit status 77.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { pathToFileURL } from 'node:url';
import { browserNamed } from './browsers.mjs';

const browserType = browserNamed(process.argv[2]);
const [webFolder, outputFolder] = process.argv.slice(3).map((p) => path.resolve(p));
if (browserType.missing) {
  console.log(`skipped: ${browserType.missing}`);
  process.exit(77);
}
fs.mkdirSync(outputFolder, { recursive: true });

const ShowingContrast = 3;

// The colours a player's system may ask the page for: Chromium is made to
// ask by emulation, Firefox by its preferences. `allEdges`: every edge of a
// box must show, not only its shadow.
const Schemes = [
  { name: 'light', query: '(prefers-color-scheme: light)', media: [], prefs: {}, allEdges: false },
  { name: 'dark', query: '(prefers-color-scheme: dark)', media: [{ name: 'prefers-color-scheme', value: 'dark' }], prefs: { 'layout.css.prefers-color-scheme.content-override': 0 }, allEdges: false },
  { name: 'forced colours', query: '(forced-colors: active)', media: [{ name: 'forced-colors', value: 'active' }], prefs: { 'browser.display.document_color_use': 2 }, allEdges: true },
  { name: 'more contrast', query: '(prefers-contrast: more)', media: [{ name: 'prefers-contrast', value: 'more' }], prefs: { 'ui.useAccessibilityTheme': 1 }, allEdges: true },
];

// A screenshot's pixels, from the PNG the browser gives: 8-bit RGB or RGBA,
// not interlaced, as both browsers write them.
function decodePng(png) {
  let at = 8;
  let width; let height; let channels;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      assert.equal(body[8], 8, 'a screenshot of 8 bits a channel');
      assert.equal(body[12], 0, 'a screenshot not interlaced');
      channels = { 2: 3, 6: 4 }[body[9]];
      assert.ok(channels, `a screenshot of colour type ${body[9]}`);
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? pixels[y * stride + i - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const corner = y > 0 && i >= channels ? pixels[(y - 1) * stride + i - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      pixels[y * stride + i] = (line[i] + predicted) & 0xff;
    }
  }
  const at2 = (x, y) => {
    const i = Math.round(y) * stride + Math.round(x) * channels;
    return [pixels[i], pixels[i + 1], pixels[i + 2]];
  };
  return { width, height, at: at2 };
}

const linear = (c) => { const v = c / 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; };
const luminance = ([r, g, b]) => 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
function contrast(one, other) {
  const [a, b] = [luminance(one), luminance(other)];
  return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
}
const hex = (rgb) => `#${rgb.map((c) => c.toString(16).padStart(2, '0')).join('')}`;

// What a scheme's run measured, and what fell short.
class Measures {
  constructor(scheme) { this.scheme = scheme; this.seen = []; }

  check(what, part, ground) {
    this.seen.push({ what, part, ground, contrast: contrast(part, ground) });
  }

  // Walking in from the pixel `outside` by `step`: the two outermost
  // pixels, the edge, and one four in, the fill; the best against the ground.
  side(shot, what, [x, y], [dx, dy]) {
    const ground = shot.at(x, y);
    const best = [1, 2, 4].map((n) => shot.at(x + dx * n, y + dy * n))
      .reduce((a, b) => (contrast(b, ground) > contrast(a, ground) ? b : a));
    this.check(what, best, ground);
  }

  // The four sides of a box, from the pixel just outside each middle.
  sides(shot, what, r, which = ['top', 'right', 'bottom', 'left']) {
    const midX = r.left + Math.floor(r.width / 2);
    const midY = r.top + Math.floor(r.height / 2);
    const from = {
      top: [[midX, r.top - 1], [0, 1]], bottom: [[midX, r.top + r.height], [0, -1]],
      left: [[r.left - 1, midY], [1, 0]], right: [[r.left + r.width, midY], [-1, 0]],
    };
    for (const side of which) this.side(shot, `${what} ${side}`, ...from[side]);
  }

  failures() {
    return this.seen.filter((s) => s.contrast < ShowingContrast)
      .map((s) => `${this.scheme}: ${s.what}: ${hex(s.part)} on ${hex(s.ground)} ${s.contrast.toFixed(2)}:1`);
  }

  report() {
    for (const s of this.seen) console.log(`# ${this.scheme}: ${s.what}: ${hex(s.part)} on ${hex(s.ground)} ${s.contrast.toFixed(2)}:1`);
  }
}

async function openInScheme(scheme) {
  const browser = await browserType.launch({ prefs: scheme.prefs });
  const on = await browser.newPage();
  if (browserType.name === 'Chromium') {
    const session = await on.createCDPSession();
    await session.send('Emulation.setEmulatedMedia', { features: scheme.media });
  }
  return [browser, on];
}

// Waits at most ten seconds for fn to hold in the page; else fails saying
// what `seen` found there.
async function waitUntil(on, what, fn, seen, ...args) {
  try {
    await on.waitForFunction(fn, { timeout: 10000, polling: 50 }, ...args);
  } catch (error) {
    throw new Error(`${what}: not within 10 s; ${await on.evaluate(seen, ...args)}`, { cause: error });
  }
}

const rectOf = (on, selector) => on.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return { left: Math.round(r.left), top: Math.round(r.top), width: Math.round(r.width), height: Math.round(r.height) };
});

async function shoot(on, name) {
  const png = Buffer.from(await on.screenshot({ encoding: 'base64' }), 'base64');
  if (name) fs.writeFileSync(path.join(outputFolder, `${name}.png`), png);
  return decodePng(png);
}

const dayShown = () => document.getElementById('Day').lastChild.nodeValue;

async function measureScheme(scheme) {
  const m = new Measures(scheme.name);
  const [browser, on] = await openInScheme(scheme);
  const file = scheme.name.replace(/ /g, '-');
  try {
    await on.setViewport({ width: 1280, height: 800 });
    await on.goto(pathToFileURL(path.join(webFolder, 'index.html')).href);
    await waitUntil(on, 'the window centred', () => document.querySelector('.window.centred'),
      () => `classes "${document.getElementById('KRN05f1').className}"`);
    assert.ok(await on.evaluate((q) => matchMedia(q).matches, scheme.query), `${scheme.name}: ${scheme.query} does not match`);
    await on.mouse.move(2, 2);

    // The About memo's button, which stands on the memo's lower bevel.
    let shot = await shoot(on);
    m.sides(shot, 'BitBtn1', await rectOf(on, '#BitBtn1'), ['top', 'left', 'right']);

    await on.click('#BitBtn1');
    await on.click('#Pause1');
    await waitUntil(on, 'the About memo gone', () => document.getElementById('memAbout').hidden,
      () => `memAbout hidden: ${document.getElementById('memAbout').hidden}`);
    // Every thumb mid-way, the keyboard off the board, the pointer away.
    for (const id of ['Pump1', 'Rods', 'Pump2']) {
      await on.focus(`#${id}`);
      for (let i = 0; i < 10; ++i) await on.keyboard.press('PageDown');
    }
    await on.evaluate(() => document.activeElement.blur());
    await on.mouse.move(2, 2);
    shot = await shoot(on, `edges-${file}`);
    for (const id of ['Pump1', 'Rods', 'Pump2']) {
      const bar = await rectOf(on, `#${id}`);
      m.sides(shot, id, { ...bar, top: bar.top, height: Math.floor(bar.height / 2) }, ['left', 'right']);
      m.sides(shot, id, bar, ['top', 'bottom']);
      const thumb = await rectOf(on, `#${id} .thumb`);
      const x = thumb.left + 8;
      m.side(shot, `${id} thumb top`, [x, thumb.top - 1], [0, 1]);
      m.side(shot, `${id} thumb bottom`, [x, thumb.top + thumb.height], [0, -1]);
      for (const arrow of ['up', 'down']) {
        const box = await rectOf(on, `#${id} .${arrow}`);
        m.check(`${id} ${arrow} arrow`, shot.at(box.left + 8, box.top + 8), shot.at(box.left + 3, box.top + 3));
      }
    }
    for (const id of ['Panel5', 'Panel1', 'Panel2', 'Panel3', 'Panel4']) {
      m.sides(shot, id, await rectOf(on, `#${id}`), scheme.allEdges ? undefined : ['bottom', 'right']);
    }

    // The focus mark, the best of its row against the thumb's fill, and the
    // arrows and the thumb held.
    const mark = (s, thumb, what) => {
      const fill = s.at(thumb.left + 5, thumb.top + 5);
      const dots = [...Array(11).keys()].map((i) => s.at(thumb.left + 3 + i, thumb.top + 3));
      m.check(what, dots.reduce((a, b) => (contrast(b, fill) > contrast(a, fill) ? b : a)), fill);
    };
    for (const id of ['Pump1', 'Rods', 'Pump2']) {
      for (const arrow of ['up', 'down']) {
        const box = await rectOf(on, `#${id} .${arrow}`);
        await on.mouse.move(box.left + 8, box.top + 8);
        await on.mouse.down();
        await waitUntil(on, `${id}'s ${arrow} arrow held`, (s) => document.querySelector(s).classList.contains('pressed'),
          (s) => `classes "${document.querySelector(s).className}"`, `#${id} .${arrow}`);
        shot = await shoot(on, id === 'Rods' && arrow === 'up' ? `held-${file}` : undefined);
        await on.mouse.up();
        m.check(`${id} held ${arrow} arrow`, shot.at(box.left + 8, box.top + 8), shot.at(box.left + 3, box.top + 3));
      }
      await on.focus(`#${id}`);
      let thumb = await rectOf(on, `#${id} .thumb`);
      await on.mouse.move(2, 2);
      mark(await shoot(on), thumb, `${id} focus mark`);
      await on.mouse.move(thumb.left + 8, thumb.top + 8);
      await on.mouse.down();
      await waitUntil(on, `${id}'s thumb held`, (s) => document.querySelector(s).classList.contains('pressed'),
        (s) => `classes "${document.querySelector(s).className}"`, `#${id} .thumb`);
      thumb = await rectOf(on, `#${id} .thumb`);
      shot = await shoot(on);
      await on.mouse.up();
      mark(shot, thumb, `${id} focus mark held`);
    }

    // The menu's highlight against the bar's end, which no item covers.
    const bar = await rectOf(on, '#MainMenu1');
    const end = [bar.left + bar.width - 3, bar.top + Math.floor(bar.height / 2)];
    const highlight = async (what, selector) => {
      const item = await rectOf(on, selector);
      const s = await shoot(on);
      const counts = new Map();
      for (let y = item.top; y < item.top + item.height; ++y) {
        for (let x = item.left; x < item.left + item.width; ++x) {
          const key = hex(s.at(x, y));
          counts.set(key, (counts.get(key) ?? 0) + 1);
        }
      }
      const commonest = [...counts].reduce((a, b) => (b[1] > a[1] ? b : a))[0];
      m.check(what, commonest.match(/\w\w/g).map((c) => parseInt(c, 16)), s.at(...end));
    };
    await on.evaluate(() => document.activeElement.blur());
    const pause = await rectOf(on, '#Pause1');
    await on.mouse.move(pause.left + pause.width / 2, pause.top + pause.height / 2);
    await waitUntil(on, 'the pointer on Pause', () => document.querySelector('#Pause1:hover'),
      () => `hovered: ${[...document.querySelectorAll(':hover')].map((e) => e.id || e.tagName).join(' ')}`);
    await highlight('menu highlight by pointer', '#Pause1');
    await on.mouse.move(2, 2);
    await on.keyboard.press('F10');
    await waitUntil(on, 'F10 on the menu', () => document.activeElement.id === 'Quit1',
      () => `the keyboard on "${document.activeElement.id}"`);
    await on.keyboard.press('ArrowRight');
    await on.keyboard.press('ArrowRight');
    await waitUntil(on, 'the keyboard on Pause', () => document.activeElement.id === 'Pause1',
      () => `the keyboard on "${document.activeElement.id}"`);
    await highlight('menu highlight by keyboard', '#Pause1');
    await on.keyboard.press('Escape');

    // The wreck notice's button on its memo: pump 1 and the rods full up,
    // a day at a time until the plant is wrecked.
    for (const id of ['Pump1', 'Rods']) {
      await on.focus(`#${id}`);
      for (let i = 0; i < 20; ++i) await on.keyboard.press('PageUp');
    }
    for (let days = 0; days < 400 && await on.$eval('#memDied', (e) => e.hidden); ++days) {
      const now = await on.evaluate(dayShown);
      await on.click('#SingleStep1');
      await waitUntil(on, `the day after ${now}`, (n) => document.getElementById('Day').lastChild.nodeValue !== n,
        () => `day ${document.getElementById('Day').lastChild.nodeValue}`, now);
    }
    assert.ok(await on.$eval('#memDied', (e) => !e.hidden), `${scheme.name}: no wreck in 400 days`);
    await on.evaluate(() => document.activeElement.blur());
    await on.mouse.move(2, 2);
    shot = await shoot(on, `wreck-${file}`);
    m.sides(shot, 'BitBtnDied', await rectOf(on, '#BitBtnDied'));
  } finally {
    await browser.close();
  }
  m.report();
  return m.failures();
}

test('in light, dark, forced and more-contrast colours every bar, thumb, arrow, mark, box, OK button and menu highlight shows at 3:1', { timeout: 240000 }, async () => {
  const failures = [];
  for (const scheme of Schemes) failures.push(...await measureScheme(scheme));
  assert.deepEqual(failures, [], 'parts that do not show');
});
