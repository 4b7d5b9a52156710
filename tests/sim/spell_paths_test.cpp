// Every gesture collection end to end through skelvane-sim: invaders are spawned, and once the
// collection's spell has cooled down its gesture casts it over their path and kills some of them; the
// same gesture a moment into the battle, while the spell still cools down, is refused. Gestures are
// placed through the battle's own camera (battle_screen.h), so they follow the content.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/sim/battle_screen.h"
#include "tests/support/sim_process.h"

namespace {

using testsupport::Json;

// The invaders walk from the spawn line (z 40, at x -10, 0 and 10) down the field; a crowd released
// for a second and a half before the cast is still within a few units of it when the spell lands.
constexpr float kSpawnLine = 40;
constexpr double kCrowdLead = 1.5;

Json Swipe(int fingers, engine::Vec3 from, engine::Vec3 to) {
  const auto& screen = simtest::BattleScreen::Get();
  return {{"gesture", "swipe"}, {"fingers", fingers}, {"from", screen.At(from)}, {"to", screen.At(to)}, {"duration", 0.2}};
}
Json Tap(engine::Vec3 at) { return {{"gesture", "tap"}, {"fingers", 1}, {"at", simtest::BattleScreen::Get().At(at)}}; }
Json Hold(engine::Vec3 at) {
  return {{"gesture", "hold"}, {"fingers", 1}, {"at", simtest::BattleScreen::Get().At(at)}, {"duration", 0.7}};
}

struct PathCase {
  const char* name;
  int collection;
  const char* spell;     // made active, owned at rank 3
  const char* reported;  // the name its kill reports carry
  const char* invader;   // what walks into the path
  double castAt;         // just after the rank's cooldown, counted from the battle's start
  std::function<Json()> gesture;
  int life = 0;  // the crowd's life when not as authored
  // Its shots fly the whole length of the field, so a wave's invader in the same column may fall too.
  bool reachesTheWaves = false;
};

class SpellPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(SpellPaths, AGestureAfterTheCooldownKillsInTheSpellsPathAndTheSameOneBeforeIsRefused) {
  const PathCase& c = GetParam();
  testsupport::TempFolder folder(c.name);
  std::string lines;
  auto add = [&](double t, Json line) {
    line["t"] = t;
    lines += line.dump() + "\n";
  };
  add(1.0, c.gesture());
  add(c.castAt - kCrowdLead, {{"spawn", c.invader}, {"count", 12}});
  add(c.castAt, c.gesture());
  const auto input = folder.Write("input.jsonl", lines);
  std::optional<testsupport::ContentCopy> content;
  if (c.life > 0) {
    content.emplace();
    content->Edit(std::string("templates/invaders/") + c.invader + ".json",
                  [&](Json& t) { t["components"][0]["Life"] = c.life; });
  }
  const testsupport::SimOutput run = testsupport::RunSim(
      {.args = {"--survival", "--unlock-all", "--seed", "7", "--max-seconds", std::to_string(c.castAt + 6), "--player", "script",
        "--input", input.string(), "--rank", std::string(c.spell) + "=3", "--active", c.spell},
       .content = content ? content->Path() : std::filesystem::path()});
  ASSERT_EQ(run.exitCode, 0) << run.err;

  std::vector<Json> tries;
  for (const Json& e : run.trace)
    if (e["ev"] == "cast" || e["ev"] == "cast_refused") tries.push_back(e);
  ASSERT_EQ(tries.size(), 2u) << "one try for each of the two gestures: " << c.gesture().dump();
  EXPECT_EQ(tries[0]["ev"], "cast_refused");
  EXPECT_EQ(tries[0]["collection"], c.collection);
  EXPECT_LT(tries[0]["t"].get<double>(), 2.0);
  EXPECT_EQ(tries[1]["ev"], "cast");
  EXPECT_EQ(tries[1]["collection"], c.collection);
  EXPECT_EQ(tries[1]["spell"], c.spell);
  EXPECT_EQ(tries[1]["rank"], 3);
  const double cast = tries[1]["t"].get<double>();

  int reportedKills = 0;
  for (const Json& e : run.Events("kill_report")) {
    EXPECT_EQ(e["spell"], c.reported);
    EXPECT_GE(e["t"].get<double>(), cast);
    reportedKills += e["kills"].get<int>();
  }
  int slain = 0;
  for (const Json& e : run.Events("death"))
    if (e["source"] == "Player") {
      EXPECT_GE(e["t"].get<double>(), cast) << "only the spell deals the player's damage";
      if (!c.reachesTheWaves) {
        EXPECT_EQ(e["template"], c.invader) << "the crowd in the path, not a wave's invader elsewhere";
      }
      if (e["template"] == c.invader) ++slain;
    }
  EXPECT_GE(slain, 1) << "the spell kills in its path";
  EXPECT_GE(reportedKills, 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCollection, SpellPaths,
    ::testing::Values(
        // A tap drops the star on the middle gate, where a third of the crowd comes out.
        PathCase{"StarOnATap", 0, "FallingStar", "SpellFallingStar", "Footman", 6.5,
                 [] { return Tap({0, 1, kSpawnLine - 1}); }},
        // A swipe across the field sends the ray along the band the crowd is walking through...
        PathCase{"RayOnASwipeAcross", 1, "LightRay", "SpellLightRay", "Footman", 4.5,
                 [] { return Swipe(1, {8, 1, kSpawnLine - 3}, {-8, 1, kSpawnLine - 3}); }},
        // ...and so does a finger held still at that depth.
        PathCase{"RayOnAHold", 1, "LightRay", "SpellLightRay", "Footman", 4.5,
                 [] { return Hold({0, 1, kSpawnLine - 3}); }},
        // A swipe down from the middle gate strikes the column its invaders walk down.
        PathCase{"BoltOnASwipeDown", 2, "LightningBolt", "SpellLightningBolt", "Footman", 5.5,
                 [] { return Swipe(1, {0, 1, kSpawnLine - 2}, {0, 1, kSpawnLine - 30}); }},
        // Two fingers swiping down set the battery on the spawn line over the middle gate.
        PathCase{"BatteryOnATwoFingerSwipeDown", 3, "GunShots", "SpellGunShots", "Footman", 10.5,
                 [] { return Swipe(2, {0, 1, kSpawnLine - 2}, {0, 1, kSpawnLine - 30}); }, 0, true}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

}  // namespace
