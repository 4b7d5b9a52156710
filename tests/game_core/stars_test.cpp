// The stars of a battle: three at each new game, the rank rule by which a fallen rank costs one, the
// music that follows, and the best count saved only after a better success.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "game/core/game_manager.h"
#include "game/saved_state/vell_player_prefs.h"
#include "tests/game_support/game_test_world.h"

using game::BackGroundMusicType;
using game::GameManager;

namespace {

// Three ranks of two Guards each, with lives the test sets; the hooks answer as the damage model, the
// King, the mission manager, the star display and the audio manager will.
class Stars : public testing::Test {
 protected:
  void SetUp() override {
    GameManager::Hooks().guardLife = [this](const engine::GameObject& g) { return life[&g]; };
    GameManager::Hooks().watchGuardDeath = [this](engine::GameObject& g, std::function<void()> onDie) {
      return dieEvents[&g].Listen([onDie = std::move(onDie)] { onDie(); });
    };
    GameManager::Hooks().isKingAlive = [this] { return kingAlive; };
    GameManager::Hooks().currentMissionIndex = [this] { return mission; };
    GameManager::Hooks().isSuccess = [this] { return success; };
    GameManager::Hooks().lostStar = [this](int stars) { displayed.push_back(stars); };
    GameManager::Hooks().changeBackGroundMusic = [this](BackGroundMusicType t) { music.push_back(t); };
    engine::GameObject& object = w.Dormant("GameManager");
    manager = &object.AddComponent<GameManager>();
    for (auto* rank : {&manager->GuardsStage1, &manager->GuardsStage2, &manager->GuardsStage3})
      for (int i = 0; i < 2; ++i) {
        engine::GameObject& guard = w.world.CreateObject("Guard");
        life[&guard] = 100;
        rank->push_back(&guard);
        guards.push_back(&guard);
      }
    object.SetActive(true);
    w.Step();  // the Guards are watched before the first frame
    GameManager::RaiseNewGame();
    music.clear();
  }
  engine::GameObject* GuardAt(int rank, int index) { return guards[static_cast<size_t>((rank - 1) * 2 + index)]; }
  // Damage takes the Guard's life to 0 at once; its die event follows in the late step.
  void Strike(int rank, int index) { life[GuardAt(rank, index)] = 0; }
  void Die(int rank, int index) {
    dieEvents[GuardAt(rank, index)].Raise();
  }
  void Kill(int rank, int index) {
    Strike(rank, index);
    Die(rank, index);
  }
  void KillRank(int rank) {
    Kill(rank, 0);
    Kill(rank, 1);
  }

