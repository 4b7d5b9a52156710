/*
 * Starts the simulator with its output streams sent to files in a temporary folder, waits for it
 * to end, then reads the files back into the result. They must be read before RunSim returns,
 * because the folder goes with its local object. The same folder class serves callers, who get a
 * separate path for each object.
 */
#include "sim_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

extern char** environ;

namespace simcli {
namespace {
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

SimResult RunSim(const std::vector<std::string>& args) {
  // The streams go to files rather than pipes, so a chatty run can never block on a full pipe.
  TempDir streams;
  const std::string outFile = streams.Path("stdout"), errFile = streams.Path("stderr");
  std::vector<std::string> argv{SKELVANE_SIM};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> raw;
  // These pointers lead into the strings of argv, which must not grow or change until the spawn is
  // done.
  for (std::string& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  SimResult result;
  pid_t pid = 0;
  // posix_spawn returns the error number itself. On failure exitCode keeps its -1.
  const int spawned = posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    result.err = "could not start " + argv[0];
    return result;
  }
  int status = 0;
  // A signal can interrupt the wait before the child ends, so EINTR means wait again.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.out = ReadAll(outFile);
  result.err = ReadAll(errFile);
  return result;
}

TempDir::TempDir() {
  static int made = 0;
  // The process id keeps test processes that CTest runs side by side apart.
  root_ = std::filesystem::temp_directory_path() /
          ("skelvane-sim-cli-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  // Clears leftovers from an earlier process that had the same id.
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(root_, ec);
}

std::string TempDir::Write(const std::string& relativePath, const std::string& text) const {
  const std::filesystem::path file = root_ / relativePath;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
  return file.string();
}

}  // namespace simcli
