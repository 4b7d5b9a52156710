/*
 * Turns a key into its text from the loaded table and sets an amount into the price text.
 */
#include "game/ui/menus/spell_book_texts.h"

#include "engine/ui/composite_format.h"
#include "engine/ui/text_table.h"
#include "game/core/extension.h"

namespace game {

std::string SpellBookText(SpellBookTextKey key) { return engine::TextTable::Lookup(key.key()); }

// Writes the number first, then uses the string form, so both share one template.
std::string SpellBookPrice(int price) { return SpellBookPrice(Extension::ToScoreFormat(price)); }
std::string SpellBookPrice(const std::string& amount) {
  return engine::FormatComposite(SpellBookText("SpellBookPrice"), {amount});
}

}  // namespace game
