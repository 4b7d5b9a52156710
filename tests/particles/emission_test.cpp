// What a system puts into the world: the rate and bursts of its emission loop, the cap, lifetimes,
// gravity, imposed emission values, and live particles read out and replaced.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/particles/particle_world.h"

namespace engine::test {
namespace {

using Emission = ParticleWorld;

// Frames last kStep, 0.125 s. The expected figure is the live count after them, which equals the
// number emitted because MakeSystem gives a lifetime of 10 s and the longest case runs for 2 s.
struct RateCase {
  const char* name;
  float rate;
  float duration;
  bool looping;
  int frames;
  int expected;
};

class RateAndDuration : public ParticleWorld, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateAndDuration, EmitsWhatTheRateOwesWithinTheLoop) {
  const RateCase& c = GetParam();
  ParticleSystem& ps = MakeSystem([&](ParticleSystem& s) {
    s.emission.rateOverTime = c.rate;
    s.emission.duration = c.duration;
    s.emission.looping = c.looping;
    // Far above the 16 particles of the largest case, so the cap cannot hide a wrong rate.
    s.emission.maxParticles = 1000;
  });
  Step(c.frames);
  EXPECT_EQ(ps.ParticleCount(), c.expected);
}

// At 8 per second a frame owes 8 * 0.125 = 1 particle. Sixteen frames are 2 s, so the one-shot
// loop of 1 s ends at 8 while the looping one reaches 16. At 4 per second a frame owes half a
// particle, and dropping the fraction each frame would give 0 instead of 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, RateAndDuration,
    ::testing::Values(RateCase{"EightPerSecondForOneSecond", 8, 1, false, 8, 8},
                      RateCase{"StopsAtTheEndOfAOneShotLoop", 8, 1, false, 16, 8},
                      RateCase{"LoopsOnPastTheDuration", 8, 1, true, 16, 16},
                      RateCase{"FractionsCarryOverFrames", 4, 2, false, 8, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// A step covers its stretch of the loop from its start up to, not including, its end: a burst fires
// in the step that starts at or passes its time.
TEST_F(Emission, BurstsFireOnceAtTheirTimeInEachLoop) {
  ParticleSystem& ps = MakeSystem([](ParticleSystem& s) {
    s.emission.duration = 1.0f;
    s.emission.looping = true;
    s.emission.bursts = {{0.5f, 5}};
  });
  Step(4);  // [0, 0.5)
  EXPECT_EQ(ps.ParticleCount(), 0);
  Step(1);  // [0.5, 0.625)
  EXPECT_EQ(ps.ParticleCount(), 5);
  Step(7);  // on to 0.5 s into the second loop
  EXPECT_EQ(ps.ParticleCount(), 5);
  Step(1);
  EXPECT_EQ(ps.ParticleCount(), 10);
}

TEST_F(Emission, TheCapHoldsBackWhatWouldExceedIt) {
  ParticleSystem& ps = MakeSystem([](ParticleSystem& s) {
    // Of the 50 particles due at time 0 only 20 fit. The direct Emit further down is held to the
    // same cap.
    s.emission.bursts = {{0.0f, 50}};
    s.emission.maxParticles = 20;
  });
  Step(2);
  EXPECT_EQ(ps.ParticleCount(), 20);
  ps.Emit(5);
  EXPECT_EQ(ps.ParticleCount(), 20);
}

TEST_F(Emission, ParticlesDieWhenTheirLifetimeRunsOut) {
  ParticleSystem& ps = MakeSystem([](ParticleSystem& s) {
    s.emission.playOnActivate = false;
    s.start.lifetime = 0.5f;
  });
  // Emitted between steps, so the first step already ages the particles by a full 0.125 s. The
  // fourth brings them to exactly 0.5 s, and reaching the lifetime counts as death.
  ps.Emit(3);
  Step(3);  // 0.375 s
  EXPECT_EQ(ps.ParticleCount(), 3);
  Step(1);  // 0.5 s
  EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(Emission, ColourAndSizeRunFromBirthToDeath) {
  ParticleSystem& ps = MakeSystem([](ParticleSystem& s) {
    s.emission.playOnActivate = false;
    s.start.lifetime = 1.0f;
    s.start.size = 0.4f;
    s.start.color = Color{1, 0.5f, 1, 1};
    // The values over the lifetime multiply the start values. Halfway, the green factor is 0.5,
    // giving 0.5 * 0.5 = 0.25. The size factor runs from 2 to 0, so the size goes from 0.4 * 2 =
    // 0.8 to 0.4 * 1 = 0.4.
    s.overLifetime.colorAtDeath = Color{1, 0, 0, 0};
    s.overLifetime.sizeAtBirth = 2.0f;
    s.overLifetime.sizeAtDeath = 0.0f;
  });
  ps.Emit(1);
  const Particle born = ps.LiveParticles()[0];
  EXPECT_FLOAT_EQ(ps.CurrentSize(born), 0.8f);
  EXPECT_EQ(ps.CurrentColor(born), (Color{1, 0.5f, 1, 1}));
  Step(4);  // half its life
  const Particle half = ps.LiveParticles()[0];
  EXPECT_FLOAT_EQ(ps.CurrentSize(half), 0.4f);
  const Color c = ps.CurrentColor(half);
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.g, 0.25f);
  EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST_F(Emission, GravityBendsTheFlightAndAPauseFreezesIt) {
  ParticleSystem& ps = MakeSystem([](ParticleSystem& s) {
    s.emission.playOnActivate = false;
    s.gravityModifier = 1.0f;
  });
  EmitParams params;
  params.position = Vec3{0, 10, 0};
  params.velocity = Vec3{2, 0, 0};
  ps.Emit(params);
  Step(8);  // one second
  const Particle& p = ps.LiveParticles()[0];
  EXPECT_NEAR(p.position.x, 2.0f, 1e-3f);
  // Eight coarse steps do not give exactly 0.5 g: moving before updating the velocity falls 0.4375
  // g, moving after it 0.5625 g. The bound of 0.4 g admits either order.
  EXPECT_LT(p.position.y, 10.0f - 0.5f * kStandardGravity * 0.8f);  // fallen about half g t²
  EXPECT_NEAR(p.velocity.y, -kStandardGravity, 1e-3f);

  const Vec3 before = p.position;
  // Steps go on at a time scale of 0, but they must carry no time to the particles.
  world.time().timeScale = 0;
  Step(8);
  EXPECT_EQ(ps.LiveParticles()[0].position, before);
}

TEST_F(Emission, ReplacedParticlesFlyOnFromWhereTheyWerePut) {
  ParticleSystem& ps = MakeSystem([](ParticleSystem& s) {
    s.emission.playOnActivate = false;
    s.emission.maxParticles = 2;
  });
  ps.Emit(2);
  // Larger than the live count, so the returned 2 shows that GetParticles reports how many it
  // wrote and not the room it was given.
  std::array<Particle, 4> read{};
  ASSERT_EQ(ps.GetParticles(read), 2);

  std::vector<Particle> replaced(3);
  for (size_t i = 0; i < replaced.size(); ++i) {
    replaced[i].position = Vec3{float(i), 0, 0};
    replaced[i].velocity = Vec3{0, 1, 0};
    replaced[i].remainingLifetime = 1.0f;
  }
  ps.SetParticles(replaced);
  ASSERT_EQ(ps.ParticleCount(), 2);  // the third is beyond the cap
  Step(1);
  // The second particle was put at x = 1 with an upward speed of 1, so one step lifts it by 1 *
  // kStep.
  EXPECT_EQ(ps.LiveParticles()[1].position, (Vec3{1, kStep, 0}));
}

TEST_F(Emission, ShorteningTheDurationWhileEmittingEndsTheLoopAtTheNextStep) {
  ParticleSystem& ps = MakeSystem([](ParticleSystem& s) {
    s.emission.rateOverTime = 8;
    s.emission.duration = 4.0f;
  });
  Step(4);  // half a second in
  // The loop stands at 0.5 s, already past the new end, so the step must test for having passed
  // the end and not for meeting it exactly.
  ps.emission.duration = 0.25f;
  Step(1);
  EXPECT_FALSE(ps.IsEmitting());
  const int count = ps.ParticleCount();
  // With lifetimes of 10 s nothing dies in these steps, so an unchanged count means that nothing
  // was emitted.
  Step(4);
  EXPECT_EQ(ps.ParticleCount(), count);
}

}  // namespace
}  // namespace engine::test
