// The player panel's gold count and the reward panel's wait for a tap, as the results screen and the
// menus use them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/progression/items/item_manager.h"
#include "game/progression/player/player.h"
#include "game/ui/battle/tap_to_continue.h"
#include "game/ui/battle/ui_player_panel.h"
#include "game/ui/battle/ui_reward_slot.h"
#include "game/ui/battle/ui_rewards_panel.h"
#include "tests/game_ui/screen_fixture.h"

namespace screens_test {
namespace {

class PlayerPanelTest : public ScreenTest {
 protected:
  // Each object is built dormant and switched on only when its components and fields are set, so
  // the panel never wakes without its texts. The managers go first because the gold below needs a
  // live ItemManager.
  PlayerPanelTest() {
    engine::GameObject& managers = game.Dormant("Managers");
    items = &managers.AddComponent<game::ItemManager>();
    managers.AddComponent<game::Player>();
    managers.SetActive(true);
    // Given before the panel exists, so the panel opens on a balance of 1 000 instead of counting
    // up to it.
    items->ChangeGold(1000);
    engine::GameObject& root = game.Dormant("PlayerPanel");
    root.AddComponent<engine::RectTransform>();
    panel = &root.AddComponent<game::UiPlayerPanel>();
    panel->StartHidden = true;
    Animate(root, "PlayerPanel");
    panel->GoldText = &Label("Gold", &root);
    panel->LevelText = &Label("Level", &root);
    panel->ExpFill = &Element("Fill", &root).AddComponent<engine::Image>();
    root.SetActive(true);
  }
  std::string Gold() const { return panel->GoldText->text(); }

  game::ItemManager* items = nullptr;
  game::UiPlayerPanel* panel = nullptr;
};

// Starts at 1 000 and adds 500 twice. The second change comes while the first is still counting,
// which shows that a count starts from the balance before its own change and not from the number
// on screen.
TEST_F(PlayerPanelTest, AShownPanelCountsGoldUpAndASecondChangeRestartsFromItsOldValue) {
  EXPECT_EQ(Gold(), "1 000");
  panel->GoIn();
  EXPECT_EQ(panel->LevelText->text(), "Level 1");
  items->ChangeGold(500);
  // Fifteen frames of 1/60 s make 0.25 s, half of the count; the text of each one is kept because
  // the exact values on the way do not matter.
  std::vector<std::string> shown;
  for (int i = 0; i < 15; ++i) {
    Seconds(1.0f / 60);
    shown.push_back(Gold());
  }
  // At least one frame must show a value that is neither end, or the text jumped instead of
  // counting.
  EXPECT_NE(std::find_if(shown.begin(), shown.end(), [](const std::string& s) { return s != "1 000" && s != "1 500"; }),
            shown.end());
  EXPECT_NE(shown.back(), "1 500");  // a quarter second into half a second
  items->ChangeGold(500);  // from 1 500 to 2 000, whatever the text showed
  // Read without a step in between: the restart is written to the text at once.
  EXPECT_EQ(Gold(), "1 500");
  // 36 frames, a little more than the half second a count takes.
  Seconds(0.6f);
  EXPECT_EQ(Gold(), "2 000");
}

// The change raises the balance to 1 250 but leaves the hidden text alone. GoIn then writes the
// balance directly, with no frame stepped and so no count.
TEST_F(PlayerPanelTest, WhileHiddenAChangeIsIgnoredAndTheNextGoInShowsTheBalance) {
  items->ChangeGold(250);
  Seconds(0.6f);
  EXPECT_EQ(Gold(), "1 000");
  panel->GoIn();
  EXPECT_EQ(Gold(), "1 250");
}

class RewardsPanelTest : public ScreenTest {
 protected:
  RewardsPanelTest() {
    // The prompt is made and activated before the panel. No field ties the two together here, yet
    // the panel has to bring this prompt up.
    engine::GameObject& prompt = game.Dormant("Tap");
    prompt.AddComponent<engine::RectTransform>();
    tap = &prompt.AddComponent<game::TapToContinue>();
    tap->text = &prompt.AddComponent<engine::Text>();
    prompt.SetActive(true);
    engine::GameObject& root = game.Dormant("Rewards");
    root.AddComponent<engine::RectTransform>();
    panel = &root.AddComponent<game::UiRewardsPanel>();
    panel->StartHidden = true;
    Animate(root, "Panel");
    panel->Title = &Label("Title", &root);
    panel->Description = &Label("Description", &root);
    panel->Amount = &Label("Amount", &root);
    panel->Icon = &Element("Icon", &root).AddComponent<engine::Image>();
    root.SetActive(true);
  }
  game::TapToContinue* tap = nullptr;
  game::UiRewardsPanel* panel = nullptr;
  int gone = 0;
};

TEST_F(RewardsPanelTest, WaitsForItsPromptOnceInAndRunsItsContinuationOnceGone) {
  EXPECT_FALSE(tap->gameObject().ActiveSelf());  // the prompt hides itself on creation
  // The continuation adds to `gone` instead of setting a flag, so a second run would show up as 2.
  panel->GoIn("EXTRA bonus", "gift", "You've unlocked extra bonus!", "", [this] { ++gone; });
  EXPECT_FALSE(panel->Amount->gameObject().ActiveSelf());  // an empty amount shows nothing
  EXPECT_FALSE(tap->gameObject().ActiveSelf());            // no prompt while coming in
  // Long enough for the clip that brings the panel in; the prompt may appear only after it.
  Seconds(0.5f);
  ASSERT_TRUE(tap->gameObject().ActiveSelf());
  EXPECT_EQ(tap->text->text(), "Tap to continue");
  tap->OnContinue();  // what a tap does
  // The tap only starts the way out. The continuation and the deactivation are checked once this
  // half second has let the closing clip finish.
  Seconds(0.5f);
  EXPECT_EQ(gone, 1);
  EXPECT_FALSE(panel->gameObject().ActiveSelf());
}

// The slot is filled first, so passing null has to clear an icon and an amount that are really
// there; a slot that was empty from the start would prove nothing.
TEST(RewardSlot, AnEmptyItemShowsNeitherIconNorAmount) {
  gametest::GameTestWorld game;
  engine::GameObject& root = game.Dormant("Slot");
  game::UiRewardSlot& slot = root.AddComponent<game::UiRewardSlot>();
  engine::GameObject& icon = game.world.CreateObject("Icon", &root.transform());
  slot.Icon = &icon.AddComponent<engine::Image>();
  slot.Text = &game.world.CreateObject("Text", &root.transform()).AddComponent<engine::Text>();
  slot.Show("gold_coin", "75");
  slot.SetItem(nullptr);
  EXPECT_FALSE(icon.ActiveSelf());
  EXPECT_EQ(slot.Text->text(), "");
}

}  // namespace
}  // namespace screens_test
