// SPDX-License-Identifier: MIT
// A static server of a folder's files on this machine, as a player's would
// be: each answer dated by its file's modification time, and a request that
// holds a copy at least as new as that answered with 304, so that a browser
// keeps and reuses what it was sent as it does from a real host.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

export async function serve(folder) {
  const served = http.createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    // A folder's address serves its index.html, as a host does.
    const file = path.join(folder, name.endsWith('/') ? `${name}index.html` : name);
    const inside = path.relative(folder, file);
    if (inside === '..' || inside.startsWith(`..${path.sep}`) || path.isAbsolute(inside) ||
        !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    // HTTP dates are in whole seconds.
    const modified = Math.floor(fs.statSync(file).mtimeMs / 1000) * 1000;
    const held = Date.parse(request.headers['if-modified-since'] ?? '');
    if (modified <= held) {
      response.writeHead(304).end();
      return;
    }
    const types = { '.html': 'text/html', '.js': 'text/javascript' };
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
      'Last-Modified': new Date(modified).toUTCString(),
    });
    response.end(fs.readFileSync(file));
  });
  await new Promise((resolve) => served.listen(0, '127.0.0.1', resolve));
  return served;
}
