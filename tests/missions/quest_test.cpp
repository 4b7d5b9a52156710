// Mission quests: what each kind counts, when it is met, and how it describes itself.
#include <gtest/gtest.h>

#include <memory>

#include "game/progression/player/player.h"
#include "game/progression/quests/quest.h"
#include "tests/game_support/game_test_world.h"
#include "tests/game_support/game_texts.h"

namespace {

// The scene's player tally, whose score and kills the quests read.
class QuestTest : public ::testing::Test {
 protected:
  // The quests are built from a goal alone and are never handed this pointer, so the tests steer
  // them purely by writing fields of this component.
  void SetUp() override { player = &env.world.CreateObject("Player").AddComponent<game::Player>(); }
  gametest::GameTestWorld env;
  game::Player* player = nullptr;
};

TEST_F(QuestTest, AScoreQuestIsMetTheMomentTheScoreReachesItsGoal) {
  game::ScoreQuest quest(500);
  quest.Init();
  // Half a point short of the goal: a quest that rounded 499.5 up to 500 would count as met here.
  player->Score = 499.5f;
  quest.Update(0.1f);
  EXPECT_FALSE(quest.IsSuccess());
  player->Score = 500;
  quest.Update(0.1f);
  EXPECT_TRUE(quest.IsSuccess());
  EXPECT_FALSE(quest.IsFailled());
  EXPECT_EQ(quest.GetScore(), 500);
}

TEST_F(QuestTest, AKillQuestCountsThePlayersKillsAndStartsOverAtInit) {
  game::KillQuest quest(12);
  quest.Init();
  player->Kill = 11;
  quest.Update(0.1f);
  EXPECT_FALSE(quest.IsSuccess());
  EXPECT_EQ(quest.GetCurrentKill(), 11);
  player->Kill = 12;
  quest.Update(0.1f);
  EXPECT_TRUE(quest.IsSuccess());
  // No Update runs between this Init and the check, so Init itself must drop the met state.
  quest.Init();
  EXPECT_FALSE(quest.IsSuccess());
}

TEST_F(QuestTest, ATimeQuestIsMetWhenItsTimeHasRunOutAndNeverShowsLessThanZero) {
  game::TimeQuest quest(45);
  quest.Init();
  // 44 steps of one second leave 45 - 44 = 1 second.
  for (int i = 0; i < 44; ++i) quest.Update(1);
  EXPECT_FALSE(quest.IsSuccess());
  EXPECT_FLOAT_EQ(quest.GetTime(), 1);
  // Overshoots on purpose: 1 - 1.5 is -0.5, which GetTime must report as 0.
  quest.Update(1.5f);
  EXPECT_TRUE(quest.IsSuccess());
  EXPECT_FLOAT_EQ(quest.GetTime(), 0);
  quest.Init();
  EXPECT_FLOAT_EQ(quest.GetTime(), 45) << "a new game gives the whole time again";
  EXPECT_FALSE(quest.IsSuccess());
}

struct DescriptionCase {
  std::shared_ptr<game::Quest> quest;
  const char* text;
};

TEST(QuestDescription, EachKindSaysItsGoal) {
  gametest::UseGameTexts();
  // Below 60 the time is given in seconds with two digits, so 5 reads 05. From 60 on it is minutes
  // and seconds: 150 = 2 * 60 + 30 reads 02:30.
  const DescriptionCase cases[] = {
      {std::make_shared<game::KillQuest>(12), "Kill 12 units"},
      {std::make_shared<game::ScoreQuest>(20000), "Reach 20000 score"},
      {std::make_shared<game::TimeQuest>(45), "Survive 45 seconds"},
      {std::make_shared<game::TimeQuest>(5), "Survive 05 seconds"},
      {std::make_shared<game::TimeQuest>(60), "Survive 01:00 minutes"},
      {std::make_shared<game::TimeQuest>(90), "Survive 01:30 minutes"},
      {std::make_shared<game::TimeQuest>(150), "Survive 02:30 minutes"},
  };
  for (const DescriptionCase& c : cases) EXPECT_EQ(c.quest->Description(), c.text);
}

}  // namespace
