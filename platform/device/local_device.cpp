/*
 * Keeps the requested sleep timeout in memory and takes the time from the injected clock.
 */
#include "engine/core/log.h"
#include "platform/device/clock.h"
#include "platform/device/device.h"

namespace platform {

void LocalDevice::SetScreenSleepTimeout(int seconds) {
  sleepTimeout_ = seconds;
  // The two negative constants are logged as words, other values as seconds: 90 gives "90 s". Both
  // named cases are std::string so the conditional's branches share a type.
  engine::Log("Screen sleep timeout: {}", seconds == kScreenNeverSleeps             ? std::string("never")
                                          : seconds == kScreenSleepsAsSystemSetting ? std::string("system setting")
                                                                                    : std::to_string(seconds) + " s");
}

UtcTime LocalDevice::UtcNow() const { return clock_.UtcNow(); }

}  // namespace platform
