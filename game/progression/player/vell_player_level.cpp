#include "game/progression/player/vell_player_level.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "game/saved_state/vell_player_prefs.h"
#include "platform/prefs/preference_store.h"

namespace game {
namespace {
constexpr int32_t kMostInt = std::numeric_limits<int32_t>::max();
}  // namespace

int32_t VellPlayerLevel::ExpLeftForLevel(int32_t level) const {
  const float growth = std::pow(vExpMod, static_cast<float>(level - 1));
  const float needed = std::floor(growth * static_cast<float>(ExpBase));
  // Far beyond the level table a float leaves the int range; it then asks the most there is.
  if (!(needed < static_cast<float>(kMostInt))) return kMostInt;
  return static_cast<int32_t>(std::max(needed, 0.0f));
}

int32_t VellPlayerLevel::GainExp(int32_t e) {
  CurrExp = static_cast<int32_t>(std::clamp<int64_t>(int64_t{CurrExp} + e, std::numeric_limits<int32_t>::min(), kMostInt));
  if (CurrExp < ExpLeft) return 0;
  int32_t levels = 0;
  // A level that asks nothing would never be left; it is no level table.
  while (CurrExp >= ExpLeft && ExpLeft > 0) {
    LvlUp();
    ++levels;
  }
  return levels;
}

void VellPlayerLevel::LvlUp() {
  CurrExp -= ExpLeft;
  Level = std::clamp(Level + 1, 0, MaxLevel);
  ExpLeft = ExpLeftForLevel(Level);
}

VellPlayerLevel VellPlayerLevel::Clone() const {
  VellPlayerLevel copy;
  copy.Level = Level;
  copy.CurrExp = CurrExp;
  copy.ExpBase = ExpBase;
  copy.ExpLeft = ExpLeft;
  copy.vExpMod = vExpMod;
  return copy;
}

void VellPlayerLevel::Load() {
  platform::ObscuredPreferenceStore& store = VellPlayerPrefs::ObscuredStore();
  const int32_t savedLevel = store.GetInt(LEVEL_KEY, 1);
  const int32_t savedExp = store.GetInt(EXPERIENCE_KEY, 0);
  // A damaged entry must not leave the level table (a level of 0 asks less than level 1, one past
  // the maximum more than any int holds).
  Level = std::clamp(savedLevel, 1, MaxLevel);
  CurrExp = std::max(savedExp, 0);
  if (Level != savedLevel || CurrExp != savedExp)
    engine::LogWarning("saved state: level {} with {} experience is outside the level table; read as level {} with {}",
                       savedLevel, savedExp, Level, CurrExp);
  ExpLeft = ExpLeftForLevel(Level);
}

void VellPlayerLevel::Save() const {
  platform::ObscuredPreferenceStore& store = VellPlayerPrefs::ObscuredStore();
  store.SetInt(LEVEL_KEY, Level);
  store.SetInt(EXPERIENCE_KEY, CurrExp);
}

}  // namespace game
