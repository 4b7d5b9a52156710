/*
 * Initialising sets a flag and logs once; later calls return without doing either.
 */
#include "platform/consent/mobile_services_runtime.h"

#include "engine/core/log.h"

namespace platform {

void LocalMobileServicesRuntime::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  engine::Log("Mobile services runtime initialised");
}

}  // namespace platform
