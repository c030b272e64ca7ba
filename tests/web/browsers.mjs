// The browsers the page is tested in, each the system's own, started headless
// with a fresh profile that goes when it closes. No browser is ever
// downloaded: CHROMIUM or FIREFOX names another binary if need be.
import fs from 'node:fs';
import puppeteer from 'puppeteer-core';
import { chromiumPath, launch as launchChromium } from '../../tools/chromium.mjs';

export const browsers = {
  chromium: { name: 'Chromium', path: chromiumPath, launch: launchChromium },
  firefox: {
    name: 'Firefox ESR',
    path: process.env.FIREFOX || '/usr/bin/firefox-esr',
    // Touch is a setting of the browser, not of a page: a coarse pointer and
    // touch events.
    launch({ touch = false } = {}) {
      const extraPrefsFirefox = touch
        ? { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1, 'dom.w3c_touch_events.enabled': 1 }
        : {};
      return puppeteer.launch({ browser: 'firefox', executablePath: this.path, headless: true, extraPrefsFirefox });
    },
  },
};

// The browser of that name, or why it cannot be had.
export function browserNamed(name) {
  const browser = browsers[name];
  if (!browser) throw new Error(`no browser called ${name}: ${Object.keys(browsers).join(' or ')}`);
  const missing = fs.existsSync(browser.path) ? null : `no ${browser.name} at ${browser.path}`;
  return { ...browser, missing };
}
