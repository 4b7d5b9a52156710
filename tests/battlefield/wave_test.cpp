// Wave composition and release: the force budget spent kind by kind, the shared key counter of special
// and dynamic waves, the limit on registered waves, the clock's head start and its slowing by storms.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/game_support/battle_fixture.h"
#include "engine/core/random.h"
#include "game/battlefield/spawn.h"
#include "game/battlefield/wave_manager.h"

namespace battle::test {
namespace {

using game::WaveManager;

// Holds copies of a wave's values as they were at its creation, because deaths lower the wave's
// Count later and a beaten wave leaves the manager's map.
struct Created {
  int index;
  int count;
  WaveManager::WaveKind kind;
};

// Builds a wave manager with constant curves and records the waves it composes and the units it
// releases. A test calls PlayMission() first if it needs a mission, then Manager(), and then
// either composes a wave directly with CreatWave() or lets frames run. Deaths are reported by hand
// through OnUnitDie() with the wave's key.
class WaveTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    engine::GameObject& point = world().CreateObject("Spawn");
    point.transform().localPosition = {0, 0, 40};
    point.AddComponent<game::Spawn>();
    onCreated = WaveManager::OnWaveCreated().Listen(
        [this](const WaveManager::Wave& w, WaveManager::WaveKind kind) { created.push_back({w.Index, w.Count, kind}); });
    onSpawned = game::Battlefield::OnSpawned().Listen([this](game::Unit& unit, int) {
      spawned.emplace_back(unit.gameObject().name, world().time().time);
    });
  }
  void TearDown() override {
    // Both listeners capture this fixture, so they go before the base is torn down.
    onCreated.Reset();
    onSpawned.Reset();
    BattleTest::TearDown();
  }

  static const game::Unit* Template(const std::string& name) {
    return content().Template(name)->GetComponent<game::Unit>();
  }
  static WaveManager::UnitConfig Kind(const std::string& name, int cost, float maxRatio = 0.7f) {
    WaveManager::UnitConfig config;
    config.Unit = const_cast<game::Unit*>(Template(name));
    config.Cost = cost;
    config.MaxRatio = maxRatio;
    return config;
  }

  // A manager with constant curves: `force` per dynamic wave, `spawnDelay` between compositions.
  WaveManager& Manager(std::vector<WaveManager::UnitConfig> kinds, float force, float spawnDelay = 100) {
    engine::GameObject& o = world().CreateObject("Waves");
    // Activation comes last, because the manager already takes its clock's head start from the
    // mission at that point.
    o.SetActive(false);
    auto& manager = o.AddComponent<WaveManager>();
    manager.UnitConfigs = std::move(kinds);
    manager.SkeletonConfigs = {Kind("Skeleton", 1)};
    manager.Magician = const_cast<game::Unit*>(Template("Magician"));
    manager.WaveForceCurve = engine::Curve::Constant(force);
    manager.WaveSpawnCurve = engine::Curve::Constant(spawnDelay);
    // Magicians and skeleton waves are switched off by a chance of 0, which leaves the kinds and
    // the force to decide a wave. A test that wants either sets its curve to 1.
    manager.MagicianSpawnCurve = engine::Curve::Constant(0);
    manager.SkeletonWaveChance = engine::Curve::Constant(0);
    o.SetActive(true);
    return manager;
  }

  // Must come before Manager(), which reads the mission when it is activated. The hook hands out a
  // pointer to missionWaves, so the list lives in the fixture, and a second call replaces what an
  // earlier hook would return.
  void PlayMission(int index, std::vector<game::UnitStack> special, bool allowDynamics) {
    missionWaves = std::move(special);
    game::Battlefield::Hooks().currentMission = [this, index, allowDynamics] {
      return std::optional<game::MissionWaves>(game::MissionWaves{index, &missionWaves, allowDynamics});
    };
  }

  // The magician flag adds one unit on top of the count: a stack of 3 with the flag makes a wave
  // of 4.
  static game::UnitStack Stack(const std::string& name, int count, bool magician = false) {
    return {const_cast<game::Unit*>(Template(name)), count, magician};
  }

  std::vector<Created> created;
  std::vector<std::pair<std::string, double>> spawned;
  std::vector<game::UnitStack> missionWaves;
  engine::Subscription onCreated, onSpawned;
};

