#pragma once
// Where a frame's raw input comes from: the desktop window, the browser or the headless simulator's
// script. The InputSystem asks once a frame, at the start of the frame.
#include "engine/core/time.h"
#include "engine/input/raw_input.h"

namespace engine {

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Lists what is down now into `frame`, which arrives empty. `time` is the world's, already advanced
  // to this frame.
  virtual void Poll(const Time& time, RawInputFrame& frame) = 0;
};

}  // namespace engine
