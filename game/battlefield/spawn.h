#pragma once
// A spawn point: an invisible marker whose transform is where invaders enter the battlefield. Spawn
// points register in `spawns` when they are created (and hide their marker) and leave when destroyed.
#include <vector>

#include "engine/core/context.h"
#include "engine/core/component.h"

namespace game {

class Unit;

class Spawn : public engine::Component {
 public:
  static inline engine::InContext<std::vector<Spawn*>> spawns;

  // A uniformly random spawn point, or null when the scene has none.
  static Spawn* RandomOne();
  // An invader of that template from the pool, at a random spawn point; null without spawn points.
  static Unit* SpawnRandomly(const Unit& unitTemplate);

  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace game
