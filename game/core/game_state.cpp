/*
 * Names a GameState by searching its EnumNames table; an unlisted value gives an empty view.
 */
#include "game/core/game_state.h"

namespace game {

std::string_view ToString(GameState state) {
  for (const auto& [name, value] : engine::EnumNames<GameState>::values)
    if (value == state) return name;
  return "";
}

}  // namespace game
