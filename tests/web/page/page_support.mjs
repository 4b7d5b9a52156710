// What the page tests share: the built page on a loopback server, Debian's Chromium through
// playwright-core with a phone's touch screen, the game's trace read from the page (the page is
// opened with --trace -, whose lines it keeps in Module.output), and touches sent through the
// DevTools protocol, as a phone's touch screen sends them.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

const { chromium } = await import(join(process.env.SKELVANE_TEST_DRIVER, 'playwright-core/index.mjs'));

// A phone at a low pixel ratio: software WebGL is slow, and the mapping is the same at any ratio.
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

const chromiumOptions = {
  executablePath: '/usr/bin/chromium',
  headless: true,
  // Root in CI has no sandbox; WebGL 2 is drawn by SwiftShader where there is no GPU.
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist'],
};

export async function serve() {
  const server = spawn('node', [join(process.env.SKELVANE_SOURCE_DIR, 'scripts/web/static-server.mjs'),
                               process.env.SKELVANE_PAGE_DIR, '127.0.0.1', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const [line] = await once(createInterface({ input: server.stdout }), 'line');
  return { url: line.replace(/^serving /, ''), close: () => server.kill() };
}

// The last safety of every wait: each one ends on the game's own signals (its trace, its frames, a
// state the page exposes), however slowly a loaded machine draws; this only turns a page that never
// gives the signal into a failure that says so, well inside CTest's limit for the test.
export const safety = 120000;

// A fresh browser with its own storage, or one on `profile` (a folder), which keeps IndexedDB when
// the browser is closed and started again.
export async function launch(profile) {
  let context;
  if (profile) {
    context = await chromium.launchPersistentContext(profile, { ...chromiumOptions, ...phone });
  } else {
    const browser = await chromium.launch(chromiumOptions);
    context = await browser.newContext(phone);
    context.on('close', () => browser.close());
  }
  context.setDefaultTimeout(safety);
  return context;
}

// Opens the game with `args` (and --trace -) and waits for the battle to run.
export async function openGame(context, server, args = ['--survival']) {
  const page = context.pages()[0] ?? (await context.newPage());
  page.on('pageerror', (e) => console.error('page error:', e.message));
  await page.goto(`${server.url}index.html?args=${encodeURIComponent([...args, '--trace', '-'].join(' '))}`);
  await waitForTrace(page, (e) => e.ev === 'state' && e.state === 'PLAY');
  return page;
}

export async function trace(page) {
  const lines = await page.evaluate(() => Module.output);
  return lines.filter((l) => l.startsWith('{')).map((l) => JSON.parse(l));
}

export async function output(page) {
  return page.evaluate(() => Module.output.join('\n'));
}

// The first trace event `predicate` accepts, once it has come: the page's output is read again
// each time it has grown.
export async function waitForTrace(page, predicate) {
  const deadline = Date.now() + safety;
  for (let seen = 0; ;) {
    const lines = await page.evaluate((from) => Module.output.slice(from), seen);
    seen += lines.length;
    const found = lines.filter((l) => l.startsWith('{')).map((l) => JSON.parse(l)).find(predicate);
    if (found) return found;
    try {
      await page.waitForFunction((n) => Module.output.length > n, seen, { timeout: Math.max(1, deadline - Date.now()) });
    } catch (e) {
      if (e.name !== 'TimeoutError') throw e;
      throw new Error(`no such trace event; the page said:\n${(await output(page)).slice(-3000)}`);
    }
  }
}

// Waits for `count` of the page's animation frames: each is one frame of the game.
export async function frames(page, count) {
  await page.evaluate((n) => new Promise((done) => {
    const next = () => (--n <= 0 ? done() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }), count);
}

// Touch events as the touch screen sends them; `points` are the fingers still touching after a
// start or move (each {x, y, id} in CSS pixels), and those left touching after an end.
export async function touches(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  return { start: (p) => send('touchStart', p), move: (p) => send('touchMove', p), end: (p) => send('touchEnd', p) };
}

// Where a CSS point of the canvas lands in the game's reference pixels: across the width, and up
// from the bottom, at the reference's own scale.
export async function referenceOf(page, reference, point) {
  const box = await page.locator('#canvas').boundingBox();
  return [(point.x - box.x) * reference.x / box.width, (box.y + box.height - point.y) * reference.y / box.height];
}
