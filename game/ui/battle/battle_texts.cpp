/*
 * Looks up the battle screens' texts by key in the engine's table.
 */
#include "game/ui/battle/battle_texts.h"

#include "engine/ui/text_table.h"

namespace game {

std::string BattleText(std::string_view key) {
  return engine::TextTable::Lookup(key);
}

}  // namespace game
