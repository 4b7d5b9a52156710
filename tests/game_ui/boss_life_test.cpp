// The boss's life bar: asked for 3 s after the giant spawns, filled from empty to the boss's life share
// once in (hits taken before count), moved towards the share at each hit from wherever the bar stands,
// sent out by Clear, and never brought in by a request left over from a battle that has ended.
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

TEST_F(BossLifeTest, HitsTakenBeforeTheBarCameInAreShownOnceItIsIn) {
  struct Case {
    int lifeLeft;
    float filled;
  } const cases[] = {{100, 1}, {40, 0.4f}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lifeLeft);
    bar->Clear();
    Seconds(0.5f);
    boss->currentLife = 100;
    bar->GoInDelayed(3);
    if (c.lifeLeft < 100) {
      boss->currentLife = c.lifeLeft;
      bar->BossTakeDammage(*boss);
    }
    EXPECT_FALSE(bar->gameObject().ActiveSelf()) << "a hit does not bring the bar in";
    Seconds(3.5f + 3);
    ASSERT_TRUE(bar->gameObject().ActiveSelf());
    EXPECT_NEAR(Fill(), c.filled, 0.02f) << "filled to the life left, not to full";
  }
}

TEST_F(BossLifeTest, TheGameOverCancelsAComingInStillPending) {
  bar->GoInDelayed(3);
  Seconds(1);
  game::GameManager::RaiseGameOver();
  Seconds(3);
  EXPECT_FALSE(bar->gameObject().ActiveSelf()) << "not on the results screen";
  game::GameManager::RaiseNewGame();
  Seconds(3);
  EXPECT_FALSE(bar->gameObject().ActiveSelf()) << "nor in the next battle";
}

}  // namespace
}  // namespace screens_test
