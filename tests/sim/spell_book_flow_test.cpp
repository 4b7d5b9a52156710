// End to end through skelvane-sim: the spell book between battles. Missions 1 and 2 won by the bot
// leave the gold and the level to buy a spell; the book, opened from the main menu and driven by
// taps, buys it (it becomes the active spell of its gesture), the bot's next battle casts it by that
// gesture, and a restarted program shows the rank and the gold the book left. The bot shops through
// the same screens, and after a won mission the list's shortcut leads to the book.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/sim_process.h"
#include "tests/support/ui_session.h"

namespace {

using testsupport::Json;

const std::string kBook = "Canvas/SpellBookPanel";
const std::string kPage0 = kBook + "/Frame/Pages/Page0/Viewport/Content";

// From launch to the spell book: past the loading screen and the title, through the first-start
// screen, by the main menu's button (or `by` another element of the main menu).
testsupport::UiSession& ToTheBook(testsupport::UiSession& ui, const std::string& by = "Canvas/HidlePanel/Buttons/SpellBook") {
  ui.Wait(2.6).Tap("Canvas/FirstFading").Wait(0.75);
  ui.Tap("Canvas/HidleFirstStartPanel/Card/Begin").Wait(0.8);
  return ui.Tap(by).Wait(0.6);
}

testsupport::SimOutput Mission(int mission, const std::filesystem::path& save) {
  return testsupport::RunSim({{"--mission", std::to_string(mission), "--player", "bot", "--seed", "3", "--max-seconds", "400"}, {}, save});
}

TEST(SpellBookFlow, ASpellBoughtBetweenBattlesIsCastByItsGestureAndKeptAcrossARestart) {
  testsupport::TempFolder folder;
  const std::filesystem::path save = folder / "save";
  for (int mission : {1, 2}) {
    const testsupport::SimOutput won = Mission(mission, save);
    ASSERT_EQ(won.exitCode, 0) << won.err;
    ASSERT_EQ(won.summary["result"], "won") << "mission " << mission;
  }
  testsupport::UiSession book(testsupport::GameContent(), save);
  ToTheBook(book, "Canvas/HidlePanel/Alerts/SpellBuy");  // the main menu says a spell can be bought
  book.Tap(kPage0 + "/HealingCircle").Wait(0.6);  // not owned: its details
  book.Tap("Canvas/SpellPanel/Buy").Wait(0.6);
  book.Tap("Canvas/SpellPanel/Close").Wait(0.6);
  book.Tap(kPage0 + "/Strike").Wait(0.3);  // chosen back, then the new one again
  book.Tap(kPage0 + "/HealingCircle").Wait(0.6);
  const testsupport::SimOutput& shop = book.Run();
  ASSERT_EQ(shop.exitCode, 0) << shop.err;
  EXPECT_TRUE(book.IsShown(kPage0 + "/HealingCircle/Icon/Mark"));
  EXPECT_FALSE(book.IsShown(kPage0 + "/Strike/Icon/Mark"));
  EXPECT_FALSE(book.IsShown(kPage0 + "/HealingCircle/Icon/Lock"));
  EXPECT_TRUE(book.IsShown(kPage0 + "/HealingCircle/Dots/Slot0/Dot"));
  EXPECT_FALSE(book.IsShown(kPage0 + "/HealingCircle/Dots/Slot1/Dot"));
  std::string rank, active, gold;
  for (const Json& write : shop.Events("save")) {
    if (write["key"] == "SpellRank_HealingCircle") rank = write["value"];
    if (write["key"] == "ActiveSpellKey_0") active = write["value"];
  }
  EXPECT_EQ(rank, "1");
  EXPECT_EQ(active, "HealingCircle");
  const std::string goldShown = book.Text("Canvas/PlayerPanel/Gold/Text");
  ASSERT_FALSE(goldShown.empty());

  // A restart on the same save shows what the book left.
  testsupport::UiSession again(testsupport::GameContent(), save);
  ToTheBook(again);
  const testsupport::SimOutput& reopened = again.Run();
  ASSERT_EQ(reopened.exitCode, 0) << reopened.err;
  EXPECT_TRUE(again.IsShown(kPage0 + "/HealingCircle/Icon/Mark"));
  EXPECT_TRUE(again.IsShown(kPage0 + "/HealingCircle/Dots/Slot0/Dot"));
  EXPECT_EQ(again.Text("Canvas/PlayerPanel/Gold/Text"), goldShown);

  const testsupport::SimOutput third = Mission(3, save);
  ASSERT_EQ(third.exitCode, 0) << third.err;
  int healingCasts = 0;
  for (const Json& cast : third.Events("cast")) {
    EXPECT_NE(cast["spell"], "Strike") << "the tap casts the spell the book chose";
    if (cast["spell"] == "HealingCircle") {
      EXPECT_EQ(cast["collection"], 0);
      EXPECT_EQ(cast["rank"], 1);
      ++healingCasts;
    }
  }
  EXPECT_GT(healingCasts, 0);
  std::string digits;
  for (char c : goldShown)
    if (c != ' ') digits += c;
  // The battle banks its gold (and a first win's reward) onto what the book left.
  EXPECT_GE(third.summary["player"]["gold"].get<int>(), std::stoi(digits) + third.summary["gold_won"].get<int>());
}

// The bot between battles spends what it has through the same screens: with nothing new to buy at
// level 1, it upgrades the spell it casts most (the tap's, the quickest to cool down) as far as the
// gold goes, then closes the book.
TEST(SpellBookFlow, TheBotShopsThroughTheBookAndClosesItWhenNothingMoreCanBeBought) {
  testsupport::TempFolder folder;
  const std::filesystem::path save = folder / "save";
  const testsupport::SimOutput shop =
      testsupport::RunSim({{"--player", "bot", "--gold", "1000", "--max-seconds", "16"}, {}, save});
  ASSERT_EQ(shop.exitCode, 0) << shop.err;
  std::vector<std::string> clicks;
  for (const Json& click : shop.Events("ui_click")) clicks.push_back(click["path"]);
  ASSERT_FALSE(clicks.empty());
  EXPECT_EQ(clicks.front(), "Canvas/HidleFirstStartPanel/Card/Begin");
  EXPECT_EQ(clicks[1], "Canvas/HidlePanel/Buttons/SpellBook");
  EXPECT_EQ(clicks.back(), kBook + "/Close");
  EXPECT_EQ(std::count(clicks.begin(), clicks.end(), "Canvas/SpellPanel/Buy"), 2);
  std::string strike;
  for (const Json& write : shop.Events("save"))
    if (write["key"] == "SpellRank_Strike") strike = write["value"];
  EXPECT_EQ(strike, "3");
  EXPECT_EQ(shop.summary["player"]["gold"], 100);
  // Closing the book brings the main menu back.
  std::vector<std::string> panels;
  for (const Json& e : shop.Events("panel")) panels.push_back(e["panel"].get<std::string>() + " " + e["event"].get<std::string>());
  const auto closed = std::find(panels.begin(), panels.end(), kBook + " GoOut");
  ASSERT_NE(closed, panels.end());
  EXPECT_NE(std::find(closed, panels.end(), "Canvas/HidlePanel GoIn"), panels.end());
}

// When an event happened in the time input lines are written in: the frames' own time, which runs on
// while the game is paused.
double PanelRealTime(const testsupport::SimOutput& run, const std::string& panel, const std::string& event, size_t n = 0) {
  for (const Json& e : run.Events("panel"))
    if (e["panel"] == panel && e["event"] == event && n-- == 0) return e["frame"].get<double>() / 60.0;
  return -1;
}

// Mission 1 won from the menus by a player who had gold put by: the results' Next leads back to the
// list, whose shortcut says a spell can now be bought and opens the book.
TEST(SpellBookFlow, AfterAWonMissionTheListsShortcutLeadsToTheBook) {
  testsupport::UiSession ui(testsupport::GameContent());
  auto play = [&](double pastTheBattle) {
    return ui.Run({"--player", "bot", "--seed", "7", "--gold", "300", "--max-seconds", "400", "--after-battle",
                   std::to_string(pastTheBattle)});
  };
  ui.Wait(2.6).Tap("Canvas/FirstFading").Wait(0.75);
  ui.Tap("Canvas/HidleFirstStartPanel/Card/Begin").Wait(0.5);
  ui.Tap("Canvas/HidlePanel/Buttons/Missions").Wait(0.5);
  ui.Tap("Canvas/LevelsPanel/List/Viewport/Content/Mission1").Wait(0.6);
  ui.Tap("Canvas/PreOnGamePanel/Card/Start");
  const testsupport::SimOutput won = play(16);
  ASSERT_EQ(won.exitCode, 0) << won.err;
  ASSERT_EQ(won.summary["result"], "won");
  const double over = won.Events("game_over").at(0)["frame"].get<double>() / 60.0;
  // The first win's two rewards, each tapped away once in, then Next.
  ui.At(PanelRealTime(won, "Canvas/RewardsPanel", "InEvent") + 0.3).Tap("Canvas/RewardsPanel");
  const testsupport::SimOutput gold = play(ui.Now() - over + 3);
  ui.At(PanelRealTime(gold, "Canvas/RewardsPanel", "InEvent", 1) + 0.3).Tap("Canvas/RewardsPanel");
  const testsupport::SimOutput exp = play(ui.Now() - over + 4);
  ui.At(PanelRealTime(exp, "Canvas/RewardsPanel", "OutEvent", 1) + 3).Tap("Canvas/GameOverPanel/Buttons/Next");
  const testsupport::SimOutput list = play(ui.Now() - over + 3);
  ASSERT_EQ(list.exitCode, 0) << list.err;
  ASSERT_TRUE(ui.IsShown("Canvas/LevelsPanel/Shortcuts/Spells/Buy")) << "level 2 and 300 gold and more buy the healing circle";
  EXPECT_FALSE(ui.IsShown("Canvas/LevelsPanel/Shortcuts/Spells/Upgrade"));
  // The shortcuts show once the list is in again (its second coming in).
  ui.At(PanelRealTime(list, "Canvas/LevelsPanel", "InEvent", 1) + 0.5).Tap("Canvas/LevelsPanel/Shortcuts/Spells/Buy").Wait(0.8);
  const testsupport::SimOutput book = play(ui.Now() - over + 0.5);
  ASSERT_EQ(book.exitCode, 0) << book.err.substr(book.err.size() > 400 ? book.err.size() - 400 : 0);
  EXPECT_TRUE(ui.IsShown(kPage0 + "/HealingCircle/Price/Alert"));
  EXPECT_FALSE(ui.IsShown("Canvas/LevelsPanel"));
}

}  // namespace
