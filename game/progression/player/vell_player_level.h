#pragma once
// The player's level record: level 1 to 100, raised by experience; each level asks 15% more
// experience than the one before, starting at 100. Saved as "PlayerLevel" and
// "PlayerCurrentExperience"; the level table's constants are not saved.
#include <cstdint>

namespace game {

struct VellPlayerLevel {
  int32_t Level = 1;
  int32_t MaxLevel = 100;
  // Experience gathered within the current level.
  int32_t CurrExp = 0;
  // Experience to leave level 1.
  int32_t ExpBase = 100;
  // Experience to leave the current level.
  int32_t ExpLeft = 100;
  // Growth of ExpLeft per level.
  float vExpMod = 1.15f;

  bool IsMax() const { return Level >= MaxLevel; }

  // floor(vExpMod^(level - 1) x ExpBase), in single precision as the level table was drawn up:
  // 100, 115, 132, 152, 174, 201, 231, ... 351 at level 10.
  int32_t ExpLeftForLevel(int32_t level) const;
  // Adds experience and levels up as often as it pays for; returns the levels gained.
  int32_t GainExp(int32_t e);
  // One level up: pays ExpLeft out of CurrExp. At MaxLevel the level stays and ExpLeft is still paid,
  // so callers stop adding experience once IsMax.
  void LvlUp();
  // The same record with the default MaxLevel; the results screen animates a battle's gain from one.
  VellPlayerLevel Clone() const;
  // Level and experience from the saved state, and the ExpLeft of that level.
  void Load();
  void Save() const;

  static constexpr const char* LEVEL_KEY = "PlayerLevel";
  static constexpr const char* EXPERIENCE_KEY = "PlayerCurrentExperience";
};

}  // namespace game
