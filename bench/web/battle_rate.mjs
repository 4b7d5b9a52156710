// A running battle in headless Chromium (software drawing) on a 390x844 phone: frames a second at
// device scale 1 and 3 and their ratio (the drawing buffer keeps to what the game needs, so a dense
// screen should cost little more), and game time against real time (a page whose frames run long
// falls behind). Each scale gets --warmup S seconds (default 10) for the buffer to settle, then is
// measured over --seconds S (default 60). Prints a line per scale and one JSON line.
import { launch, openGame, serve } from '../../tests/web/page/page_support.mjs';

const option = (name, fallback) => Number(process.argv[process.argv.indexOf(name) + 1]) || fallback;
const warmup = option('--warmup', 10);
const seconds = option('--seconds', 60);

// Frames counted as Emscripten calls Module.postMainLoop after each one.
function countFrames() {
  let module;
  window.framesDrawn = 0;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (m) => {
      module = m;
      m.postMainLoop = () => { ++window.framesDrawn; };
    },
  });
}

const sample = (page) => page.evaluate(() => ({ frames: window.framesDrawn, real: performance.now() / 1000,
                                                 game: Module.gameSeconds, buffer: [Module.canvas.width, Module.canvas.height] }));

async function measure(server, deviceScaleFactor) {
  const context = await launch(undefined, { deviceScaleFactor });
  try {
    const page = await context.newPage();
    await page.addInitScript(countFrames);
    await openGame(context, server, ['--survival', '--unlock-all']);
    await page.waitForTimeout(warmup * 1000);
    const from = await sample(page);
    await page.waitForTimeout(seconds * 1000);
    const to = await sample(page);
    const real = to.real - from.real;
    return { deviceScaleFactor, fps: (to.frames - from.frames) / real, gameOverReal: (to.game - from.game) / real,
             buffer: to.buffer };
  } finally {
    await context.close();
  }
}

const server = await serve();
try {
  const results = [];
  for (const scale of [1, 3]) {
    const r = await measure(server, scale);
    results.push(r);
    console.log(`device scale ${scale}: ${r.fps.toFixed(1)} fps, game time ${(r.gameOverReal * 100).toFixed(1)}% of real time, ` +
                `buffer ${r.buffer.join('x')}`);
  }
  const ratio = results[1].fps / results[0].fps;
  console.log(`fps at scale 3 / scale 1: ${ratio.toFixed(2)} (goal 0.8); game time / real time at scale 3: ` +
              `${results[1].gameOverReal.toFixed(3)} (goal 0.98)`);
  console.log(JSON.stringify({ scales: results, fpsRatio: ratio }));
} finally {
  server.close();
}
