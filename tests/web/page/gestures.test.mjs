// Touches on the canvas reach the game as a phone's do: a tap and two-finger swipes come out of the
// game's gesture recognition, at the reference positions of the touched points; after a touch the
// game's sound is playing. (Headless Chromium does not hold sound back until a touch as phones do.) A 390x844 canvas
// gets a reference screen of 1080x2337 (1080 wide, the rest of the phone's height).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { frames, launch, openGame, referenceOf, serve, touches, trace, waitForTrace } from './page_support.mjs';

const reference = { x: 1080, y: 2337 };

function assertNear(actual, expected, what) {
  // Touch points arrive in whole CSS pixels: 2.8 reference pixels each.
  for (let i = 0; i < 2; ++i)
    assert.ok(Math.abs(actual[i] - expected[i]) < 3, `${what}: ${JSON.stringify(actual)} for ${JSON.stringify(expected)}`);
}

test('a tap and two-finger swipes, however the fingers lift, are the game\'s gestures where they were made', async () => {
  const server = await serve();
  const context = await launch();
  try {
    const page = await openGame(context, server, ['--mission', '1', '--rank', 'SnowStorm=1', '--active', 'SnowStorm']);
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

    // One finger held low on the left, the second drawn down the right side, as the snow storm is
    // cast. A finger that stays put for half a second from its start is a hold, so the second one
    // moves off in the frame after the one that took its start; then a move a frame. People lift the
    // swiping finger first and the resting one a moment later: in the same frame (50 ms apart, at the
    // frame rate of a software-drawn page), a few frames later (300 ms and more on a phone), or both
    // at once. Each sequence is the two-finger swipe, which the snow storm's collection answers (at
    // the battle's start it is still cooling down, and says so).
    const held = { x: 60, y: 400, id: 2 };
    const from = { x: 300, y: 300, id: 3 };
    const to = { x: 300, y: 600, id: 3 };
    const lifts = [
      ['swiping finger, then the resting one in the same frame', () => Promise.all([touch.end([to]), touch.end([held])])],
      ['swiping finger, then the resting one 20 frames later', async () => {
        await touch.end([to]);
        await frames(page, 20);
        await touch.end([held]);
      }],
      ['both at once', () => touch.end([held, to])],
    ];
    for (const [lift, liftFingers] of lifts) {
      const seen = (await trace(page)).length;
      await touch.start([held]);
      await frames(page, 2);
      await touch.start([held, from]);
      await frames(page, 1);
      for (let i = 1; i <= 5; ++i) {
        await touch.move([held, { ...from, y: from.y + (to.y - from.y) * i / 5 }]);
        await frames(page, 1);
      }
      await liftFingers();
      const swipe = await waitForTrace(page, (e) => e.ev === 'gesture' && e.fingers === 2, seen);
      assert.equal(swipe.type, 'Swipe', lift);
      assert.equal(swipe.dir, 'Down', lift);
      assertNear(swipe.begin, await referenceOf(page, reference, from), `${lift}: swipe start`);
      assertNear(swipe.end, await referenceOf(page, reference, to), `${lift}: swipe end`);
      const answer = await waitForTrace(page, (e) => e.ev === 'cast' || e.ev === 'cast_refused', seen);
      assert.equal(answer.collection, 3, lift);
      if (answer.ev === 'cast') assert.equal(answer.spell, 'SnowStorm', lift);
      await frames(page, 2);
    }
  } finally {
    await context.close();
    server.close();
  }
});
