/*
 * Turns the end of a run, whether a returned status or an exception, into the process's exit code,
 * and puts one line on standard error for a refusal.
 */
#include "app/common/exit_status.h"

#include <cstdio>
#include <exception>

#include "engine/core/content_error.h"
#include "engine/input/input_script.h"

namespace app {

int Refuse(const char* program, ExitStatus status, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program, message.c_str());
  return static_cast<int>(status);
}

// The handlers are tried from top to bottom, so the named kinds must stay above std::exception:
// StartupError and RunRefused derive from it, and below it they would be reported as unexpected
// errors.
int RunGuarded(const char* program, const std::function<int()>& run) {
  try {
    return run();
  } catch (const engine::InputScriptError& e) {
    return Refuse(program, ExitStatus::BadInvocation, std::string("--input: ") + e.what());
  } catch (const engine::ContentError& e) {
    return Refuse(program, ExitStatus::BadContent, std::string("bad content: ") + e.what());
  } catch (const StartupError& e) {
    return Refuse(program, ExitStatus::CannotRun, e.what());
  } catch (const RunRefused& e) {
    return Refuse(program, ExitStatus::BadInvocation, e.what());
  } catch (const std::exception& e) {
    return Refuse(program, ExitStatus::BadContent, std::string("unexpected error: ") + e.what());
  } catch (...) {
    return Refuse(program, ExitStatus::BadContent, "unexpected error");
  }
}

}  // namespace app
