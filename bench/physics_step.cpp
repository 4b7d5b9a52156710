// One frame of physics for a crowded battle: 1,000 moving bodies with trigger colliders (invaders),
// 15 trigger volumes (Guards' reach) and 100 overlap queries (spells). Targets: at most 0.5 ms a
// frame on one core, and no heap allocation in a frame once warm. Allocations are counted by the
// allocation counter (bench/allocation_counter), over the timed frames only.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "bench/context_main.h"
#include "bench/allocation_counter/allocation_counter.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_colliders.h"

namespace {

using namespace engine;

constexpr int kBodies = 1000;
constexpr int kVolumes = 15;
constexpr int kQueries = 100;
constexpr int kUnitLayer = 8;
constexpr int kFramesEachWay = 180;  // bodies turn back every three seconds, so the battle never ends

// What a Guard does with contacts: keeps count of who is inside.
struct Reach : Component {
  // The count is right only while each begin is matched by one end, because nothing here resets
  // it.
  int inside = 0;
  void OnTriggerBegin(const TriggerContact&) override { ++inside; }
  void OnTriggerEnd(const TriggerContact&) override { --inside; }
};

class Battle {
 public:
  Battle() {
    // The fixed seed gives each battle the same crowd and query spots. All draws share one
    // sequence, so changing kBodies or the order of the Range calls changes everything drawn after
    // that point.
    Random random(2024);
    for (int i = 0; i < kVolumes; ++i) {
      GameObject& guard = world_.CreateObject("Guard");
      // Three rows of five, 10 apart in x and 8 apart in z: volume 7 has i % 5 = 2 and i / 5 = 1,
      // so it stands at (0, 0, 8).
      guard.transform().localPosition = {-20.0f + 10.0f * float(i % 5), 0, 8.0f * float(i / 5)};
      auto& reach = guard.AddComponent<SphereCollider>();
      reach.radius = 3;
      reach.isTrigger = true;
      guard.AddComponent<Reach>();
    }
    for (int i = 0; i < kBodies; ++i) {
      GameObject& unit = world_.CreateObject("Unit");
      unit.layer = kUnitLayer;
      unit.transform().localPosition = {random.Range(-30.f, 30.f), 0, random.Range(-40.f, 60.f)};
      Collider* collider;
      if (i % 2) {
        auto& capsule = unit.AddComponent<CapsuleCollider>();
        capsule.radius = 0.35f;
        capsule.height = 1.8f;
        capsule.center = {0, 0.9f, 0};
        collider = &capsule;
      } else {
        auto& sphere = unit.AddComponent<SphereCollider>();
        sphere.radius = 0.4f;
        collider = &sphere;
      }
      collider->isTrigger = true;
      auto& body = unit.AddComponent<Rigidbody>();
      body.velocity = {random.Range(-0.5f, 0.5f), 0, random.Range(-3.f, 3.f)};
      bodies_.push_back(&body);
    }
    for (int q = 0; q < kQueries; ++q) {
      spots_.push_back({random.Range(-30.f, 30.f), 0.5f, random.Range(-40.f, 60.f)});
      sizes_.push_back(random.Range(1.5f, 4.f));
    }
    // These 720 frames contain four turns, at 180, 360, 540 and 720; an even number, so timing
    // starts on an outward leg. Running them in the constructor keeps list growth out of the loop
    // that Measure counts.
    for (int frame = 0; frame < 4 * kFramesEachWay; ++frame) Frame();  // warm up: every list at its largest
  }

  void Step() {
    // The counter rises before the test, so the first turn falls on call 180 and not on call 0,
    // and the turned velocity already applies to that frame's physics step.
    if (++frame_ % kFramesEachWay == 0)
      for (Rigidbody* b : bodies_) b->velocity = b->velocity * -1.0f;
    // Time moves by a fixed sixtieth of a second however long the real frame took. Physics is
    // stepped directly rather than through World::Step, so the components' own updates stay out of
    // the measurement.
    world_.time().Advance(1 / 60.f);
    physics_.Step(world_, FramePhase::Physics);
  }

  void Queries() {
    for (int q = 0; q < kQueries; ++q) {
      // Odd queries gather into a growable vector, even ones into a span of ten entries. Both
      // buffers are members, so their storage lasts from frame to frame.
      if (q % 2) {
        found_ += physics_.OverlapSphere(spots_[size_t(q)], sizes_[size_t(q)], LayerMask::Of({kUnitLayer}), all_);
      } else {
        Vec3 half{sizes_[size_t(q)], 1, sizes_[size_t(q)]};
        found_ += physics_.OverlapBox(spots_[size_t(q)], half, LayerMask::Of({kUnitLayer}), std::span(capped_));
      }
    }
  }

  void Frame() {
    Step();
    Queries();
  }

  size_t Contacts() const { return physics_.ContactCount(); }
  size_t Found() const { return found_; }

 private:
  World world_;
  // Takes world_ by reference, so it must be declared after it, and it is then destroyed before
  // it.
  PhysicsSystem physics_{world_};
  std::vector<Rigidbody*> bodies_;
  std::vector<Vec3> spots_;
  std::vector<float> sizes_;
  std::vector<Collider*> all_;
  std::array<Collider*, 10> capped_{};
  uint64_t frame_ = 0;
  size_t found_ = 0;
};

// Builds a new, warmed battle on each call, outside the timed loop; the library may call a
// benchmark several times while it settles on an iteration count.
template <typename Work>
void Measure(benchmark::State& state, Work work) {
  Battle battle;
  size_t allocations = 0;
  for (auto _ : state) {
    long before = engine::test::AllocationCount();
    work(battle);
    allocations += static_cast<size_t>(engine::test::AllocationCount() - before);
  }
  double frames = double(state.iterations());
  state.counters["allocations_per_frame"] = double(allocations) / frames;
  state.counters["contacts"] = double(battle.Contacts());
  benchmark::DoNotOptimize(battle.Found());
}

void BM_PhysicsFrame(benchmark::State& state) { Measure(state, [](Battle& b) { b.Frame(); }); }
void BM_PhysicsStepOnly(benchmark::State& state) { Measure(state, [](Battle& b) { b.Step(); }); }
// No step runs between the queries, so each iteration repeats the same 100 over bodies that stay
// where the warm-up left them.
void BM_OverlapQueriesOnly(benchmark::State& state) { Measure(state, [](Battle& b) { b.Queries(); }); }

BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlapQueriesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

SKELVANE_BENCHMARK_MAIN()
