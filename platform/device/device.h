#pragma once
// The device: how long the screen stays lit without a touch, and the current date and time in
// universal time (from the injected Clock, so a run with "--now" is reproducible).
#include "platform/device/utc_time.h"

namespace platform {

class Clock;

// Seconds of idleness before the screen sleeps, or one of these.
inline constexpr int kScreenNeverSleeps = -1;
inline constexpr int kScreenSleepsAsSystemSetting = -2;

class Device {
 public:
  virtual ~Device() = default;
  virtual int ScreenSleepTimeout() const = 0;
  virtual void SetScreenSleepTimeout(int seconds) = 0;
  virtual UtcTime UtcNow() const = 0;
};

// Desktop and browser have no screen timeout of the game's own: the setting is kept and logged.
class LocalDevice final : public Device {
 public:
  explicit LocalDevice(const Clock& clock) : clock_(clock) {}
  int ScreenSleepTimeout() const override { return sleepTimeout_; }
  void SetScreenSleepTimeout(int seconds) override;
  UtcTime UtcNow() const override;

 private:
  const Clock& clock_;
  int sleepTimeout_ = kScreenSleepsAsSystemSetting;
};

}  // namespace platform
