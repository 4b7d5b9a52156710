#pragma once
// How a run asked for a battle (--survival, --mission N) gets one while the game has no mission
// manager and no menus to pick it from: once the scenes have loaded, the game's own new-game event is
// raised, as the briefing's start button will raise it. The missions' code replaces this file: it
// selects the mission (or survival) the way the mission list does and then starts play the same way.
//
// Until then a mission battle runs by survival rules (no mission is current), which is said once in
// the log.
#include "app/common/run_options.h"

namespace app {

// Nothing when the options ask for no battle (the run stays in the menus).
void StartRequestedBattle(const RunOptions& options);

}  // namespace app
