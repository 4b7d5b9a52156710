#include "app/sim/sim_run.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>

#include "app/common/focus_pause.h"
#include "app/common/run_summary.h"

namespace app {

nlohmann::ordered_json SimRun::Run() {
  auto wallStart = std::chrono::steady_clock::now();
  const RunOptions& o = host_.options();
  engine::World& world = host_.world();
  RunSummary summary;
  FocusPause focus;
  // The frame in which the battle ends runs to its end, so its late step and analytics are complete.
  // Game time goes on while paused (the time scale is 0, not the frames), so what follows the battle
  // is counted in unscaled time.
  std::optional<double> overAt;
  auto done = [&] {
    if (host_.Refusal() || host_.services().application->QuitRequested()) return true;
    if (!summary.BattleOver()) return false;
    if (!overAt) overAt = world.time().unscaledTime;
    return world.time().unscaledTime - *overAt >= afterBattle_ - 1e-9;
  };
  if (recorded_.empty()) {
    const auto frames = static_cast<uint64_t>(std::ceil(o.maxSeconds / o.dt - 1e-9));
    for (uint64_t i = 0; i < frames && !done(); ++i) host_.Step(static_cast<float>(o.dt));
  } else {
    // As the window played it: the focus change first, then the frame.
    for (size_t i = 0; i < recorded_.size() && !done(); ++i) {
      if (recorded_[i].focusLost) focus.FocusLost(world);
      if (recorded_[i].focusGained) focus.FocusGained(world);
      host_.Step(recorded_[i].seconds);
    }
  }
  const auto wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart);
  return summary.Summary(o, world.time(), static_cast<int64_t>(wallMs.count()));
}

}  // namespace app
