#pragma once
// Pauses the game while its window is out of focus, the way a phone pauses an app sent to the
// background: through the game's own pause (the game manager's PauseGame, time scale 0), and back
// through its resume, which in a battle shows the resume countdown first. A scene without a game
// manager is paused through the time scale directly.
//
// A game already paused when focus goes (a briefing panel, the options screen) is left alone, and is
// not resumed when focus comes back: only the pause this made is undone.
#include "engine/core/world.h"

namespace app {

class FocusPause {
 public:
  void FocusLost(engine::World& world);
  void FocusGained(engine::World& world);
  bool Paused() const { return paused_; }

 private:
  bool paused_ = false;
};

}  // namespace app
