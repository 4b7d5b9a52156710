/*
 * Starts the simulator as a child process, waits for it and turns the files it leaves into strings
 * and JSON. Both public run functions go through one helper that captures the streams; the fuller
 * one also adds the standard flags and reads the trace. Results are read into memory before the
 * temporary folder of the run is removed.
 */
#include "tests/support/sim_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <sstream>

extern char** environ;

namespace testsupport {
namespace fs = std::filesystem;
namespace {

// Runs `argv` with its output streams in files rather than pipes, so a chatty run can never block on a
// full pipe. The exit status, or -1 if it could not start or did not exit normally.
int Spawn(const std::vector<std::string>& argv, const fs::path& out, const fs::path& err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> args;
  // posix_spawn wants non-const pointers. They borrow the strings of argv, which outlives the
  // call, and the list must end with a null pointer.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  // A signal can interrupt the wait, in which case it is simply repeated; any other error gives up
  // with -1.
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  // A child ended by a signal has no exit status of its own and so also yields -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

SimOutput Run(const std::vector<std::string>& args, const TempFolder& streams) {
  std::vector<std::string> argv{SKELVANE_SIM_EXECUTABLE};
  argv.insert(argv.end(), args.begin(), args.end());
  SimOutput output;
  output.exitCode = Spawn(argv, streams.Path("out.txt"), streams.Path("err.txt"));
  if (output.exitCode < 0 && !fs::exists(streams.Path("err.txt"))) output.err = "could not start " + argv[0];
  output.out = ReadFile(streams.Path("out.txt"));
  output.err += ReadFile(streams.Path("err.txt"));
  // The summary is the last JSON line of standard output.
  std::istringstream out(output.out);
  // Each line that opens with a brace replaces the one before, so the last wins. The final
  // argument turns exceptions off: malformed text gives a discarded value instead of failing the
  // run.
  for (std::string line; std::getline(out, line);)
    if (!line.empty() && line.front() == '{') output.summary = Json::parse(line, nullptr, false);
  return output;
}

}  // namespace

std::vector<Json> SimOutput::Events(const std::string& ev) const {
  std::vector<Json> found;
  // A line without "ev" counts as having an empty name, so it is passed over rather than throwing.
  for (const Json& line : trace)
    if (line.value("ev", "") == ev) found.push_back(line);
  return found;
}

std::vector<std::string> SimOutput::EventNames(const std::vector<std::string>& only) const {
  std::vector<std::string> names;
  for (const Json& line : trace) {
    const std::string ev = line.value("ev", "");
    // Names come out in trace order, with repeats; the order of `only` has no influence.
    if (std::find(only.begin(), only.end(), ev) != only.end()) names.push_back(ev);
  }
  return names;
}

SimOutput RunSimWith(const std::vector<std::string>& args) {
  TempFolder streams("sim-streams");
  return Run(args, streams);
}

SimOutput RunSim(const SimRequest& request) {
  // Holds the trace, the streams and the default save folder, and is deleted on return. A test
  // that wants to inspect the save afterwards must pass its own saveDir.
  TempFolder run("sim-run");
  std::vector<std::string> args{"--content", (request.content.empty() ? GameContent() : request.content).string(),
                                "--save-dir", (request.saveDir.empty() ? run.Path("save") : request.saveDir).string(),
                                "--trace", run.Path("trace.jsonl").string(),
                                "--json"};
  args.insert(args.end(), request.args.begin(), request.args.end());
  SimOutput output = Run(args, run);
  std::istringstream trace(ReadFile(run.Path("trace.jsonl")));
  // Unlike the summary, a malformed trace line throws here. If no trace was written the text is
  // empty and so is the list.
  for (std::string line; std::getline(trace, line);)
    if (!line.empty()) output.trace.push_back(Json::parse(line));
  return output;
}

std::string SimExecutable() { return SKELVANE_SIM_EXECUTABLE; }

fs::path GameContent() { return fs::path(SKELVANE_SOURCE_DIR) / "content"; }

ContentCopy::ContentCopy() { fs::copy(GameContent(), Path(), fs::copy_options::recursive); }

void ContentCopy::Edit(const std::string& relative, const std::function<void(Json&)>& change) const {
  // The whole document is parsed and changed in memory first, so if either step throws, the file
  // stays as it was.
  Json doc = Json::parse(ReadFile(Path() / relative));
  change(doc);
  folder_.Write("content/" + relative, doc.dump(2));
}

}  // namespace testsupport
