// Battle-wide speed modifiers: overlapping storms slow invaders and the wave clock, and leave both as
// they were once they expire or the battle ends.
#include <memory>

#include "tests/game_support/battle_fixture.h"
#include "game/battlefield/global_modifier_manager.h"
#include "game/battlefield/move.h"

namespace battle::test {
namespace {

class StormTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Sums the speed changes that storms send to the wave clock. From 1, a storm of factor 0.5
    // should bring it to 0.5, and its end back to 1.
    game::Battlefield::Hooks().addWaveSpeed = [this](float delta) { waveSpeed += delta; };
    manager = &world().CreateObject("Modifiers").AddComponent<game::GlobalModifierManager>();
  }
  void TearDown() override {
    // The modifier list is static and outlives the test, so a storm still running here would slow
    // the next test's units.
    game::GlobalModifierManager::GlobalModifiers().clear();
    BattleTest::TearDown();
  }
  std::shared_ptr<game::SpeedGlobalModifier> Storm(float seconds, float factor) {
    auto storm = std::make_shared<game::SpeedGlobalModifier>();
    storm->Duration = seconds;
    storm->SpeedFactor = factor;
    manager->AddModifier(storm);
    return storm;
  }

  float waveSpeed = 1;
  game::GlobalModifierManager* manager = nullptr;
};

TEST_F(StormTest, TwoStormsOverlapThenEachExpires) {
  game::Unit& unit = SpawnInvader("Footman", {100, 0, 100});
  Run(1);
  const float base = unit.currentSpeed();
  Storm(1, 0.5f);
  Storm(2, 0.5f);
  // The wave clock adds the changes up, 1 - 0.5 - 0.5 = 0, while a unit multiplies the factors,
  // 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(waveSpeed, 0.0f);
  Run(1);
  EXPECT_FLOAT_EQ(unit.MoveAgent->Speed, base * 0.25f);
  EXPECT_FLOAT_EQ(unit.Animator->speed, 0.25f);
  // About 1.5 s in, the one-second storm is over and the two-second one still lasts.
  RunSeconds(1.5f);
  EXPECT_FLOAT_EQ(waveSpeed, 0.5f);
  EXPECT_FLOAT_EQ(unit.MoveAgent->Speed, base * 0.5f) << "slowed by the storm that still lasts, not twice";
  RunSeconds(1);
  EXPECT_FLOAT_EQ(waveSpeed, 1.0f);
  EXPECT_FLOAT_EQ(unit.MoveAgent->Speed, base);
  EXPECT_TRUE(game::GlobalModifierManager::GlobalModifiers().empty());
}

TEST_F(StormTest, AnInvaderEnteringDuringAStormIsSlowedAtOnce) {
  Storm(5, 0.5f);
  game::Unit& late = SpawnInvader("Footman", {100, 0, 100});
  ASSERT_EQ(late.Modifiers.size(), 1u);
  Run(1);
  // currentSpeed() leaves storms out, so the factor is applied here by hand.
  EXPECT_FLOAT_EQ(late.MoveAgent->Speed, late.currentSpeed() * 0.5f);
}

TEST_F(StormTest, OnlyABattleCountsStormsDownAndItsEndEndsThem) {
  game::Unit& unit = SpawnInvader("Footman", {100, 0, 100});
  Storm(1, 0.5f);
  Storm(1, 0.8f);
  game::GameManager::State() = game::GameState::HIDLE;
  // Three seconds would outlast both one-second storms if their time ran outside a battle.
  RunSeconds(3);
  EXPECT_EQ(game::GlobalModifierManager::GlobalModifiers().size(), 2u);
  game::GameManager::State() = game::GameState::PLAY;
  game::GameManager::RaiseGameOver();
  // No frame runs after the event, so the cleanup has to happen inside it.
  EXPECT_TRUE(game::GlobalModifierManager::GlobalModifiers().empty());
  EXPECT_TRUE(unit.Modifiers.empty());
  EXPECT_FLOAT_EQ(waveSpeed, 1.0f);
}

}  // namespace
}  // namespace battle::test
