// The HUD's rules: the score and clock formats, the gold easing, and when a spell slot shakes for a
// refused cast.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/subscription.h"
#include "engine/ui/composite_format.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/core/game_settings.h"
#include "game/progression/player/player.h"
#include "game/ui/battle/battle_texts.h"
#include "game/ui/battle/progressor.h"
#include "game/ui/battle/ui_on_game_panel.h"
#include "game/ui/battle/ui_spell_slot.h"
#include "tests/game_ui/screen_fixture.h"

namespace screens_test {
namespace {

// Owns a Progressor and runs its easing, recording every value it shows.
struct Easer : engine::Component {
  std::vector<float> shown;
  // The callback captures this, so the progressor reports into the list of the very component that
  // owns it; the list is declared first and so exists before the callback can run.
  game::Progressor progressor{[this] { shown.push_back(progressor.CurrentProgress()); }};
};

class ProgressorTest : public ScreenTest {};

TEST_F(ProgressorTest, GlidesThroughValuesBetweenForAQuarterSecondAndLandsExactly) {
  engine::GameObject& o = game.Dormant("Easer");
  Easer& easer = o.AddComponent<Easer>();
  o.SetActive(true);
  easer.StartRoutine(easer.progressor.Easing(true, 10, std::nullopt));
  Seconds(0.1f);
  // Drops what the start showed, so the front and middle values read below belong to the glide
  // from 10 to 40.
  easer.shown.clear();
  easer.progressor.Target(40);
  // At 0.2 s the glide is still inside its quarter second, so the middle value must lie strictly
  // between 10 and 40. The further 0.1 s below makes 0.3 s, past the end, where the value must be
  // exactly 40.
  Seconds(0.2f);
  ASSERT_FALSE(easer.shown.empty());
  EXPECT_GT(easer.shown.front(), 9.99f);
  EXPECT_LT(easer.shown[easer.shown.size() / 2], 40);
  EXPECT_GT(easer.shown[easer.shown.size() / 2], 10);
  Seconds(0.1f);
  EXPECT_EQ(easer.shown.back(), 40);
  EXPECT_FALSE(easer.progressor.Enable);
  // An equal target asks for nothing.
  easer.progressor.Target(40);
  EXPECT_FALSE(easer.progressor.Enable);
}

class OnGamePanelTest : public ScreenTest {
 protected:
  // The managers are activated before the panel, and the new game is raised last, when both are
  // active with their fields set.
  OnGamePanelTest() {
    engine::GameObject& managers = game.Dormant("Managers");
    managers.AddComponent<game::GameManager>();
    managers.AddComponent<game::GameSettings>().ScoreFormat = "D5";
    player = &managers.AddComponent<game::Player>();
    managers.SetActive(true);
    engine::GameObject& root = game.Dormant("OnGamePanel");
    root.AddComponent<engine::RectTransform>();
    panel = &root.AddComponent<game::UiOnGamePanel>();
    panel->ScoreTextOnGame = &Label("Score", &root);
    panel->Timer = &Label("Clock", &root);
    panel->GoldText = &Label("Gold", &root);
    root.SetActive(true);
    game::GameManager::RaiseNewGame();  // survival: no mission manager in this world
  }
  std::string Score() const { return panel->ScoreTextOnGame->text(); }
  std::string Clock() const { return panel->Timer->text(); }

