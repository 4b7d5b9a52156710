#pragma once
// The texts the spell book composes, by their key in the texts table (content/texts/spell_book.json),
// each with the arguments the code gives it. SpellBookText takes only a key of kSpellBookTexts (any other
// fails to compile), and CheckMenuTexts holds the list against the loaded table.
#include <array>
#include <string>
#include <string_view>

#include "engine/ui/text_table.h"

namespace game {

inline constexpr std::array<engine::TextNeed, 4> kSpellBookTexts = {{
    {"SpellBookLevelHeading", 1},  // "Level {0}": the player level the spells below it need
    {"SpellBookPrice", 1},         // "{0} <sprite=3>": a price, written by ToScoreFormat
    {"SpellBookPurchase", 0},
    {"SpellBookUpgrade", 0},
}};

using SpellBookTextKey = engine::ListedTextKey<kSpellBookTexts>;

std::string SpellBookText(SpellBookTextKey key);
// A price of gold as the book shows it; the second form takes the amount already written.
std::string SpellBookPrice(int price);
std::string SpellBookPrice(const std::string& amount);

}  // namespace game
