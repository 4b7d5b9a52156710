// The stop notification: once per play, when emission is over and the last particle is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "tests/particles/particle_world.h"

namespace engine::test {
namespace {

// What a pooled effect does with the notification: an operation named in the system's OnStopped.
struct RecycleProbe : Component {
  std::vector<std::string>* log = nullptr;
  void Recycle() { log->push_back("callback"); }
};

class ParticleStop : public ParticleWorld {
 protected:
  ParticleStop() { TypeRegistry::Global().Component<RecycleProbe>("RecycleProbe").Operation("Recycle", &RecycleProbe::Recycle); }

  // A one-shot burst of three at time 0, told of its stop; frames count from its activation.
  ParticleSystem& Burst(float duration, float lifetime, bool looping = false) {
    ParticleSystem& ps = MakeSystem([&](ParticleSystem& s) {
      s.emission.duration = duration;
      s.emission.looping = looping;
      s.emission.bursts = {{0.0f, 3}};
      s.start.lifetime = lifetime;
    });
    madeAt = world.time().frameCount;
    ps.Stopped.Subscribe([this, &ps] {
      stops.push_back(world.time().frameCount - madeAt);
      log.push_back("event");
      EXPECT_FALSE(ps.IsPlaying());
    });
    return ps;
  }

  uint64_t madeAt = 0;
  std::vector<uint64_t> stops;  // frames (since the system was made) in which Stopped was raised
  std::vector<std::string> log;
};

struct StopCase {
  const char* name;
  float duration, lifetime;
  uint64_t stopFrame;
};

TEST_F(ParticleStop, ComesWithTheLaterOfTheEmissionsEndAndTheLastDeath) {
  // Born at the end of frame 1, a particle of lifetime L dies in frame 1 + L / kStep; an emission of
  // duration D ends in frame D / kStep.
  const StopCase cases[] = {
      {"particles outlive the emission", 0.25f, 1.0f, 9},
      {"the emission outlasts its particles", 2.0f, 0.25f, 16},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    stops.clear();
    ParticleSystem& ps = Burst(c.duration, c.lifetime);
    for (int i = 0; i < 40; ++i) {
      if (stops.empty()) {
        EXPECT_TRUE(ps.IsPlaying());
        EXPECT_TRUE(ps.IsAlive());
      }
      Step();
    }
    EXPECT_EQ(stops, std::vector<uint64_t>{c.stopFrame}) << "once, in that frame";
    EXPECT_FALSE(ps.IsAlive());
    world.Destroy(ps.gameObject());
    Step();
  }
}

TEST_F(ParticleStop, EventThenTheContentsCallbacksOnTheSameObject) {
  ParticleSystem& ps = Burst(0.125f, 0.125f);
  RecycleProbe& probe = ps.gameObject().AddComponent<RecycleProbe>();
  probe.log = &log;
  ps.onStopped.Add(ps.gameObject(), "Recycle");
  Step(4);
  EXPECT_EQ(log, (std::vector<std::string>{"event", "callback"}));
}

TEST_F(ParticleStop, LoopingSystemStopsOnlyAfterStopAndItsLastParticle) {
  // Loops of 4 frames burst in frames 1, 5, 9, ...; each burst lives 6 frames.
  ParticleSystem& ps = Burst(0.5f, 0.75f, /*looping=*/true);
  Step(40);
  EXPECT_TRUE(stops.empty()) << "a loop never ends by itself";
  ps.Stop();
  EXPECT_FALSE(ps.IsPlaying());
  EXPECT_GT(ps.ParticleCount(), 0) << "live particles fly on after Stop";
  Step(10);
  EXPECT_EQ(stops, std::vector<uint64_t>{43}) << "the burst of frame 37 is the last to die";
}

TEST_F(ParticleStop, EveryPlayIsToldOnceAndClearingFinishesAtOnce) {
  ParticleSystem& ps = Burst(0.25f, 10.0f);
  Step(4);
  EXPECT_TRUE(stops.empty());
  ps.Clear();  // emission over, nothing left alive
  Step();
  EXPECT_EQ(stops.size(), 1u);
  ps.Play();
  Step(3);
  ps.Clear();
  Step();
  EXPECT_EQ(stops.size(), 2u);
  Step(20);
  EXPECT_EQ(stops.size(), 2u);
}

TEST_F(ParticleStop, DeactivationClearsWithoutTellingAndReactivationPlaysAgain) {
  ParticleSystem& ps = Burst(0.25f, 1.0f);
  Step(3);
  ps.gameObject().SetActive(false);
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsPlaying());
  Step(20);
  EXPECT_TRUE(stops.empty());
  ps.gameObject().SetActive(true);
  madeAt = world.time().frameCount;
  Step(20);
  EXPECT_EQ(stops, std::vector<uint64_t>{9});
}

TEST_F(ParticleStop, ParticlesGivenToAStoppedSystemAreWaitedFor) {
  ParticleSystem& ps = MakeSystem([](ParticleSystem& s) { s.emission.playOnActivate = false; });
  madeAt = world.time().frameCount;
  ps.Stopped.Subscribe([this] { stops.push_back(world.time().frameCount - madeAt); });
  Step(5);
  EXPECT_TRUE(stops.empty()) << "never alive, nothing to tell";
  EmitParams p;
  p.startLifetime = 0.25f;
  ps.Emit(p, 2);
  Step(3);
  EXPECT_EQ(stops, std::vector<uint64_t>{7});
}

}  // namespace
}  // namespace engine::test
