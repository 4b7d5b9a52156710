// The boss's life bar: asked for 3 s after the giant spawns, filled from empty to full once in, moved
// towards the boss's life share at each hit from wherever the bar stands, and sent out by Clear.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/battlefield/close_combat_unit.h"
#include "game/core/game_manager.h"
#include "game/ui/battle/ui_boss_life.h"
#include "tests/game_ui/screen_fixture.h"

namespace screens_test {
namespace {

// A soldier of a hundred life points, standing in for the giant the bar follows.
struct Boss : game::Soldier {
  Boss() { Life = 100; }
};

class BossLifeTest : public ScreenTest {
 protected:
  BossLifeTest() {
    engine::GameObject& root = game.Dormant("BossLife");
    root.AddComponent<engine::RectTransform>();
    bar = &root.AddComponent<game::UiBossLife>();
    Animate(root, "Panel");
    fill = &Element("Fill", &root);
    bar->_lifeBar = fill;
    root.SetActive(true);
    engine::GameObject& giant = game.Dormant("Giant");
    boss = &giant.AddComponent<Boss>();
    boss->currentLife = 100;
    giant.SetActive(true);
    game::GameManager::State() = game::GameState::PLAY;
  }
  float Fill() const { return fill->transform().localScale.x; }

  game::UiBossLife* bar = nullptr;
  engine::GameObject* fill = nullptr;
  Boss* boss = nullptr;
};

TEST_F(BossLifeTest, ComesInThreeSecondsAfterItIsAskedForEmptyAndFillsToFull) {
  EXPECT_FALSE(bar->gameObject().ActiveSelf());  // hidden from the start
  bar->GoInDelayed(3);
  Seconds(2.9f);
  EXPECT_FALSE(bar->gameObject().ActiveSelf());
  Seconds(0.15f);
  ASSERT_TRUE(bar->gameObject().ActiveSelf());
  EXPECT_EQ(Fill(), 0);
  Seconds(0.5f);  // in, and filling: each frame closes the gap by the share of the 2.5 s gone
  EXPECT_GT(Fill(), 0.05f);
  EXPECT_LT(Fill(), 0.9f);
  Seconds(2.5f);
  EXPECT_GT(Fill(), 0.99f);
}

TEST_F(BossLifeTest, TwoHitsWithinHalfASecondMoveOnFromWhereTheFirstHadBroughtTheBar) {
  bar->GoIn();
  Seconds(0.5f);
  // The first hit after coming in starts from full, even while the bar is still filling.
  boss->currentLife = 50;
  bar->BossTakeDammage(*boss);
  Seconds(0.2f);
  const float between = Fill();
  EXPECT_LT(between, 1);
  EXPECT_GT(between, 0.5f);
  boss->currentLife = 25;
  bar->BossTakeDammage(*boss);
  Seconds(1.0f / 60);
  EXPECT_LE(Fill(), between);
  EXPECT_GT(Fill(), 0.25f);
  Seconds(0.6f);
  EXPECT_NEAR(Fill(), 0.25f, 0.03f);
  bar->Clear();
  Seconds(0.5f);
  EXPECT_FALSE(bar->gameObject().ActiveSelf());
}

TEST_F(BossLifeTest, HitsWhileTheBarIsHiddenAreNotShown) {
  boss->currentLife = 10;
  bar->BossTakeDammage(*boss);
  EXPECT_FALSE(bar->_boss);
  EXPECT_FALSE(bar->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace screens_test
