#pragma once
// Connects the gestures and the spells to the event trace: every recognised gesture ("gesture"),
// every cast and refused cast ("cast", "cast_refused"), and every kill report of a spell
// ("kill_report"). Subscribes in the constructor; the subscriptions end with the object.
#include <vector>

#include "app/common/trace.h"
#include "engine/core/subscription.h"

namespace app {

class SpellTraceHooks {
 public:
  explicit SpellTraceHooks(TraceWriter& trace);
  SpellTraceHooks(const SpellTraceHooks&) = delete;
  SpellTraceHooks& operator=(const SpellTraceHooks&) = delete;

 private:
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
