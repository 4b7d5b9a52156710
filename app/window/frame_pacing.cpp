#include "app/window/frame_pacing.h"

#include "game/core/application_settings.h"

namespace app {

double FramePacing::WaitForNextFrame() {
  const int asked = game::ApplicationSettings::TargetFrameRate();
  const int rate = asked > 0 ? asked : kDefaultFrameRate;
  // A new request starts a new schedule from now.
  if (!limiter_ || rate != rate_) {
    limiter_ = std::make_unique<engine::FrameLimiter>(rate, clock_);
    rate_ = rate;
  }
  return limiter_->WaitForNextFrame();
}

}  // namespace app
