#pragma once
// A throw-away folder under the system's temporary folder, removed with everything in it when the
// object goes. Its name joins the purpose given (any text: a parameterised test's name with slashes
// in it is fine), the process id (CTest runs test processes side by side) and a counter.
#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

class TempFolder {
 public:
  explicit TempFolder(std::string_view purpose = "test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return root_; }
  std::filesystem::path Path(const std::string& relative) const { return root_ / relative; }
  std::filesystem::path operator/(const std::string& relative) const { return root_ / relative; }
  // Writes `text` to `relative`, making folders as needed; returns the file's full path.
  std::filesystem::path Write(const std::string& relative, const std::string& text) const;

 private:
  std::filesystem::path root_;
};

// The whole text of a file; empty if it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace testsupport
