#pragma once
// A world for the screens' unit tests: the game's test world with the animation phase, the interface's
// and the screens' types, and the shipped animation controllers, so a panel comes in and goes out
// through its real clips and composes its texts from the shipped texts table.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_library.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_table.h"
#include "tests/game_support/game_test_world.h"

namespace screens_test {

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest();
  ~ScreenTest() override;

  // An object under `parent` (or a root) with a rectangle, inactive until Activate when `dormant`.
  engine::GameObject& Element(const std::string& name, engine::GameObject* parent = nullptr);
  engine::Text& Label(const std::string& name, engine::GameObject* parent = nullptr);
  // An animator playing the shipped controller `controller` in unscaled time.
  engine::Animator& Animate(engine::GameObject& object, const std::string& controller);
  void Seconds(float seconds, float step = 1.0f / 60.0f);

  gametest::GameTestWorld game;
  engine::World& world = game.world;
  engine::AnimationSystem animation;
  engine::AnimatorControllerLibrary controllers;
  engine::TextTable texts;  // the shipped one, current
};

}  // namespace screens_test
