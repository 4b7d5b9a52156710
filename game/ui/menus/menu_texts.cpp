#include "game/ui/menus/menu_texts.h"

#include "engine/ui/text_table.h"

namespace game {

std::string MenuText(std::string_view key) { return engine::TextTable::Lookup(key); }

}  // namespace game
