/*
 * Looks up the battle's texts by keys checked at compile time and, for a world that holds a battle
 * screen, checks the current table against both lists of needed texts before any of them is shown.
 */
#include "game/ui/battle/battle_texts.h"

#include <vector>

#include "engine/core/content_error.h"
#include "engine/core/world.h"
#include "game/ui/battle/ui_game_over_panel.h"
#include "game/ui/battle/ui_on_game_panel.h"
#include "game/ui/battle/ui_platform_notices.h"
#include "game/ui/battle/ui_player_panel.h"
#include "game/ui/battle/ui_rewards_panel.h"

namespace game {
namespace {

// The fold stops at the first screen type found and the loop at the first root holding one; a
// world without roots gives false.
template <typename... Screens>
bool HoldsAnyOf(const engine::World& world) {
  for (const engine::GameObject* root : world.Roots()) {
    const bool held = ((root->GetComponentInChildren<Screens>(true) != nullptr) || ...);
    if (held) return true;
  }
  return false;
}

}  // namespace

std::string BattleText(BattleTextKey key) { return engine::TextTable::Lookup(key.key()); }

void CheckBattleTexts(const engine::World& world) {
  if (!HoldsAnyOf<UiOnGamePanel, UiGameOverPanel, UiPlayerPanel, UiRewardsPanel, UiPlatformNotices>(world)) return;
  const engine::TextTable* table = engine::TextTable::Current();
  // Only a world with a battle screen gets this far, so any other world passes without a table.
  if (!table) throw engine::ContentError("texts", "", "", "no texts table is loaded; the battle's screens need one");
  table->Require(kBattleTexts, "the battle's screens");
  table->Require(kQuestTexts, "the mission quests");
}

}  // namespace game
