/*
 * Puts a pattern into words and logs it where a phone would vibrate.
 */
#include "platform/haptics/haptics_service.h"

#include "engine/core/log.h"

namespace platform {

const char* ToString(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::LightImpact: return "light impact";
    case HapticPattern::Success: return "success";
    case HapticPattern::Failure: return "failure";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "light impact";
}

void LoggedHaptics::Vibrate(HapticPattern pattern) {
  engine::Log("haptics: a phone would vibrate now ({}); this device cannot, so it is only logged", ToString(pattern));
}

}  // namespace platform
