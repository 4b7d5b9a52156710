// The results screen's count-ups after a survival battle: the score at the larger of its share of the
// duration and the duration itself per second, the new best announced once, the gold over the
// duration whatever the amount, and "Level max" with a full bar at the top level; then the buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/subscription.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/core/game_settings.h"
#include "game/progression/player/player.h"
#include "game/ui/battle/ui_game_over_panel.h"
#include "tests/game_ui/screen_fixture.h"

namespace screens_test {
namespace {

class ResultsCountTest : public ScreenTest {
 protected:
  ResultsCountTest() {
    engine::GameObject& managers = game.Dormant("Managers");
    managers.AddComponent<game::GameManager>();
    managers.AddComponent<game::GameSettings>().ScoreFormat = "D5";
    player = &managers.AddComponent<game::Player>();
    managers.SetActive(true);
    engine::GameObject& root = game.Dormant("GameOverPanel");
    root.AddComponent<engine::RectTransform>();
    panel = &root.AddComponent<game::UiGameOverPanel>();
    panel->StartHidden = true;
    Animate(root, "GameOverPanel");
    panel->ScoreTextGameOver = &Label("Score", &root);
    panel->BestScoreTextGameOver = &Label("Best", &root);
    panel->GoldsWinTextGameOver = &Label("Gold", &root);
    panel->CurrentLevelTextGameOver = &Label("Level", &root);
    panel->ExperienceTextGameOver = &Label("Experience", &root);
    panel->ExperienceSlider = &Element("Bar", &root).AddComponent<engine::Image>();
    engine::GameObject& notices = Element("Notices", &root);
    panel->AnimatorGameOver = &Animate(notices, "GameOverNotices");
    next = &Element("Next", &root);
    panel->NextButtons = {next};
    root.SetActive(true);
    bests_ = engine::Animator::AnyTriggerSet().Listen([this](const engine::Animator&, std::string_view name) {
      if (name == "BestScore") ++bests;
    });
  }
  // A survival battle that won `score`, `gold` and `exp`, over; the panel in.
  void Battle(float score, float gold, float exp) {
    game::GameManager::RaiseNewGame();
    player->Score = score;
    player->GoldsWin = gold;
    player->ExperienceWin = exp;
    game::GameManager::RaiseGameOver();
    panel->GoIn();
    Seconds(0.5f);  // its clip calls GameOverPanelIn at its end
  }
  std::string Score() const { return panel->ScoreTextGameOver->text(); }

  game::Player* player = nullptr;
  game::UiGameOverPanel* panel = nullptr;
  engine::GameObject* next = nullptr;
  int bests = 0;
  engine::Subscription bests_;
};

TEST_F(ResultsCountTest, TenThousandPointsCountInAboutTwoSecondsAndTheNewBestIsAnnouncedOnce) {
  Battle(10000, 25, 0);
  EXPECT_FALSE(next->ActiveSelf());
  EXPECT_EQ(Score(), "00000");
  Seconds(0.5f + 1.0f);  // the lead-in, then half the count
  const int halfway = std::stoi(Score());
  EXPECT_GT(halfway, 4000);
  EXPECT_LT(halfway, 6000);
  EXPECT_EQ(bests, 1);
  Seconds(1.2f);
  EXPECT_EQ(Score(), "10000");
  EXPECT_EQ(panel->BestScoreTextGameOver->text(), "Best score : 10000");
  EXPECT_EQ(bests, 1);
  // The gold counts over the same two seconds after its own lead-in.
  Seconds(0.5f + 1.0f);
  EXPECT_NE(panel->GoldsWinTextGameOver->text(), "<sprite=3> 25");
  Seconds(1.2f);
  EXPECT_EQ(panel->GoldsWinTextGameOver->text(), "<sprite=3> 25");
}

TEST_F(ResultsCountTest, AtTheTopLevelTheExperienceShowsLevelMaxWithAFullBarAndTheButtonsFollow) {
  player->Experience.Level = player->Experience.MaxLevel;
  Battle(0, 0, 40);
  EXPECT_EQ(panel->ExperienceTextGameOver->text(), "Level max");
  EXPECT_EQ(panel->ExperienceSlider->FillAmount(), 1);
  // A score of nothing still counts once after its lead-in, the gold for its full duration.
  Seconds(0.5f + 0.1f);
  EXPECT_EQ(Score(), "00000");
  EXPECT_EQ(bests, 0);
  Seconds(2.6f + 0.6f);
  EXPECT_TRUE(next->ActiveSelf());
  EXPECT_EQ(panel->ExperienceTextGameOver->text(), "Level max");
}

}  // namespace
}  // namespace screens_test
