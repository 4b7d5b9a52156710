/*
 * Puts the types of the engine and the game into the one global registry by calling each library's
 * own register functions. The calls are written out by hand in a fixed order, so a new library
 * needs both its include and its call here before the registry knows its types.
 */
#include "app/common/game_host.h"
#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/camera/register.h"
#include "engine/core/reflection.h"
#include "engine/effects/register.h"
#include "engine/particles/register.h"
#include "engine/physics/register.h"
#include "engine/scene_render/register.h"
#include "engine/ui/register.h"
#include "game/battlefield/register_battlefield.h"
#include "game/core/register_core.h"
#include "game/gestures/register_gestures.h"
#include "game/missions/register_missions.h"
#include "game/progression/items/register_items.h"
#include "game/progression/player/register_player.h"
#include "game/progression/quests/register_quests.h"
#include "game/services/register_services.h"
#include "game/spells/register_spell_effects.h"
#include "game/spells/register_spells.h"
#include "game/ui/battle/register_ui_battle.h"
#include "game/ui/menus/daily_gift_register.h"
#include "game/ui/menus/quests_register.h"
#include "game/ui/menus/register_ui_menus.h"
#include "game/ui/menus/register_spell_book.h"

namespace app {

void RegisterAllTypes() {
  // Lasts as long as the process, like the global registry, so a second GameHost in the same
  // process finds the types already there and returns at once.
  static bool done = false;
  if (done) return;
  done = true;
  engine::TypeRegistry& r = engine::TypeRegistry::Global();
  // The engine's first: the game's types build on them.
  engine::RegisterPhysicsTypes(r);
  engine::RegisterCameraTypes(r);
  engine::RegisterAnimationTypes(r);
  engine::RegisterParticleTypes(r);
  engine::RegisterEffectTypes(r);
  engine::RegisterAudioTypes(r);
  engine::RegisterUiTypes(r);
  engine::RegisterSceneRenderTypes(r);
  // The game's own types follow, from the core and the services through the battlefield and the
  // spells to the screens.
  game::RegisterCoreTypes(r);
  game::RegisterServicesTypes(r);
  game::RegisterBattlefieldTypes(r);
  game::RegisterMissionsTypes(r);
  game::RegisterItemTypes(r);
  game::RegisterPlayerTypes(r);
  game::RegisterQuestTypes(r);
  game::RegisterGestureTypes(r);
  game::RegisterSpellTypes(r);
  game::RegisterSpellEffectTypes(r);
  game::RegisterUiBattleTypes(r);
  game::RegisterUiMenusTypes(r);
  game::RegisterSpellBookTypes(r);
  game::RegisterQuestsScreenTypes(r);
  game::RegisterDailyGiftTypes(r);
}

}  // namespace app
