#pragma once
// How every executable of the game ends (the simulator, the window, the page), so that a script or a
// tester reads one status whichever of them it ran:
//   0  the run completed (won, lost or out of time)
//   1  the run could not be made or its output not written (no display, the save folder in use, a
//      full disk)
//   2  a bad flag, value or input file; a run the flags ask for that the content cannot give (an
//      unknown spell, a locked mission); a scripted tap that could not reach its element
//   3  bad content, or a fault of the program itself
// A refusal is one line on standard error, "<program>: <what was wrong and where>", and nothing on
// standard output.
#include <functional>
#include <stdexcept>
#include <string>

namespace app {

enum class ExitStatus : int { Completed = 0, CannotRun = 1, BadInvocation = 2, BadContent = 3 };

// The run cannot be set up around its content: the save folder is in use by another game, or cannot
// be made.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A run the options ask for that the content cannot give (an unknown spell): refused like a bad flag.
class RunRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Says "<program>: <message>" on standard error and returns `status` as main returns it.
int Refuse(const char* program, ExitStatus status, const std::string& message);

// Runs `run` and returns its status; what it throws ends the run with the status of its kind and its
// message: engine::ContentError bad content, StartupError cannot run, RunRefused and
// engine::InputScriptError bad invocation (the latter named by --input), anything else a fault.
int RunGuarded(const char* program, const std::function<int()>& run);

}  // namespace app
