/*
 * Finds a potion type's name in its EnumNames table; an unlisted value gives an empty name.
 */
#include "game/saved_state/potion_multiplier_type.h"

namespace game {

std::string_view ToString(PotionMultiplierType type) {
  for (const auto& [name, value] : engine::EnumNames<PotionMultiplierType>::values)
    if (value == type) return name;
  return "";
}

}  // namespace game
