#pragma once
// The title overlay over the menus at start-up: the game's name and version, then, three frames in,
// the tap-to-continue prompt ("Tap to continue", with its sound), whose tap fades the overlay out
// ("t_fadeOut"); the fade's end calls Hide. A run that goes straight into a battle dismisses it.
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "game/core/singleton.h"

namespace game {

class UiFirstFading : public Singleton<UiFirstFading> {
 public:
  static constexpr const char* FADE_OUT = "t_fadeOut";

  // Authored.
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Text> _versionText;

  // The end of the fade.
  void Hide();
  // Gone at once, with its prompt if that is waiting.
  void Dismiss();

  void OnFirstFrame() override;

 private:
  engine::Routine Showing();
  bool prompting_ = false;
};

}  // namespace game
