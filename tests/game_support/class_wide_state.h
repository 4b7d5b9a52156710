#pragma once
// The game's class-wide state back at its program-start value: the game state (set without telling
// anyone: a fresh program has no subscribers), every class-wide event and hooks struct emptied, the
// preference caches forgotten, the pools destroyed, the battle-wide modifiers and the frame pacing
// request dropped. The platform services stay attached: the fixture's world may still reach them while
// its objects are destroyed. Every game fixture calls it before and after each test, so no test sees another's
// leftovers and the order the tests run in does not matter. Managers' own registrations are weak
// references and read as gone with their world, so they need nothing here.
//
// When a library gains class-wide state, it is reset here.
namespace gametest {

void ResetClassWideState();

}  // namespace gametest
