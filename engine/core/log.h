#pragma once
// Diagnostic log with severities. Lines go to standard error (unless muted) and to every listener of
// Messages(), which is how the debug overlay and the tests read them. An assertion that failed and an
// exception reported carry the stack where they were reported as text; other lines carry none.
// Main thread only.
#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

enum class LogSeverity { Log, Warning, Error, Assert, Exception };

const char* ToString(LogSeverity severity);

class Logger {
 public:
  // (severity, message, stack text): the stack text is empty but for Assert and Exception.
  using Messages = Event<LogSeverity, std::string_view, std::string_view>;

  static void Write(LogSeverity severity, std::string_view message, std::string_view stackText = {});
  static Messages& Listeners();
  // Standard error output on or off; listeners are told either way (tests mute the echo).
  static void SetEcho(bool on);
};

// The calling thread's stack as text, a frame a line, innermost first, without this call's own
// frame; empty where the platform cannot tell.
std::string StackText();

template <typename... Args>
void Log(fmt::format_string<Args...> f, Args&&... args) {
  Logger::Write(LogSeverity::Log, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> f, Args&&... args) {
  Logger::Write(LogSeverity::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogError(fmt::format_string<Args...> f, Args&&... args) {
  Logger::Write(LogSeverity::Error, fmt::format(f, std::forward<Args>(args)...));
}
// Logs the message as a failed assertion when `condition` is false; the game goes on.
template <typename... Args>
void LogAssert(bool condition, fmt::format_string<Args...> f, Args&&... args) {
  if (!condition) Logger::Write(LogSeverity::Assert, fmt::format(f, std::forward<Args>(args)...), StackText());
}
// An exception caught and survived: its message, and the stack where it was caught.
void LogException(const std::exception& e);

}  // namespace engine
