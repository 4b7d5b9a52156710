#pragma once
// The engine tags the game gives its scene objects; contact and area code compares a collider's tag
// with these.
namespace game {

struct Tags {
  static constexpr const char* UNIT = "Unit";            // invaders
  static constexpr const char* GUARD = "Guard";          // Guards and the King
  static constexpr const char* TERRAIN = "Terrain";      // the ground
  static constexpr const char* OUT_MAP = "OutMap";
  static constexpr const char* STRUCTURE = "Structure";
};

}  // namespace game
