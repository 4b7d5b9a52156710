#pragma once
// SQLite replays a write-ahead log up to its first frame that fails its checksum and drops every
// frame after it, committed or not, without a word. A torn last write (a crash while committing) is
// that too, and is harmless: its commit never returned. But a damaged frame followed by frames that
// still check out, a commit among them, means commits that did return are about to vanish. The
// frames' checksums run on from one to the next, and each frame keeps the running value it was
// written with, so the frames after a damaged one can still be checked from there.
#include <filesystem>
#include <string>

namespace platform {

// Empty when the log is absent, sound, or merely torn at its end; else what was found.
std::string FindLostCommits(const std::filesystem::path& wal);

}  // namespace platform
