/*
 * Pauses on lost focus and resumes on its return; paused_ marks a pause made here, so repeated
 * calls in either direction do nothing more.
 */
#include "app/common/focus_pause.h"

#include "game/core/game_manager.h"

namespace app {

void FocusPause::FocusLost(engine::World& world) {
  if (paused_ || world.time().timeScale == 0) return;
  paused_ = true;
  if (game::GameManager* manager = game::GameManager::Instance()) manager->PauseGame();
  else world.time().timeScale = 0;
}

void FocusPause::FocusGained(engine::World& world) {
  if (!paused_) return;
  paused_ = false;
  if (game::GameManager* manager = game::GameManager::Instance()) manager->ResumeGame(true);
  else world.time().timeScale = 1;
}

}  // namespace app
