#pragma once
// Connects the gestures and the spells to the event trace: every recognised gesture ("gesture"),
// every cast and refused cast ("cast", "cast_refused"), and every kill report of a spell
// ("kill_report"). Subscribes in the constructor and unsubscribes in the destructor.
#include <functional>
#include <vector>

#include "app/common/trace.h"

namespace app {

class SpellTraceHooks {
 public:
  explicit SpellTraceHooks(TraceWriter& trace);
  ~SpellTraceHooks();
  SpellTraceHooks(const SpellTraceHooks&) = delete;
  SpellTraceHooks& operator=(const SpellTraceHooks&) = delete;

 private:
  std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace app
