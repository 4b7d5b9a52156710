// End to end through skelvane-sim and its `ui` lines, each run on the save folder the one before left:
// the daily gift opened after the first mission is won (the item saved only once the reward panel has
// gone), refused 7 hours later and opened again 8 hours later; a kills step reached in battle and
// claimed on the quests screen, paying its gold once and staying claimed in the next run.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/sim_process.h"

namespace {

using testsupport::Json;

// Through the title and the first-start screen to the main menu, then `taps`, a second apart (two
// after opening the quests screen, whose bars fill in one). `end` is when the last tap has settled.
std::string MenuTaps(const std::vector<std::string>& taps, double& end) {
  std::string lines = Json{{"t", 3.0}, {"ui", "tap"}, {"path", "Canvas/FirstFading"}}.dump() + "\n";
  lines += Json{{"t", 4.5}, {"ui", "tap"}, {"path", "Canvas/HidleFirstStartPanel/Card/Begin"}}.dump() + "\n";
  double t = 6;
  for (const std::string& path : taps) {
    lines += Json{{"t", t}, {"ui", "tap"}, {"path", path}}.dump() + "\n";
    t += path.ends_with("Quests") ? 2.0 : 1.0;
  }
  end = t + 0.5;  // a toast of the last tap still shows
  return lines;
}

class MenusEndToEnd : public testing::Test {
 protected:
  testsupport::SimOutput Menus(const std::string& name, const std::string& now, const std::vector<std::string>& taps) {
    double end = 0;
    const std::string input = folder.Write(name + ".jsonl", MenuTaps(taps, end)).string();
    const std::string dump = folder.Path(name + "_dump.json").string();
    testsupport::SimOutput run = testsupport::RunSim(
        {{"--now", now, "--input", input, "--max-seconds", std::to_string(end), "--ui-dump", dump}, {}, save});
    dumps[name] = Json::parse(testsupport::ReadFile(dump), nullptr, false);
    return run;
  }
  // The text of the element `path` in the run's dump ("(shown)" for one without text); empty when it
  // is not shown.
  std::string Shown(const std::string& name, const std::string& path) {
    const std::vector<std::string> all = AllShown(name, path);
    return all.empty() ? std::string() : all.front();
  }
  // The same for every element of that path (rows of a list), in order.
  std::vector<std::string> AllShown(const std::string& name, const std::string& path) {
    std::vector<std::string> texts;
    for (const Json& element : dumps[name]["elements"])
      if (element["path"] == path) texts.push_back(element.value("text", std::string("(shown)")));
    return texts;
  }
  // Every value the run saved under a key, in order.
  static std::vector<Json> Saved(const testsupport::SimOutput& run, const std::string& key) {
    std::vector<Json> values;
    for (const Json& write : run.Events("save"))
      if (write["key"] == key) values.push_back(write["value"]);
    return values;
  }
  // The items the run saved a count for, the gold aside.
  static std::vector<std::string> ItemsSaved(const testsupport::SimOutput& run) {
    std::vector<std::string> items;
    for (const Json& write : run.Events("save")) {
      const std::string key = write["key"];
      if (key.starts_with("Item_") && key != "Item_GOLD") items.push_back(key);
    }
    return items;
  }

