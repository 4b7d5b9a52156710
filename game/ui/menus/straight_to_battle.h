#pragma once
// For a run that starts in a battle rather than in the menus (the executables' --mission and
// --survival): the loading screen and the title overlay leave at once, and the starter shows no menu;
// what comes after the battle is the menus' as usual.
namespace game {

void GoStraightToBattle();

}  // namespace game
