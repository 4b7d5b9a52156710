/*
 * Writes log lines to standard error while the echo is on, then raises them to the listeners. The
 * echo flag and the listener list are function-local statics, created on first use. StackText
 * supplies the trace that LogException passes to Write.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>

#if defined(__GLIBC__)
#include <execinfo.h>
#endif

namespace engine {
namespace {
bool& Echo() {
  static bool on = true;
  return on;
}
}  // namespace

const char* ToString(LogSeverity severity) {
  switch (severity) {
    case LogSeverity::Log: return "log";
    case LogSeverity::Warning: return "warning";
    case LogSeverity::Error: return "error";
    case LogSeverity::Assert: return "assert";
    case LogSeverity::Exception: return "exception";
  }
  return "log";
}

void Logger::Write(LogSeverity severity, std::string_view message, std::string_view stackText) {
  if (Echo()) {
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", ToString(severity), static_cast<int>(message.size()), message.data());
    // No newline is added, as StackText ends each frame with one.
    if (!stackText.empty()) std::fprintf(stderr, "%.*s", static_cast<int>(stackText.size()), stackText.data());
  }
  Listeners().Raise(severity, message, stackText);
}

Logger::Messages& Logger::Listeners() {
  static Messages messages;
  return messages;
}

void Logger::SetEcho(bool on) { Echo() = on; }

std::string StackText() {
  std::string text;
#if defined(__GLIBC__)
  void* frames[64];
  const int count = backtrace(frames, 64);
  if (char** names = backtrace_symbols(frames, count)) {
    for (int i = 1; i < count; ++i) text.append(names[i]).push_back('\n');  // 0 is this function
    // The names share one allocation with the array, so a single free releases them.
    std::free(names);
  }
#endif
  return text;
}

void LogException(const std::exception& e) { Logger::Write(LogSeverity::Exception, e.what(), StackText()); }

}  // namespace engine
