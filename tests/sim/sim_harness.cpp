/*
 * Starts the simulator as a child process and turns what it leaves behind into a SimOutput. RunSim
 * builds the argument list, Spawn sends both streams to files and waits for the child, and ReadAll
 * brings those files and the trace back from a TempFolder that lasts only for the call, so
 * everything must be read before RunSim returns. ContentCopy uses the same kind of folder to hold
 * altered content, and must outlive the runs given its path.
 */
#include "sim_harness.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

extern char** environ;

namespace simtest {
namespace fs = std::filesystem;
namespace {

// A file that cannot be opened reads as an empty string, so a run that wrote no trace ends up with
// an empty one.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Runs `argv` with its output streams in files; returns the exit status (-1 if it did not exit).
int Spawn(const std::vector<std::string>& argv, const fs::path& out, const fs::path& err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so args[0] has to be a path, and it reports failure through
  // its return value.
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

std::vector<Json> SimOutput::Events(const std::string& ev) const {
  std::vector<Json> found;
  for (const Json& line : trace)
    if (line.value("ev", "") == ev) found.push_back(line);
  return found;
}

std::vector<std::string> SimOutput::EventNames(const std::vector<std::string>& only) const {
  std::vector<std::string> names;
  for (const Json& line : trace) {
    const std::string ev = line.value("ev", "");
    if (std::find(only.begin(), only.end(), ev) != only.end()) names.push_back(ev);
  }
  return names;
}

TempFolder::TempFolder() {
  // The process id separates test programs running side by side and the counter separates folders
  // within one: the third folder of process 412 ends in _412_2.
  static std::atomic<int> counter{0};
  root_ = fs::temp_directory_path() /
          ("skelvane_sim_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  // Process ids are reused, so a folder of this name may be left from an earlier process.
  fs::remove_all(root_);
  fs::create_directories(root_);
}

TempFolder::~TempFolder() {
  // With an error_code, remove_all reports a file system failure without throwing out of the
  // destructor.
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

fs::path TempFolder::Write(const std::string& relative, const std::string& text) const {
  const fs::path file = root_ / relative;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

ContentCopy::ContentCopy() { fs::copy(GameContent(), Path(), fs::copy_options::recursive); }

void ContentCopy::Edit(const std::string& relative, const std::function<void(Json&)>& change) const {
  Json doc = Json::parse(ReadAll(Path() / relative));
  change(doc);
  folder_.Write("content/" + relative, doc.dump(2));
}

fs::path GameContent() { return fs::path(SKELVANE_SOURCE_DIR) / "content"; }

SimOutput RunSim(const SimRequest& request) {
  TempFolder run;
  std::vector<std::string> argv{SKELVANE_SIM_EXECUTABLE,
                                "--content", (request.content.empty() ? GameContent() : request.content).string(),
                                "--save-dir", (request.saveDir.empty() ? run.Path() / "save" : request.saveDir).string(),
                                "--trace", (run.Path() / "trace.jsonl").string(),
                                "--json"};
  argv.insert(argv.end(), request.args.begin(), request.args.end());
  SimOutput output;
  output.exitCode = Spawn(argv, run.Path() / "out.txt", run.Path() / "err.txt");
  output.out = ReadAll(run.Path() / "out.txt");
  output.err = ReadAll(run.Path() / "err.txt");
  std::istringstream trace(ReadAll(run.Path() / "trace.jsonl"));
  for (std::string line; std::getline(trace, line);)
    if (!line.empty()) output.trace.push_back(Json::parse(line));
  // The summary is the last line of standard output.
  std::istringstream out(output.out);
  // A later line starting with a brace replaces an earlier one, so the last wins. Unlike the
  // trace, parsing here does not throw on bad JSON; it gives a discarded value.
  for (std::string line; std::getline(out, line);)
    if (!line.empty() && line.front() == '{') output.summary = Json::parse(line, nullptr, false);
  return output;
}

}  // namespace simtest
