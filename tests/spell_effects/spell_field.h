#pragma once
// A battlefield for the spell tests: the game's real content (templates, controllers, sounds) loaded
// once into a library of this test program's own, a world with the engine's services, the settings
// with the content's layers and spawn line, the main camera where the battle has it, the battle-wide
// modifiers, and a spell controller whose kill reports are noted. Invaders and Guards are placed by
// each test; the game state is PLAY.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/common/engine_runtime.h"
#include "engine/core/content_library.h"
#include "engine/core/world.h"
#include "game/battlefield/guard.h"
#include "game/battlefield/unit.h"
#include "game/gestures/gesture_data.h"
#include "platform/services.h"

namespace spelleffects::test {

struct KillReport {
  std::string spell;
  int kills = 0;
  bool operator==(const KillReport&) const = default;
};

class SpellField : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Frames of 1/60 s.
  void Run(int frames);
  void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // An invader of that template standing still at `at`, with `life` left when given.
  game::Unit& Invader(const std::string& templateName, engine::Vec3 at, int life = 0);
  game::Guard& PlaceGuard(engine::Vec3 at);
  // The component of type T on the template of that name.
  template <typename T>
  static T& Template(const std::string& name) {
    const engine::GameObject* original = content().Template(name);
    EXPECT_NE(original, nullptr) << name;
    return *original->GetComponent<T>();
  }
  // Where a world point shows on the screen, in reference pixels.
  engine::Vec2 ScreenPointOf(engine::Vec3 world) const;
  // A gesture that began (and ended) at the screen point over a world point.
  game::GestureData GestureAt(engine::Vec3 world, game::SwipeDirection direction = game::SwipeDirection::Up) const;
  // How many active objects carry a T.
  template <typename T>
  int ActiveCount() {
    std::vector<T*> found;
    world().FindAll<T>(found);
    return static_cast<int>(found.size());
  }

  engine::World& world() { return *world_; }
  static engine::ContentLibrary& content();

  std::vector<KillReport> reports;

 private:
  platform::TestServices services_;
  std::unique_ptr<engine::World> world_;
  engine::EventToken reportToken_ = 0;
};

}  // namespace spelleffects::test
