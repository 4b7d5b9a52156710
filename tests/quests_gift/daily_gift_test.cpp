// The daily gift on the game's own content: locked until mission 2 is unlocked, ready at once on a
// fresh install, the box opened with a tap, the item granted only once the reward panel has gone and
// the next gift 8 hours on; the countdown with its blinking separator; every refusal a toast that
// saves nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/progression/items/item_manager.h"
#include "game/saved_state/vell_player_prefs.h"
#include "game/ui/battle/tap_to_continue.h"
#include "game/ui/battle/ui_rewards_panel.h"
#include "game/ui/menus/daily_gift_button.h"
#include "game/ui/menus/daily_gift_panel.h"
#include "game/ui/menus/daily_gift_texts.h"
#include "engine/ui/composite_format.h"
#include "engine/ui/text_table.h"
#include "platform/prefs/preference_store.h"
#include "tests/quests_gift/menu_world.h"

namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr const char* kButton = "Canvas/HidlePanel/GiftButton";
constexpr const char* kTimer = "Canvas/HidlePanel/GiftButton/Countdown/Timer";
constexpr const char* kCountdown = "Canvas/HidlePanel/GiftButton/Countdown";
constexpr const char* kBadge = "Canvas/HidlePanel/GiftButton/Badge";

class DailyGift : public testing::Test {
 protected:
  // `now` is where the clock starts. Start-up runs frames of its own, so a test body begins
  // somewhat later than this instant.
  explicit DailyGift(const std::string& now = "2026-01-05T10:00:00Z") : game(now) {}

  void WinFirstMission() { game::VellPlayerPrefs::SetLevelUnlocked("2", true); }
  // Counts from the game's clock, not the machine's, so the wait left does not depend on when the
  // test runs.
  void NextGiftIn(platform::UtcTime::duration wait) { game::VellPlayerPrefs::SetNextRetentionDateTime(game.Now() + wait); }
  // Only the first call shows the button again; later calls return the pointer kept from it. A
  // test that wants a certain gift time must therefore save it before its first call.
  game::UiGiftButton& Button() {
    // The button reads the saved gift time when it is shown: shown again, as when the menu comes back.
    if (!button) {
      engine::GameObject& object = *game.Find(kButton);
      object.SetActive(false);
      object.SetActive(true);
      button = object.GetComponent<game::UiGiftButton>();
    }
    return *button;
  }
  // What the tap prompt does with a tap anywhere.
  void TapAnywhere() {
    game::TapToContinue* prompt = game::TapToContinue::Instance();
    ASSERT_TRUE(prompt && prompt->gameObject().ActiveSelf()) << "no tap prompt waits";
    // The continuation is taken out and the prompt hidden before it runs. If it sets up the prompt
    // for a further tap, that new state is not wiped afterwards.
    auto next = std::move(prompt->OnContinue);
    prompt->gameObject().SetActive(false);
    next();
  }
  // Tells only whether a gift time is stored, not which one.
  bool Saved() { return game::VellPlayerPrefs::ObscuredStore().HasKey("RETENTION_DATE"); }
  // Sums the counts of all items, because which item the gift gives is not fixed by the tests.
  int Owned() {
    int total = 0;
    for (const game::Item* item : game::ItemManager::Instance()->Items()) total += game::ItemManager::Instance()->GetItemCount(*item);
    return total;
  }

  menutest::MenuWorld game;
  game::UiGiftButton* button = nullptr;
};

TEST_F(DailyGift, OnAFreshInstallItIsLockedUntilTheFirstMissionIsWonAndThenReadyAtOnce) {
  Button();
  game.Seconds(0.1);
  EXPECT_EQ(game.TextOf(kTimer), "Locked");
  EXPECT_FALSE(game.Shown(kBadge));
  WinFirstMission();
  // The button is already shown here, so the change from locked to ready must be picked up by its
  // own refresh.
  game.Seconds(0.5);
  EXPECT_TRUE(game.Shown(kBadge));
  EXPECT_FALSE(game.Shown(kCountdown));
  EXPECT_FALSE(Saved()) << "nothing is saved until a gift is opened";
}

