/*
 * Compares each content row's canvas rectangle with the viewport's, as of the last layout, and
 * switches the row's direct children to match.
 */
#include "engine/ui/scroll_rect_occlusion.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

void ScrollRectOcclusion::OnLateUpdate() { Refresh(); }

void ScrollRectOcclusion::Refresh() {
  const ScrollRect* scroll = gameObject().GetComponent<ScrollRect>();
  if (!scroll) return;
  const RectTransform* content = scroll->content.Get();
  const RectTransform* view = scroll->viewport.Get() ? scroll->viewport.Get() : gameObject().GetComponent<RectTransform>();
  if (!content || !view) return;
  const Rect& seen = view->CanvasRect();
  for (Transform* row : content->gameObject().transform().Children()) {
    const RectTransform* rect = row->gameObject().GetComponent<RectTransform>();
    if (!rect) continue;
    // Merely touching is out of view: a row spanning y 0 to 40 against a view starting at 40
    // intersects with zero height.
    const bool inView = !rect->CanvasRect().Intersection(seen).IsEmpty();
    // Only children whose own flag differs are switched, so an unchanged row costs no SetActive
    // calls.
    for (Transform* part : row->Children())
      if (part->gameObject().ActiveSelf() != inView) part->gameObject().SetActive(inView);
  }
}

}  // namespace engine
