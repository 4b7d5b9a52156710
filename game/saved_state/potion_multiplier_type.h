#pragma once
// What a potion multiplies for one battle. The member names are part of saved keys
// ("ActivePotionKey_GOLD") and are shown on the potion screens, so they are spelt as they are stored.
#include <string_view>
#include <utility>

#include "engine/core/field_codecs.h"

namespace game {

enum class PotionMultiplierType : int32_t { GOLD = 0, EXPERIENCE = 1, SCORE = 2, COOLDOWN = 3 };

// The member name, as saved keys use it.
std::string_view ToString(PotionMultiplierType type);

}  // namespace game

template <>
struct engine::EnumNames<game::PotionMultiplierType> {
  static constexpr std::pair<const char*, game::PotionMultiplierType> values[] = {
      {"GOLD", game::PotionMultiplierType::GOLD},
      {"EXPERIENCE", game::PotionMultiplierType::EXPERIENCE},
      {"SCORE", game::PotionMultiplierType::SCORE},
      {"COOLDOWN", game::PotionMultiplierType::COOLDOWN},
  };
};
