/*
 * Acquire makes the folder, opens the lock file and locks it without waiting; the returned object
 * owns the descriptor, and closing that releases the lock. A descriptor of -1 marks a moved-from
 * object that owns nothing.
 */
#include "platform/device/save_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/files/durable_file.h"

namespace platform {

std::optional<SaveFolderLock> SaveFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot make the save folder \"" + folder.string() + "\": " + ec.message();
    return std::nullopt;
  }
  const std::filesystem::path file = folder / kSaveFolderLockFile;
  // Close-on-exec matters: a program started by the game would otherwise inherit the descriptor
  // and could keep the folder locked after the game ends.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error = "cannot open \"" + file.string() + "\": " + std::strerror(errno);
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may overwrite errno.
    const int cause = errno;
    ::close(fd);
    error = cause == EWOULDBLOCK
                ? "the save folder \"" + folder.string() + "\" is in use by another game; close that one first"
                : "cannot lock \"" + file.string() + "\": " + std::strerror(cause);
    return std::nullopt;
  }
  // Only after locking, or this could remove files another running game is still writing.
  RemoveLeftoverTemporaries(folder);
  return SaveFolderLock(fd);
}

SaveFolderLock& SaveFolderLock::operator=(SaveFolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

SaveFolderLock::~SaveFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
