#pragma once
// ===== Menus: start-up ============================================================================
// What runs once the launch scene is there, before any menu: the loading screen (UiTransitionScene)
// records the version and loads the game's scenes behind its bar; the title overlay (UiFirstFading)
// waits for a first tap; the starter (UiStarter) gives the menus' buttons their click and shows the
// first-start screen or the main menu once the loading screen has faded out.
//
// ApplicationStart is the application's one-time hook, run by the executable once the launch scene
// has loaded: the screen never dims, the launch is counted for the store's rating rules, and the
// game-services client starts signing in (its answers are only logged: the game plays without it).
// Owns: its two sign-in subscriptions. May call: the platform services. Main thread only.
// ===================================================================================================
#include "engine/core/subscription.h"

namespace platform {
struct Services;
}

namespace game {

class ApplicationStart {
 public:
  void OnRuntimeMethodLoad(platform::Services& services);

 private:
  engine::Subscription loginSucceeded_;
  engine::Subscription loginFailed_;
};

}  // namespace game
