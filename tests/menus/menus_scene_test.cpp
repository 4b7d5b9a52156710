// The main menu, the mission list and the briefing on the game's own Game scene: the rate button as the
// store allows it and its dialog handing back the answer; missions that became available
// since the rows were last refreshed unlock on screen (two at once both do) and the list comes to rest
// on the highest of them, or else on the highest open mission; the briefing shows the first-completion
// rewards only while they are still to win, and none in survival.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/missions/levels_manager.h"
#include "game/saved_state/vell_player_prefs.h"
#include "game/ui/menus/ui_level_row.h"
#include "game/ui/menus/ui_levels_panel.h"
#include "game/ui/menus/ui_hidle_panel.h"
#include "game/ui/menus/ui_pre_on_game_panel.h"
#include "game/ui/menus/ui_rate_dialog.h"
#include "platform/services.h"
#include "tests/game_support/battle_fixture.h"

namespace {

class MenusScene : public battle::test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    game::GameManager::State() = game::GameState::HIDLE;
    engine::Canvas::SetScreen({{1080, 1920}, {{0, 0}, {1080, 1920}}});
  }
  // The Game scene as start-up loads it, with the saved progress as it stands.
  void Launch() {
    ASSERT_TRUE(world().LoadScene("Game"));
    Run(2);
    list = game::UiLevelsPanel::Instance();
    ASSERT_NE(list, nullptr);
  }

  game::UiLevelRow& Row(int mission) {
    for (const auto& row : list->Rows())
      if (row && row->GetLevel()->index == mission) return *row;
    throw std::runtime_error("no row for mission " + std::to_string(mission));
  }
  std::string Objective(int mission) { return Row(mission).Missions->text(); }
  // The row's own choice; the list's occlusion may have its parts switched off besides.
  bool LockShown(int mission) { return Row(mission).Lock->gameObject().ActiveSelf(); }
  // Whether the row stands inside the list's viewport, once the list's coming-in has grown it.
  bool InView(int mission) {
    Run(20);
    const engine::Rect view = list->scrollRect->viewport->CanvasRect();
    const engine::Rect row = Row(mission).gameObject().GetComponent<engine::RectTransform>()->CanvasRect();
    return !row.Intersection(view).IsEmpty();
  }

  game::UiLevelsPanel* list = nullptr;
};

TEST_F(MenusScene, TwoMissionsOpenedAtOnceBothUnlockOnScreenAndTheListRestsOnTheHigher) {
  Launch();
  list->GoIn();
  Run(30);
  EXPECT_EQ(list->Last(), &Row(1));
  list->GoOut();
  Run(30);
  // Progress restored behind the list's back: missions 2 and 3 open together.
  game::VellPlayerPrefs::SetLevelUnlocked("2", true);
  game::VellPlayerPrefs::SetLevelUnlocked("3", true);
  list->Continue(true);
  EXPECT_EQ(list->Last(), &Row(3));
  EXPECT_TRUE(InView(3));
  for (int mission : {2, 3}) {
    SCOPED_TRACE(mission);
    EXPECT_TRUE(Row(mission).IsUnlocked);
    EXPECT_TRUE(LockShown(mission));
    EXPECT_EQ(Objective(mission).find_first_not_of("? "), std::string::npos);  // still masked
  }
  RunSeconds(1.5f);  // a second's wait, then half the reveal
  const std::string halfway = Objective(3);
  EXPECT_NE(halfway.find('?'), std::string::npos) << halfway;
  EXPECT_NE(halfway.front(), '?') << halfway;
  RunSeconds(1.5f);
  EXPECT_EQ(Objective(2), "Reach 270 score");
  EXPECT_EQ(Objective(3), "Survive 01:42 minutes");
  EXPECT_FALSE(LockShown(2));
  EXPECT_FALSE(LockShown(3));
  EXPECT_TRUE(LockShown(4));
}

