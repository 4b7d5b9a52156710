/*
 * Ends the pause through the game manager, or by setting the time scale to 1 when there is none,
 * then hides the countdown.
 */
#include "game/ui/battle/ui_resume_timer.h"

#include "engine/core/game_object.h"
#include "game/core/game_manager.h"

namespace game {

void UiResumeTimer::SetText(std::string_view text) {
  if (engine::Text* t = Text.Get()) t->SetText(text);
}

void UiResumeTimer::Resume() {
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGameInstant();
  else world().time().timeScale = 1;
  gameObject().SetActive(false);
}

}  // namespace game
