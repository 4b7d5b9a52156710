#include "game/progression/player/register_player.h"

#include "engine/core/reflection.h"
#include "game/progression/player/player.h"
#include "game/progression/player/stats_manager.h"

namespace game {

// Neither has authored fields: the tally and the statistics come from the saved state.
void RegisterPlayerTypes(engine::TypeRegistry& registry) {
  registry.Component<Player>("Player");
  registry.Component<StatsManager>("StatsManager");
}

}  // namespace game