TEST_F(WaveTest, EachKindButTheLastGetsADrawAndTheCheapestFillsTheRest) {
  // Edited cheapest first: the manager sorts the dearest first.
  WaveManager& waves = Manager({Kind("Footman", 1), Kind("Giant", 5)}, 10);
  const game::Unit* giant = Template("Giant");
  const game::Unit* footman = Template("Footman");
  std::set<int> giantCounts;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    // Seeding before each wave makes every draw repeatable, and a failure can be traced to its
    // seed. Sixty seeds are enough for both outcomes to turn up.
    engine::Random::Global().Seed(seed);
    waves.CreatWave();
    // Waves are keyed in rising order, so the last entry is the one just composed.
    const WaveManager::Wave& wave = waves.Waves().rbegin()->second;
    const auto giants = std::count(wave.Units.begin(), wave.Units.end(), giant);
    const auto footmen = std::count(wave.Units.begin(), wave.Units.end(), footman);
    giantCounts.insert(static_cast<int>(giants));
    // The giant may take up to 0.7 of the force: 10 * 0.7 / 5 = 1.4, so none or one. The footmen
    // at cost 1 spend what is left, 10 or 5 of them.
    EXPECT_EQ(footmen, 10 - 5 * giants) << "seed " << seed;
    EXPECT_EQ(wave.Count, static_cast<int>(wave.Units.size()));
    // The stack releases from the back: the footmen come out first, the giant last.
    if (giants == 1) {
      EXPECT_EQ(wave.Units.front(), giant);
    }
  }
  EXPECT_EQ(giantCounts, (std::set<int>{0, 1})) << "a draw in [0, 1.4] gives no giant or one";
}

TEST_F(WaveTest, TheFillerRoundsUp) {
  WaveManager& waves = Manager({Kind("Footman", 1)}, 10.5f);
  waves.CreatWave();
  // A force of 10.5 at cost 1 gives 11 footmen, so a wave may cost slightly more than its force.
  // Without a mission the first key is 0.
  EXPECT_EQ(waves.Waves().at(0).Count, 11);
}

TEST_F(WaveTest, AMagicianIsPushedFirstSoItLeavesLast) {
  WaveManager& waves = Manager({Kind("Footman", 1)}, 4);
  // The curves are read when a wave is composed, so changing one after activation still takes
  // effect.
  waves.MagicianSpawnCurve = engine::Curve::Constant(1);
  waves.CreatWave();
  const WaveManager::Wave& wave = waves.Waves().at(0);
  // Four footmen use up the force of 4; the magician comes on top of the budget.
  EXPECT_EQ(wave.Count, 5);
  EXPECT_EQ(wave.Units.front(), Template("Magician"));
}

TEST_F(WaveTest, ASkeletonWaveDrawsFromTheSkeletonsWithoutAMagician) {
  WaveManager& waves = Manager({Kind("Footman", 1)}, 6);
  waves.MagicianSpawnCurve = engine::Curve::Constant(1);
  waves.SkeletonWaveChance = engine::Curve::Constant(1);
  waves.CreatWave();
  const WaveManager::Wave& wave = waves.Waves().at(0);
  // The magician's chance is 1 here as well, so a seventh unit would mean that it was drawn for a
  // skeleton wave.
  EXPECT_EQ(wave.Count, 6);
  EXPECT_EQ(std::count(wave.Units.begin(), wave.Units.end(), Template("Skeleton")), 6);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].kind, WaveManager::WaveKind::Skeleton);
}

TEST_F(WaveTest, TheClockStartsAheadByTheMissionOrThePlayersLevel) {
  PlayMission(4, {}, true);
  WaveManager& waves = Manager({Kind("Footman", 1)}, 1);
  EXPECT_FLOAT_EQ(waves.realtimeSinceStartup(), 40);
  // With no mission hook the head start falls back to the player's level.
  game::Battlefield::Hooks().currentMission = nullptr;
  game::Battlefield::Hooks().playerLevel = [] { return 12; };
  waves.NewGame();
  // NewGame() sets the clock afresh: 72 comes from level 12 alone, and the earlier 40 is not
  // carried over.
  EXPECT_FLOAT_EQ(waves.realtimeSinceStartup(), 72);
}

TEST_F(WaveTest, ADynamicWaveTakesTheKeyOfTheSpecialWaveItReplaces) {
  // The special waves take keys 0, 1 and 2 in list order. Since a dynamic wave uses up a key of
  // the same counter, the special wave at that key is skipped.
  PlayMission(1, {Stack("Footman", 1), Stack("Spearman", 2), Stack("Raider", 3)}, true);
  WaveManager& waves = Manager({Kind("Footman", 1)}, 1, 1);
  Run(2);
  ASSERT_EQ(created.size(), 1u);
  // Wave 0 has a single unit, so one death empties the field.
  waves.OnUnitDie(0);
  Run(1);  // an empty field brings a dynamic wave at once, before the delay has run out
  ASSERT_EQ(created.size(), 2u);
  EXPECT_EQ(created[1].kind, WaveManager::WaveKind::Dynamic);
  EXPECT_EQ(created[1].index, 1);
  RunSeconds(1.1f);
  ASSERT_EQ(created.size(), 3u);
  EXPECT_EQ(created[2].kind, WaveManager::WaveKind::Special);
  EXPECT_EQ(created[2].index, 2);
  EXPECT_EQ(created[2].count, 3) << "the raiders at key 2; the spearmen at key 1 never come";
}

