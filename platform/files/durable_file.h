#pragma once
// Small files that must survive a crash or a power loss whole or not at all: written to a temporary
// name, synced, renamed over the old one, and the folder synced, so a reader sees the old content or
// the new one and never a part. POSIX only.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// False with `error` set when any step fails; the old file is then untouched.
// `mode` is the new file's permission bits (0600 for secrets).
bool WriteFileDurably(const std::filesystem::path& path, std::string_view content, mode_t mode, std::string& error);

// An output a tool was asked to write (a dump, a screenshot): a regular file at `path`, or none, is
// replaced durably as above; anything else there (a device such as /dev/stdout, a pipe, a link) is
// written into and left in place, never replaced. False with `error` when any write fails.
bool WriteOutputFile(const std::filesystem::path& path, std::string_view content, std::string& error);

// The name a new version of `path` is written under before it is renamed into place: this process's
// own, so two processes writing the same file never write into one temporary.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& path);

// Removes the temporaries (and SQLite's companions of them) that writes in `folder` left when their
// process died. Only for the folder's owner (SaveFolderLock): another writer's would go too.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder);

// Makes renames and creations inside `folder` durable.
bool SyncFolder(const std::filesystem::path& folder, std::string& error);

// The whole content, or nothing when the file cannot be read (absent included).
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path);

}  // namespace platform
