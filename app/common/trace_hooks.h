#pragma once
// Connects what the game and its services announce to the event trace. Each hook subscribes in the
// constructor and its subscription ends with the object, so a trace never outlives what it listens to.
#include <vector>

#include "app/common/game_host.h"
#include "app/common/trace.h"
#include "engine/core/subscription.h"

namespace app {

class TraceHooks {
 public:
  TraceHooks(GameHost& host, TraceWriter& trace);
  TraceHooks(const TraceHooks&) = delete;
  TraceHooks& operator=(const TraceHooks&) = delete;

 private:
  void SubscribeGameFlow(TraceWriter& trace);
  void SubscribeInterface(TraceWriter& trace);

  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
