// The spawners outside the waves: the timed spawner's rising rate and the boss sequence's delays.
#include <string>
#include <vector>

#include "tests/game_support/battle_fixture.h"
#include "game/battlefield/ai_manager.h"
#include "game/battlefield/boss_manager.h"
#include "game/battlefield/spawn.h"

namespace battle::test {
namespace {

// Records each unit release as a name and a world time, so the tests can check both how many units
// came out and when. The spawn point and the listener are set up before a test adds its manager,
// so the first release is already heard.
class SpawnerTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    engine::GameObject& point = world().CreateObject("Spawn");
    point.transform().localPosition = {0, 0, 200};
    point.AddComponent<game::Spawn>();
    onSpawned = game::Battlefield::OnSpawned().Listen([this](game::Unit& unit, int) {
      released.push_back({unit.gameObject().name, world().time().time});
    });
  }
  void TearDown() override {
    // Drops the listener first, since it captures this fixture and reads the world's clock.
    onSpawned.Reset();
    BattleTest::TearDown();
  }
  static game::Unit* Template(const std::string& name) {
    // The content library hands out const templates, while the configs hold plain pointers.
    return const_cast<game::Unit*>(content().Template(name)->GetComponent<game::Unit>());
  }
  game::AiManager& Timed(game::AiManager::SpawnConfig config) {
    engine::GameObject& o = world().CreateObject("Timed");
    // The object stays inactive until its configs are filled, so the manager never runs half set
    // up.
    o.SetActive(false);
    auto& manager = o.AddComponent<game::AiManager>();
    manager.SpawnConfigs = {config};
    o.SetActive(true);
    return manager;
  }

  struct Release {
    std::string unit;
    double at;
  };
  std::vector<Release> released;
  engine::Subscription onSpawned;
};

TEST_F(SpawnerTest, AKindWaitsForItsTimeThenReleasesAtOnceAndSpeedsUp) {
  game::AiManager::SpawnConfig config;
  config.UnitPrefab = Template("Raider");
  config.MinimumTimeOnGame = 30;
  config.SpawnRate = 10;
  config.SpawnRateAccelerate = 0.1f;
  game::AiManager& timed = Timed(config);
  // 29.9 s stays just under the 30 s minimum; the next 0.2 s crosses it, and the first unit must
  // come then, not a further SpawnRate later.
  RunSeconds(29.9f);
  EXPECT_TRUE(released.empty());
  RunSeconds(0.2f);
  ASSERT_EQ(released.size(), 1u);
  RunSeconds(10);
  ASSERT_EQ(released.size(), 2u);
  EXPECT_NEAR(released[1].at - released[0].at, 10, 0.05) << "the first interval is SpawnRate";
  // The lowercase spawnRate is the running interval, SpawnRate the configured one. Ten seconds at
  // 0.1 shorten it by 1, from 10 to 9.
  EXPECT_NEAR(timed.SpawnConfigs[0].spawnRate, 10 - 0.1f * 10, 0.05f);
}

TEST_F(SpawnerTest, AFrameLongerThanTheIntervalReleasesSeveral) {
  game::AiManager::SpawnConfig config;
  config.UnitPrefab = Template("Footman");
  config.SpawnRate = 0.005f;
  config.MinSpawnRate = 0.005f;
  Timed(config);
  Run(1);
  // One frame lasts about 0.0167 s, which holds three whole intervals of 0.005 s.
  EXPECT_GE(released.size(), 3u);
}

TEST_F(SpawnerTest, ADisabledKindIsNeverReleasedAndNothingRunsOutsideABattle) {
  game::AiManager::SpawnConfig config;
  config.UnitPrefab = Template("Footman");
  config.Enable = false;
  Timed(config);
  game::AiManager::SpawnConfig active;
  active.UnitPrefab = Template("Footman");
  // State() returns a reference, so this leaves the battle without raising any game event.
  game::GameManager::State() = game::GameState::HIDLE;
  Timed(active);
  RunSeconds(2);
  EXPECT_TRUE(released.empty());
}

TEST_F(SpawnerTest, BossesComeAfterTheirDelaysEachCountedFromThePreviousUntilTheBattleEnds) {
  engine::GameObject& o = world().CreateObject("Bosses");
  o.SetActive(false);
  auto& bosses = o.AddComponent<game::BossManager>();
  // The second delay counts from the first boss, so the second one is due at 60 + 30 = 90 s.
  bosses.BossSpawns = {{Template("Giant"), 60}, {Template("Giant"), 30}};
  o.SetActive(true);
  game::GameManager::RaiseNewGame();
  RunSeconds(59.9f);
  EXPECT_TRUE(released.empty());
  RunSeconds(0.2f);
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0].unit, "Giant");
  RunSeconds(9.8f);
  game::GameManager::RaiseGameOver();
  // This runs to about 99.9 s, well past the 90 s mark, so a sequence still alive would show
  // itself.
  RunSeconds(30);
  EXPECT_EQ(released.size(), 1u) << "a battle that ends at 70 seconds never sees the second";

  game::GameManager::RaiseNewGame();
  RunSeconds(90.2f);
  // One boss from the first game plus two from the second, due 60 and 90 s after the restart.
  EXPECT_EQ(released.size(), 3u) << "a new game runs the sequence from its start";
  EXPECT_NEAR(released[2].at - released[1].at, 30, 0.05);
}

}  // namespace
}  // namespace battle::test
