#pragma once
// Connects what the battlefield announces to the event trace: invaders released ("spawn"), deaths of
// invaders ("death") with what their loot credited to the tally ("loot"), deaths of Guards and the
// King ("guard_death"), invaders returned to the pool ("recycle"), waves composed ("wave"), and the
// running mission's quest ("quest", when its progress changes: the time left in whole seconds).
// Subscribes in the constructor and unsubscribes in the destructor.
#include <functional>
#include <optional>
#include <vector>

#include "game/progression/player/player.h"

#include <nlohmann/json.hpp>

#include "app/common/trace.h"

namespace app {

class BattlefieldTraceHooks {
 public:
  explicit BattlefieldTraceHooks(TraceWriter& trace);
  ~BattlefieldTraceHooks();
  BattlefieldTraceHooks(const BattlefieldTraceHooks&) = delete;
  BattlefieldTraceHooks& operator=(const BattlefieldTraceHooks&) = delete;

 private:
  std::vector<std::function<void()>> unsubscribe_;
  nlohmann::ordered_json lastQuest_;
  std::optional<game::Player::LootCredit> pendingCredit_;
};

}  // namespace app
