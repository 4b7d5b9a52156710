#pragma once
// The platform's services (ads, analytics, haptics, game services, the device, the preference stores)
// as the game's class-wide code reaches them. The app attaches its bundle once at start-up, before the
// first scene loads; tests attach an in-memory one. Attaching also hands the stores to the saved state.
//
// Code that finds nothing attached skips the service and logs an error naming what it skipped: a
// missing bundle is the app's fault, and the game carries on without it.
#include <string_view>

namespace platform {
struct Services;
}

namespace game {

class GamePlatform {
 public:
  // The bundle must outlive every use; Attach again to replace it, Detach to drop it.
  static void Attach(platform::Services& services);
  static void Detach();
  // The attached bundle; null (and `purpose` logged as skipped) when nothing is attached.
  static platform::Services* Get(std::string_view purpose);
};

}  // namespace game
