#pragma once
// The starter of the menus, on the interface's canvas. Before its first frame it gives every button
// then active below it, unless the button carries its own sound (UiSoundFX), the menus' click sound;
// two frames later it switches off `DisableThis`. Begin (at the end of the loading screen) shows the
// first-start screen on the very first start (the walkthrough not yet seen), otherwise the main menu
// with the player panel.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/singleton.h"

namespace game {

class UiStarter : public Singleton<UiStarter> {
 public:
  static constexpr const char* FIRST_START = "FirstStart";

  // Authored.
  std::vector<engine::Ref<engine::GameObject>> DisableThis;
  engine::Ref<engine::GameObject> TutorialPanel;
  engine::AudioClipPtr _buttonSound;

  const engine::AudioClipPtr& ButtonSound() const { return _buttonSound; }
  void Begin();

  void OnFirstFrame() override;

 private:
  engine::Routine Starting();
};

}  // namespace game
