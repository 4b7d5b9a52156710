#include "platform/device/clock.h"

#include <cmath>

namespace platform {

UtcTime SystemClock::UtcNow() const {
  return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

UtcTime ManualClock::UtcNow() const {
  // Rounded, so that sixty steps of 1/60 s make exactly one second.
  return start_ + std::chrono::milliseconds(std::llround(elapsedSeconds_ * 1000.0));
}

}  // namespace platform
