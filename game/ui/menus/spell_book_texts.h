#pragma once
// The texts the spell book composes, by their key in the texts table (content/texts/spell_book.json).
#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 4> kSpellBookTextKeys = {
    "SpellBookLevelHeading",  // "Level {0}": the player level the spells below it need
    "SpellBookPrice",         // "{0} <sprite=3>": a price, written by ToScoreFormat
    "SpellBookPurchase", "SpellBookUpgrade"};

std::string SpellBookText(std::string_view key);
// A price of gold as the book shows it; the second form takes the amount already written.
std::string SpellBookPrice(int price);
std::string SpellBookPrice(const std::string& amount);

}  // namespace game
