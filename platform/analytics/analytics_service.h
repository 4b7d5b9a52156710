#pragma once
// Custom analytics events: a name and named parameters (the game sends one "gameOver" event per
// battle). The local implementation appends each event as a JSON line to a file in the save folder;
// the recording one keeps them for tests. Both tell every subscriber of Events(), which is how the
// simulator's trace sees them.
// Owns: the delivery of each event, to its file and to the subscribers.
// May call: the clock (for each line's time) and the file system.
// Must not: build events of its own or read the game's state. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/notification.h"

namespace platform {

using AnalyticsParam = std::variant<int64_t, double, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsParam, std::less<>>;

struct AnalyticsEvent {
  std::string_view name;
  const AnalyticsParams& params;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void CustomEvent(std::string_view name, const AnalyticsParams& params) = 0;
  NotificationSource<const AnalyticsEvent&>& Events() { return events_; }

 protected:
  Notifier<const AnalyticsEvent&> events_;
};

class RecordingAnalytics final : public AnalyticsService {
 public:
  struct Recorded {
    std::string name;
    AnalyticsParams params;
  };
  void CustomEvent(std::string_view name, const AnalyticsParams& params) override;
  const std::vector<Recorded>& Sent() const { return sent_; }

 private:
  std::vector<Recorded> sent_;
};

}  // namespace platform
