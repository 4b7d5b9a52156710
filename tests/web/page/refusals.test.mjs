// Flags the page cannot honour are refused as the simulator refuses them (exit status 2), and the
// player sees why on the page instead of a blank screen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, serve } from './page_support.mjs';

const cases = [
  ['--bogus', /unknown flag|--bogus/],
  ['--save-dir /tmp/elsewhere', /--save-dir: the page keeps its saves in the browser/],
  ['--content=/tmp', /--content: the page keeps its saves in the browser and plays the content it was built with/],
  ['--dt 0.1', /--dt: the page steps by the real time of each frame/],
  ['--mission 99', /no such mission/],
  // Known only once the content is read, and refused as the flags are.
  ['--rank Frostbite=2', /--rank: no spell "Frostbite"/],
];

test('flags the page cannot honour are refused on the page', async () => {
  const server = await serve();
  const context = await launch();
  try {
    const page = await context.newPage();
    for (const [args, message] of cases) {
      await page.goto(`${server.url}index.html?args=${encodeURIComponent(args)}`);
      await page.waitForFunction(() => Module.exitCode !== undefined);
      const [shown, status] = await page.evaluate(() => [document.getElementById('errors').textContent, Module.exitCode]);
      assert.equal(status, 2, args);
      assert.match(shown, message, args);
    }
  } finally {
    await context.close();
    server.close();
  }
});