  gametest::GameTestWorld w;
  GameManager* manager = nullptr;
  std::vector<engine::GameObject*> guards;
  std::map<const engine::GameObject*, float> life;
  std::map<const engine::GameObject*, engine::Event<>> dieEvents;
  bool kingAlive = true;
  std::optional<int> mission = 4;
  bool success = false;
  std::vector<int> displayed;
  std::vector<BackGroundMusicType> music;
};

TEST_F(Stars, EachFallenRankCostsOneStarAndTheMusicGrowsTenser) {
  Kill(1, 0);
  EXPECT_EQ(manager->Stars, 3) << "one Guard of the rank still stands";
  Kill(1, 1);
  EXPECT_EQ(manager->Stars, 2);
  KillRank(2);
  KillRank(3);
  EXPECT_EQ(manager->Stars, 0);
  EXPECT_EQ(displayed, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(music, (std::vector<BackGroundMusicType>{BackGroundMusicType::Battle1, BackGroundMusicType::Battle2,
                                                      BackGroundMusicType::Battle2}));
}

TEST_F(Stars, GuardsOfOneRankStruckDownInTheSameFrameCostOneStar) {
  Strike(1, 0);
  Strike(1, 1);
  Die(1, 0);
  Die(1, 1);
  EXPECT_EQ(manager->Stars, 2);
  EXPECT_EQ(displayed, std::vector<int>{2});
  EXPECT_EQ(music, std::vector<BackGroundMusicType>{BackGroundMusicType::Battle1});

  for (int rank : {2, 3}) {
    Strike(rank, 0);
    Strike(rank, 1);
    Die(rank, 0);
    Die(rank, 1);
  }
  EXPECT_EQ(manager->Stars, 0) << "never below 0";

  for (auto& [guard, l] : life) l = 100;  // the Guards are restored for the next battle
  GameManager::RaiseNewGame();
  KillRank(1);
  EXPECT_EQ(manager->Stars, 2) << "a new battle lets each rank cost its star again";
}

TEST_F(Stars, ANewGameGivesThreeStarsAgainWithTheFirstBattleTrack) {
  KillRank(1);
  KillRank(2);
  GameManager::RaiseNewGame();
  EXPECT_EQ(manager->Stars, 3);
  EXPECT_EQ(music.back(), BackGroundMusicType::Battle0);
}

TEST_F(Stars, GuardsFallingAfterTheKingCostNothing) {
  kingAlive = false;
  KillRank(1);
  EXPECT_EQ(manager->Stars, 3);
  EXPECT_TRUE(music.empty());
}

TEST_F(Stars, AGuardListedInNoEarlierRankCountsAsTheThird) {
  engine::GameObject& stray = w.world.CreateObject("Stray");
  life[&stray] = 0;
  Strike(3, 0);
  Strike(3, 1);
  manager->OnGuardDie(stray);
  EXPECT_EQ(manager->Stars, 2) << "ranks 1 and 2 stand; rank 3 has no Guard alive";
  Die(3, 0);
  Die(3, 1);
  EXPECT_EQ(manager->Stars, 2) << "rank 3 has already cost its star";
}

TEST_F(Stars, SurvivalLosesStarsWithoutTellingTheStarDisplay) {
  mission.reset();
  KillRank(1);
  EXPECT_EQ(manager->Stars, 2);
  EXPECT_TRUE(displayed.empty());
}

TEST_F(Stars, TheBestCountIsSavedOnlyAfterABetterSuccess) {
  struct Case {
    bool success;
    int saved;
    int ranksLost;
    int savedAfter;
  };
  const Case cases[] = {
      {true, 3, 1, 3},   // won with 2 over a saved 3: kept
      {true, 2, 0, 3},   // won with 3 over a saved 2: saved
      {false, 0, 0, 0},  // lost with 3: nothing
      {true, 2, 1, 2},   // won with as many as saved: nothing to write
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "success " << c.success << ", saved " << c.saved << ", lost " << c.ranksLost);
    GameManager::SetStars("4", c.saved);
    GameManager::RaiseNewGame();
    for (int rank = 1; rank <= c.ranksLost; ++rank) KillRank(rank);
    success = c.success;
    GameManager::RaiseGameOver();
    EXPECT_EQ(GameManager::GetStars("4"), c.savedAfter);
    for (auto& [guard, l] : life) l = 100;
  }
}

TEST_F(Stars, SurvivalSavesNoStars) {
  mission.reset();
  success = true;
  GameManager::RaiseGameOver();
  EXPECT_FALSE(w.test.services.obscuredPrefs->HasKey("LevelStars_"));
  EXPECT_EQ(w.test.analytics->Sent().at(0).params.at("lvl"), platform::AnalyticsParam(std::string("Survival")));
}

TEST_F(Stars, ASecondGameOverInOneBattleChangesNothing) {
  success = true;
  GameManager::RaiseGameOver();
  KillRank(1);  // a late fall after the end; the stars held are what was saved
  GameManager::RaiseGameOver();
  EXPECT_EQ(w.test.analytics->Sent().size(), 1u);
  EXPECT_EQ(GameManager::GetStars("4"), 3);
}

}  // namespace
