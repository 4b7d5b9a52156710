#pragma once
// Connects what the battlefield announces to the event trace: invaders released ("spawn"), deaths of
// invaders ("death") with what their loot credited to the tally ("loot"), deaths of Guards and the
// King ("guard_death"), invaders returned to the pool ("recycle"). Subscribes in the constructor; the
// subscriptions end with the object.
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
  std::optional<game::Player::LootCredit> pendingCredit_;
};

}  // namespace app
