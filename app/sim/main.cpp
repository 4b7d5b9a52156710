// skelvane-sim: the game without a window, for end-to-end tests, designers and benchmarks. Its exit
// statuses are every executable's (exit_status.h).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/common/battle_start.h"
#include "app/common/battlefield_trace_hooks.h"
#include "app/common/bot_player.h"
#include "app/common/exit_status.h"
#include "app/common/game_host.h"
#include "app/common/game_input_script.h"
#include "app/common/run_options.h"
#include "app/common/standard_output.h"
#include "app/common/temporary_save_folder.h"
#include "app/common/spell_trace_hooks.h"
#include "app/common/trace.h"
#include "app/common/trace_hooks.h"
#include "app/sim/progression_flags.h"
#include "app/sim/sim_run.h"
#include "engine/core/quoted_start.h"
#include "engine/ui/ui_probe.h"
#include "platform/files/durable_file.h"

namespace {

constexpr const char* kProgram = "skelvane-sim";

int CannotRun(const std::string& message) { return app::Refuse(kProgram, app::ExitStatus::CannotRun, message); }
int Refuse(const std::string& message) { return app::Refuse(kProgram, app::ExitStatus::BadInvocation, message); }

// The flags only the simulator knows: the player's possessions (progression_flags.h) and the dump of
// the screen at the end.
const std::vector<app::FlagDefinition>& SimFlags() {
  static const std::vector<app::FlagDefinition> flags = [] {
    std::vector<app::FlagDefinition> all = app::ProgressionFlags();
    all.push_back(
        {"ui-dump", "FILE", "at the end, every visible interface element (path, rectangle, text, alpha, interactable) as JSON"});
    all.push_back({"after-battle", "SECONDS", "game seconds to play on once the battle has ended (the results screen and where it leads); default 0"});
    return all;
  }();
  return flags;
}

int Run(int argc, char** argv) {
  app::RunOptions options;
  std::vector<std::pair<std::string, std::string>> extra;
  std::string error;
  const std::vector<app::FlagDefinition>& simFlags = SimFlags();
  if (!app::ParseRunOptions(argc, argv, simFlags, options, extra, error)) {
    if (error == "help") {
      std::fputs(app::UsageText(kProgram, simFlags, "a fresh temporary folder, removed at exit").c_str(), stdout);
      return app::FinishStandardOutput(error) ? static_cast<int>(app::ExitStatus::Completed) : CannotRun(error);
    }
    return Refuse(error + "\n(see skelvane-sim --help)");
  }
  app::ProgressionSetup progression;
  std::string uiDump;
  double afterBattle = 0;
  for (const auto& [name, value] : extra) {
    if (name == "after-battle") {
      char* end = nullptr;
      afterBattle = std::strtod(value.c_str(), &end);
      if (value.empty() || *end != '\0' || !(afterBattle >= 0 && afterBattle <= 86400))
        return Refuse("--after-battle: expected seconds from 0 to 86400, got \"" + engine::QuotedStart(value) + "\"\n(see skelvane-sim --help)");
    } else if (name == "ui-dump") {
      if (value.empty()) return Refuse("--ui-dump: expected a file name\n(see skelvane-sim --help)");
      uiDump = value;
    } else if (!app::ParseProgressionFlag(name, value, progression, error)) {
      return Refuse(error);
    }
  }
  app::TraceWriter trace;
  if (!trace.Open(options.traceFile, error)) return Refuse(error);
  // A run without a save folder of its own never touches the player's.
  app::TemporarySaveFolder temporarySave;
  if (options.saveDir.empty()) {
    if (!temporarySave.Create(error)) return CannotRun(error);
    options.saveDir = temporarySave.Path().string();
  }
  app::GameHost host(options);
  host.Prepare();
  trace.SetClock(&host.world().time());
  app::GameInputScript script(host);
  if (!options.inputFile.empty()) {
    script.Load(options.inputFile);
    host.engine().SetInputSource(&script.source());
  }
  app::BotPlayer bot(options.inputFile.empty() ? nullptr : &script.source(), !options.mission && !options.survival && options.inputFile.empty());
  if (options.player == app::PlayerKind::Bot) host.engine().SetInputSource(&bot);
  app::TraceHooks hooks(host, trace);
  app::BattlefieldTraceHooks battleHooks(trace);
  if (!app::SaveProgressionSetup(progression, host.content(), error)) return Refuse(error);
  app::SpellTraceHooks spellHooks(trace);
  host.Start([&host, &progression] {
    app::ChoosePotions(progression);
    std::string refusal;
    if (!app::StartRequestedBattle(host.options(), refusal)) host.Refuse(refusal);
  });
  app::SimRun run(host, script.RecordedSteps(), afterBattle);
  const nlohmann::ordered_json summary = run.Run();
  host.engine().SetInputSource(nullptr);
  // A tap the run ended before is a script that did not play as written.
  if (const std::string late = script.UnplayedTap(host.world().time().unscaledTime); !late.empty())
    host.Refuse(late);
  // What happened up to the refused tap is what a tester needs to see why.
  if (host.Refusal()) return trace.Finish(error) ? Refuse(*host.Refusal()) : CannotRun(error);
  if (!uiDump.empty() &&
      !platform::WriteOutputFile(uiDump, engine::UiProbe::Dump(host.world()).dump(2) + "\n", error))
    return CannotRun("--ui-dump: " + error);
  if (!trace.Finish(error)) return CannotRun(error);
  if (options.json) std::printf("%s\n", summary.dump().c_str());
  if (!app::FinishStandardOutput(error)) return CannotRun(error);
  // A run whose progress did not all reach the disk must not end as if it had.
  if (const platform::DamagedStoreHandler* stores = host.services().damagedStores.get();
      stores && !stores->Failures().empty())
    return CannotRun("progress could not be saved: " + stores->Failures().front());
  return static_cast<int>(app::ExitStatus::Completed);
}

}  // namespace

int main(int argc, char** argv) {
  // Whatever escapes still ends with a message and its status, never an abort.
  return app::RunGuarded(kProgram, [argc, argv] { return Run(argc, argv); });
}
