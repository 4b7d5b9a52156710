// Casting end to end through skelvane-sim: scripted gestures reach the trace as the recogniser judged
// them, each bound gesture tries its collection, one refused while its spell cools down, a strike on
// empty ground misses and stays ready, and a swipe up or a two-finger tap tries nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/sim_process.h"

namespace {

std::string Lines(const std::vector<nlohmann::json>& lines) {
  std::string text;
  for (const auto& l : lines) text += l.dump() + "\n";
  return text;
}

TEST(CastingEndToEnd, GesturesAreTracedAndOnlyBoundOnesTryTheirCollection) {
  testsupport::TempFolder folder;
  const auto input = folder.Write(
      "input.jsonl",
      Lines({{{"t", 0.2}, {"gesture", "swipe"}, {"fingers", 1}, {"from", {540, 500}}, {"to", {540, 1300}}, {"duration", 0.2}},
             {{"t", 0.6}, {"gesture", "tap"}, {"fingers", 2}, {"at", {700, 900}}},
             {{"t", 1.0}, {"gesture", "tap"}, {"fingers", 1}, {"at", {540, 900}}},
             {{"t", 2.0}, {"gesture", "swipe"}, {"fingers", 1}, {"from", {540, 1300}}, {"to", {540, 500}}, {"duration", 0.2}},
             {{"t", 3.0}, {"gesture", "swipe"}, {"fingers", 2}, {"from", {700, 1300}}, {"to", {700, 500}}, {"duration", 0.2}}}));
  const testsupport::SimOutput run =
      testsupport::RunSim({{"--survival", "--unlock-all", "--max-seconds", "4", "--player", "script", "--input", input.string()}});
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const auto gestures = run.Events("gesture");
  ASSERT_EQ(gestures.size(), 5u);
  EXPECT_EQ(gestures[0]["fingers"], 1);
  EXPECT_EQ(gestures[0]["type"], "Swipe");
  EXPECT_EQ(gestures[0]["dir"], "Up");
  EXPECT_EQ(gestures[0]["begin"], nlohmann::json({540, 500}));
  EXPECT_EQ(gestures[0]["end"], nlohmann::json({540, 1300}));
  EXPECT_EQ(gestures[1]["fingers"], 2);
  EXPECT_EQ(gestures[1]["type"], "Tap");
  EXPECT_EQ(gestures[2]["type"], "Tap");
  EXPECT_EQ(gestures[3]["dir"], "Down");
  EXPECT_EQ(gestures[4]["fingers"], 2);
  EXPECT_EQ(gestures[4]["dir"], "Down");

  // Every spell starts the battle cooling down, so each try within its first seconds is refused.
  std::vector<int> tried;
  for (const auto& e : run.trace)
    if (e["ev"] == "cast_refused" || e["ev"] == "cast") tried.push_back(e["collection"]);
  EXPECT_EQ(tried, (std::vector<int>{0, 2, 3}));
  EXPECT_TRUE(run.Events("cast").empty());
}

TEST(CastingEndToEnd, AStrikeOnEmptyGroundIsTracedAsMissedAndTheSpellStaysReady) {
  testsupport::TempFolder folder;
  // The sky at the top of the screen: no invader under the finger, twice, once the strike is ready.
  const auto input = folder.Write("input.jsonl", Lines({{{"t", 2.5}, {"gesture", "tap"}, {"fingers", 1}, {"at", {540, 1880}}},
                                                        {{"t", 2.8}, {"gesture", "tap"}, {"fingers", 1}, {"at", {540, 1880}}}}));
  const testsupport::SimOutput run =
      testsupport::RunSim({{"--survival", "--unlock-all", "--max-seconds", "3", "--player", "script", "--input", input.string()}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.Events("cast").empty());
  EXPECT_TRUE(run.Events("cast_refused").empty()) << "still ready for the second tap";
  const auto missed = run.Events("cast_missed");
  ASSERT_EQ(missed.size(), 2u);
  EXPECT_EQ(missed[0]["collection"], 0);
  EXPECT_EQ(missed[0]["spell"], "Strike");
}

}  // namespace
