#pragma once
// How a run asked for a battle (--mission N, --survival) gets one while the game has no menus to pick
// it from: once the scenes have loaded, the mission (or survival) is selected as the mission list
// selects it, under the same rules (a locked mission, or survival before mission 5 is won, is
// refused unless --unlock-all), and the new-game event is raised as the briefing's start button
// raises it.
#include <string>

#include "app/common/run_options.h"

namespace app {

// Nothing when the options ask for no battle (the run stays in the menus). False, with `error` set,
// when the battle asked for cannot be played.
bool StartRequestedBattle(const RunOptions& options, std::string& error);

}  // namespace app
