#pragma once
// Connects what the battlefield announces to the event trace: invaders released ("spawn"), deaths of
// invaders ("death") with what their loot credited to the tally ("loot"), deaths of Guards and the
// King ("guard_death"), invaders returned to the pool ("recycle"), waves composed ("wave"), and the
// running mission's quest ("quest", when its progress changes: the time left in whole seconds).
// Subscribes in the constructor; the subscriptions end with the object.
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/common/trace.h"
#include "engine/core/subscription.h"
#include "game/progression/player/player.h"

namespace app {

class BattlefieldTraceHooks {
 public:
  explicit BattlefieldTraceHooks(TraceWriter& trace);
  BattlefieldTraceHooks(const BattlefieldTraceHooks&) = delete;
  BattlefieldTraceHooks& operator=(const BattlefieldTraceHooks&) = delete;

 private:
  std::vector<engine::Subscription> subscriptions_;
  nlohmann::ordered_json lastQuest_;
  std::optional<game::Player::LootCredit> pendingCredit_;
};

}  // namespace app
