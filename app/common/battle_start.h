#pragma once
// How a run asked for a battle (--mission N, --survival) goes straight into it: the start-up runs as
// for a player (launch scene, version migration, every scene loaded), then, once the scenes have
// loaded, the loading screen and the title overlay step aside, the mission (or survival) is selected
// as the mission list selects it, under the same rules (a locked mission, or survival before mission
// 5 is won, is refused unless --unlock-all), and the new-game event is raised as the briefing's start
// button raises it. After the battle, the results lead into the menus as they do for a player.
#include <string>

#include "app/common/run_options.h"

namespace app {

// Nothing when the options ask for no battle (the run stays in the menus). False, with `error` set,
// when the battle asked for cannot be played.
bool StartRequestedBattle(const RunOptions& options, std::string& error);

}  // namespace app
