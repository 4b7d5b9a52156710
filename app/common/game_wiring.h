#pragma once
// How the game's libraries reach one another. The game flow and the settings (game/core) sit below the
// battlefield and the services, so they ask them through hooks (GameManager::Hooks(),
// GameSettings::Hooks(), Battlefield::Hooks()); this is the one place where the game's own answers are put
// in them, once, when the game is assembled, instead of by whichever component happens to be created
// first. Every hook answers through the class-wide instance of the part it asks (King::Instance(),
// AudioManager::Instance(), ...), so it holds for any scene, loaded in any order, and reads as "that
// part is not there" while it is not.
//
// To connect a new part: add its hook to the asking library's hooks struct (documented there as
// "empty: <what happens without it>") and fill it here.
//
// Tests that build the game from its libraries call InstallGameHooks in the fresh context they play
// in; unit tests of one library put their own fakes in the hooks instead.
namespace app {

void InstallGameHooks();

}  // namespace app
