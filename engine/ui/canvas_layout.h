#pragma once
// The canvas layout: from each root canvas down, turns every RectTransform's anchors, pivot, position
// and size into its rectangle (rect_transform.h), after the automatic layout components of its object
// (layout_group.h) have had their say. Runs before the UI takes touches and again before a frame is
// drawn, so what is hit is what was animated this frame; UpdateAll brings it up to date at any other
// time (after a script changed sizes and wants to read them back at once).
//
// Only objects active in the hierarchy are laid out; one that becomes active gets its rectangle at the
// next layout. Allocates nothing.
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace engine {

class LayoutGroup;
class RectTransform;

// What a layout reads of an element along one axis, reference pixels.
struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};

class CanvasLayout {
 public:
  static void Update(Canvas& canvas);
  // Every active root canvas of the world.
  static void UpdateAll(const World& world);
  // The element's sizes along `axis` (0 x, 1 y); `crossSize` is its size on the other axis, which
  // wrapped text needs to know its height.
  static LayoutSizes SizesOf(const GameObject& element, int axis, float crossSize);

  // The world's active root canvases, world canvases first, then in ascending sort order, equal ones
  // in the order they became active. Reuses `out`.
  static void RootCanvases(const World& world, std::vector<Canvas*>& out);

 private:
  static void Lay(GameObject& object, const Rect& parentLocal, Vec2 parentPivot, Vec2 parentScale, bool underScreen);
  static void Place(RectTransform& rt, const Rect& parentLocal, Vec2 parentPivot, Vec2 parentScale);
  static void Arrange(const LayoutGroup& group, const Rect& rect);
};

// Whether the object takes part in its parent's layout group: active, with a rectangle, not ignored.
bool TakesPartInLayout(const GameObject& object);

}  // namespace engine
