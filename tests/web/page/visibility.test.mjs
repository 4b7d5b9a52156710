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

// The game time of a tap made now, as the gesture's trace line gives it. Each tap is a new finger,
// at its own place.
async function tapTime(page, touch, id) {
  const count = (await trace(page)).filter((e) => e.ev === 'gesture').length;
  await Promise.all([touch.start([{ x: 200, y: 200 + (id % 100), id }]), touch.end([])]);
  await frames(page, 2);
  await page.waitForFunction((n) => Module.output.filter((l) => l.includes('"ev":"gesture"')).length > n, count);
  return (await trace(page)).filter((e) => e.ev === 'gesture')[count].t;
}

// Frames between two taps: a running game's clock moves on by each frame's real time (at most a
// tenth of a second), so in this many it has moved on visibly at any frame rate a browser draws at.
const between = 30;
// The most frames the resume countdown may take: three seconds of the game's own unscaled time, at
// the sixty frames a second a browser draws at most, with room to spare.
const countdownFrames = 600;

test('a hidden page pauses the game and a visible one resumes it', async () => {
  const server = await serve();
  const context = await launch();
  try {
    const page = await openGame(context, server, ['--mission', '1']);
    const touch = await touches(page);
    let id = 0;
    const running = [await tapTime(page, touch, ++id)];
    await frames(page, between);
    running.push(await tapTime(page, touch, ++id));
    assert.ok(running[1] > running[0], `the game runs while visible: ${running}`);

    const writtenBefore = await page.evaluate(() => Module.savesWrittenBack || 0);
    await setHidden(page, true);
    const paused = [await tapTime(page, touch, ++id)];
    await frames(page, between);
    paused.push(await tapTime(page, touch, ++id));
    assert.equal(paused[1], paused[0], 'game time stands still while hidden');
    await page.waitForFunction((n) => (Module.savesWrittenBack || 0) > n, writtenBefore);

    // Back in front, a battle resumes as after a window's focus loss: through its resume countdown,
    // during which game time still stands (it lasts far longer than a tap's few frames), then
    // running again.
    await setHidden(page, false);
    const resumed = [await tapTime(page, touch, ++id)];
    assert.equal(resumed[0], paused[1], 'game time stands still during the resume countdown');
    for (let waited = 0; waited < countdownFrames && resumed.at(-1) === paused[1]; waited += between) {
      await frames(page, between);
      resumed.push(await tapTime(page, touch, ++id));
    }
    assert.ok(resumed.at(-1) > paused[1], `the game runs again once visible: ${resumed}`);
  } finally {
    await context.close();
    server.close();
  }
});
