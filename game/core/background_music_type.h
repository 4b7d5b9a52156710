#pragma once
// Which background music plays. KingUnderAttack has no track of its own and is never asked for.
// The audio manager plays these; the type sits with the game flow, which asks for the battle tracks
// from below the audio manager's library (see GameFlowHooks::changeBackGroundMusic).
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/field_codecs.h"

namespace game {

enum class BackGroundMusicType : int32_t {
  Menu = 0,
  Battle0 = 1,  // three stars held
  Battle1 = 2,  // two stars held
  Battle2 = 3,  // fewer
  KingUnderAttack = 4,
  Lost = 5,
  Triumph = 6,
};

// The member name: "Menu", "Battle0", ... (what the trace shows).
std::string_view ToString(BackGroundMusicType type);

}  // namespace game

template <>
struct engine::EnumNames<game::BackGroundMusicType> {
  static constexpr std::pair<const char*, game::BackGroundMusicType> values[] = {
      {"Menu", game::BackGroundMusicType::Menu},
      {"Battle0", game::BackGroundMusicType::Battle0},
      {"Battle1", game::BackGroundMusicType::Battle1},
      {"Battle2", game::BackGroundMusicType::Battle2},
      {"KingUnderAttack", game::BackGroundMusicType::KingUnderAttack},
      {"Lost", game::BackGroundMusicType::Lost},
      {"Triumph", game::BackGroundMusicType::Triumph},
  };
};
