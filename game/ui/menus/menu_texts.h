#pragma once
// The texts the menus compose at run time, by their key in the texts table (content/texts/menus.json,
// quests.json, daily_gift.json, spell_book.json), each list with the arguments the code gives every
// key. MenuText takes only a key of kMenuTexts (any other fails to compile), and once the scenes have
// loaded CheckMenuTexts holds the menus' lists against the loaded table, so a missing text or a
// placeholder of no argument is a load error, never a bracketed key or a placeholder on screen.
#include <array>
#include <string>
#include <string_view>

#include "engine/ui/text_table.h"

namespace engine {
class World;
}

namespace game {

inline constexpr std::array<engine::TextNeed, 6> kMenuTexts = {{{"VersionPrefix", 0},
                                                                {"MissionTitle", 1},
                                                                {"SurviveTitle", 0},
                                                                {"SurviveDescription", 0},
                                                                {"SurvivalLockedToast", 0},
                                                                {"LeaderboardEmpty", 0}}};

using MenuTextKey = engine::ListedTextKey<kMenuTexts>;

// The text of `key` from the current texts table.
std::string MenuText(MenuTextKey key);

// When `world` holds any of the menus' screens: throws engine::ContentError naming the file and the
// key of a text the menus, the quests screen, the continuous quests, the daily gift or the spell book
// compose that the current table lacks or cannot compose with the arguments the code gives it.
void CheckMenuTexts(const engine::World& world);

}  // namespace game
