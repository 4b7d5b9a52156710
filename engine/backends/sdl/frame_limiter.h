#pragma once
// Holds the window's loop to a frame rate with vertical synchronisation off: each frame's deadline is
// one period after the last, so sleeping overshoots do not add up. A loop that falls more than a frame
// behind (a hitch, a debugger stop) restarts its schedule instead of racing to catch up.
//
// Times are real (wall-clock) seconds; the clock is injectable so the schedule can be tested.
namespace engine {

class FrameClock {
 public:
  virtual ~FrameClock() = default;
  virtual double Now() = 0;                    // seconds from any fixed origin
  virtual void SleepUntil(double seconds) = 0;
};

// std::chrono::steady_clock and the thread's sleep.
class SteadyFrameClock final : public FrameClock {
 public:
  double Now() override;
  void SleepUntil(double seconds) override;
};

class FrameLimiter {
 public:
  FrameLimiter(double framesPerSecond, FrameClock& clock);
  // Waits out the rest of the current frame; returns the real seconds since the previous call (the
  // first time, since construction).
  double WaitForNextFrame();

 private:
  FrameClock& clock_;
  double period_;
  double deadline_;
  double last_;
};

}  // namespace engine
