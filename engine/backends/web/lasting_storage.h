#pragma once
// ===== Lasting storage =============================================================================
// A folder of the page's in-memory file system kept in the browser's IndexedDB (Emscripten's IDBFS),
// so the save stores outlive a reload, a closed tab and a browser restart.
//
// The page reads the folder back once, before the game opens anything in it, and writes it back
// whenever a file in it has changed: the front end asks after every frame (a handful of stat calls
// in memory), so each committed store transaction, leaderboard entry or analytics line goes out in
// the frame it was made; the page also writes back on its own when it is hidden or closed (a phone
// may end a hidden tab without warning). A write-back is asynchronous and takes a few milliseconds;
// asked again meanwhile, it runs once more after. A tab killed between a commit and the end of its
// write-back loses that commit.
//
// May call: Emscripten's file system (lasting_storage.js). Must not: know what is in the folder.
// Main thread only.
// =================================================================================================
#include <string>

namespace engine::lasting_storage {

// Mounts `folder` (made if needed) and reads back what it last held. `ready(context, ok)` runs once
// that has finished, from the browser's event loop: ok is false when the browser keeps no lasting
// storage for the page (a private window may refuse it), and the folder then starts empty.
void Open(const std::string& folder, void (*ready)(void* context, bool ok), void* context);
// Writes the folder back soon if any file in it was made, changed or removed since the last call.
void WriteBackIfChanged(const std::string& folder);

}  // namespace engine::lasting_storage
