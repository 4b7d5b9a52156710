#pragma once
// The melee style a character fights with, passed to its combat animation as "MeleeType_int".
#include <cstdint>
#include <utility>

#include "engine/core/field_codecs.h"

namespace game {

enum class MeleeTypeEnum : int32_t { Stab = 0, OnHand = 1 };

}  // namespace game

template <>
struct engine::EnumNames<game::MeleeTypeEnum> {
  static constexpr std::pair<const char*, game::MeleeTypeEnum> values[] = {
      {"Stab", game::MeleeTypeEnum::Stab},
      {"OnHand", game::MeleeTypeEnum::OnHand},
  };
};
