// Two games in one process, each in a context of its own and played a frame of each in turn, write
// the same traces as the same two games run each by the simulator on its own: nothing one game holds
// leaks into the other, whatever the order of their frames.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/common/battle_start.h"
#include "app/common/battlefield_trace_hooks.h"
#include "app/common/bot_player.h"
#include "app/common/game_host.h"
#include "app/common/game_input_script.h"
#include "app/common/run_options.h"
#include "app/common/run_summary.h"
#include "app/common/spell_trace_hooks.h"
#include "app/common/trace.h"
#include "app/common/trace_hooks.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_folder.h"

namespace {

// The parser takes its arguments as main does, so the program's name fills slot 0 and the flags
// follow. The pointers in argv lead into the strings of flags, which is taken by value and lives
// until the function returns. A parse failure marks the test as failed but does not stop it: the
// options come back as far as they were filled.
app::RunOptions Options(std::vector<std::string> flags) {
  std::vector<char*> argv{const_cast<char*>("two-games")};
  for (std::string& flag : flags) argv.push_back(flag.data());
  app::RunOptions options;
  std::vector<std::pair<std::string, std::string>> extra;
  std::string error;
  EXPECT_TRUE(app::ParseRunOptions(static_cast<int>(argv.size()), argv.data(), {}, options, extra, error)) << error;
  return options;
}

// One game assembled as the simulator assembles it, stepped a frame at a time.
class Game {
 public:
  explicit Game(app::RunOptions options) : host_(std::move(options)) {
    host_.Prepare();
    std::string error;
    EXPECT_TRUE(trace_.Open(host_.options().traceFile, error)) << error;
    // The trace is given the address of the world's clock, so host_ has to outlive trace_; the
    // order of the members sees to that.
    trace_.SetClock(&host_.world().time());
    script_ = std::make_unique<app::GameInputScript>(host_);
    script_->Load(host_.options().inputFile);
    host_.engine().SetInputSource(&script_->source());
    bot_ = std::make_unique<app::BotPlayer>(&script_->source(), /*shops=*/false);
    hooks_ = std::make_unique<app::TraceHooks>(host_, trace_);
    battleHooks_ = std::make_unique<app::BattlefieldTraceHooks>(trace_);
    spellHooks_ = std::make_unique<app::SpellTraceHooks>(trace_);
    host_.Start([this] {
      std::string refusal;
      if (!app::StartRequestedBattle(host_.options(), refusal)) host_.Refuse(refusal);
    });
    summary_ = std::make_unique<app::RunSummary>();
    // A part of a frame counts as a whole one, so 2.5 becomes 3. Taking off 1e-9 first keeps
    // rounding in the division from adding a frame: 250.0000000001 still gives 250, not 251.
    framesLeft_ = static_cast<long>(std::ceil(host_.options().maxSeconds / host_.options().dt - 1e-9));
  }
  ~Game() {
    // What it subscribed goes from its own context.
    host_.MakeCurrent();
    // The engine has to let go of the source before script_, which owns it, is destroyed. The rest
    // goes in the reverse of the order it was made: the bot, which was given the same source, goes
    // before the script, and the hooks go while trace_ and host_ still exist.
    host_.engine().SetInputSource(nullptr);
    summary_.reset();
    spellHooks_.reset();
    battleHooks_.reset();
    hooks_.reset();
    bot_.reset();
    script_.reset();
  }

  // One frame, unless the game is over; false once it is.
  bool Step() {
    if (framesLeft_ <= 0 || host_.Refusal() || summary_->BattleOver()) return false;
    --framesLeft_;
    host_.Step(static_cast<float>(host_.options().dt));
    return true;
  }

  // The last frame played may have been the other game's, so this game's context is made current
  // first. The refusal is dereferenced only when the expectation fails, which is when there is
  // one.
  void Finish() {
    host_.MakeCurrent();
    std::string error;
    EXPECT_TRUE(trace_.Finish(error)) << error;
    EXPECT_FALSE(host_.Refusal()) << *host_.Refusal();
  }

