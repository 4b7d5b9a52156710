// The saves outlive the page: what the first load of a fresh install writes (the spells first given,
// in the obscured store, which is unreadable without the install key beside it) is read back after
// a reload and after the browser is closed and started again, so neither load writes it anew.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch, openGame, serve, trace } from './page_support.mjs';

const firstInstallWrite = (e) => e.ev === 'save' && e.store === 'obscured' && e.key === 'ActiveSpellKey_0';

// Waits until everything the page has committed so far has been written back to IndexedDB: the
// frame that committed it asked for the write-back before the trace could show the commit.
async function writtenBack(page) {
  await page.waitForFunction(() => Module.savesWrittenBack > 0 && !Module.savesPending);
}

test('a save written in one load is read after a reload and after a browser restart', async () => {
  const server = await serve();
  const profile = mkdtempSync(join(tmpdir(), 'skelvane-browser-'));
  let context;
  try {
    context = await launch(profile);
    let page = await openGame(context, server, ['--mission', '1']);
    assert.ok((await trace(page)).some(firstInstallWrite), 'a fresh install gives the first spells');
    await writtenBack(page);

    await page.reload();
    page = await openGame(context, server, ['--mission', '1']);
    assert.ok(!(await trace(page)).some(firstInstallWrite), 'after a reload the spells were read back');
    await context.close();

    context = await launch(profile);
    page = await openGame(context, server, ['--mission', '1']);
    assert.ok(!(await trace(page)).some(firstInstallWrite), 'after a restart the spells were read back');
  } finally {
    await context?.close();  // an open browser would keep the test running
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
});
