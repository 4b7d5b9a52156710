// The page on a phone: the game starts, the battle runs, and the canvas is drawn on from its top row
// to its bottom row (a tall phone gets no bars), in the colours of a battlefield rather than one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { frames, launch, openGame, serve } from './page_support.mjs';

test('the battle starts and fills the phone\'s screen', async () => {
  const server = await serve();
  const context = await launch();
  try {
    const page = await openGame(context, server, ['--mission', '1']);
    await frames(page, 10);
    // What the phone shows, read back through an image: a WebGL canvas keeps no pixels once shown.
    const shot = (await page.screenshot()).toString('base64');
    const drawn = await page.evaluate(async (png) => {
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const copy = document.createElement('canvas');
      copy.width = image.width;
      copy.height = image.height;
      const context2d = copy.getContext('2d');
      context2d.drawImage(image, 0, 0);
      const rowDrawn = (y) => {
        const row = context2d.getImageData(0, y, copy.width, 1).data;
        let lit = 0;
        for (let i = 0; i < row.length; i += 4) if (row[i] + row[i + 1] + row[i + 2] > 30) ++lit;
        return lit / copy.width;
      };
      const all = context2d.getImageData(0, 0, copy.width, copy.height).data;
      const colours = new Set();
      for (let i = 0; i < all.length; i += 4 * 97) colours.add((all[i] >> 3) << 10 | (all[i + 1] >> 3) << 5 | all[i + 2] >> 3);
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return { width: canvas.width, height: canvas.height, box: [box.width, box.height],
               top: rowDrawn(0), bottom: rowDrawn(copy.height - 1), colours: colours.size };
    }, shot);
    assert.deepEqual([drawn.width, drawn.height], [390, 844], 'the drawing buffer is the canvas at the pixel ratio');
    assert.deepEqual(drawn.box, [390, 844], 'the canvas fills the screen');
    assert.ok(drawn.top > 0.9 && drawn.bottom > 0.9, `bars at the top or bottom: ${JSON.stringify(drawn)}`);
    assert.ok(drawn.colours > 20, `a battlefield has more colours than ${drawn.colours}`);
  } finally {
    await context.close();
    server.close();
  }
});
