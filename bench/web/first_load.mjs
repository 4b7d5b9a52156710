// First load of the page: the gzip -9 size of each file a phone downloads, their total against the
// 5 MB budget, and the time from opening the page to the end of its first frame in headless
// Chromium on a phone viewport (best and median of --loads N, default 5, each in a fresh browser
// profile, so nothing is cached). Prints a table and one JSON line.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, serve } from '../../tests/web/page/page_support.mjs';

const loads = Number(process.argv[process.argv.indexOf('--loads') + 1]) || 5;
const folder = process.env.SKELVANE_PAGE_DIR;
const budget = 5 * 1024 * 1024;

const files = readdirSync(folder).filter((f) => /\.(html|js|wasm|data|webmanifest|png)$/.test(f)).sort();
const sizes = Object.fromEntries(files.map((f) => {
  const bytes = readFileSync(join(folder, f));
  return [f, { raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length }];
}));
const total = Object.values(sizes).reduce((sum, s) => sum + s.gzip, 0);

const server = await serve();
const times = [];
try {
  for (let i = 0; i < loads; ++i) {
    const context = await launch();
    const page = await context.newPage();
    // Emscripten calls Module.postMainLoop after each frame; the first one marks the first frame.
    await page.addInitScript(() => {
      let module;
      Object.defineProperty(window, 'Module', {
        configurable: true,
        get: () => module,
        set: (m) => {
          module = m;
          m.postMainLoop = () => { if (window.firstFrameAt === undefined) window.firstFrameAt = performance.now(); };
        },
      });
    });
    await page.goto(`${server.url}index.html?args=${encodeURIComponent('--mission 1')}`);
    await page.waitForFunction(() => window.firstFrameAt !== undefined, null, { timeout: 120000 });
    times.push(await page.evaluate(() => window.firstFrameAt));
    await context.close();
  }
} finally {
  server.close();
}
times.sort((a, b) => a - b);

const mb = (n) => (n / 1024 / 1024).toFixed(2);
for (const [f, s] of Object.entries(sizes)) console.log(`${f.padEnd(12)} ${mb(s.raw).padStart(7)} MB  gzip ${mb(s.gzip).padStart(6)} MB`);
console.log(`${'total'.padEnd(12)} ${' '.repeat(10)}  gzip ${mb(total).padStart(6)} MB (budget ${mb(budget)} MB)`);
console.log(`first frame: best ${times[0].toFixed(0)} ms, median ${times[times.length >> 1].toFixed(0)} ms over ${loads} loads`);
console.log(JSON.stringify({ gzipBytes: total, withinBudget: total <= budget, files: sizes,
                             firstFrameMs: { best: Math.round(times[0]), median: Math.round(times[times.length >> 1]) } }));
