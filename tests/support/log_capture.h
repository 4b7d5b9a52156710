#pragma once
// The engine's log as a test sees it: every line written while a capture lives, with its severity.
// The standard error echo is muted meanwhile (and comes back when the last capture ends), so a test
// that provokes errors on purpose keeps the CTest output clean.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace testsupport {

class LogCapture {
 public:
  struct Line {
    engine::LogSeverity severity;
    std::string text;
    std::string stackText;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  // The texts of the lines of one severity, in order.
  std::vector<std::string> Texts(engine::LogSeverity severity) const;
  std::vector<std::string> Errors() const { return Texts(engine::LogSeverity::Error); }
  int Count(engine::LogSeverity severity) const;
  // Whether a line of that severity contains `part`.
  bool Contains(engine::LogSeverity severity, std::string_view part) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  engine::Subscription listening_;
};

}  // namespace testsupport
