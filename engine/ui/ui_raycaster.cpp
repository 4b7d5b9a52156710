/*
 * Finds the touched graphic by a depth-first walk of each screen canvas, last canvas first,
 * stopping at the first canvas with a hit. Walk visits parents before children and overwrites
 * `hit` with each match, so the last one in tree order, drawn on top, is what remains.
 */
#include "engine/ui/ui_raycaster.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_filter.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Graphic* UiRaycaster::Raycast(const World& world, Vec2 point) {
  CanvasLayout::RootCanvases(world, canvases_);
  for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
    if ((*it)->renderMode != CanvasRenderMode::ScreenSpace) continue;
    Graphic* hit = nullptr;
    Walk((*it)->gameObject(), point, true, hit);
    if (hit) return hit;
  }
  return nullptr;
}

void UiRaycaster::Walk(GameObject& object, Vec2 point, bool blocks, Graphic*& hit) const {
  if (!object.ActiveSelf()) return;
  // Passed on by value, so it holds for the whole branch, and a group further down cannot turn
  // touches back on.
  if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && !group->blocksRaycasts) blocks = false;
  if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
    const bool inside = rt->CanvasRect().Contains(point);
    if (Graphic* graphic = object.GetComponent<Graphic>(); graphic && blocks && inside && graphic->raycastTarget) {
      bool accepted = true;
      for (const auto& c : object.Components())
        if (const auto* filter = dynamic_cast<const HitFilter*>(c.get()); filter && !filter->IsHit(point)) accepted = false;
      if (accepted) hit = graphic;
    }
    // Only a mask cuts off the children; otherwise they may reach outside the parent's rectangle
    // and still be hit.
    if (!inside && object.GetComponent<RectMask>()) return;
  }
  for (Transform* child : object.transform().Children()) Walk(child->gameObject(), point, blocks, hit);
}

}  // namespace engine
