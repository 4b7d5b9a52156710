// A static file server for the built page: the right types for WebAssembly and the packed data,
// gzip for browsers that take it (as a phone downloads it), no caching of a build that changes.
// Usage: node static-server.mjs FOLDER HOST PORT; prints "serving http://HOST:PORT/" once listening
// (PORT 0 picks a free one).
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { createGzip } from 'node:zlib';

const [folderArg, host = '127.0.0.1', portArg = '8080'] = process.argv.slice(2);
if (!folderArg) {
  console.error('usage: node static-server.mjs FOLDER [HOST] [PORT]');
  process.exit(2);
}
const folder = resolve(folderArg);
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

const server = createServer((request, response) => {
  const path = decodeURIComponent(new URL(request.url, 'http://page').pathname);
  // Only files below the folder: a request naming ../ anything is refused.
  const file = normalize(join(folder, path.endsWith('/') ? path + 'index.html' : path));
  let stat;
  if (!file.startsWith(folder + sep) || !(stat = statSync(file, { throwIfNoEntry: false }))?.isFile()) {
    response.writeHead(404).end('not found');
    return;
  }
  const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' };
  if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
    response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip' });
    createReadStream(file).pipe(createGzip({ level: 9 })).pipe(response);
  } else {
    response.writeHead(200, { ...headers, 'Content-Length': stat.size });
    createReadStream(file).pipe(response);
  }
});
server.listen(Number(portArg), host, () => {
  console.log(`serving http://${host}:${server.address().port}/`);
});
