// SPDX-License-Identifier: MIT
// Versions of the built page for the worker tests, each told apart and with a worker of its own.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const sources = fileURLToPath(new URL('../../web/', import.meta.url));

// Writes version N of the page built in webFolder into folder: the build's
// page told apart by a line in its head, its icons and manifest, and its
// own worker written by the build's script, with workerPrefix before it.
// Returns the version the worker carries.
export function writePageVersion(webFolder, folder, n, workerPrefix = '') {
  fs.mkdirSync(folder);
  const built = fs.readFileSync(path.join(webFolder, 'index.html'), 'utf8');
  const page = built.replace('<meta charset="utf-8">', `<meta charset="utf-8">\n<meta name="version" content="${n}">`);
  assert.notEqual(page, built, 'no place in the page for its version');
  fs.writeFileSync(path.join(folder, 'index.html'), page);
  for (const name of ['manifest.webmanifest', 'favicon.png', 'icon-192.png', 'icon-512.png']) {
    fs.copyFileSync(path.join(webFolder, name), path.join(folder, name));
  }
  const kept = ['./=index.html', 'manifest.webmanifest=manifest.webmanifest', 'favicon.png=favicon.png']
    .map((pair) => pair.replace('=', `=${folder}/`));
  const worker = path.join(folder, 'sw.js');
  execFileSync(process.env.CMAKE ?? 'cmake', [`-DTEMPLATE=${sources}service_worker.js`, `-DKEPT=${kept.join(';')}`,
    `-DOUTPUT=${worker}`, '-P', `${sources}service_worker.cmake`]);
  const script = fs.readFileSync(worker, 'utf8');
  if (workerPrefix) fs.writeFileSync(worker, workerPrefix + script);
  return script.match(/var version = '([0-9a-f]{16})'/)[1];
}
