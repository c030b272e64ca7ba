// SPDX-License-Identifier: MIT
// Starts the system's Firefox ESR, headless, for the page's tests, with a
// fresh profile of its own that goes when it closes. No browser is ever
// downloaded: FIREFOX names another binary if need be.
import puppeteer from 'puppeteer-core';
import { Limits } from './limits.mjs';

export const firefoxPath = process.env.FIREFOX || '/usr/bin/firefox-esr';

// Touch is a setting of the browser, not of a page: with `touch` it has a
// coarse pointer and touch events. So are the colours the system asks for,
// which `prefs` sets.
export function launch({ touch = false, prefs = {} } = {}) {
  const extraPrefsFirefox = touch
    ? { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1, 'dom.w3c_touch_events.enabled': 1, ...prefs }
    : { ...prefs };
  return puppeteer.launch({ browser: 'firefox', executablePath: firefoxPath, headless: true, extraPrefsFirefox, ...Limits });
}
