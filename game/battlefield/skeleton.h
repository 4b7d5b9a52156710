#pragma once
// A skeleton: a soldier that may rise again. At a fall it draws against resurectChance; on a win it
// lies down (still alive: no die event, no loot, no report to its wave), and after resurectTime it
// plays its rise, whose end makes it whole again with the target and way-point it had. A battle's end
// keeps it down for good.
#include <cstdint>

#include "game/battlefield/close_combat_unit.h"
#include "game/core/min_max_float.h"

namespace game {

class Skeleton : public Soldier {
 public:
  static constexpr const char* RESURECTION = "Resurection";

  // True from a fall that will be undone until the rise completes.
  bool IsLying() const { return resurection; }

  void Die() override;
  // A forced death is final, whichever game-over subscriber forces it first.
  void ForceKill() override;
  void Respawned() override;
  void Resurected() override;
  void OnGameOver() override;
  void Resurection() override;
  void Recycle() override;

 private:
  friend void RegisterBattlefieldTypes(engine::TypeRegistry&);

  int32_t resurectChance = 25;
  MinMaxFloat resurectTime{2, 4};
  bool resurection = false;
  bool forcedDeath_ = false;
};

}  // namespace game