  game::Player* player = nullptr;
  game::UiOnGamePanel* panel = nullptr;
};

TEST_F(OnGamePanelTest, SurvivalShowsTheScoreInTheSettingsFormatWithTheFractionCut) {
  EXPECT_EQ(Score(), "00000");
  // 1234.9 is cut to 1234 and D5 pads it to five digits; rounding would show 01235.
  player->Score = 1234.9f;
  Seconds(1.0f / 60);
  EXPECT_EQ(Score(), "01234");
}

TEST_F(OnGamePanelTest, TheClockShowsMinutesAndSecondsOfTheTimeShownEveryQuarterSecond) {
  const struct {
    float seconds;
    const char* shown;
  } cases[] = {{75.9f, "01:15"}, {3599.5f, "59:59"}, {3600.1f, "60:00"}, {0.1f, "00:00"}};
  // Survival's clock is the time played: it has grown by the quarter second before the refresh.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    // Starts a quarter second short, so the refresh lands on the case's time: 75.65 grows to 75.9,
    // which is 1 minute and 15 whole seconds. At 3600.1 the minutes run on to 60 rather than
    // turning into an hour.
    panel->timer = c.seconds - 0.25f;
    Seconds(0.25f);
    EXPECT_EQ(Clock(), c.shown);
  }
  // Paused, the clock stands still.
  world.time().timeScale = 0;
  // Two seconds of frames would span eight refreshes, so an unchanged text shows that the time
  // itself stands still.
  const std::string before = Clock();
  Seconds(2);
  EXPECT_EQ(Clock(), before);
}

TEST_F(OnGamePanelTest, GoldEasesToEachNewTotalAndAtGameOverToTheFinalOne) {
  player->GoldsWin = 10;
  // Half a second outlasts the quarter-second easing, so 10 has settled before the next total
  // arrives.
  Seconds(0.5f);
  EXPECT_EQ(panel->GoldText->text(), "10");
  player->GoldsWin = 40;
  std::vector<std::string> shown;
  // Twenty frames are a third of a second, enough to sample the easing on its way and still end
  // after it has landed.
  for (int i = 0; i < 20; ++i) {
    Seconds(1.0f / 60);
    shown.push_back(panel->GoldText->text());
  }
  // At least one text must be neither total; a jump straight from 10 to 40 would fail here.
  EXPECT_NE(std::find_if(shown.begin(), shown.end(), [](const std::string& s) { return s != "10" && s != "40"; }), shown.end());
  EXPECT_EQ(shown.back(), "40");
  player->GoldsWin = 1500;
  // Raised with no frame stepped since the total changed, so the panel has to reach 1500 after the
  // game is over. The expected text also has a space between the thousands.
  game::GameManager::RaiseGameOver();
  Seconds(0.5f);
  EXPECT_EQ(panel->GoldText->text(), "1 500");
}

class SpellSlotTest : public ScreenTest {
 protected:
  SpellSlotTest() {
    engine::GameObject& root = game.Dormant("Slot");
    root.AddComponent<engine::RectTransform>();
    slot = &root.AddComponent<game::UiSpellSlot>();
    slot->icon = &Element("Icon", &root).AddComponent<engine::Image>();
    Element("Frame", &root).AddComponent<engine::Image>();
    slot->cooldown = &Element("Cooldown", &root).AddComponent<engine::Image>();
    slot->_animator = &Animate(root, "SpellSlot");
    // The event is shared by the animators, not tied to this slot's, so the trigger's name picks
    // out the shakes. The subscription is kept in a member because the listener writes to this
    // fixture's counter.
    fails_ = engine::Animator::AnyTriggerSet().Listen([this](const engine::Animator&, std::string_view name) {
      if (name == "t_fail") ++shakes;
    });
    game::GameManager::State() = game::GameState::PLAY;
    root.SetActive(true);
  }
  game::UiSpellSlot* slot = nullptr;
  int shakes = 0;
  engine::Subscription fails_;
};

TEST_F(SpellSlotTest, NoShakeInTheFirstTwoSecondsThenOnceForTwoRefusalsWithinThreeQuarters) {
  // The refusals fall at 1, 2.1, 2.6 and 2.9 s. The first is too early and the second shakes; the
  // third comes 0.5 s after that shake and is dropped. The fourth comes 0.8 s after it and shakes
  // again, though only 0.3 s after the dropped one, so the wait runs from the last shake and not
  // from the last refusal.
  Seconds(1);
  slot->Fail();
  EXPECT_EQ(shakes, 0);
  Seconds(1.1f);
  slot->Fail();
  Seconds(0.5f);
  slot->Fail();
  EXPECT_EQ(shakes, 1);
  Seconds(0.3f);
  slot->Fail();
  EXPECT_EQ(shakes, 2);
}

TEST_F(SpellSlotTest, TheCooldownFillIsThePartStillLoading) {
  // The argument is the share already loaded: 0.25 leaves 0.75 to go, in both the image and the
  // getter, and 1 leaves nothing.
  slot->SetCooldown(0.25f);
  EXPECT_FLOAT_EQ(slot->cooldown->FillAmount(), 0.75f);
  EXPECT_FLOAT_EQ(slot->Cooldown(), 0.75f);
  slot->SetCooldown(1);
  EXPECT_FLOAT_EQ(slot->Cooldown(), 0);
}

}  // namespace
}  // namespace screens_test

namespace screens_test {
namespace {

TEST_F(ProgressorTest, EveryTextTheScreensComposeIsInTheShippedTable) {
  // With the arguments the code gives each.
  for (const auto& needs : {std::span<const engine::TextNeed>(game::kBattleTexts), std::span<const engine::TextNeed>(game::kQuestTexts)})
    for (const engine::TextNeed& need : needs) {
      // These checks don't stop the loop, so one run names every faulty key. An empty fault means
      // the text's format fits the arguments listed for it.
      EXPECT_TRUE(texts.Has(need.key)) << need.key;
      EXPECT_EQ(engine::CompositeFormatFault(texts.Get(need.key), need.arguments), "") << need.key;
    }
}

}  // namespace
}  // namespace screens_test
