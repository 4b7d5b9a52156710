/*
 * Replaces whole files by way of a temporary in the same folder, writes into special targets in
 * place, and reads small files back. WriteFileDurably takes its temporary's name from
 * TemporaryNameFor, fills it with WriteAll, renames it and ends with SyncFolder; WriteOutputFile
 * sends regular or absent targets down that path. RemoveLeftoverTemporaries matches the same
 * naming, so the two must change together.
 */
#include "platform/files/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include <fmt/format.h>

namespace platform {
namespace {

// Reads errno, so it must run before close, unlink or another call can overwrite it.
std::string Describe(std::string_view step, const std::filesystem::path& path) {
  return fmt::format("{} {}: {}", step, path.string(), std::strerror(errno));
}

bool WriteAll(int fd, std::string_view content) {
  size_t done = 0;
  while (done < content.size()) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part: of 10,000 bytes, 4,096 taken leaves 5,904 to send from offset
    // 4,096.
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = Describe("cannot open folder", folder);
    return false;
  }
  bool ok = ::fsync(fd) == 0;
  if (!ok) error = Describe("cannot sync folder", folder);
  ::close(fd);
  return ok;
}

std::filesystem::path TemporaryNameFor(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  // Process 4711 writes save.json as save.json.new-4711, right beside it, because rename cannot
  // cross file systems.
  temporary += ".new-" + std::to_string(::getpid());
  return temporary;
}

void RemoveLeftoverTemporaries(const std::filesystem::path& folder) {
  static const std::regex kTemporary(R"(.*\.new-[0-9]+(-journal|-wal|-shm)?)");
  std::error_code ec;
  // Collected first, because deleting during the walk leaves it unspecified what the iterator
  // still sees.
  std::vector<std::filesystem::path> leftovers;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (std::regex_match(entry.path().filename().string(), kTemporary)) leftovers.push_back(entry.path());
  for (const auto& leftover : leftovers) std::filesystem::remove(leftover, ec);
}

bool WriteFileDurably(const std::filesystem::path& path, std::string_view content, mode_t mode, std::string& error) {
  const std::filesystem::path temporary = TemporaryNameFor(path);
  ::unlink(temporary.c_str());  // left by a crash of an earlier process of the same number
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
  if (fd < 0) {
    error = Describe("cannot create", temporary);
    return false;
  }
  // The umask may have taken bits away, never added them; set the exact mode all the same.
  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
  if (!ok) error = Describe("cannot write", temporary);
  ::close(fd);
  // Comes only after fsync succeeded; renamed earlier, a power loss could leave the final name on
  // incomplete content.
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    error = Describe("cannot rename into", path);
    ok = false;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  return SyncFolder(path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path(), error);
}

bool WriteOutputFile(const std::filesystem::path& path, std::string_view content, std::string& error) {
  struct stat info {};
  // lstat looks at a link itself, not its target, so a link is not taken for a regular file.
  if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return WriteFileDurably(path, content, 0644, error);
  int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = Describe("cannot open", path);
    return false;
  }
  bool ok = WriteAll(fd, content);
  if (!ok) error = Describe("cannot write", path);
  // Some write errors show up only at close; an earlier error text is kept.
  if (::close(fd) != 0 && ok) {
    error = Describe("cannot write", path);
    ok = false;
  }
  return ok;
}

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return content.str();
}

}  // namespace platform
