/*
 * Names the vibration patterns and, in place of a vibration, logs each one the first time it is
 * played.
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
  return "light impact";
}

void LoggedHaptics::Vibrate(HapticPattern pattern) {
  // The pattern's value is the index, so a fourth pattern needs a larger array than the three
  // flags.
  bool& logged = logged_[static_cast<size_t>(pattern)];
  if (logged) return;
  logged = true;
  engine::Log("haptics: a phone would vibrate now ({}); this device cannot, so it is logged once, not each time",
              ToString(pattern));
}

}  // namespace platform
