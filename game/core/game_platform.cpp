/*
 * Keeps one pointer to the platform bundle in the engine context: Attach sets it, Detach nulls it
 * and Get reads it. The bundle is not owned here.
 */
#include "game/core/game_platform.h"

#include "engine/core/context.h"

#include "engine/core/log.h"
#include "game/saved_state/vell_player_prefs.h"
#include "platform/services.h"

namespace game {
namespace {
platform::Services*& Attached() {
  static engine::InContext<platform::Services*> services{nullptr};
  return services();
}
}  // namespace

void GamePlatform::Attach(platform::Services& services) {
  Attached() = &services;
  VellPlayerPrefs::Use(services);
}

// Only the pointer is dropped; what Attach handed to VellPlayerPrefs is not touched.
void GamePlatform::Detach() { Attached() = nullptr; }

platform::Services* GamePlatform::Get(std::string_view purpose) {
  platform::Services* services = Attached();
  if (!services) engine::LogError("no platform services attached: {} skipped", purpose);
  return services;
}

}  // namespace game
