/*
 * A point is let through only inside an existing, active hole; otherwise the graphic keeps the
 * touch.
 */
#include "engine/ui/hit_filter.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool HoleHitFilter::IsHit(Vec2 canvasPoint) const {
  const RectTransform* h = hole.Get();
  return !(h && h->gameObject().ActiveInHierarchy() && h->CanvasRect().Contains(canvasPoint));
}

}  // namespace engine
