// Any screen shape shows the battlefield to every edge: a tablet on its side and upright gets no
// bars and no edge where the field and its scenery give out (the sky, the renderer's black), as
// the camera frames the field wider or taller.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openGame, serve } from './page_support.mjs';

const background = [[0, 0, 0], [0x8c, 0xb8, 0xe6]];

// The rows and columns of the page's next drawn frame that are all one background colour, read in
// an animation frame after the game's, before the browser shows it.
function backgroundLines(colours) {
  return new Promise((done) => requestAnimationFrame(() => {
    const shown = document.createElement('canvas');
    shown.width = innerWidth;
    shown.height = innerHeight;
    const context = shown.getContext('2d');
    context.fillStyle = '#000';  // what the page shows where the canvas does not reach
    context.fillRect(0, 0, shown.width, shown.height);
    const box = Module.canvas.getBoundingClientRect();
    context.drawImage(Module.canvas, box.x, box.y, box.width, box.height);
    const { data, width, height } = context.getImageData(0, 0, shown.width, shown.height);
    const is = (x, y, [r, g, b]) => {
      const i = (y * width + x) * 4;
      return Math.abs(data[i] - r) < 3 && Math.abs(data[i + 1] - g) < 3 && Math.abs(data[i + 2] - b) < 3;
    };
    const lines = [];
    for (const colour of colours) {
      for (let x = 0; x < width; ++x) {
        let all = true;
        for (let y = 0; y < height && all; ++y) all = is(x, y, colour);
        if (all) lines.push(`column ${x}`);
      }
      for (let y = 0; y < height; ++y) {
        let all = true;
        for (let x = 0; x < width && all; ++x) all = is(x, y, colour);
        if (all) lines.push(`row ${y}`);
      }
    }
    done(lines);
  }));
}

for (const viewport of [{ width: 1180, height: 820 }, { width: 820, height: 1180 }]) {
  test(`a ${viewport.width}x${viewport.height} screen shows the battlefield to every edge`, async () => {
    const server = await serve();
    const context = await launch(undefined, { viewport });
    try {
      const page = await openGame(context, server, ['--mission', '1']);
      const lines = await page.evaluate(backgroundLines, background);
      assert.deepEqual(lines.slice(0, 10), [], `${lines.length} lines of background`);
    } finally {
      await context.close();
      server.close();
    }
  });
}