TEST_F(DailyGift, OpeningAtTenIsAnItemGrantedOnceThePanelHasGoneAndTheNextGiftAtSix) {
  WinFirstMission();
  Button();
  game.Seconds(0.5);
  Button().Click();
  game.Seconds(1);
  ASSERT_TRUE(game.Shown("Canvas/DailyGift"));
  EXPECT_EQ(game.TextOf("Canvas/TapToContinue"), "Tap to open gift");
  EXPECT_FALSE(Saved()) << "the box is not open yet";
  TapAnywhere();
  // Steps one frame at a time, for two seconds at most, and stops on the frame the box goes. The
  // clock read next is then the very instant the saved time was counted from, which lets the eight
  // hours be compared exactly.
  for (int frame = 0; frame < 120 && game.Shown("Canvas/DailyGift"); ++frame) game.Seconds(1.0 / 60);
  EXPECT_FALSE(game.Shown("Canvas/DailyGift")) << "the box goes once open";
  const platform::UtcTime openedAt = game.Now();
  const platform::UtcTime next = game::VellPlayerPrefs::GetNextRetentionDateTime();
  EXPECT_EQ(next - openedAt, hours(8));
  // The first 18 characters leave out the last digit of the seconds. Anything from 18:00:00 to
  // 18:00:09 passes, which leaves room for the seconds spent on start-up and the opening.
  EXPECT_EQ(platform::FormatUtcTime(next).substr(0, 18), "2026-01-05T18:00:0");
  game.Seconds(0.5);
  ASSERT_TRUE(game.Shown("Canvas/RewardsPanel"));
  EXPECT_EQ(game.TextOf("Canvas/RewardsPanel/Title"), "Free bonus");
  EXPECT_FALSE(game.TextOf("Canvas/RewardsPanel/Description").empty());
  EXPECT_EQ(Owned(), 0) << "granted only once the panel has gone";

  TapAnywhere();
  game.Seconds(1);
  EXPECT_FALSE(game.Shown("Canvas/RewardsPanel"));
  EXPECT_EQ(Owned(), 1);
  game.Seconds(0.5);
  EXPECT_FALSE(game.Shown(kBadge));
  EXPECT_TRUE(game.Shown(kCountdown));
  // Some time has passed since the opening, so just under eight hours are left and the hours read
  // 07.
  EXPECT_EQ(game.TextOf(kTimer).substr(0, 2), "07");

  // A second tap right after the gift must be refused and must not grant another item.
  Button().Click();
  game.Seconds(0.1);
  EXPECT_EQ(game.Toast(), "Reward not ready...");
  EXPECT_EQ(Owned(), 1);
}

TEST_F(DailyGift, TheCountdownShowsEightHoursAndBlinksItsSecondsSeparator) {
  WinFirstMission();
  // Half a second over, as the button's first refresh comes a frame after it is shown.
  NextGiftIn(hours(8) + milliseconds(500));
  Button();
  std::vector<std::string> shown;
  // The first reading comes after one frame, the others half a second apart. Each seconds value
  // stays for two readings, first with the colon and then with a blank in its place.
  for (int i = 0; i < 4; ++i) {
    game.Seconds(i == 0 ? 1.0 / 60 : 0.5);
    shown.push_back(game.TextOf(kTimer));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"08:00:00", "08:00 00", "07:59:59", "07:59 59"}));
  EXPECT_FALSE(game.Shown(kBadge));
}

// A wait left until the next gift and the text the timer must show for it.
struct CountdownCase {
  const char* name;
  platform::UtcTime::duration remaining;
  const char* text;
};
void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.name; }

// DailyGift is a plain fixture without parameters, so the parameter comes in through the second
// base class.
class Countdown : public DailyGift, public testing::WithParamInterface<CountdownCase> {};