 private:
  app::GameHost host_;
  app::TraceWriter trace_;
  std::unique_ptr<app::GameInputScript> script_;
  std::unique_ptr<app::BotPlayer> bot_;
  std::unique_ptr<app::TraceHooks> hooks_;
  std::unique_ptr<app::BattlefieldTraceHooks> battleHooks_;
  std::unique_ptr<app::SpellTraceHooks> spellHooks_;
  std::unique_ptr<app::RunSummary> summary_;
  long framesLeft_ = 0;
};

// Parsing and dumping each line again gives both traces one spacing and key order, so that only
// their values are compared. A line that is not JSON throws and fails the test.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line).dump());
  return lines;
}

std::vector<std::string> Lines(const testsupport::SimOutput& run) {
  std::vector<std::string> lines;
  for (const auto& line : run.trace) lines.push_back(line.dump());
  return lines;
}

// Where two traces part, for the failure message.
std::string FirstDifference(const std::vector<std::string>& side, const std::vector<std::string>& alone) {
  for (size_t i = 0; i < std::max(side.size(), alone.size()); ++i) {
    const std::string a = i < side.size() ? side[i] : "(the end)", b = i < alone.size() ? alone[i] : "(the end)";
    if (a != b) return "line " + std::to_string(i + 1) + ":\n  side by side: " + a + "\n  alone:        " + b;
  }
  return "none";
}

TEST(TwoGames, PlayedSideBySideTheyWriteTheTracesOfTwoSeparateRuns) {
  testsupport::TempFolder folder("two-games");
  // Spawns, a fight and spells cast (their sounds and sprays included), each battle its own.
  const auto input = folder.Write("input.jsonl",
                                  "{\"t\": 0.5, \"spawn\": \"Footman\", \"count\": 8}\n"
                                  "{\"t\": 2.0, \"spawn\": \"Raider\", \"count\": 8}\n"
                                  "{\"t\": 4.0, \"gesture\": \"tap\", \"fingers\": 1, \"at\": [540, 900]}\n"
                                  "{\"t\": 6.0, \"gesture\": \"tap\", \"fingers\": 1, \"at\": [300, 700]}\n");
  struct Battle {
    std::string seed;
    std::string name;
  };
  const std::vector<Battle> battles = {{"21", "first"}, {"22", "second"}};
  auto flags = [&](const Battle& b) {
    // The date is fixed because the runs happen at different real times; between the two battles
    // only the seed differs.
    return std::vector<std::string>{"--survival", "--unlock-all", "--seed", b.seed, "--max-seconds", "25", "--input",
                                    input.string(), "--now", "2026-03-04T05:06:07Z"};
  };

  std::vector<std::vector<std::string>> alone;
  for (const Battle& b : battles) {
    const testsupport::SimOutput run = testsupport::RunSim({flags(b)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_FALSE(run.Events("death").empty()) << "the " << b.name << " battle fought nothing";
    alone.push_back(Lines(run));
  }
  ASSERT_NE(alone[0], alone[1]) << "two seeds must play differently for the comparison to mean anything";

  // The games are held by pointer because each hands out its own address and those of its members
  // while it is built, so it must stay where it is.
  std::vector<std::unique_ptr<Game>> games;
  for (const Battle& b : battles) {
    std::vector<std::string> f = flags(b);
    for (const std::string& extra : {std::string("--content"), testsupport::GameContent().string(), std::string("--save-dir"),
                                     folder.Path("save-" + b.name).string(), std::string("--trace"),
                                     folder.Path(b.name + ".jsonl").string()})
      f.push_back(extra);
    std::filesystem::create_directories(folder.Path("save-" + b.name));
    games.push_back(std::make_unique<Game>(Options(f)));
  }
  for (bool going = true; going;) {
    going = false;
    // Step stands before going: the other way round, || would skip the second game's frame
    // whenever the first had played one, and the games would no longer take turns.
    for (auto& game : games) going = game->Step() || going;
  }
  for (auto& game : games) game->Finish();
  // Destroying the games closes their trace files before they are read back below.
  games.clear();

  for (size_t i = 0; i < battles.size(); ++i) {
    const std::vector<std::string> side = Lines(folder.Path(battles[i].name + ".jsonl"));
    EXPECT_TRUE(side == alone[i]) << "the " << battles[i].name << " battle, " << FirstDifference(side, alone[i]);
  }
}

}  // namespace
