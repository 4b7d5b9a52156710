#include "app/sim/sim_run.h"

#include <chrono>
#include <cmath>

namespace app {

nlohmann::ordered_json SimRun::Run() {
  auto wallStart = std::chrono::steady_clock::now();
  const RunOptions& o = host_.options();
  engine::World& world = host_.world();
  const auto frames = static_cast<uint64_t>(std::ceil(o.maxSeconds / o.dt - 1e-9));
  for (uint64_t i = 0; i < frames; ++i) {
    host_.Step(static_cast<float>(o.dt));
    trace_.SetClock(world.time().frameCount, world.time().time);
  }
  auto wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart).count();
  nlohmann::ordered_json summary;
  summary["mode"] = o.survival ? "survival" : (o.mission ? "mission" : "menu");
  summary["mission"] = o.mission ? nlohmann::ordered_json(*o.mission) : nlohmann::ordered_json();
  summary["result"] = "timeout";
  summary["game_time"] = std::round(world.time().time * 1000.0) / 1000.0;
  summary["frames"] = world.time().frameCount;
  summary["wall_ms"] = wallMs;
  return summary;
}

}  // namespace app
