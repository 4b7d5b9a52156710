// The engine's own cost of a frame with 10,000 active components, and what a busy battle's bookkeeping
// costs on top: timed routines that start, wait every way there is and end; delayed calls by name that
// are scheduled, repeated and cancelled; scene queries. Targets: a few nanoseconds a component a frame,
// and no heap allocation in a frame once warm. Allocations are counted by the allocation
// counter, over the timed frames only.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/context_main.h"
#include "bench/allocation_counter/allocation_counter.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"

namespace {

using namespace engine;

constexpr int kComponents = 10000;
constexpr int kTargets = 200;    // what the queries look for
constexpr int kCaptains = 400;   // the busy ones, acting in turns
constexpr int kTurns = 4;        // a captain acts every fourth frame
constexpr int kWarmFrames = 600; // every list and pool at its largest before timing
constexpr float kFrame = 1 / 60.f;

// The bulk of a battle: components that do a little every frame and nothing else.
struct Idle : Component {
  int updates = 0;
  void OnUpdate() override { ++updates; }
  void OnLateUpdate() override { ++updates; }
};

// What the queries look for.
struct Target : Idle {};

// Runs a unit's bookkeeping: a volley routine that waits one frame, scaled seconds, a condition and a
// helper routine; a watch routine that waits in real time until it is stopped; a call by name after a
// delay and a repeating one that the next turn cancels; a query for the nearest target.
struct Captain : Component {
  static inline size_t volleys = 0, calls = 0;  // finished volleys, calls by name that ran
  int turn = 0;
  bool ready = false;
  RoutineHandle watch;
  Target* seen = nullptr;

  void Fire() { ++calls; }
  void Patrol() { ++calls; }

  void OnUpdate() override {
    ready = !ready;
    if (world().time().frameCount % kTurns != static_cast<uint64_t>(turn)) return;
    StartRoutine(Volley());
    if (watch) StopRoutine(watch);
    watch = StartRoutine(Watch());
    Invoke("Fire", 0.05f);
    if (IsInvoking("Patrol")) CancelInvoke("Patrol");
    else InvokeRepeating("Patrol", 0.01f, 0.02f);
    seen = world().FindFirst<Target>();
  }

  Routine Helper() {
    co_await NextFrame{};
    co_await NextFrame{};
  }
  Routine Volley() {
    float spread[8] = {};  // a frame larger than the smallest, as real routines' are
    co_await NextFrame{};
    co_await Seconds{0.05f};
    co_await Until{[this] { return ready; }};
    co_await WaitFor{StartRoutine(Helper())};
    spread[turn] = 1;
    volleys += static_cast<size_t>(spread[turn]);
  }
  Routine Watch() {
    for (;;) co_await RealSeconds{10};
  }
};

// Looks for every target once a frame into a list it keeps.
struct Scout : Component {
  std::vector<Target*> found;
  void OnCreate() override { found.reserve(kTargets); }
  void OnUpdate() override { world().FindAll(found); }
};

void RegisterCaptain() {
  static const bool registered = [] {
    TypeRegistry::Global().Component<Captain>("BenchCaptain").Operation("Fire", &Captain::Fire).Operation("Patrol", &Captain::Patrol);
    return true;
  }();
  (void)registered;
}

// 10,000 components, four to an object. With `busy`, some of them are captains and one a scout.
class Battle {
 public:
  explicit Battle(bool busy) {
    RegisterCaptain();
    int made = 0;
    GameObject* holder = nullptr;
    auto next = [&]() -> GameObject& {
      if (made++ % 4 == 0) holder = &world_.CreateObject("Unit");
      return *holder;
    };
    for (int i = 0; i < kTargets; ++i) next().AddComponent<Target>();
    if (busy) {
      next().AddComponent<Scout>();
      for (int i = 0; i < kCaptains; ++i) next().AddComponent<Captain>().turn = i % kTurns;
    }
    while (made < kComponents) next().AddComponent<Idle>();
    for (int i = 0; i < kWarmFrames; ++i) world_.Step(kFrame);
  }
  void Frame() { world_.Step(kFrame); }
  int Components() const { return world_.ComponentCount(); }

 private:
  World world_;
};

void Measure(benchmark::State& state, bool busy) {
  Battle battle(busy);
  size_t allocations = 0;
  const size_t volleys = Captain::volleys, calls = Captain::calls;
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    long before = engine::test::AllocationCount();
    battle.Frame();
    allocations += static_cast<size_t>(engine::test::AllocationCount() - before);
  }
  double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  double frames = double(state.iterations());
  state.counters["ns_per_component"] = ns / frames / battle.Components();
  state.counters["allocations_per_frame"] = double(allocations) / frames;
  // The proof that the busy frames did their work.
  state.counters["volleys_per_frame"] = double(Captain::volleys - volleys) / frames;
  state.counters["calls_per_frame"] = double(Captain::calls - calls) / frames;
}

void BM_IdleFrame(benchmark::State& state) { Measure(state, false); }
void BM_BusyFrame(benchmark::State& state) { Measure(state, true); }

BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

SKELVANE_BENCHMARK_MAIN()
