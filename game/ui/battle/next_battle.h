#pragma once
// Where the results screen's buttons lead while the game has no menus to return to: the battle
// comes back through idle (which restores the Guards), then, with `again`, the same mission (or
// survival) starts anew; without it, the mission after a won mission starts, and after a lost
// mission, after survival or after the last mission, the same battle starts anew.
namespace game {

void StartNextBattle(bool again);

}  // namespace game
