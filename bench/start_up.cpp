// The simulator's start-up, as `skelvane-sim --mission 1` starts: the game's own content and scenes
// loaded, the first battle brought in and its first frame stepped. Each iteration is a whole start in
// a fresh save folder; the figure is the thread's CPU time (UseManualTime), which a loaded machine
// distorts less than the wall clock.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "bench/context_main.h"
#include "app/common/battle_start.h"
#include "app/common/game_host.h"
#include "app/common/temporary_save_folder.h"
#include "engine/core/log.h"

namespace {

// The source tree's content folder, found from this file: the benchmarks run from the build tree.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
constexpr float kDt = 1.0f / 60.0f;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_SimulatorStartUp(benchmark::State& state) {
  engine::Logger::SetEcho(false);
  for (auto _ : state) {
    std::string error;
    app::TemporarySaveFolder save;
    if (!save.Create(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    const double before = ThreadCpuSeconds();
    {
      app::RunOptions options;
      options.contentDir = kContent.string();
      options.mission = 1;
      options.saveDir = save.Path().string();
      app::GameHost host(options);
      host.Prepare();
      bool started = false;
      host.Start([&host, &started, &error] { started = app::StartRequestedBattle(host.options(), error); });
      while (!host.Loaded()) host.Step(kDt);
      host.Step(kDt);
      state.SetIterationTime(ThreadCpuSeconds() - before);
      if (!started) {
        state.SkipWithError(error.c_str());
        return;
      }
    }
  }
}
BENCHMARK(BM_SimulatorStartUp)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

SKELVANE_BENCHMARK_MAIN()
