// The simulator and the saved progress: a run whose progress could not be saved says so in its trace
// and its exit status, never passing for saved; a refused run leaves the saved state as it found it;
// a scripted tap that the run ended before is reported, not dropped.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/sim_process.h"

using testsupport::RunSim;
using testsupport::RunSimWith;
using testsupport::TempFolder;

namespace {

TEST(UnsavedProgress, AStoreThatCannotBeOpenedFailsTheRunAndEveryWriteIsTracedUnsaved) {
  TempFolder dir;
  // Where the obscured store's file should be there is a folder: the store cannot be had.
  std::filesystem::create_directories(dir.Path("save") / "obscured_prefs.sqlite");
  const testsupport::SimOutput r =
      RunSim({.args = {"--survival", "--unlock-all", "--max-seconds", "2"}, .saveDir = dir.Path("save")});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.err.find("progress could not be saved: the obscured preference store cannot be opened"), std::string::npos)
      << r.err;
  const auto failed = r.Events("save_failed");
  ASSERT_FALSE(failed.empty()) << "the run writes progress at its start";
  for (const auto& line : failed) {
    EXPECT_EQ(line["store"], "obscured") << line.dump();
    EXPECT_TRUE(line["key"].is_string()) << line.dump();
    EXPECT_FALSE(line["reason"].get<std::string>().empty()) << line.dump();
  }
  for (const auto& line : r.Events("save")) EXPECT_NE(line["store"], "obscured") << "never told saved: " << line.dump();
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path("save") / "obscured_prefs.sqlite")) << "what was in the way stays";
}

TEST(RefusedRun, LeavesTheSavedStateAsItFoundIt) {
  TempFolder dir;
  const std::string save = dir.Path("save").string();
  const testsupport::SimOutput refused = RunSimWith({"--save-dir", save, "--gold", "500", "--give", "GoldPotion=3",
                                                     "--potion", "ExperiencePotion", "--max-seconds", "0.1"});
  EXPECT_EQ(refused.exitCode, 2) << refused.err;
  EXPECT_NE(refused.err.find("--potion: the player owns no \"ExperiencePotion\""), std::string::npos) << refused.err;

  // Neither the gold nor the potions were kept: the next run has none of them.
  const testsupport::SimOutput later = RunSimWith({"--save-dir", save, "--potion", "GoldPotion", "--max-seconds", "0.1"});
  EXPECT_EQ(later.exitCode, 2) << later.err;
  EXPECT_NE(later.err.find("--potion: the player owns no \"GoldPotion\""), std::string::npos) << later.err;
  const testsupport::SimOutput plain = RunSim({.args = {"--max-seconds", "0.1"}, .saveDir = save});
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  for (const auto& line : plain.Events("save")) EXPECT_NE(line["key"], "Item_GOLD") << line.dump();
}

TEST(ScriptedTaps, ATapThatTheRunEndedBeforeIsReported) {
  TempFolder dir;
  const std::string script = dir.Write("late.jsonl", R"({"t": 50, "ui": "tap", "path": "Canvas/Nowhere"})" "\n").string();
  const testsupport::SimOutput r =
      RunSimWith({"--save-dir", dir.Path("save").string(), "--max-seconds", "1", "--input", script});
  EXPECT_EQ(r.exitCode, 2) << r.err;
  EXPECT_NE(r.err.find("the tap of \"Canvas/Nowhere\" at t=50 comes after the run ended"), std::string::npos) << r.err;
}

}  // namespace
