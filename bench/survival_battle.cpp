// A whole survival battle of the bot player, headless, as `skelvane-sim --survival --player bot`
// plays it: the game's own start-up, content and scenes, the bot's touches, a fixed step of 1/60 s,
// from the new game to the King's fall. Two figures:
//   - the battle's speed, in game seconds per second of the frames' wall-clock time (target: at least
//     1,000 times real time on one core), and per second of the thread's CPU time, which a loaded
//     machine does not distort;
//   - the frame cost at the battle's peak: the most invaders alive at once, and the mean and longest
//     frame among the frames with at least nine tenths of that many.
// The battle is played once; the seed makes it the same battle every time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/context_main.h"
#include "app/common/battle_start.h"
#include "app/common/bot_player.h"
#include "app/common/game_host.h"
#include "app/common/temporary_save_folder.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battlefield/unit.h"
#include "game/core/game_manager.h"

namespace {

// The source tree's content folder, found from this file: the benchmarks run from the build tree.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
constexpr float kDt = 1.0f / 60.0f;
constexpr double kLongestBattleSeconds = 3600;
constexpr uint64_t kSeed = 1;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

int LiveInvaders(engine::World& world) {
  static std::vector<game::Unit*> units;
  units.clear();
  world.FindAll<game::Unit>(units);
  return static_cast<int>(std::count_if(units.begin(), units.end(), [](const game::Unit* u) { return u->IsAlive; }));
}

struct Frame {
  double seconds;
  int invaders;
};

void BM_SurvivalBattle(benchmark::State& state) {
  engine::Logger::SetEcho(false);
  for (auto _ : state) {
    std::string error;
    app::TemporarySaveFolder save;
    if (!save.Create(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    app::RunOptions options;
    options.contentDir = kContent.string();
    options.survival = true;
    options.unlockAll = true;
    options.player = app::PlayerKind::Bot;
    options.seed = kSeed;
    options.saveDir = save.Path().string();
    app::GameHost host(options);
    host.Prepare();
    app::BotPlayer bot(nullptr, false);
    host.engine().SetInputSource(&bot);
    bool started = false;
    host.Start([&host, &started, &error] { started = app::StartRequestedBattle(host.options(), error); });
    while (!host.Loaded()) host.Step(kDt);
    if (!started) {
      state.SkipWithError(error.c_str());
      return;
    }

    // From the new game to the King's fall (the frame of the fall runs to its end).
    // Only the steps are timed, not the counting of invaders between them.
    std::vector<Frame> frames;
    frames.reserve(static_cast<size_t>(kLongestBattleSeconds / kDt));
    double cpuSeconds = 0;
    while (game::GameManager::State() == game::GameState::PLAY && frames.size() * kDt < kLongestBattleSeconds) {
      const double cpuBefore = ThreadCpuSeconds();
      const auto before = std::chrono::steady_clock::now();
      host.Step(kDt);
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - before;
      cpuSeconds += ThreadCpuSeconds() - cpuBefore;
      frames.push_back({took.count(), LiveInvaders(host.world())});
    }
    host.engine().SetInputSource(nullptr);

    double wall = 0;
    int peak = 0;
    for (const Frame& f : frames) {
      wall += f.seconds;
      peak = std::max(peak, f.invaders);
    }
    double peakSum = 0, peakLongest = 0;
    int peakFrames = 0;
    for (const Frame& f : frames)
      if (f.invaders * 10 >= peak * 9) {
        peakSum += f.seconds;
        peakLongest = std::max(peakLongest, f.seconds);
        ++peakFrames;
      }
    const double gameSeconds = static_cast<double>(frames.size()) * kDt;
    state.SetIterationTime(wall);
    state.counters["game_seconds"] = gameSeconds;
    state.counters["x_real_time_wall"] = gameSeconds / wall;
    state.counters["x_real_time_cpu"] = gameSeconds / cpuSeconds;
    state.counters["peak_invaders"] = peak;
    state.counters["peak_frame_ms_mean"] = peakFrames ? 1000 * peakSum / peakFrames : 0;
    state.counters["peak_frame_ms_longest"] = 1000 * peakLongest;
    state.counters["peak_frames"] = peakFrames;
  }
}
BENCHMARK(BM_SurvivalBattle)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

SKELVANE_BENCHMARK_MAIN()
