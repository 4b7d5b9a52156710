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

// Makes renames and creations inside `folder` durable.
bool SyncFolder(const std::filesystem::path& folder, std::string& error);

// The whole content, or nothing when the file cannot be read (absent included).
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path);

}  // namespace platform
