#pragma once
// Connects what the game and its services announce to the event trace. Each hook subscribes in the
// constructor and unsubscribes in the destructor, so a trace never outlives what it listens to.
#include <functional>
#include <vector>

#include "app/common/game_host.h"
#include "app/common/trace.h"

namespace app {

class TraceHooks {
 public:
  TraceHooks(GameHost& host, TraceWriter& trace);
  ~TraceHooks();
  TraceHooks(const TraceHooks&) = delete;
  TraceHooks& operator=(const TraceHooks&) = delete;

 private:
  void SubscribeGameFlow(TraceWriter& trace);

  std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace app
