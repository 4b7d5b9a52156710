#pragma once
// Where points of the battlefield show on the simulator's screen, in reference pixels (origin bottom
// left), from the battle's own camera: the game is started once in this process, as the simulator
// starts it, so scripted gestures follow the content's camera wherever it is placed.
#include <nlohmann/json.hpp>

#include "engine/math/math.h"
#include "engine/render/camera.h"

namespace simtest {

class BattleScreen {
 public:
  // The battle's camera, read from a game started once for the whole test program.
  static const BattleScreen& Get();
  // The screen point over a world point, as an input line's [x, y].
  nlohmann::json At(engine::Vec3 world) const;

 private:
  BattleScreen();
  engine::PerspectiveCamera camera_;
};

}  // namespace simtest
