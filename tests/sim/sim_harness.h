#pragma once
// Runs the built skelvane-sim as a tester does and reads back what it reported: the exit status, the
// JSON-lines trace and the one-line summary. Each run gets a fresh save folder (a fresh install) unless
// the test shares one between runs, and the game's own content unless the test gives a copy it changed.
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace simtest {

using Json = nlohmann::json;

struct SimOutput {
  int exitCode = -1;  // -1 if it did not exit normally
  std::string out, err;
  std::vector<Json> trace;  // every trace line, in order
  Json summary;             // the --json line; null if there was none

  // The trace lines of one event kind, in order.
  std::vector<Json> Events(const std::string& ev) const;
  // The trace's "ev" names in order, only those of the kinds listed.
  std::vector<std::string> EventNames(const std::vector<std::string>& only) const;
};

// A folder under the system's temporary folder, removed with everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return root_; }
  // Writes `text` to `relative`, making folders as needed; returns the full path.
  std::filesystem::path Write(const std::string& relative, const std::string& text) const;

 private:
  std::filesystem::path root_;
};

// A copy of the game's content folder that a test may change before a run.
class ContentCopy {
 public:
  ContentCopy();
  std::filesystem::path Path() const { return folder_.Path() / "content"; }
  // Reads a JSON file of the copy, lets `change` edit it and writes it back.
  void Edit(const std::string& relative, const std::function<void(Json&)>& change) const;
  void Write(const std::string& relative, const std::string& text) const { folder_.Write("content/" + relative, text); }

 private:
  TempFolder folder_;
};

// The game's content folder in the source tree.
std::filesystem::path GameContent();

struct SimRequest {
  std::vector<std::string> args;       // flags beyond those the harness adds
  std::filesystem::path content;       // empty: the game's own
  std::filesystem::path saveDir;       // empty: a fresh folder for this run
};

// Runs with --content, --save-dir, --trace FILE and --json added to the request's own flags.
SimOutput RunSim(const SimRequest& request);

}  // namespace simtest
