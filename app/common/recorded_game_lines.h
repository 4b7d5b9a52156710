#pragma once
// The input lines a game recorded in the window (--record) adds to the input format, so that the
// simulator replays it frame for frame:
//   {"t": 2.5, "step": 0.0167}                   one frame of `step` seconds, begun at unscaled time t
//   {"t": 2.5, "step": 0.0167, "focus": "lost"}  ... just after the window lost ("lost") or regained
//                                                ("gained") the focus, or both ("lost, gained")
//   {"t": 2.5167, "key": "back"}                 the back key went down in the frame at t ("any": any key)
// A script with step lines is played for exactly its frames, at their steps.
#include <optional>
#include <vector>

#include "engine/input/input_script_parser.h"
#include "engine/input/raw_input.h"

namespace app {

struct RecordedStep {
  float seconds = 0;
  bool focusLost = false;  // before the frame, in this order
  bool focusGained = false;
};

// The "focus" of a step line; empty for none.
const char* FocusText(const RecordedStep& step);

class RecordedGameLines {
 public:
  // Teaches the parser the "step" and "key" lines.
  void AddLineKinds(engine::InputScriptParser& parser);

  // Every step line of the script, in order; empty for a script written by hand.
  const std::vector<RecordedStep>& Steps() const { return steps_; }
  // The keys whose lines came due since the last call go down in `frame`.
  void PressDueKeys(engine::RawInputFrame& frame);

 private:
  std::vector<RecordedStep> steps_;
  double stepsSum_ = 0;  // the game time the steps read so far add up to
  bool anyKey_ = false;
  bool backKey_ = false;
};

}  // namespace app
