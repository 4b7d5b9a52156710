#include "engine/core/log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {
struct Subscriber {
  int token;
  Logger::Listener listener;
};
std::vector<Subscriber>& Subscribers() {
  static std::vector<Subscriber> list;
  return list;
}
bool& Echo() {
  static bool on = true;
  return on;
}
int& NextToken() {
  static int next = 1;
  return next;
}
}  // namespace

const char* ToString(LogSeverity severity) {
  switch (severity) {
    case LogSeverity::Log: return "log";
    case LogSeverity::Warning: return "warning";
    case LogSeverity::Error: return "error";
  }
  return "log";
}

void Logger::Write(LogSeverity severity, std::string_view message) {
  if (Echo()) std::fprintf(stderr, "[%s] %.*s\n", ToString(severity), static_cast<int>(message.size()), message.data());
  // A listener may unsubscribe itself while being told: walk a copy.
  auto list = Subscribers();
  for (auto& s : list) s.listener(severity, message);
}

int Logger::Subscribe(Listener listener) {
  int token = NextToken()++;
  Subscribers().push_back({token, std::move(listener)});
  return token;
}

void Logger::Unsubscribe(int token) {
  auto& list = Subscribers();
  std::erase_if(list, [token](const Subscriber& s) { return s.token == token; });
}

void Logger::SetEcho(bool on) { Echo() = on; }

}  // namespace engine
