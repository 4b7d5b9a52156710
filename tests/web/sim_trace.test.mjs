// The simulator built for Node plays a seeded battle to the same trace, line for line, as the native
// one: the browser's compiler, standard library and number formatting change nothing the game does.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const nativeSim = process.env.SKELVANE_NATIVE_SIM;
const webSim = process.env.SKELVANE_WEB_SIM;

// Runs `argv` plus `flags` on a fresh save folder; the trace and the --json summary.
function play(argv, flags) {
  const dir = mkdtempSync(join(tmpdir(), 'skelvane-web-sim-'));
  try {
    const trace = join(dir, 'trace.jsonl');
    const args = [...argv.slice(1), ...flags, '--json', '--save-dir', join(dir, 'save'), '--trace', trace];
    const stdout = execFileSync(argv[0], args, { encoding: 'utf8' });
    return { trace: readFileSync(trace, 'utf8'), summary: JSON.parse(stdout.trim().split('\n').pop()) };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

const battles = [
  ['a mission played by the bot', ['--mission', '1', '--player', 'bot', '--seed', '20261224', '--max-seconds', '90']],
  ['survival played by the bot', ['--survival', '--unlock-all', '--player', 'bot', '--seed', '7', '--max-seconds', '60']],
];

for (const [name, flags] of battles) {
  test(`${name}: the Node build's trace is the native one`, () => {
    assert.ok(nativeSim, 'no native simulator to compare with: configure with -DSKELVANE_NATIVE_SIM=PATH');
    const native = play([nativeSim], flags);
    // Node 20 runs this Emscripten's output only without its own fetch.
    const web = play(['node', '--no-experimental-fetch', webSim], flags);
    assert.ok(native.trace.split('\n').length > 20, 'the battle traced too little to compare');
    assert.equal(web.trace, native.trace);
    delete native.summary.wall_ms;
    delete web.summary.wall_ms;
    assert.deepEqual(web.summary, native.summary);
  });
}
