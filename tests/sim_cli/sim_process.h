#pragma once
// Runs the built simulator as a child process, without a shell, and keeps what it said on each stream;
// and a throw-away folder for its save directory, content and input files.
#include <filesystem>
#include <string>
#include <vector>

namespace simcli {

struct SimResult {
  int exitCode = -1;  // -1 if it did not exit normally
  std::string out, err;
};

// `args` without the program name.
SimResult RunSim(const std::vector<std::string>& args);

// A folder under the system's temporary folder, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // Writes `text` to `relativePath`, making folders as needed; returns the file's full path.
  std::string Write(const std::string& relativePath, const std::string& text) const;
  std::string Path(const std::string& relativePath) const { return (root_ / relativePath).string(); }

 private:
  std::filesystem::path root_;
};

}  // namespace simcli
