#pragma once
// A way-point of the invaders' path: a marker of the scene with its possible successors. The stage
// way-points of a defended rank each lead to one Guard; invaders visit the living Guards of a rank in
// the listed order, then go on to a random successor. Starting way-points register in `firsts` when
// they are created and leave it when destroyed.
#include <vector>

#include "engine/core/context.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class Guard;

class WayPoint : public engine::Component {
 public:
  static inline engine::InContext<std::vector<WayPoint*>> firsts;

  // ---- authored ------------------------------------------------------------------------------------
  std::vector<engine::Ref<WayPoint>> _nextWayPoints;
  std::vector<engine::Ref<WayPoint>> _stageWayPoints;
  engine::Ref<Guard> _guard;
  bool _isFirst = false;
  bool IsLast = false;

  // A uniformly random starting way-point, or null when the scene has none.
  static WayPoint* First();
  // The first stage way-point whose Guard is alive, else a random successor, else null.
  WayPoint* Next() const;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

}  // namespace game
