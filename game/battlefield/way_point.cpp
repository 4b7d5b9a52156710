/*
 * Answers each step of the path afresh from the Guards' current life, so a Guard's death changes
 * what the following Next() returns.
 */
#include "game/battlefield/way_point.h"

#include <algorithm>

#include "game/battlefield/guard.h"
#include "game/core/extension.h"

namespace game {

WayPoint* WayPoint::First() {
  WayPoint* const* chosen = Extension::Random(firsts());
  return chosen ? *chosen : nullptr;
}

WayPoint* WayPoint::Next() const {
  for (const engine::Ref<WayPoint>& stage : _stageWayPoints) {
    WayPoint* point = stage.Get();
    if (!point) continue;
    if (Guard* guard = point->_guard.Get(); guard && guard->currentLife > 0) return point;
  }
  const engine::Ref<WayPoint>* next = Extension::Random(_nextWayPoints);
  return next ? next->Get() : nullptr;
}

void WayPoint::OnCreate() {
  if (!_isFirst) return;
  firsts().push_back(this);
  registered_ = true;
}

void WayPoint::OnDestroy() {
  // Decided by registered_, not _isFirst: a flag changed after creation cannot leave a dangling
  // pointer in firsts.
  if (registered_) std::erase(firsts(), this);
  registered_ = false;
}

}  // namespace game
