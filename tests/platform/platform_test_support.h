#pragma once
// What the platform tests share: a scratch save folder per test, and a capture of the log so a test
// can insist on a warning (and keep standard error quiet).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace platform_test {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "skelvane-platform-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a scratch folder";
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

class LogCapture {
 public:
  struct Line {
    engine::LogSeverity severity;
    std::string text;
  };
  LogCapture() {
    engine::Logger::SetEcho(false);
    token_ = engine::Logger::Subscribe(
        [this](engine::LogSeverity severity, std::string_view text) { lines_.push_back({severity, std::string(text)}); });
  }
  ~LogCapture() {
    engine::Logger::Unsubscribe(token_);
    engine::Logger::SetEcho(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Count(engine::LogSeverity severity) const {
    int n = 0;
    for (const auto& line : lines_) n += line.severity == severity ? 1 : 0;
    return n;
  }
  bool Contains(engine::LogSeverity severity, std::string_view part) const {
    for (const auto& line : lines_)
      if (line.severity == severity && line.text.find(part) != std::string::npos) return true;
    return false;
  }
  const std::vector<Line>& Lines() const { return lines_; }

 private:
  int token_ = 0;
  std::vector<Line> lines_;
};

// Every file of the folder whose name starts with `prefix`, sorted.
inline std::vector<std::string> FilesStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform_test
