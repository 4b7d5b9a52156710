// The mission manager: which quest a mission gets, the judgement of a battle, and what winning and
// losing leave in the saved state (the next mission unlocked, the first-completion reward once only,
// the best stars).
#include <gtest/gtest.h>

#include <vector>

#include "app/common/game_wiring.h"
#include "engine/core/reflection.h"
#include "game/core/game_manager.h"
#include "game/missions/levels_manager.h"
#include "game/missions/register_missions.h"
#include "game/progression/items/item_manager.h"
#include "game/progression/player/player.h"
#include "game/saved_state/vell_player_prefs.h"
#include "tests/game_support/game_test_world.h"
#include "tests/game_support/game_texts.h"

namespace {

using game::GameManager;
using game::LevelsManager;

// Kill, Score and Time are the same for every mission, and the three flags choose which one is the
// goal. Gold and Exp grow with the index, so a reward shows which mission paid it: mission 3 gives
// 300 gold and 30 experience.
game::Level Mission(int index, bool k, bool s, bool t) {
  game::Level level;
  level.index = index;
  level.Kill = 10;
  level.Score = 500;
  level.Time = 30;
  level.K = k;
  level.S = s;
  level.T = t;
  level.Gold = 100 * index;
  level.Exp = 10 * index;
  return level;
}

class MissionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs before every test but the type registry is global, so the function-local static
    // registers the mission types only once in the process.
    static const bool registered = [] {
      game::RegisterMissionsTypes(engine::TypeRegistry::Global());
      return true;
    }();
    (void)registered;
    app::InstallGameHooks();
    env.world.CreateObject("GameManager").AddComponent<GameManager>();
    // The list is filled while the object is still dormant, so the manager already has its five
    // missions when SetActive(true) wakes it.
    engine::GameObject& o = env.Dormant("Missions");
    missions = &o.AddComponent<LevelsManager>();
    // Pushed as 5, 4, 3, 2, 1, so code that took list position for mission number would fail here:
    // the first entry is mission 5, not mission 1.
    for (int i = 5; i >= 1; --i) missions->Levels.push_back(Mission(i, false, false, true));
    o.SetActive(true);
    items = &env.world.CreateObject("ItemManager").AddComponent<game::ItemManager>();
    player = &env.world.CreateObject("Player").AddComponent<game::Player>();
    // Records the signed difference of each real change; notices with an equal before and after
    // are skipped, so an empty goldChanges means the gold never moved.
    onGold = items->OnGoldChangeEvent.Listen([this](int32_t before, int32_t after) {
      if (after != before) goldChanges.push_back(after - before);
    });
  }

  // Plays the mission until its time quest is met.
  void Win(int index) {
    // The mission has to be current before the new game is raised, since the battle is judged by
    // it.
    missions->SetCurrentLevel(missions->FindLevel(index));
    GameManager::RaiseNewGame();
    // 1860 steps; at sixty to the second that is 31 seconds, one more than the mission's Time of
    // 30. The ASSERT below leaves only this helper, so a calling test still runs on after a
    // failure.
    env.Step(31 * 60);
    ASSERT_EQ(GameManager::State(), game::GameState::GAME_OVER);
  }
  const std::vector<platform::HapticPattern>& Haptics() { return env.test.haptics->Played(); }

  // Declared first and so destroyed last: the pointers below refer to components in its world, and
  // onGold, declared last, goes before the vector its listener writes to.
  gametest::GameTestWorld env;
  LevelsManager* missions = nullptr;
  game::ItemManager* items = nullptr;
  game::Player* player = nullptr;
  std::vector<int> goldChanges;
  engine::Subscription onGold;
};

TEST_F(MissionsTest, TheFirstGoalSetDecidesTheQuestAndNoneMeansKills) {
  struct Case {
    bool k, s, t;
    const char* description;
  };
  // Kills come before score and score before time, so with all three flags set the quest is still
  // kills. The last row but one sets no flag and falls back to kills too.
  const Case cases[] = {
      {true, false, true, "Kill 10 units"},   {false, true, true, "Reach 500 score"},
      {false, false, true, "Survive 30 seconds"}, {false, false, false, "Kill 10 units"},
      {true, true, true, "Kill 10 units"},
  };
  gametest::UseGameTexts();
  for (const Case& c : cases) EXPECT_EQ(Mission(1, c.k, c.s, c.t).Quest().Description(), c.description);
}