TEST_P(Countdown, ShowsTheHoursOfTheDayMinutesAndSeconds) {
  WinFirstMission();
  NextGiftIn(GetParam().remaining);
  Button();
  // One frame is enough for the first refresh. The extra half second in each case covers it: 42.5
  // s less 1/60 s still shows as 42.
  game.Seconds(1.0 / 60);
  EXPECT_EQ(game.TextOf(kTimer), GetParam().text);
}

// The hours wrap at a day: 26 hours are one day and 2 hours, and the timer shows 02:00:00.
INSTANTIATE_TEST_SUITE_P(
    Gift, Countdown,
    testing::Values(CountdownCase{"UnderAMinute", seconds(42) + milliseconds(500), "00:00:42"},
                    CountdownCase{"HoursMinutesSeconds", hours(3) + minutes(7) + seconds(9) + milliseconds(500), "03:07:09"},
                    CountdownCase{"MoreThanADayShowsOnlyTheHoursWithinIt", hours(26) + milliseconds(500), "02:00:00"}),
    [](const testing::TestParamInfo<CountdownCase>& info) { return std::string(info.param.name); });

// One state of the gift and the connection in which a tap is refused, with the toast that gives
// the reason.
struct Refusal {
  const char* name;
  bool unlocked;
  bool waiting;
  bool online;
  const char* toast;
};
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class RefusedGift : public DailyGift, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedGift, IsAToastAndSavesNothing) {
  if (GetParam().unlocked) WinFirstMission();
  if (GetParam().waiting) NextGiftIn(minutes(5));
  game.SetOnline(GetParam().online);
  Button();
  game.Seconds(0.5);
  // Compared with the state before the tap, not with false, because the waiting cases have already
  // saved a gift time themselves.
  const bool savedBefore = Saved();
  Button().Click();
  game.Seconds(0.1);
  EXPECT_EQ(game.Toast(), GetParam().toast);
  EXPECT_FALSE(game.Shown("Canvas/DailyGift"));
  EXPECT_EQ(Saved(), savedBefore);
}

// The pairs fix which reason wins when several hold. The lock comes before everything else, the
// wait comes before the connection, and the missing connection is told only when the gift is
// otherwise ready.
INSTANTIATE_TEST_SUITE_P(
    Gift, RefusedGift,
    testing::Values(Refusal{"Locked", false, false, true, "You need to finish the first mission to unlock gift"},
                    Refusal{"LockedWhileOffline", false, false, false, "You need to finish the first mission to unlock gift"},
                    Refusal{"ReadyButOffline", true, false, false, "No internet connection"},
                    Refusal{"NotReady", true, true, true, "Reward not ready..."},
                    Refusal{"NotReadyAndOffline", true, true, false, "Reward not ready..."}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(DailyGift, OfflineTheCountdownFreezesUntilTheConnectionReturns) {
  WinFirstMission();
  NextGiftIn(hours(1) + milliseconds(500));
  Button();
  game.Seconds(1.0 / 60);
  EXPECT_EQ(game.TextOf(kTimer), "01:00:00");
  game.SetOnline(false);
  // The clock goes on for these three seconds; only the text stands still.
  game.Seconds(3);
  EXPECT_EQ(game.TextOf(kTimer), "01:00:00");
  game.SetOnline(true);
  game.Seconds(0.5);
  // Once online the timer catches up with the clock instead of going on from where it froze. About
  // 3.5 s have gone by in all, so the hour has dropped to 59 minutes and some seconds.
  EXPECT_EQ(game.TextOf(kTimer).substr(0, 5), "00:59");
}

}  // namespace

namespace {

TEST(DailyGiftTexts, EveryTextTheGiftComposesIsInTheShippedTable) {
  engine::TextTable texts;
  texts.Load(std::filesystem::path(SKELVANE_SOURCE_DIR) / "content");
  // With the arguments the code gives each.
  for (const engine::TextNeed& need : game::kDailyGiftTexts) {
    EXPECT_TRUE(texts.Has(need.key)) << need.key;
    EXPECT_EQ(engine::CompositeFormatFault(texts.Get(need.key), need.arguments), "") << need.key;
  }
}

}  // namespace
