/*
 * Runs the callbacks of the first link with the given name; a later duplicate is never reached.
 */
#include "game/ui/battle/ui_links.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

void UiLinks::Follow(const std::string& name) {
  for (const UiLink& link : Links)
    if (link.Name == name) {
      link.OnFollow.Invoke();
      return;
    }
  engine::LogError("{}: UiLinks has no link named \"{}\"", gameObject().Path(), name);
}

}  // namespace game
