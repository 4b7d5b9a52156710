#pragma once
// What the battlefield tests share: the game's real content (templates, controllers, sounds) loaded
// once, a world with the engine's services, in-memory platform services, and helpers to place
// invaders, Guards and way-points and to run frames. Each test plays in a context of its own; the game
// state is set by each test.
#include <gtest/gtest.h>

#include <string>

#include "app/common/engine_runtime.h"
#include "app/common/game_host.h"
#include "engine/core/content_library.h"
#include "engine/core/context.h"
#include "engine/core/world.h"
#include "game/battlefield/battlefield.h"
#include "game/battlefield/close_combat_unit.h"
#include "game/battlefield/guard.h"
#include "game/core/game_manager.h"
#include "game/core/game_platform.h"
#include "game/core/game_settings.h"
#include "game/core/pool_manager.h"
#include "platform/services.h"

namespace battle::test {

class BattleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Frames of 1/60 s.
  void Run(int frames);
  void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.0f + 0.5f)); }

  game::Unit& SpawnInvader(const std::string& templateName, engine::Vec3 at);
  game::Guard& PlaceGuard(const std::string& templateName, engine::Vec3 at);

  engine::World& world() { return *world_; }
  const engine::World& world() const { return *world_; }
  static engine::ContentLibrary& content();

 private:
  engine::Context context_;
  engine::ContextScope current_{context_};
  platform::TestServices services_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace battle::test
