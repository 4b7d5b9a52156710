#pragma once
// Connects what the battlefield announces to the event trace: invaders released ("spawn"), deaths of
// invaders ("death") and of Guards and the King ("guard_death"), invaders returned to the pool
// ("recycle"). Subscribes in the constructor; the subscriptions end with the object.
#include <vector>

#include "app/common/trace.h"
#include "engine/core/subscription.h"

namespace app {

class BattlefieldTraceHooks {
 public:
  explicit BattlefieldTraceHooks(TraceWriter& trace);
  BattlefieldTraceHooks(const BattlefieldTraceHooks&) = delete;
  BattlefieldTraceHooks& operator=(const BattlefieldTraceHooks&) = delete;

 private:
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