TEST_F(WaveTest, AMissionThatForbidsDynamicWavesStopsWhenItsSpecialWavesRunOut) {
  PlayMission(1, {Stack("Footman", 1)}, false);
  WaveManager& waves = Manager({Kind("Footman", 1)}, 1, 0.5f);
  Run(2);
  waves.OnUnitDie(0);
  // Three seconds cover six delays of 0.5 s, and the field is empty all the while, so both
  // triggers for a dynamic wave get their chance.
  RunSeconds(3);
  EXPECT_EQ(created.size(), 1u);
  EXPECT_TRUE(waves.Waves().empty());
}

TEST_F(WaveTest, NoNewDynamicWaveWhileMaxWavesAreRegistered) {
  WaveManager& waves = Manager({Kind("Footman", 1)}, 1, 0);
  // With a delay of 0, this limit is all that holds further waves back.
  waves.MaxWaves = 2;
  RunSeconds(2);
  ASSERT_EQ(created.size(), 2u);
  waves.OnUnitDie(0);
  waves.OnUnitDie(1);
  Run(1);
  EXPECT_EQ(created.size(), 3u) << "once both are beaten a new one starts on the next frame";
}

TEST_F(WaveTest, ASpecialWaveReleasesItsKindThenTheMagicianOneGapApart) {
  PlayMission(1, {Stack("Spearman", 3, true)}, false);
  WaveManager& waves = Manager({Kind("Footman", 1)}, 1);
  waves.BaseSpawnDelay = 0.1f;
  RunSeconds(1);
  ASSERT_EQ(spawned.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(spawned[static_cast<size_t>(i)].first, "Spearman");
  EXPECT_EQ(spawned[3].first, "Magician");
  // Units come out on frame boundaries, so a gap of 0.1 s may be off by up to one frame of 1/60 s.
  for (size_t i = 1; i < spawned.size(); ++i)
    EXPECT_NEAR(spawned[i].second - spawned[i - 1].second, 0.1, 1.0 / 60 + 1e-6);
  // Releasing a unit does not lower Count; it still covers all four, because it goes down with
  // deaths.
  EXPECT_EQ(waves.Waves().at(0).Count, 4);
}

TEST_F(WaveTest, AStormSlowsTheClockAndOverlappingStormsNeverStopIt) {
  WaveManager& waves = Manager({Kind("Footman", 1)}, 1);
  const float start = waves.realtimeSinceStartup();
  waves.AddSpeed(-0.3f);
  RunSeconds(1);
  EXPECT_NEAR(waves.realtimeSinceStartup() - start, 0.7f, 1e-3f);
  waves.AddSpeed(-0.3f);
  // The changes now sum to 1 - 0.3 - 0.3 - 0.5 = -0.1, yet Speed() has to stay above zero.
  waves.AddSpeed(-0.5f);
  EXPECT_GT(waves.Speed(), 0.0f);
  const float slowed = waves.realtimeSinceStartup();
  RunSeconds(1);
  EXPECT_GT(waves.realtimeSinceStartup(), slowed) << "the clock still runs under three storms";
  waves.AddSpeed(0.5f);
  waves.AddSpeed(0.3f);
  waves.AddSpeed(0.3f);
  // The manager must keep the unlimited sum: had the lower limit been stored in place of -0.1,
  // adding 1.1 back would end above 1.
  EXPECT_FLOAT_EQ(waves.Speed(), 1.0f) << "back to its speed before the storms";
}

TEST_F(WaveTest, ADeathReportAfterTheBattleChangesNothing) {
  WaveManager& waves = Manager({Kind("Footman", 1)}, 1);
  // One frame registers wave 0, so there is a wave whose Count a late report could change.
  Run(1);
  game::GameManager::State() = game::GameState::GAME_OVER;
  waves.OnUnitDie(0);
  EXPECT_EQ(waves.Waves().at(0).Count, 1);
  waves.OnUnitDie(57);  // no such wave
}

}  // namespace
}  // namespace battle::test
