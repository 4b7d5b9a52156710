/*
 * Puts a lock check in front of the button's authored click actions. OnCreate moves those actions
 * into onClick_, and Click decides at each press whether to run them.
 */
#include "game/ui/menus/ui_survival_button.h"

#include "engine/ui/button.h"
#include "game/core/game_platform.h"
#include "game/saved_state/vell_player_prefs.h"
#include "game/ui/menus/menu_texts.h"
#include "platform/services.h"

namespace game {

bool UiSurvivalButton::IsOpen() { return VellPlayerPrefs::GetLevelUnlocked(OPENING_MISSION); }

void UiSurvivalButton::OnCreate() {
  engine::Button* button = gameObject().GetComponent<engine::Button>();
  if (!button) return;
  // The copy must be made before Clear. If the list stayed on the button, its actions would run
  // even while survival is locked.
  onClick_ = button->onClick;
  button->onClick.Clear();
  engine::Ref<UiSurvivalButton> self = this;
  button->clicked.Subscribe([self] {
    if (UiSurvivalButton* survival = self.Get()) survival->Click();
  });
}

// The padlock is updated only on activation, whereas Click reads the saved flag afresh.
void UiSurvivalButton::OnActivate() {
  if (engine::GameObject* lock = Lock.Get()) lock->SetActive(!IsOpen());
}

void UiSurvivalButton::Click() {
  if (IsOpen()) {
    onClick_.Invoke();
    return;
  }
  if (platform::Services* services = GamePlatform::Get("the survival toast"))
    services->toasts->ShowToast(MenuText("SurvivalLockedToast"), platform::ToastDuration::Short);
}

}  // namespace game
