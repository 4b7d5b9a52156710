// skelvane-sim: the game without a window, for end-to-end tests, designers and benchmarks.
#include <cstdio>
#include <string>

#include "app/common/game_host.h"
#include "app/common/run_options.h"
#include "app/common/trace.h"
#include "app/common/trace_hooks.h"
#include "app/sim/sim_run.h"
#include "engine/core/content_error.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
  app::RunOptions options;
  std::vector<std::pair<std::string, std::string>> extra;
  std::string error;
  if (!app::ParseRunOptions(argc, argv, {}, options, extra, error)) {
    if (error == "help") {
      std::fputs(app::UsageText("skelvane-sim", {}).c_str(), stdout);
      return 0;
    }
    std::fprintf(stderr, "skelvane-sim: %s\n(see skelvane-sim --help)\n", error.c_str());
    return 2;
  }
  app::TraceWriter trace;
  if (!trace.Open(options.traceFile, error)) {
    std::fprintf(stderr, "skelvane-sim: %s\n", error.c_str());
    return 2;
  }
  app::GameHost host(options);
  nlohmann::ordered_json summary;
  try {
    host.Prepare();
    app::TraceHooks hooks(host, trace);
    host.Start();
    app::SimRun run(host, trace);
    summary = run.Run();
  } catch (const engine::ContentError& e) {
    std::fprintf(stderr, "skelvane-sim: bad content: %s\n", e.what());
    return 3;
  }
  if (options.json) std::printf("%s\n", summary.dump().c_str());
  return 0;
}
