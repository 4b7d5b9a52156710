/*
 * Loads the key from its file or makes a new one. ReadKey sorts the file into one of four results,
 * which decides whether LoadOrCreateInstallKey returns the key, gives up, or writes a new file. A
 * new key is returned only once it has been written durably, and the plain byte buffer is wiped as
 * soon as an InstallKey is built from it.
 */
#include "platform/prefs/install_key.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "platform/files/durable_file.h"
#include "platform/sqlite/damaged_store_handler.h"

namespace platform {
namespace {

constexpr mode_t kOwnerOnly = 0600;

// Damaged lets the file be replaced; Unreadable means the key may still be good, so the file is
// left in place.
enum class ReadResult { Read, Absent, Damaged, Unreadable };

ReadResult ReadKey(const std::filesystem::path& file, InstallKey::Bytes& out, std::string& reason) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    if (errno == ENOENT) return ReadResult::Absent;
    reason = std::strerror(errno);
    // O_NOFOLLOW makes open fail with ELOOP when the path ends in a symbolic link, which is
    // handled like a damaged file.
    return errno == ELOOP ? ReadResult::Damaged : ReadResult::Unreadable;
  }
  struct stat info {};
  // Stays Read in the permission branch too: a key with other mode bits is still used.
  ReadResult result = ReadResult::Read;
  if (::fstat(fd, &info) != 0) {
    reason = std::strerror(errno);
    result = ReadResult::Unreadable;
  } else if (!S_ISREG(info.st_mode) || info.st_size != static_cast<off_t>(InstallKey::kSize)) {
    reason = "it is not a key file of " + std::to_string(InstallKey::kSize) + " bytes";
    result = ReadResult::Damaged;
  } else if (::read(fd, out.data(), out.size()) != static_cast<ssize_t>(out.size())) {
    reason = "it cannot be read whole";
    result = ReadResult::Unreadable;
  } else if ((info.st_mode & 0777) != kOwnerOnly) {
    if (::fchmod(fd, kOwnerOnly) == 0)
      engine::LogWarning("The obscured store's key file {} could be read by others; it is now readable by its owner only.",
                         file.string());
    else
      engine::LogWarning("The obscured store's key file {} can be read by others and cannot be narrowed: {}",
                         file.string(), std::strerror(errno));
  }
  ::close(fd);
  return result;
}

}  // namespace

// sodium_memzero is not optimised away, as a plain memset just before destruction could be.
InstallKey::~InstallKey() { sodium_memzero(bytes_.data(), bytes_.size()); }

std::optional<InstallKey> LoadOrCreateInstallKey(const std::filesystem::path& file, DamagedStoreHandler& damaged) {
  InstallKey::Bytes bytes{};
  std::string reason;
  switch (ReadKey(file, bytes, reason)) {
    case ReadResult::Read: {
      InstallKey key(bytes);
      sodium_memzero(bytes.data(), bytes.size());
      return key;
    }
    case ReadResult::Unreadable:
      damaged.ReportUnavailable(file, "obscured store's key file", reason);
      return std::nullopt;
    case ReadResult::Damaged:
      // If the old file cannot be moved, nothing is written over it; otherwise its name is free
      // for the new key.
      if (damaged.MoveAside(file, "obscured store's key file", reason, /*tellPlayer=*/false).empty())
        return std::nullopt;
      break;
    case ReadResult::Absent: break;
  }
  randombytes_buf(bytes.data(), bytes.size());
  std::error_code ec;
  // ec is not checked: a folder that could not be made shows up as a failed write below.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::string error;
  bool written = WriteFileDurably(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                  kOwnerOnly, error);
  InstallKey key(bytes);
  sodium_memzero(bytes.data(), bytes.size());
  if (!written) {
    damaged.ReportUnavailable(file, "obscured store's key file", error);
    return std::nullopt;
  }
  return key;
}

}  // namespace platform
