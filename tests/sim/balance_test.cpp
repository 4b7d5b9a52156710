// The balance that matters most, end to end through skelvane-sim (scripts/balance.sh writes the whole
// table): the first mission is lost by a player who never touches the screen and won with every
// star by the bot, which plays through gestures only; in survival the bot holds out far longer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/sim_process.h"

namespace {

using testsupport::Json;

testsupport::SimOutput Play(const std::vector<std::string>& battle, const std::string& player, int seed) {
  std::vector<std::string> args = battle;
  args.insert(args.end(), {"--unlock-all", "--player", player, "--seed", std::to_string(seed), "--max-seconds", "1800"});
  return testsupport::RunSim({args});
}

TEST(Balance, MissionOneIsLostByTheIdlePlayerAndWonWithThreeStarsByTheBot) {
  for (int seed : {1, 2, 3}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const testsupport::SimOutput idle = Play({"--mission", "1"}, "idle", seed);
    ASSERT_EQ(idle.exitCode, 0) << idle.err;
    EXPECT_EQ(idle.summary["result"], "lost");
    EXPECT_TRUE(idle.Events("cast").empty());

    const testsupport::SimOutput bot = Play({"--mission", "1"}, "bot", seed);
    ASSERT_EQ(bot.exitCode, 0) << bot.err;
    EXPECT_EQ(bot.summary["result"], "won");
    EXPECT_EQ(bot.summary["stars"], 3);
    // It won by casting on what it saw, each cast following a recognised gesture.
    EXPECT_FALSE(bot.Events("gesture").empty());
    EXPECT_FALSE(bot.Events("cast").empty());
    EXPECT_GE(bot.Events("gesture").size(), bot.Events("cast").size());
  }
}

TEST(Balance, TheBotOutlastsTheIdlePlayerInSurvival) {
  const testsupport::SimOutput idle = Play({"--survival"}, "idle", 4);
  const testsupport::SimOutput bot = Play({"--survival"}, "bot", 4);
  ASSERT_EQ(idle.exitCode, 0) << idle.err;
  ASSERT_EQ(bot.exitCode, 0) << bot.err;
  EXPECT_EQ(idle.summary["result"], "lost");
  EXPECT_EQ(bot.summary["result"], "lost") << "survival ends only with the King";
  EXPECT_GT(bot.summary["game_time"].get<double>(), 2 * idle.summary["game_time"].get<double>());
  EXPECT_GT(bot.summary["kills"].get<int>(), 5 * idle.summary["kills"].get<int>());
}

// The bot makes its gestures from the scene's thresholds, not from figures of its own: with a swipe
// asked to travel twice as far and a press to be held twice as long, it still casts each collection.
TEST(Balance, TheBotCastsEveryCollectionWhateverTheScenesGestureThresholds) {
  testsupport::ContentCopy content;
  content.Edit("scenes/Game.json", [](Json& scene) {
    for (Json& object : scene["objects"])
      for (Json& component : object["components"])
        if (component["type"] == "GameSettings") {
          component["Gesture"]["MinDistanceForSwipe"] = 600;
          component["Gesture"]["MinDurationForStationnary"] = 1.0;
        }
  });
  const testsupport::SimOutput bot = testsupport::RunSim(
      {{"--mission", "1", "--unlock-all", "--player", "bot", "--seed", "1", "--max-seconds", "300"}, content.Path()});
  ASSERT_EQ(bot.exitCode, 0) << bot.err;
  std::vector<bool> cast(4, false);
  for (const Json& c : bot.Events("cast"))
    if (c["collection"].get<int>() < 4) cast[c["collection"].get<size_t>()] = true;
  for (size_t collection = 0; collection < cast.size(); ++collection) EXPECT_TRUE(cast[collection]) << "collection " << collection;
}

}  // namespace
