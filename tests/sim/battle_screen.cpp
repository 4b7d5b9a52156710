/*
 * Starts the game once inside the test process, steps it until its scenes are in, and keeps its
 * own copy of the main camera's perspective; each later query only projects a world point through
 * that copy.
 */
#include "tests/sim/battle_screen.h"

#include <cmath>
#include <stdexcept>

#include "app/common/game_host.h"
#include "engine/camera/camera.h"
#include "tests/support/sim_process.h"

namespace simtest {
namespace {

constexpr engine::Vec2 kReference{1080, 1920};  // the simulator's screen

}  // namespace

const BattleScreen& BattleScreen::Get() {
  static const BattleScreen screen;
  return screen;
}

BattleScreen::BattleScreen() {
  testsupport::TempFolder save("screen-save");
  app::RunOptions options;
  options.contentDir = testsupport::GameContent().string();
  options.saveDir = save.Path().string();
  app::GameHost host(options);
  host.Prepare();
  host.Start();
  // At most 600 steps of 1/60 s, ten seconds of game time, so content that never loads ends in the
  // throw below, not in a hang.
  for (int frame = 0; frame < 600 && !host.Loaded(); ++frame) host.Step(1.0f / 60.0f);
  const engine::Camera* camera = engine::Camera::MainOf(host.world());
  if (!host.Loaded() || !camera) throw std::runtime_error("the game's scenes did not load a main camera");
  camera_ = camera->Perspective();
}

nlohmann::json BattleScreen::At(engine::Vec3 world) const {
  const engine::Vec3 p = engine::WorldToScreenPoint(camera_, world, kReference);
  return {std::lround(p.x), std::lround(p.y)};
}

}  // namespace simtest
