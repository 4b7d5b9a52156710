#pragma once
// The star of the falling-star spell. Its template's animation drops it and calls Hit at the impact
// and Despawn at the end; the spell copies Dammage, Radius and MaxKill into it at each spawn.
#include <cstdint>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/component.h"

namespace engine {
class Collider;
}

namespace game {

class FallingStar : public engine::Component {
 public:
  // ---- set by the spell at spawn -------------------------------------------------------------------
  int32_t Dammage = 0;
  int32_t MaxKill = 0;
  float Radius = 0;  // metres

  // Damages the invaders within Radius of the star, in query order, until MaxKill of them have died,
  // and reports the kills (also none).
  void Hit();
  // Back to the pool.
  void Despawn();

 private:
  static inline engine::InContext<std::vector<engine::Collider*>> hits;  // reused by every star
};

}  // namespace game