TEST_F(MissionsTest, TheLowestNumberedMissionIsAlwaysUnlocked) {
  EXPECT_TRUE(game::VellPlayerPrefs::GetLevelUnlocked("1"));
  EXPECT_FALSE(game::VellPlayerPrefs::GetLevelUnlocked("2"));
}

TEST_F(MissionsTest, AFirstWinUnlocksTheNextAndRewardsOnceASecondWinRewardsNothing) {
  Win(3);
  EXPECT_TRUE(missions->IsSuccess);
  EXPECT_TRUE(missions->ItemReward);
  EXPECT_TRUE(game::VellPlayerPrefs::GetLevelUnlocked("4"));
  EXPECT_TRUE(game::VellPlayerPrefs::IsLevelRewarded("3"));
  EXPECT_EQ(static_cast<int>(player->RewardGoldsWin), 300);
  EXPECT_EQ(static_cast<int>(player->RewardExperienceWin), 30);
  EXPECT_EQ(goldChanges, (std::vector<int>{300})) << "the reward's gold, beside the battle's own banked at game over";
  EXPECT_EQ(Haptics().back(), platform::HapticPattern::Success);
  EXPECT_EQ(GameManager::GetStars("3"), 3);

  // The second win is still a success; only the reward is held back, so goldChanges keeps its
  // single entry of 300.
  Win(3);
  EXPECT_TRUE(missions->IsSuccess);
  EXPECT_FALSE(missions->ItemReward) << "the reward of a mission is granted once for the saved state's life";
  EXPECT_EQ(static_cast<int>(player->RewardGoldsWin), 0) << "a new battle's tally, nothing granted";
  EXPECT_EQ(goldChanges.size(), 1u);
}

TEST_F(MissionsTest, WinningMissionFiveOpensSurvival) {
  Win(5);
  EXPECT_TRUE(game::VellPlayerPrefs::GetLevelUnlocked("6")) << "though there is no mission 6";
}

TEST_F(MissionsTest, AScoreMissionEndsOnTheFrameTheScoreIsReached) {
  // Added after the manager was activated, so FindLevel has to search the list as it stands now.
  // Only S is set, so the 500 points decide and the Time of 30 does not.
  missions->Levels.push_back(Mission(9, false, true, false));
  missions->SetCurrentLevel(missions->FindLevel(9));
  GameManager::RaiseNewGame();
  env.Step(30);
  EXPECT_EQ(GameManager::State(), game::GameState::PLAY);
  player->Score = 500;
  // One step after the score reaches 500 is enough, while the 30 steps before it left the battle
  // in play.
  env.Step(1);
  EXPECT_EQ(GameManager::State(), game::GameState::GAME_OVER);
  EXPECT_TRUE(missions->IsSuccess);
}

TEST_F(MissionsTest, AFailedMissionSavesNoStarsAndUnlocksNothing) {
  missions->SetCurrentLevel(missions->FindLevel(2));
  GameManager::RaiseNewGame();
  env.Step(10);
  // Ended by a direct call after ten steps, long before the 30 second goal could be met.
  missions->Failed();
  EXPECT_EQ(GameManager::State(), game::GameState::GAME_OVER);
  EXPECT_FALSE(missions->IsSuccess);
  EXPECT_EQ(Haptics().back(), platform::HapticPattern::Failure);
  EXPECT_EQ(GameManager::GetStars("2"), 0);
  EXPECT_FALSE(game::VellPlayerPrefs::GetLevelUnlocked("3"));
  EXPECT_TRUE(goldChanges.empty());
}

TEST_F(MissionsTest, SurvivalIsNeverJudged) {
  // With no current mission there is no quest to meet: 3600 steps pass, nearly twice what wins a
  // timed mission in Win, and the battle is still in play.
  missions->SetCurrentLevelNull();
  GameManager::RaiseNewGame();
  env.Step(60 * 60);
  EXPECT_EQ(GameManager::State(), game::GameState::PLAY);
  EXPECT_FALSE(GameManager::Hooks().currentMissionIndex());
}

}  // namespace
