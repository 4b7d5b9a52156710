/*
 * Runs the title overlay as a routine that writes the version, waits a few frames and raises the
 * tap prompt. The prompt's callback starts the fade, or hides the overlay directly when there is
 * no animator. prompting_ is true while the overlay's prompt waits, which tells Dismiss whether
 * there is a prompt to take down.
 */
#include "game/ui/menus/ui_first_fading.h"

#include "engine/core/game_object.h"
#include "game/core/game_platform.h"
#include "game/ui/battle/battle_texts.h"
#include "game/ui/battle/tap_to_continue.h"
#include "game/ui/menus/menu_texts.h"
#include "platform/services.h"

namespace game {

void UiFirstFading::OnFirstFrame() { StartRoutine(Showing()); }

engine::Routine UiFirstFading::Showing() {
  if (engine::Text* t = _versionText.Get())
    if (platform::Services* services = GamePlatform::Get("the version on the title"))
      t->SetText(MenuText("VersionPrefix") + std::string(services->application->Version()));
  for (int frame = 0; frame < 3; ++frame) co_await engine::NextFrame{};
  TapToContinue* prompt = TapToContinue::Instance();
  if (!prompt) {
    Hide();
    co_return;
  }
  prompting_ = true;
  // The callback checks this reference when the tap comes, as the overlay may be gone by then.
  engine::Ref<UiFirstFading> self = this;
  prompt->GoIn(
      [self] {
        if (UiFirstFading* overlay = self.Get()) {
          overlay->prompting_ = false;
          if (engine::Animator* a = overlay->_animator.Get())
            a->SetTrigger(FADE_OUT);
          else
            overlay->Hide();
        }
      },
      BattleText("TapToContinue"), true);
}

void UiFirstFading::Hide() { gameObject().SetActive(false); }

void UiFirstFading::Dismiss() {
  // Stopped first, so a routine still counting frames cannot raise the prompt after the dismissal.
  StopAllRoutines();
  if (prompting_)
    if (TapToContinue* prompt = TapToContinue::Instance()) {
      prompt->OnContinue = nullptr;
      prompt->gameObject().SetActive(false);
    }
  prompting_ = false;
  Hide();
}

}  // namespace game