TEST_F(MenusScene, WithNothingNewlyOpenTheListRestsOnTheHighestOpenMission) {
  game::VellPlayerPrefs::SetLevelUnlocked("2", true);
  Launch();
  list->GoIn();  // the rows were made with mission 2 open: nothing to animate, nothing masked
  EXPECT_EQ(list->Last(), &Row(2));
  EXPECT_EQ(Objective(2), "Reach 270 score");
  // Scrolled away to the top, then back in: the list comes back to mission 2.
  list->scrollRect->SetNormalizedPosition({0, 1});
  Run(1);
  EXPECT_FALSE(InView(2));
  list->GoOut();
  Run(30);
  list->GoIn();
  EXPECT_TRUE(InView(2));
}

TEST_F(MenusScene, TheBriefingOffersTheRewardsOnlyWhileTheyAreStillToWin) {
  Launch();
  game::LevelsManager* missions = game::LevelsManager::Instance();
  game::UiPreOnGamePanel* briefing = game::UiPreOnGamePanel::Instance();
  ASSERT_NE(briefing, nullptr);
  auto slots = [&] {
    Run(1);  // the slots of the last briefing go at the end of the frame
    return briefing->rewardsParent->transform().ChildCount();
  };
  struct Case {
    const char* name;
    int mission;  // 0: survival
    bool rewarded;
    int slots;
    const char* title;
  };
  const Case cases[] = {{"mission 1 not yet won", 1, false, 2, "Mission 1"},
                        {"mission 1 rewarded", 1, true, 0, "Mission 1"},
                        {"survival", 0, false, 0, "Survive"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::VellPlayerPrefs::SetLevelRewarded("1", c.rewarded);
    if (c.mission)
      missions->SetCurrentLevel(missions->FindLevel(c.mission));
    else
      missions->SetCurrentLevelNull();
    briefing->GoIn();
    EXPECT_EQ(world().time().timeScale, 0);  // paused while the briefing shows
    EXPECT_EQ(slots(), c.slots);
    EXPECT_EQ(briefing->titleText->text(), c.title);
    briefing->GoOut();
    RunSeconds(0.5f);
    EXPECT_EQ(world().time().timeScale, 1);
  }
}

TEST_F(MenusScene, TheRateButtonShowsOnceTheStoreAllowsARequestAndItsDialogHandsBackTheAnswer) {
  platform::Services* services = game::GamePlatform::Get("the test");
  auto* review = dynamic_cast<platform::LocalStoreReview*>(services->storeReview.get());
  auto* clock = dynamic_cast<platform::ManualClock*>(services->clock.get());
  auto* links = dynamic_cast<platform::RecordingLinkOpener*>(services->links.get());
  ASSERT_TRUE(review && clock && links);
  struct Case {
    const char* name;
    void (game::UiRateDialog::*answer)();
    bool buttonStays;
    std::string opened;
  };
  // In this order: once rated, the store never allows another request.
  const Case cases[] = {{"feedback", &game::UiRateDialog::Feedback, true, "mailto:feedback@skelvane.invalid"},
                        {"rated", &game::UiRateDialog::Rate, false, "market://details?id=com.skelvane.game"}};
  Launch();
  game::UiHidlePanel* menu = game::UiHidlePanel::Instance();
  ASSERT_NE(menu, nullptr);
  engine::GameObject& rate = *menu->RateUsButton;
  menu->GoIn();
  RunSeconds(1);
  EXPECT_FALSE(rate.ActiveSelf());  // a fresh install: the store allows no request yet
  for (int i = 0; i < 3; ++i) review->CountLaunch();
  clock->Advance(3 * 24 * 3600.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    menu->GoOut();
    RunSeconds(0.5f);
    menu->GoIn();
    RunSeconds(1);
    ASSERT_TRUE(rate.ActiveSelf());
    menu->ClicRateButton();
    game::UiRateDialog* dialog = game::UiRateDialog::Instance();
    ASSERT_TRUE(dialog && dialog->gameObject().ActiveSelf());
    EXPECT_EQ(dialog->Title->text(), platform::ReviewDialogContent{}.title);
    RunSeconds(0.5f);
    (dialog->*c.answer)();
    RunSeconds(0.5f);
    EXPECT_FALSE(dialog->gameObject().ActiveSelf());
    EXPECT_EQ(rate.ActiveSelf(), c.buttonStays);
    ASSERT_FALSE(links->Opened().empty());
    EXPECT_EQ(links->Opened().back(), c.opened);
  }
}

}  // namespace
