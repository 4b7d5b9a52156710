#pragma once
// Paces the window's loop at the frame rate the game asks for (game/core/application_settings.h), or
// the front end's own default until it asks; a change of request takes effect from the next frame.
// Vertical synchronisation is the window's business; this only sleeps.
#include <memory>

#include "engine/backends/sdl/frame_limiter.h"

namespace app {

class FramePacing {
 public:
  static constexpr int kDefaultFrameRate = 60;

  explicit FramePacing(engine::FrameClock& clock) : clock_(clock) {}
  // Waits out the rest of the frame; returns the real seconds since the previous call.
  double WaitForNextFrame();
  int FrameRate() const { return rate_; }

 private:
  engine::FrameClock& clock_;
  std::unique_ptr<engine::FrameLimiter> limiter_;
  int rate_ = 0;
};

}  // namespace app
