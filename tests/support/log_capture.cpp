/*
 * Records engine log lines for as long as a capture object lives and silences the echo meanwhile.
 * The constructor starts listening and the destructor stops; a count shared by all captures
 * decides when the echo changes, while each keeps its own lines for the queries.
 */
#include "tests/support/log_capture.h"

namespace testsupport {
namespace {
// Captures may nest (a fixture's and a test's own): the echo returns only when the outermost ends.
int& LiveCaptures() {
  static int live = 0;
  return live;
}
}  // namespace

LogCapture::LogCapture() {
  // Only the step from zero to one mutes, so a nested capture changes nothing.
  if (LiveCaptures()++ == 0) engine::Logger::SetEcho(false);
  listening_ = engine::Logger::Listeners().Listen([this](engine::LogSeverity severity, std::string_view text,
                                                          std::string_view stack) {
    // The views are copied into strings, as their text may be gone after the call.
    lines_.push_back({severity, std::string(text), std::string(stack)});
  });
}

LogCapture::~LogCapture() {
  listening_.Reset();
  if (--LiveCaptures() == 0) engine::Logger::SetEcho(true);
}

std::vector<std::string> LogCapture::Texts(engine::LogSeverity severity) const {
  std::vector<std::string> texts;
  for (const Line& line : lines_)
    if (line.severity == severity) texts.push_back(line.text);
  return texts;
}

int LogCapture::Count(engine::LogSeverity severity) const {
  int n = 0;
  for (const Line& line : lines_) n += line.severity == severity ? 1 : 0;
  return n;
}

bool LogCapture::Contains(engine::LogSeverity severity, std::string_view part) const {
  for (const Line& line : lines_)
    if (line.severity == severity && line.text.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace testsupport
