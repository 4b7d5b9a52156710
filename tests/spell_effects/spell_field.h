#pragma once
// A battlefield for the spell tests: the battle fixture on the game's real content, with the settings
// of the content's layers and spawn line, the main camera where the battle has it, the battle-wide
// modifiers, and a spell controller whose kill reports are noted. Invaders and Guards are placed by
// each test; the game state is PLAY.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/subscription.h"
#include "game/battlefield/guard.h"
#include "game/battlefield/unit.h"
#include "game/gestures/gesture_data.h"
#include "tests/game_support/battle_fixture.h"

namespace spelleffects::test {

struct KillReport {
  std::string spell;
  int kills = 0;
  bool operator==(const KillReport&) const = default;
};

class SpellField : public battle::test::BattleTest {
 protected:
  void SetUp() override;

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

  std::vector<KillReport> reports;

 private:
  engine::Subscription onReport_;
};

}  // namespace spelleffects::test
