#pragma once
// The headless simulator's input source: plays an input script (input_script.h) frame by frame. Each
// frame it starts the lines whose time has come (by the run's unscaled time, so a paused game still
// receives its taps), lists the contacts down (raw touches first, then gestures in the order they
// started) and runs the caller's actions of that frame. A swipe's finger goes down at "from" in the
// first frame, moves along the straight line by elapsed time, and lifts at "to" in the first frame at
// or after its end (never in the frame it went down).
#include <cstdint>
#include <vector>

#include "engine/input/input_script.h"
#include "engine/input/input_source.h"

namespace engine {

class ScriptedInput : public InputSource {
 public:
  explicit ScriptedInput(InputScript script);
  // Gestures in progress point into the script's lines, which a copy would not own.
  ScriptedInput(const ScriptedInput&) = delete;
  ScriptedInput& operator=(const ScriptedInput&) = delete;

  void Poll(const Time& time, RawInputFrame& frame) override;

 private:
  struct HeldTouch {
    int64_t id;
    Vec2 position;
  };
  struct Performance {
    const ScriptGesture* gesture;
    double start;  // the line's time
    uint64_t firstPoll;
    int64_t movingId, stillId;
    bool movingLifted;
  };

  void Start(const ScriptLine& line, RawInputFrame& frame);
  // Lists the gesture's fingers for this frame; false once it has nothing more to list.
  bool Perform(Performance& p, double now, RawInputFrame& frame) const;
  void Add(RawInputFrame& frame, const RawContact& contact) const;

  InputScript script_;
  mutable bool warnedTooMany_ = false;  // the contacts left out are told once, not every frame
  size_t next_ = 0;
  uint64_t polls_ = 0;
  int64_t nextGestureId_;
  std::vector<HeldTouch> held_;
  std::vector<RawContact> lifting_;  // raw touches that end this frame
  std::vector<Performance> gestures_;
};

}  // namespace engine
