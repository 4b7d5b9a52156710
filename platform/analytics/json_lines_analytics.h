#pragma once
// Analytics on desktop and in tests of the whole game: each event becomes one line of JSON appended to
// a file, {"time":"<UTC>","name":"gameOver","params":{"lvl":3,...}}, flushed at once so a crash loses
// no event that was sent. A file that cannot be opened or written is logged once; the events still
// reach the subscribers.
#include <cstdio>
#include <filesystem>

#include "platform/analytics/analytics_service.h"

namespace platform {

class Clock;

class JsonLinesAnalytics final : public AnalyticsService {
 public:
  JsonLinesAnalytics(std::filesystem::path file, const Clock& clock);
  ~JsonLinesAnalytics() override;
  JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
  JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

  void CustomEvent(std::string_view name, const AnalyticsParams& params) override;

 private:
  std::filesystem::path path_;
  const Clock& clock_;
  std::FILE* file_ = nullptr;
  bool failureLogged_ = false;
};

}  // namespace platform
