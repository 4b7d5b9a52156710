/*
 * Finds a track's name in its enum table; an unlisted value gives an empty text.
 */
#include "game/core/background_music_type.h"

namespace game {

std::string_view ToString(BackGroundMusicType type) {
  for (const auto& [name, value] : engine::EnumNames<BackGroundMusicType>::values)
    if (value == type) return name;
  return "";
}

}  // namespace game
