// A page sent to the background pauses the game, and brought back resumes it, as a window losing and
// regaining focus does. The test hides the page from the game's point of view (visibilityState and
// its event, which is what the page listens to) while the browser keeps drawing, so the pause is
// seen in the game's clock: gestures are judged on real time and still come while the game is
// paused, and each carries the game time it came at. Hiding also writes the saves back at once.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { frames, launch, openGame, serve, touches, trace } from './page_support.mjs';

async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// The game time of a tap made now.
async function tapTime(page, touch, id) {
  const count = (await trace(page)).filter((e) => e.ev === 'gesture').length;
  await touch.start([{ x: 200, y: 200 + id, id }]);
  await touch.end([]);
  await frames(page, 2);
  await page.waitForFunction((n) => Module.output.filter((l) => l.includes('"ev":"gesture"')).length > n, count);
  return (await trace(page)).filter((e) => e.ev === 'gesture')[count].t;
}

test('a hidden page pauses the game and a visible one resumes it', async () => {
  const server = await serve();
  const context = await launch();
  try {
    const page = await openGame(context, server, ['--mission', '1']);
    const touch = await touches(page);
    const running = [await tapTime(page, touch, 1)];
    await page.waitForTimeout(500);
    running.push(await tapTime(page, touch, 2));
    assert.ok(running[1] > running[0] + 0.3, `the game runs while visible: ${running}`);

    const writtenBefore = await page.evaluate(() => Module.savesWrittenBack || 0);
    await setHidden(page, true);
    const paused = [await tapTime(page, touch, 3)];
    await page.waitForTimeout(500);
    paused.push(await tapTime(page, touch, 4));
    assert.equal(paused[1], paused[0], 'game time stands still while hidden');
    await page.waitForFunction((n) => (Module.savesWrittenBack || 0) > n, writtenBefore, { timeout: 5000 });

    // Back in front, a battle resumes as after a window's focus loss: through its resume countdown,
    // during which game time still stands, then running again.
    await setHidden(page, false);
    const resumed = [];
    for (let id = 5; id < 40 && !(resumed.length > 1 && resumed.at(-1) > resumed.at(-2)); ++id) {
      resumed.push(await tapTime(page, touch, id));
      await page.waitForTimeout(500);
    }
    assert.ok(resumed.at(-1) > paused[1], `the game runs again once visible: ${resumed}`);
  } finally {
    await context.close();
    server.close();
  }
});
