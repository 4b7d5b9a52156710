/*
 * Paces a loop by moving a deadline forward one period per call and sleeping until it, while a
 * separate timestamp measures the elapsed time it returns.
 */
#include "engine/backends/sdl/frame_limiter.h"

#include <chrono>
#include <thread>

namespace engine {

double SteadyFrameClock::Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SteadyFrameClock::SleepUntil(double seconds) {
  auto target = std::chrono::steady_clock::time_point(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds)));
  std::this_thread::sleep_until(target);
}

FrameLimiter::FrameLimiter(double framesPerSecond, FrameClock& clock)
    : clock_(clock), period_(1.0 / framesPerSecond), deadline_(clock.Now()), last_(deadline_) {}

double FrameLimiter::WaitForNextFrame() {
  deadline_ += period_;
  double now = clock_.Now();
  // At 50 frames per second the period is 0.02 s: arriving 0.01 s late keeps the schedule, so the
  // next wait is shorter, while 0.03 s late moves the deadline to now.
  if (now < deadline_) {
    clock_.SleepUntil(deadline_);
    now = clock_.Now();
  } else if (now - deadline_ > period_) {
    deadline_ = now;
  }
  double elapsed = now - last_;
  last_ = now;
  return elapsed;
}

}  // namespace engine
