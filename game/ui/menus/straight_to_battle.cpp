/*
 * Dismisses the loading screen and the title overlay, skipping either one that is absent, and does
 * nothing when there is no current world.
 */
#include "game/ui/menus/straight_to_battle.h"

#include "engine/core/world.h"
#include "game/ui/menus/ui_first_fading.h"
#include "game/ui/menus/ui_transition_scene.h"

namespace game {

void GoStraightToBattle() {
  engine::World* world = engine::World::Current();
  if (!world) return;
  if (UiTransitionScene* loading = world->FindFirst<UiTransitionScene>()) loading->Dismiss();
  if (UiFirstFading* title = UiFirstFading::Instance()) title->Dismiss();
}

}  // namespace game
