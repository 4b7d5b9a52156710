// The page as an installed app: after a first visit its service worker keeps every file, so the
// game starts and plays with no server at all; and a new build on the server replaces the kept one
// at the next start, whole: the page, its script, its module and its packed files all of the new one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync, appendFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch, openGame, serve, touches, waitForTrace } from './page_support.mjs';

// Once the first visit's worker has kept the files and serves the page.
async function kept(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

async function castsATap(page) {
  const touch = await touches(page);
  const at = { x: 200, y: 400, id: 1 };
  await Promise.all([touch.start([at]), touch.end([])]);
  await waitForTrace(page, (e) => e.ev === 'gesture' && e.type === 'Tap');
}

test('after a first visit the page starts and plays with the server gone', async () => {
  const server = await serve();
  const context = await launch();
  try {
    const page = await openGame(context, server, ['--mission', '1']);
    await kept(page);
    server.close();
    await context.setOffline(true);
    await page.reload();
    await waitForTrace(page, (e) => e.ev === 'state' && e.state === 'PLAY');
    await castsATap(page);
    assert.equal(await page.evaluate(() => document.getElementById('errors').textContent), '');
  } finally {
    await context.close();
    server.close();
  }
});

// A build told apart from the one it was copied from in each of its files: a comment in the page, a
// variable in the script, a custom section in the module, bytes past the packed files' end (which
// the loader reads by offsets); its worker has a new version, as a real build's would.
function changeBuild(folder) {
  const html = join(folder, 'index.html');
  writeFileSync(html, readFileSync(html, 'utf8').replace('</body>', '<!-- the next build --></body>'));
  appendFileSync(join(folder, 'index.js'), '\nvar nextBuild = true;\n');
  const name = Buffer.from('next build');
  appendFileSync(join(folder, 'index.wasm'), Buffer.concat([Buffer.from([0, name.length + 2, name.length]), name, Buffer.from([1])]));
  appendFileSync(join(folder, 'index.data'), Buffer.from('next build'));
  const worker = join(folder, 'service-worker.js');
  writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const version = '([^']*)'/, "const version = '$1-next'"));
}

test('a changed build on the server runs, whole, after one reload of a page that kept the old', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'skelvane-page-'));
  cpSync(process.env.SKELVANE_PAGE_DIR, folder, { recursive: true });
  const server = await serve(folder);
  const context = await launch();
  try {
    const page = await openGame(context, server, ['--mission', '1']);
    await kept(page);
    changeBuild(folder);

    // The last answer the page got for each of the game's files: the page loads each once a start.
    const last = new Map();
    page.on('response', (r) => {
      const file = new URL(r.url()).pathname.slice(1);
      if (['index.js', 'index.wasm', 'index.data'].includes(file)) last.set(file, r);
    });
    await page.reload();
    await waitForTrace(page, (e) => e.ev === 'state' && e.state === 'PLAY');
    assert.ok(await page.evaluate(() => document.documentElement.outerHTML.includes('<!-- the next build -->')), 'the new page');
    assert.equal(await page.evaluate(() => globalThis.nextBuild), true, 'the new script');
    for (const file of ['index.js', 'index.wasm', 'index.data'])
      assert.ok((await last.get(file).body()).equals(readFileSync(join(folder, file))), `the new ${file}`);
    const caches = await page.evaluate(() => caches.keys());
    assert.deepEqual(caches.filter((c) => c.startsWith('skelvane-')).length, 1, `only the new build is kept: ${caches}`);
    await castsATap(page);
  } finally {
    await context.close();
    server.close();
    rmSync(folder, { recursive: true, force: true });
  }
});
