#include "game/ui/battle/battle_texts.h"

#include "engine/ui/text_table.h"

namespace game {

std::string BattleText(std::string_view key) {
  const engine::TextTable* table = engine::TextTable::Current();
  return table ? table->Get(key) : "[" + std::string(key) + "]";
}

}  // namespace game
