#pragma once
// Standard output checked at the end of a run: a summary or trace lost to a full device or a closed
// pipe is a failure of the run, not a success with nothing to show.
#include <string>

namespace app {

// Flushes standard output; false with `error` if anything written to it was lost.
bool FinishStandardOutput(std::string& error);

}  // namespace app
