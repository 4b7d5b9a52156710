// The drawing buffer of a phone at device scale 3 holds no more pixels than the game's reference
// screen (1080x2337 for a 390x844 phone, where the screen has 1170x2532), and fewer once frames run
// long, as they do in software drawing; touches still land where they were made.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openGame, referenceOf, serve, touches, waitForTrace } from './page_support.mjs';

const reference = { x: 1080, y: 2337 };

test('at device scale 3 the buffer stays within the cap and shrinks while frames run long', async () => {
  const server = await serve();
  const context = await launch(undefined, { deviceScaleFactor: 3 });
  try {
    const page = await openGame(context, server, ['--mission', '1']);
    const buffer = () => page.evaluate(() => ({ width: Module.canvas.width, height: Module.canvas.height }));
    const first = await buffer();
    assert.ok(first.width <= reference.x && first.height <= reference.y, `buffer ${JSON.stringify(first)}`);

    // Never below one pixel a point: 390x844.
    await page.waitForFunction(() => Module.canvas.width === 390);
    const lowered = await buffer();
    assert.equal(lowered.height, 844);

    const touch = await touches(page);
    const tapAt = { x: 200, y: 500, id: 1 };
    await Promise.all([touch.start([tapAt]), touch.end([])]);
    const tap = await waitForTrace(page, (e) => e.ev === 'gesture' && e.type === 'Tap');
    const expected = await referenceOf(page, reference, tapAt);
    for (let i = 0; i < 2; ++i) assert.ok(Math.abs(tap.begin[i] - expected[i]) < 3, `${tap.begin} for ${expected}`);
  } finally {
    await context.close();
    server.close();
  }
});
