// The battle tally: each kill credited through the battle's potion multipliers and only during a
// battle, and the banking at game over: a better score saved rounded down and reported, experience
// levelling the player up unless at the top, gold joining the balance, and all of it once per battle.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "progression_fixture.h"

using game::GameManager;
using game::PotionMultiplierType;

namespace {

class Tally : public testing::Test {
 protected:
  progressiontest::ProgressionWorld world;
  // The three figures differ, so a factor applied to the wrong share shows up: +50% on gold makes
  // 3 into 4.5 and must leave 10 and 5 alone.
  const game::Loot kill{10, 3, 5};  // score, gold, experience
};

TEST_F(Tally, EachMultiplierScalesItsOwnShareOfTheKill) {
  struct Case {
    const char* name;
    PotionMultiplierType type;
    // Added to a factor that starts at 1: 50 gives 1.5 and takes 3 gold to 4.5, while -20 gives
    // 0.8.
    int percent;
    float score, gold, experience, cooldown;
  } const cases[] = {
      {"gold +50%", PotionMultiplierType::GOLD, 50, 10, 4.5f, 5, 1},
      {"experience +20%", PotionMultiplierType::EXPERIENCE, 20, 10, 3, 6, 1},
      {"score +100%", PotionMultiplierType::SCORE, 100, 20, 3, 5, 1},
      {"cooldown -20%", PotionMultiplierType::COOLDOWN, -20, 10, 3, 5, 0.8f},
  };
  world.Start();
  for (const Case& c : cases) {
    // One world serves all four cases, so the former potion is taken out of the choice first; each
    // row of expected figures assumes a single potion.
    world.items->CurrentActiveItems.clear();
    world.OwnAndChoose(world.Potion(c.name, c.type, c.percent));
    // The potion has to be chosen before this call, because the bonus is worked out when a battle
    // starts. The call also clears the tally, which is why Kill is 1 in each case although no
    // battle here is ended.
    GameManager::RaiseNewGame();
    world.player->AddScore(kill);
    EXPECT_FLOAT_EQ(world.player->Score, c.score) << c.name;
    EXPECT_FLOAT_EQ(world.player->GoldsWin, c.gold) << c.name;
    EXPECT_FLOAT_EQ(world.player->ExperienceWin, c.experience) << c.name;
    EXPECT_FLOAT_EQ(world.player->CurrentBonus().Cooldown, c.cooldown) << c.name;
    EXPECT_EQ(world.player->Kill, 1) << c.name;
  }
}

TEST_F(Tally, PotionsOfOneTypeAddUpAndOtherItemsCountForNothing) {
  struct Trinket : game::Item {} trinket;
  world.Start();
  world.OwnAndChoose(world.Potion("a", PotionMultiplierType::GOLD, 50));
  world.OwnAndChoose(world.Potion("b", PotionMultiplierType::GOLD, 25));
  world.OwnAndChoose(trinket);
  // InitBonus works from the current choice, so no battle is needed. The percentages are summed
  // before they are applied: 1 + 0.50 + 0.25 = 1.75, where multiplying the factors would give 1.5
  // × 1.25 = 1.875.
  const game::Player::Bonus bonus = world.player->InitBonus();
  EXPECT_FLOAT_EQ(bonus.Gold, 1.75f);
  EXPECT_FLOAT_EQ(bonus.Score, 1);
  EXPECT_FLOAT_EQ(bonus.Exp, 1);
  EXPECT_FLOAT_EQ(bonus.Cooldown, 1);
}

TEST_F(Tally, APotionUsedUpGivesTheNextBattleNothing) {
  world.Start();
  game::PotionMultiplierItem& gold = world.Potion("GoldPotion", PotionMultiplierType::GOLD, 50);
  world.OwnAndChoose(gold);
  // Retry and Next start the next battle with the same choice and no visit to the potion screen.
  const float expected[] = {4.5f, 3, 3};
  // Only the first battle finds a potion to use: 3 × 1.5 = 4.5 gold, then a plain 3 twice.
  for (float goldForTheKill : expected) {
    GameManager::RaiseNewGame();
    world.player->AddScore(kill);
    EXPECT_FLOAT_EQ(world.player->GoldsWin, goldForTheKill);
    GameManager::RaiseGameOver();
  }
  EXPECT_EQ(world.items->GetItemCount(gold), 0);
  EXPECT_FLOAT_EQ(world.player->InitBonus().Gold, 1) << "a choice with none left is worth nothing";
}

TEST_F(Tally, NothingIsCreditedOutsideABattle) {
  world.Start();
  world.player->AddScore(kill);
  GameManager::RaiseNewGame();
  GameManager::RaiseGameOver();
  world.player->AddScore(kill);
  EXPECT_EQ(world.player->Kill, 0);
  EXPECT_FLOAT_EQ(world.player->Score, 0);
  EXPECT_FLOAT_EQ(world.player->GoldsWin, 0);
}

TEST_F(Tally, ANewGameClearsTheTallyAndRecomputesTheBonus) {
  world.Start();
  GameManager::RaiseNewGame();
  world.player->AddScore(kill);
  world.player->RewardGoldsWin = 40;
  // Chosen while the first battle runs, so it takes effect with the new game below: 1 + 100 / 100
  // = 2.
  world.OwnAndChoose(world.Potion("gold", PotionMultiplierType::GOLD, 100));
  GameManager::RaiseNewGame();
  EXPECT_EQ(world.player->Kill, 0);
  EXPECT_FLOAT_EQ(world.player->Score, 0);
  EXPECT_EQ(world.player->RewardGoldsWin, 0);
  EXPECT_FLOAT_EQ(world.player->CurrentBonus().Gold, 2);
}

TEST_F(Tally, GameOverSavesABetterScoreRoundedDownAndReportsIt) {
  world.obscured().SetInt("BestScore", 90);
  world.w.test.gameServices->AnswerLogin(true);
  world.Start();
  EXPECT_FLOAT_EQ(world.player->BestScore, 90);
  GameManager::RaiseNewGame();
  world.player->Score = 99.9f;
  GameManager::RaiseGameOver();
  // The stored and the reported score are whole numbers, 99, while the best held in memory keeps
  // its fraction, 99.9.
  EXPECT_EQ(world.obscured().GetInt("BestScore", 0), 99);
  EXPECT_FLOAT_EQ(world.player->BestScore, 99.9f);
  ASSERT_EQ(world.w.test.gameServices->Reported().size(), 1u);
  EXPECT_EQ(world.w.test.gameServices->Reported()[0].leaderboard, "Global");
  EXPECT_EQ(world.w.test.gameServices->Reported()[0].score, 99);

  // A worse battle leaves the best as it was.
  GameManager::RaiseNewGame();
  world.player->Score = 50;
  GameManager::RaiseGameOver();
  EXPECT_EQ(world.obscured().GetInt("BestScore", 0), 99);
  EXPECT_EQ(world.w.test.gameServices->Reported().size(), 1u);
}

TEST_F(Tally, GameOverBanksExperienceAndGoldRoundedDownOnce) {
  world.obscured().SetInt("Item_GOLD", 7);
  world.obscured().SetInt("PlayerCurrentExperience", 90);
  world.Start();
  GameManager::RaiseNewGame();
  world.player->GoldsWin = 4.9f;
  world.player->ExperienceWin = 30.7f;
  GameManager::RaiseGameOver();
  GameManager::RaiseGameOver();  // the King and the mission's failure in one frame
  // Banked once: 7 + 4 = 11 gold, and 90 + 30 = 120 experience, of which the level takes 100 and
  // leaves 20. Banking again would show as 15 gold and 50 experience.
  EXPECT_EQ(world.items->GetGold(), 11);
  EXPECT_EQ(world.player->Experience.Level, 2);
  EXPECT_EQ(world.player->Experience.CurrExp, 20);
  EXPECT_EQ(world.obscured().GetInt("PlayerLevel", 0), 2);
  EXPECT_EQ(world.obscured().GetInt("PlayerCurrentExperience", 0), 20);
}

TEST_F(Tally, AtTheTopLevelExperienceIsNeitherBankedNorGranted) {
  world.obscured().SetInt("PlayerLevel", 100);
  world.obscured().SetInt("PlayerCurrentExperience", 12);
  world.Start();
  // Makes sure that 100 is the top level; below it the 5000 experience would count.
  ASSERT_TRUE(world.player->Experience.IsMax());
  GameManager::RaiseNewGame();
  world.player->ExperienceWin = 5000;
  GameManager::RaiseGameOver();
  // A direct grant outside a battle is the second way to gain experience and has to stop at the
  // top level too.
  world.player->AddExperience(5000);
  EXPECT_EQ(world.player->Experience.Level, 100);
  EXPECT_EQ(world.player->Experience.CurrExp, 12);
  EXPECT_EQ(world.obscured().GetInt("PlayerCurrentExperience", 0), 12);
}

TEST_F(Tally, GrantedExperienceLevelsUpAndIsSavedAtOnce) {
  world.Start();
  world.player->AddExperience(250);
  // One grant can climb several levels: 250 less 100 for the first leaves 150, and less 115 for
  // the second leaves 35. No battle is played, so the grant itself has to do the saving.
  EXPECT_EQ(world.obscured().GetInt("PlayerLevel", 0), 3);
  EXPECT_EQ(world.obscured().GetInt("PlayerCurrentExperience", 0), 35);
}

TEST_F(Tally, TheGameOverReportSendsTheTallyAndThePlayedTime) {
  world.Start();
  GameManager::RaiseNewGame();
  world.w.Step(65 * 60 + 54, 1.0f / 60.0f);  // 65.9 seconds
  world.player->AddScore(kill);
  // Chosen in mid-battle, so the second kill is still credited at a factor of 1: gold is 3 + 3 =
  // 6, where a factor of 1.5 would have made it 7.5.
  world.Choose(world.Potion("ignored until the next battle", PotionMultiplierType::GOLD, 50));
  world.player->AddScore(kill);
  GameManager::RaiseGameOver();
  const auto& events = world.w.test.analytics->Sent();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<std::string>(events[0].params.at("score")), "20");
  EXPECT_EQ(std::get<std::string>(events[0].params.at("gold")), "6");
  EXPECT_EQ(std::get<std::string>(events[0].params.at("exp")), "10");
  EXPECT_EQ(std::get<std::string>(events[0].params.at("time")), "00:01:05");
}

}  // namespace
