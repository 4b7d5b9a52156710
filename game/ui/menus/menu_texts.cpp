/*
 * Looks up menu texts by key and checks the key lists of the menus against the loaded table in one
 * go. The check applies only to a world that holds a menu screen, and a missing table is reported
 * as a content error.
 */
#include "game/ui/menus/menu_texts.h"

#include "engine/core/content_error.h"
#include "engine/core/world.h"
#include "game/progression/quests/quest_texts.h"
#include "game/ui/menus/daily_gift_button.h"
#include "game/ui/menus/daily_gift_texts.h"
#include "game/ui/menus/quests_panel.h"
#include "game/ui/menus/quests_texts.h"
#include "game/ui/menus/spell_book_panel.h"
#include "game/ui/menus/spell_book_texts.h"
#include "game/ui/menus/ui_hidle_panel.h"
#include "game/ui/menus/ui_leaderboard_panel.h"
#include "game/ui/menus/ui_levels_panel.h"
#include "game/ui/menus/ui_pre_on_game_panel.h"
#include "game/ui/menus/ui_transition_scene.h"

namespace game {
namespace {

template <typename... Screens>
bool HoldsAnyOf(const engine::World& world) {
  for (const engine::GameObject* root : world.Roots()) {
    // The fold tries the screen types in order on this root and stops at the first one found.
    const bool held = ((root->GetComponentInChildren<Screens>(true) != nullptr) || ...);
    if (held) return true;
  }
  return false;
}

}  // namespace

std::string MenuText(MenuTextKey key) { return engine::TextTable::Lookup(key.key()); }

void CheckMenuTexts(const engine::World& world) {
  // A world with none of these screens returns here and so needs no table.
  if (!HoldsAnyOf<UiTransitionScene, UiHidlePanel, UiLevelsPanel, UiPreOnGamePanel, UiLeaderboardPanel, UiQuestsPanel,
                  UiGiftButton, UiSpellBookPanel>(world))
    return;
  const engine::TextTable* table = engine::TextTable::Current();
  // Must come before the Require calls, which go through this pointer.
  if (!table) throw engine::ContentError("texts", "", "", "no texts table is loaded; the menus need one");
  table->Require(kMenuTexts, "the menus");
  table->Require(kQuestsScreenTexts, "the quests screen's rows");
  table->Require(kContinuousQuestTexts, "the continuous quests");
  table->Require(kDailyGiftTexts, "the gift's button and panel");
  table->Require(kSpellBookTexts, "the spell book");
}

}  // namespace game
