// One frame of a crowded battle: 500 live invaders of the game's own templates walking the
// Battlefield scene's way-point graph and fighting its Guards, with deaths, coin bursts and returns to
// the pool going on, as the simulator steps it (physics, game code, delayed calls, animation, late
// step, particles). Targets: at most 1 ms of simulation a frame on one core, and no heap allocation
// in a frame once the pool is warm. Allocations are counted by the allocation counter, over
// the timed frames only.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/allocation_counter/allocation_counter.h"
#include "app/common/engine_runtime.h"
#include "app/common/game_host.h"
#include "engine/core/content_library.h"
#include "engine/core/log.h"
#include "game/battlefield/battlefield.h"
#include "game/battlefield/guard.h"
#include "game/battlefield/invader_release.h"
#include "game/battlefield/unit.h"
#include "game/core/game_manager.h"
#include "game/core/game_settings.h"

namespace {

// The source tree's content folder, found from this file: the benchmarks run from the build tree.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
constexpr int kLiveInvaders = 500;
constexpr float kDt = 1.0f / 60.0f;
constexpr int kWarmFrames = 60 * 40;  // long enough for every kind to have died and come back
const char* const kKinds[] = {"Footman", "Spearman", "Raider", "Giant", "Ram"};


class Battle {
 public:
  Battle() {
    app::RegisterAllTypes();
    runtime_.LoadLibraries(kContent);
    content_.Load(kContent);
    world_.SetSceneSource(&content_);
    runtime_.Attach(world_);
    game::GameSettings::shadow = true;
    game::GameSettings::lifeBar = true;
    world_.LoadScene("Battlefield");
    game::GameManager::State = game::GameState::PLAY;
    for (const char* kind : kKinds) kinds_.push_back(content_.Template(kind)->GetComponent<game::Unit>());
    world_.FindAll<game::Guard>(guards_);
    replacements_.reserve(kLiveInvaders);
    game::Battlefield::OnDied.Subscribe([this](game::Killable& dead) {
      if (!dynamic_cast<game::Unit*>(&dead)) return;
      --live_;
      // The pool names each invader after its template: the fallen one's kind comes back.
      for (size_t i = 0; i < std::size(kKinds); ++i)
        if (dead.gameObject().name == kKinds[i]) replacements_.push_back(kinds_[i]);
    });
  }

  ~Battle() { runtime_.Detach(world_); }

  void Frame() {
    // The Guards hold out for ever, so the battle never ends; the invaders they kill are replaced.
    for (game::Guard* guard : guards_) guard->currentLife = 1'000'000;
    // The first crowd is mostly soldiers, one in twenty a giant or a ram; from then on each death is
    // replaced by its own kind, so the crowd keeps its mix and every replacement comes from the pool.
    for (const game::Unit* kind : replacements_) game::ReleaseInvaderRandomly(*kind, -1);
    live_ += static_cast<int>(replacements_.size());
    replacements_.clear();
    for (; live_ < kLiveInvaders; ++live_, ++next_)
      game::ReleaseInvaderRandomly(*kinds_[static_cast<size_t>(next_ % 20 == 0 ? 3 + (next_ / 20) % 2 : next_ % 3)], -1);
    world_.Step(kDt);
  }
  int Live() const { return live_; }

 private:
  app::EngineRuntime runtime_;  // the game's engine systems, with no input and no sound device
  engine::ContentLibrary content_;
  engine::World world_;
  std::vector<const game::Unit*> kinds_;
  std::vector<game::Guard*> guards_;
  std::vector<const game::Unit*> replacements_;  // kinds of this frame's dead, to release next frame
  int live_ = 0;
  int next_ = 0;
};

void BM_BattleFrame(benchmark::State& state) {
  engine::Logger::SetEcho(false);
  Battle battle;
  for (int i = 0; i < kWarmFrames; ++i) battle.Frame();
  const long before = engine::test::AllocationCount();
  for (auto _ : state) battle.Frame();
  const size_t allocations = static_cast<size_t>(engine::test::AllocationCount() - before);
  state.counters["allocations_per_frame"] = double(allocations) / double(state.iterations());
  state.counters["live_invaders"] = battle.Live();
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
