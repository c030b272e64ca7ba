// SPDX-License-Identifier: MIT
// The browsers the page is tested in, each the system's own, started by its
// launcher beside this file.
import fs from 'node:fs';
import { chromiumPath, launch as launchChromium } from './chromium.mjs';
import { firefoxPath, launch as launchFirefox } from './firefox.mjs';

// Chromium takes touch per page, from the page's viewport.
export const browsers = {
  chromium: { name: 'Chromium', path: chromiumPath, launch: launchChromium },
  firefox: { name: 'Firefox ESR', path: firefoxPath, launch: launchFirefox },
};

// The browser of that name, or why it cannot be had.
export function browserNamed(name) {
  const browser = browsers[name];
  if (!browser) throw new Error(`no browser called ${name}: ${Object.keys(browsers).join(' or ')}`);
  const missing = fs.existsSync(browser.path) ? null : `no ${browser.name} at ${browser.path}`;
  return { ...browser, missing };
}
