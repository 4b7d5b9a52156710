// skelvane-sim: the game without a window, for end-to-end tests, designers and benchmarks.
#include <cstdio>
#include <string>

#include "app/common/battle_start.h"
#include "app/common/battlefield_trace_hooks.h"
#include "app/common/bot_player.h"
#include "app/common/game_host.h"
#include "app/common/game_input_script.h"
#include "app/common/run_options.h"
#include "app/common/spell_trace_hooks.h"
#include "app/common/trace.h"
#include "app/common/trace_hooks.h"
#include "app/sim/progression_flags.h"
#include "app/sim/sim_run.h"
#include "engine/core/content_error.h"

namespace {

int Refuse(const std::string& message) {
  std::fprintf(stderr, "skelvane-sim: %s\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  app::RunOptions options;
  std::vector<std::pair<std::string, std::string>> extra;
  std::string error;
  const std::vector<app::FlagDefinition>& simFlags = app::ProgressionFlags();
  if (!app::ParseRunOptions(argc, argv, simFlags, options, extra, error)) {
    if (error == "help") {
      std::fputs(app::UsageText("skelvane-sim", simFlags).c_str(), stdout);
      return 0;
    }
    return Refuse(error + "\n(see skelvane-sim --help)");
  }
  app::ProgressionSetup progression;
  for (const auto& [name, value] : extra)
    if (!app::ParseProgressionFlag(name, value, progression, error)) return Refuse(error);
  app::TraceWriter trace;
  if (!trace.Open(options.traceFile, error)) return Refuse(error);
  app::GameHost host(options);
  nlohmann::ordered_json summary;
  try {
    host.Prepare();
    trace.SetClock(&host.world().time());
    app::GameInputScript script(host);
    if (!options.inputFile.empty()) {
      try {
        script.Load(options.inputFile);
      } catch (const engine::InputScriptError& e) {
        return Refuse(std::string("--input: ") + e.what());
      }
      host.engine().SetInputSource(&script.source());
    }
    app::BotPlayer bot(options.inputFile.empty() ? nullptr : &script.source());
    if (options.player == app::PlayerKind::Bot) host.engine().SetInputSource(&bot);
    app::TraceHooks hooks(host, trace);
    app::BattlefieldTraceHooks battleHooks(trace);
    app::SpellTraceHooks spellHooks(trace);
    if (!app::SaveProgressionSetup(progression, host.content(), error)) return Refuse(error);
    host.Start();
    if (!app::ChoosePotions(progression, error)) return Refuse(error);
    if (!app::StartRequestedBattle(options, error)) return Refuse(error);
    app::SimRun run(host, trace);
    summary = run.Run();
    host.engine().SetInputSource(nullptr);
  } catch (const engine::ContentError& e) {
    std::fprintf(stderr, "skelvane-sim: bad content: %s\n", e.what());
    return 3;
  } catch (const app::RunRefused& e) {
    return Refuse(e.what());
  }
  if (options.json) std::printf("%s\n", summary.dump().c_str());
  return 0;
}
