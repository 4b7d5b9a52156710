#pragma once
// Runs the built skelvane-sim as a tester does, as a child process without a shell, and reads back what
// it reported: the exit status, both output streams, the JSON-lines trace and the one-line summary.
//
//   RunSimWith({"--max-seconds", "0.1"})   exactly these flags: for the refusals and their messages
//   RunSim({.args = {"--survival"}})       a game run: the harness adds --content (the game's own unless
//                                          given), --save-dir (a fresh folder unless given), --trace and
//                                          --json, and reads the trace back
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace testsupport {

using Json = nlohmann::json;

struct SimOutput {
  int exitCode = -1;  // -1 if it did not exit normally
  std::string out, err;
  std::vector<Json> trace;  // every trace line, in order (RunSim only)
  Json summary;             // the --json line; null if there was none

  // The trace lines of one event kind, in order.
  std::vector<Json> Events(const std::string& ev) const;
  // The trace's "ev" names in order, only those of the kinds listed.
  std::vector<std::string> EventNames(const std::vector<std::string>& only) const;
};

SimOutput RunSimWith(const std::vector<std::string>& args);

struct SimRequest {
  std::vector<std::string> args;  // flags beyond those the harness adds
  std::filesystem::path content;  // empty: the game's own
  std::filesystem::path saveDir;  // empty: a fresh folder for this run
};

SimOutput RunSim(const SimRequest& request);

// The built simulator, for a test that must start it through the shell.
std::string SimExecutable();

// The game's content folder in the source tree.
std::filesystem::path GameContent();

// A copy of the game's content folder that a test may change before a run.
class ContentCopy {
 public:
  ContentCopy();
  std::filesystem::path Path() const { return folder_.Path() / "content"; }
  // Reads a JSON file of the copy, lets `change` edit it and writes it back.
  void Edit(const std::string& relative, const std::function<void(Json&)>& change) const;
  void Write(const std::string& relative, const std::string& text) const { folder_.Write("content/" + relative, text); }

 private:
  TempFolder folder_{"content"};
};

}  // namespace testsupport
