#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "platform/device/link_opener.h"

namespace platform {
namespace {

// The opener runs as a grandchild that the system adopts, so no zombie is left behind and the game
// never waits on it. A close-on-exec pipe tells us whether the exec itself went through: it closes
// empty when it did, and carries errno when it did not.
int SpawnDetached(const std::vector<std::string>& command, std::string_view link) {
  std::vector<std::string> words = command;
  words.emplace_back(link);
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return errno;
  pid_t child = ::fork();
  if (child < 0) {
    int error = errno;
    ::close(report[0]);
    ::close(report[1]);
    return error;
  }
  if (child == 0) {
    ::close(report[0]);
    ::setsid();
    pid_t grandchild = ::fork();
    if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
    int devNull = ::open("/dev/null", O_RDWR);
    if (devNull >= 0) {
      ::dup2(devNull, STDIN_FILENO);
      ::dup2(devNull, STDOUT_FILENO);
      ::dup2(devNull, STDERR_FILENO);
    }
    ::execvp(argv[0], argv.data());
    int error = errno;
    ssize_t ignored = ::write(report[1], &error, sizeof error);
    (void)ignored;
    ::_exit(127);
  }
  ::close(report[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t n;
  while ((n = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  if (n == static_cast<ssize_t>(sizeof error)) return error;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return ECHILD;
  return 0;
}

}  // namespace

void SystemLinkOpener::OpenLink(std::string_view link) {
  if (command_.empty()) {
    engine::LogError("Cannot open link {}: no opener program is set", link);
    return;
  }
  engine::Log("Opening link {} with {}", link, command_.front());
  if (int error = SpawnDetached(command_, link); error != 0)
    engine::LogError("Cannot open link {} with {}: {}", link, command_.front(), std::strerror(error));
}

}  // namespace platform
