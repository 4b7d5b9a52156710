/*
 * Answers what the program knows of itself from constructor arguments and build-time macros.
 * Quitting only raises a flag that QuitRequested exposes, so the caller keeps running after Quit
 * returns.
 */
#include "engine/core/log.h"
#include "platform/device/application.h"

#ifndef SKELVANE_VERSION
#error "SKELVANE_VERSION comes from the build: the project's version"
#endif

namespace platform {

// Not being offline is reported as a local network, never as carrier data.
LocalApplication::LocalApplication(std::string packageIdentifier, bool offline)
    : packageIdentifier_(std::move(packageIdentifier)),
      reachability_(offline ? NetworkReachability::NotReachable : NetworkReachability::ViaLocalAreaNetwork) {}

std::string_view LocalApplication::Version() const { return SKELVANE_VERSION; }

RuntimePlatform LocalApplication::Platform() const {
#ifdef __EMSCRIPTEN__
  return RuntimePlatform::Web;
#else
  return RuntimePlatform::Desktop;
#endif
}

void LocalApplication::Quit() {
  engine::Log("Quit requested");
  quitRequested_ = true;
}

}  // namespace platform