  testsupport::TempFolder folder{"menus_e2e"};
  std::filesystem::path save = folder.Path("save");
  std::map<std::string, Json> dumps;
};

constexpr const char* kGift = "Canvas/HidlePanel/GiftButton";

TEST_F(MenusEndToEnd, TheGiftOpensAfterTheFirstMissionAndAgainEightHoursLater) {
  const testsupport::SimOutput battle = testsupport::RunSim(
      {{"--mission", "1", "--player", "bot", "--max-seconds", "300", "--now", "2026-01-05T09:50:00Z"}, {}, save});
  ASSERT_EQ(battle.exitCode, 0) << battle.err;
  ASSERT_EQ(battle.summary["result"], "won");

  // 2026-01-05T10:00:00Z in seconds.
  const testsupport::SimOutput opened =
      Menus("opened", "1767607200", {kGift, "Canvas/DailyGift", "Canvas/RewardsPanel"});
  ASSERT_EQ(opened.exitCode, 0) << opened.err;
  const std::vector<Json> next = Saved(opened, "RETENTION_DATE");
  ASSERT_EQ(next.size(), 1u) << "the next gift's time is saved once, when the box opens";
  const std::vector<std::string> items = ItemsSaved(opened);
  ASSERT_EQ(items.size(), 1u) << "one item is granted";
  // The next gift's time is saved when the box opens, before the reward panel comes; the item once
  // that panel has gone out.
  int dateSaved = -1, rewardsIn = -1, rewardsOut = -1, itemSaved = -1;
  for (const Json& e : opened.trace) {
    if (e["ev"] == "panel" && e["panel"] == "Canvas/RewardsPanel" && e["event"] == "GoIn") rewardsIn = e["frame"];
    if (e["ev"] == "panel" && e["panel"] == "Canvas/RewardsPanel" && e["event"] == "OutEvent") rewardsOut = e["frame"];
    if (e["ev"] == "save" && e["key"] == "RETENTION_DATE") dateSaved = e["frame"];
    if (e["ev"] == "save" && e["key"] == items.front()) itemSaved = e["frame"];
  }
  ASSERT_GE(rewardsIn, 0);
  ASSERT_GE(rewardsOut, 0);
  EXPECT_LE(dateSaved, rewardsIn);
  EXPECT_GE(itemSaved, rewardsOut);
  EXPECT_EQ(Shown("opened", "Canvas/HidlePanel/GiftButton/Badge"), "");
  EXPECT_EQ(Shown("opened", "Canvas/HidlePanel/GiftButton/Countdown/Timer").substr(0, 2), "07");

  const testsupport::SimOutput tooSoon = Menus("tooSoon", "2026-01-05T17:00:00Z", {kGift});
  ASSERT_EQ(tooSoon.exitCode, 0) << tooSoon.err;
  EXPECT_EQ(Shown("tooSoon", "Canvas/Toast"), "Reward not ready...");
  EXPECT_TRUE(Saved(tooSoon, "RETENTION_DATE").empty());
  EXPECT_TRUE(ItemsSaved(tooSoon).empty());
  EXPECT_EQ(Shown("tooSoon", "Canvas/DailyGift"), "");

  const testsupport::SimOutput again =
      Menus("again", "2026-01-05T18:01:00Z", {kGift, "Canvas/DailyGift", "Canvas/RewardsPanel"});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(Saved(again, "RETENTION_DATE").size(), 1u);
  EXPECT_EQ(ItemsSaved(again).size(), 1u);
}

TEST_F(MenusEndToEnd, AKillsStepReachedInBattleIsClaimedOnceOnTheQuestsScreen) {
  const testsupport::SimOutput battle = testsupport::RunSim(
      {{"--survival", "--unlock-all", "--player", "bot", "--max-seconds", "600"}, {}, save});
  ASSERT_EQ(battle.exitCode, 0) << battle.err;
  ASSERT_GE(battle.summary["kills"].get<int>(), 100) << "enough for the first kills step";
  const int gold = battle.summary["player"]["gold"];

  const std::string row = "Canvas/QuestsPanel/List/Viewport/Rows/QuestRow(Clone)";
  const testsupport::SimOutput claimed = Menus(
      "claimed", "2026-01-05T10:00:00Z", {"Canvas/HidlePanel/Buttons/Quests", row, "Canvas/RewardsPanel"});
  ASSERT_EQ(claimed.exitCode, 0) << claimed.err;
  const std::vector<Json> balance = Saved(claimed, "Item_GOLD");
  ASSERT_EQ(balance.size(), 1u) << "paid once";
  EXPECT_EQ(balance.front(), std::to_string(gold + 150));
  EXPECT_EQ(Saved(claimed, "QuestStep_KillsQuest"), std::vector<Json>{Json("1")});
  EXPECT_EQ(Shown("claimed", row + "/Steps"), "2/9");
  EXPECT_EQ(Shown("claimed", row + "/Goal"), "Kill 250 invaders");

  // The next run: the step stays claimed, the reward is not offered again.
  const testsupport::SimOutput later = Menus("later", "2026-01-05T11:00:00Z", {"Canvas/HidlePanel/Buttons/Quests"});
  ASSERT_EQ(later.exitCode, 0) << later.err;
  EXPECT_TRUE(Saved(later, "Item_GOLD").empty());
  const std::vector<std::string> goals = AllShown("later", row + "/Goal");
  EXPECT_NE(std::find(goals.begin(), goals.end(), "Kill 250 invaders"), goals.end());
  EXPECT_EQ(std::find(goals.begin(), goals.end(), "Kill 100 invaders"), goals.end());
}

}  // namespace
