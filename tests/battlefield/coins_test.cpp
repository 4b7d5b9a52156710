// Coin bursts: queued during the frame, emitted together at its end as particles of one system, each
// burst at its own place, added to the coins already flying.
#include <vector>

#include "tests/game_support/battle_fixture.h"
#include "engine/particles/particle_system.h"
#include "game/battlefield/coins_effect_manager.h"

namespace battle::test {
namespace {

class CoinsTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    engine::GameObject& object = world().CreateObject("Coins");
    // The object stays inactive while its components are wired, so on activation the manager
    // already has its particle system and the system its settings.
    object.SetActive(false);
    system = &object.AddComponent<engine::ParticleSystem>();
    system->emission.playOnActivate = false;
    // With no steady emission, the particles come from bursts alone and the particle count can be
    // read as a coin count.
    system->emission.rateOverTime = 0;
    system->emission.maxParticles = 100;
    coins = &object.AddComponent<game::CoinsEffectManager>();
    coins->_particleSystem = system;
    coins->LifeTime = 2;
    coins->scaleFactor = 0.5f;
    object.SetActive(true);
  }

  engine::ParticleSystem* system = nullptr;
  game::CoinsEffectManager* coins = nullptr;
};

struct Burst {
  int count;
  float x;  // bursts stand far apart along x, so each coin tells which burst it came from
  float scale;
};

struct FrameCase {
  const char* name;
  std::vector<Burst> bursts;
};

class CoinsFrameTest : public CoinsTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(CoinsFrameTest, TheFramesBurstsAppearTogetherAtItsEndEachAtItsPlace) {
  int expected = 0;
  for (const Burst& b : GetParam().bursts) {
    coins->Spawn(b.count, {b.x, 2, 0}, b.scale);
    // A zero or negative count emits nothing, so a burst of -2 adds 0 here and does not lower the
    // total.
    expected += std::max(b.count, 0);
  }
  EXPECT_EQ(system->ParticleCount(), 0) << "nothing before the end of the frame";
  Run(1);
  ASSERT_EQ(system->ParticleCount(), expected);
  EXPECT_EQ(coins->QueuedCount(), 0u);
  std::vector<int> perBurst(GetParam().bursts.size(), 0);
  for (const engine::Particle& coin : system->LiveParticles()) {
    // Finds the burst within 1 unit along x. At 3 units per second a coin drifts at most 0.05 in
    // one frame, and the bursts stand 40 apart, so a coin matches one burst at most.
    size_t from = 0;
    while (from < GetParam().bursts.size() && std::abs(coin.position.x - GetParam().bursts[from].x) > 1) ++from;
    // Reaching the size means no match, and the assertion leaves before perBurst is indexed past
    // its end.
    ASSERT_LT(from, GetParam().bursts.size()) << "a coin far from every burst, at x " << coin.position.x;
    ++perBurst[from];
    EXPECT_GE(coin.velocity.x, -3.0f);
    EXPECT_LE(coin.velocity.x, 3.0f);
    EXPECT_GE(coin.velocity.y, 20.0f);
    EXPECT_LE(coin.velocity.y, 25.0f);
    EXPECT_FLOAT_EQ(coin.velocity.z, 0.0f);
    EXPECT_FLOAT_EQ(coin.startLifetime, 2.0f);
    // Size is the burst's scale times the manager's scaleFactor: scale 2 gives 2 * 0.5 = 1.
    EXPECT_FLOAT_EQ(coin.startSize, GetParam().bursts[from].scale * 0.5f);
  }
  // Counting per burst catches coins sent to the wrong place, which the total of 5 for bursts of 2
  // and 3 would hide.
  for (size_t i = 0; i < perBurst.size(); ++i) EXPECT_EQ(perBurst[i], std::max(GetParam().bursts[i].count, 0)) << i;
  if (expected > 0) {
    EXPECT_TRUE(system->IsPlaying());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bursts, CoinsFrameTest,
    ::testing::Values(FrameCase{"one", {{3, 0, 1}}},
                      FrameCase{"no whole gold", {{0, 0, 1}}},
                      FrameCase{"a negative difference", {{-2, 0, 1}}},
                      FrameCase{"two in one frame", {{2, -20, 1}, {3, 20, 2}}},
                      FrameCase{"empty beside full", {{0, -20, 1}, {4, 20, 1}}}),
    [](const auto& info) {
      std::string name = info.param.name;
      // gtest takes only letters, digits and underscores in a case name, so "two in one frame"
      // becomes two_in_one_frame.
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST_F(CoinsTest, CoinsAlreadyFlyingKeepFlyingWhenANewBurstComes) {
  coins->Spawn(4, {0, 2, 0}, 1);
  Run(10);
  ASSERT_EQ(system->ParticleCount(), 4);
  coins->Spawn(2, {30, 2, 0}, 1);
  Run(1);
  ASSERT_EQ(system->ParticleCount(), 6);
  // The older burst started at x 0 and drifts at most 0.55 in 11 frames, while the new one starts
  // at 30, so x 15 parts them. Ten steps after their emission the older coins have about 1.83 s
  // left, under the limit of 1.85; a restarted coin would be near 2.
  int older = 0;
  for (const engine::Particle& coin : system->LiveParticles())
    if (coin.position.x < 15) {
      ++older;
      EXPECT_LT(coin.remainingLifetime, 2.0f - 9.0f / 60.0f) << "kept its age";
      EXPECT_GT(coin.position.y, 2.5f) << "kept its flight";
    }
  EXPECT_EQ(older, 4);
}

}  // namespace
}  // namespace battle::test
