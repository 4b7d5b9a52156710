#pragma once
// One game owns a save folder at a time. Two games on one folder would interleave their writes to
// the same stores and trip over each other's half-written files; the second one is told so instead.
// The lock is the operating system's on a file in the folder, so it goes with its process, however
// that ends. The owner also clears what a crashed game left half-written there.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class SaveFolderLock {
 public:
  // Makes the folder if needed and takes it; none with `error` if another game holds it or the
  // folder cannot be made.
  static std::optional<SaveFolderLock> Acquire(const std::filesystem::path& folder, std::string& error);

  SaveFolderLock(SaveFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  SaveFolderLock& operator=(SaveFolderLock&& other) noexcept;
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;
  ~SaveFolderLock();

 private:
  explicit SaveFolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// The file in the save folder that the lock is taken on.
inline constexpr const char* kSaveFolderLockFile = "skelvane.lock";

}  // namespace platform
