// SPDX-License-Identifier: MIT
// Starts the system's Chromium, headless, for the page's tests and benchmark,
// with a fresh profile of its own that goes when it closes. No browser is
// ever downloaded: CHROMIUM names another binary if need be.
import puppeteer from 'puppeteer-core';
import { Limits } from './limits.mjs';

export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

export function launch() {
  const args = [
    '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync',
  ];
  // Chromium's sandbox refuses to start as root; anyone else keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath, headless: true, args, ...Limits });
}
