// Touches on the canvas reach the game as a phone's do: a tap and a two-finger swipe come out of the
// game's gesture recognition, at the reference positions of the touched points; after a touch the
// game's sound is playing. (Headless Chromium does not hold sound back until a touch as phones do.) A 390x844 canvas
// gets a reference screen of 1080x2337 (1080 wide, the rest of the phone's height).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { frames, launch, openGame, referenceOf, serve, touches, waitForTrace } from './page_support.mjs';

const reference = { x: 1080, y: 2337 };

function assertNear(actual, expected, what) {
  // Touch points arrive in whole CSS pixels: 2.8 reference pixels each.
  for (let i = 0; i < 2; ++i)
    assert.ok(Math.abs(actual[i] - expected[i]) < 3, `${what}: ${JSON.stringify(actual)} for ${JSON.stringify(expected)}`);
}

test('a tap and a two-finger swipe are the game\'s gestures where they were made', async () => {
  const server = await serve();
  const context = await launch();
  try {
    const page = await openGame(context, server, ['--mission', '1']);
    const touch = await touches(page);

    // Down and up again before the next frame, as a quick tap comes at the low frame rate of a
    // software-drawn page: a tap must be shorter than a quarter of a second. Both are sent at once,
    // so that no frames pass between them while the test waits for the first to be taken.
    const tapAt = { x: 120, y: 300, id: 1 };
    await Promise.all([touch.start([tapAt]), touch.end([])]);
    const tap = await waitForTrace(page, (e) => e.ev === 'gesture' && e.type === 'Tap');
    assert.equal(tap.fingers, 1);
    assertNear(tap.begin, await referenceOf(page, reference, tapAt), 'tap');
    await page.waitForFunction(() => AL.currentCtx.audioCtx.state === 'running');
    await frames(page, 2);
    assert.ok(await page.evaluate(() => Object.values(AL.currentCtx.sources)[0].bufQueue.length > 0),
              'the game\'s sound is queued');

    // One finger held low on the left, the second drawn up the right side. A finger that stays put
    // for half a second from its start is a hold, so the second one moves off in the frame after the
    // one that took its start; then a move a frame.
    const held = { x: 60, y: 760, id: 2 };
    const from = { x: 300, y: 700, id: 3 };
    const to = { x: 300, y: 400, id: 3 };
    await touch.start([held]);
    await frames(page, 2);
    await touch.start([held, from]);
    await frames(page, 1);
    for (let i = 1; i <= 5; ++i) {
      await touch.move([held, { ...from, y: from.y + (to.y - from.y) * i / 5 }]);
      await frames(page, 1);
    }
    await touch.end([]);  // both lift together
    const swipe = await waitForTrace(page, (e) => e.ev === 'gesture' && e.fingers === 2);
    assert.equal(swipe.type, 'Swipe');
    assert.equal(swipe.dir, 'Up');
    assertNear(swipe.begin, await referenceOf(page, reference, from), 'swipe start');
    assertNear(swipe.end, await referenceOf(page, reference, to), 'swipe end');
  } finally {
    await context.close();
    server.close();
  }
});
