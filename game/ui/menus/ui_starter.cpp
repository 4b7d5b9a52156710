/*
 * Gives the menu buttons a common click sound and picks the screen the player first sees. The two
 * jobs are separate: OnFirstFrame starts the routine that wires the buttons, while Begin waits to
 * be called by the loading screen once its bar is full and it hands over.
 */
#include "game/ui/menus/ui_starter.h"

#include "engine/ui/button.h"
#include "game/saved_state/vell_player_prefs.h"
#include "game/services/audio_manager.h"
#include "game/ui/battle/ui_player_panel.h"
#include "game/ui/battle/ui_sound_fx.h"
#include "game/ui/menus/ui_hidle_panel.h"

namespace game {
namespace {

// Climbs the parents from `object` itself, so the root counts as below itself.
bool IsBelow(const engine::GameObject& object, const engine::GameObject& root) {
  for (const engine::Transform* t = &object.transform(); t; t = t->Parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

}  // namespace

void UiStarter::OnFirstFrame() { StartRoutine(Starting()); }

engine::Routine UiStarter::Starting() {
  std::vector<engine::Button*> buttons;
  world().FindAll(buttons);
  engine::Ref<UiStarter> self = this;
  for (engine::Button* button : buttons) {
    // FindAll searches the whole world, so buttons outside this object's tree have to be filtered
    // out here.
    if (!IsBelow(button->gameObject(), gameObject()) || button->gameObject().GetComponent<UiSoundFX>()) continue;
    button->clicked.Subscribe([self] {
      if (UiStarter* starter = self.Get())
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayUI(starter->ButtonSound());
    });
  }
  // Switching off comes after the wiring, so active buttons under DisableThis have their sound
  // before they are hidden.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  for (const engine::Ref<engine::GameObject>& object : DisableThis)
    if (engine::GameObject* o = object.Get()) o->SetActive(false);
}

void UiStarter::Begin() {
  // On later starts the first-start panel is destroyed for good; on the first start the menu and
  // player panel are only deactivated, so they can still be brought back.
  if (VellPlayerPrefs::GetTutorialDisplayed(FIRST_START)) {
    if (UiHidleFirstStartPanel* first = UiHidleFirstStartPanel::Instance()) world().Destroy(first->gameObject());
    if (UiHidlePanel* menu = UiHidlePanel::Instance()) menu->GoIn();
    if (UiPlayerPanel* player = UiPlayerPanel::Instance()) player->GoIn();
    return;
  }
  if (UiHidleFirstStartPanel* first = UiHidleFirstStartPanel::Instance()) first->GoIn();
  if (UiPlayerPanel* player = UiPlayerPanel::Instance()) player->gameObject().SetActive(false);
  if (UiHidlePanel* menu = UiHidlePanel::Instance()) menu->gameObject().SetActive(false);
}

}  // namespace game
