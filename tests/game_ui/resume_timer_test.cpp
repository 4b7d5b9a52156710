// The countdown before play resumes after a pause (the window's focus-loss pause ends through the
// same ResumeGame): shown while game time still stands, counting 3, 2, 1 in real time, then time runs.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/core/game_manager.h"
#include "game/ui/battle/ui_resume_timer.h"
#include "tests/game_ui/screen_fixture.h"

namespace screens_test {
namespace {

class ResumeTimerTest : public ScreenTest {
 protected:
  ResumeTimerTest() {
    engine::GameObject& managers = game.Dormant("GameManager");
    manager = &managers.AddComponent<game::GameManager>();
    engine::GameObject& countdown = game.Dormant("ResumeTimer");
    countdown.AddComponent<engine::RectTransform>();
    timer = &countdown.AddComponent<game::UiResumeTimer>();
    timer->Text = &countdown.AddComponent<engine::Text>();
    Animate(countdown, "ResumeCountdown");
    manager->UiResumeTimer = &countdown;
    managers.SetActive(true);
    game::GameManager::RaiseNewGame();
  }
  game::GameManager* manager = nullptr;
  game::UiResumeTimer* timer = nullptr;
};

TEST_F(ResumeTimerTest, CountsDownInRealTimeWhileThePausedGameWaitsThenLetsTimeRun) {
  manager->PauseGame();
  Seconds(2);
  manager->ResumeGame(true);
  ASSERT_TRUE(timer->gameObject().ActiveSelf());
  EXPECT_EQ(world.time().timeScale, 0);
  Seconds(0.5f);
  EXPECT_EQ(timer->Text->text(), "3");
  Seconds(1);
  EXPECT_EQ(timer->Text->text(), "2");
  EXPECT_EQ(world.time().timeScale, 0);
  Seconds(1);
  EXPECT_EQ(timer->Text->text(), "1");
  Seconds(0.6f);
  EXPECT_EQ(world.time().timeScale, 1);
  EXPECT_FALSE(timer->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace screens_test
