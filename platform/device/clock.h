#pragma once
// Where "now" comes from. Everything that stamps a date (the daily gift through the device, the local
// leaderboard, analytics lines, backup names) asks a Clock, so a run can be given a start instant and
// replayed: the simulator's "--now" makes a ManualClock that the frame loop advances by its frame time.
#include "platform/device/utc_time.h"

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual UtcTime UtcNow() const = 0;
};

// The operating system's wall clock.
class SystemClock final : public Clock {
 public:
  UtcTime UtcNow() const override;
};

// Starts at a given instant and moves only when told to.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(UtcTime start) : start_(start) {}
  UtcTime UtcNow() const override;
  // Real (unscaled) seconds; fractions of a millisecond add up over many small steps.
  void Advance(double seconds) { elapsedSeconds_ += seconds; }

 private:
  UtcTime start_;
  double elapsedSeconds_ = 0;
};

}  // namespace platform
