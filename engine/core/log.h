#pragma once
// Diagnostic log with severities. Lines go to standard error (unless muted) and to every subscriber,
// which is how the debug overlay and the tests read them. Main thread only.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogSeverity { Log, Warning, Error };

const char* ToString(LogSeverity severity);

class Logger {
 public:
  using Listener = std::function<void(LogSeverity, std::string_view)>;

  static void Write(LogSeverity severity, std::string_view message);
  // Returns a token for Unsubscribe.
  static int Subscribe(Listener listener);
  static void Unsubscribe(int token);
  // Standard error output on or off; subscribers are told either way (tests mute the echo).
  static void SetEcho(bool on);
};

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

}  // namespace engine
