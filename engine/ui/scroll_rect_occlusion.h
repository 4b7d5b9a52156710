#pragma once
// Switches off the rows of a scroll view that lie outside its viewport: each child of the ScrollRect's
// content whose rectangle does not meet the viewport has its own children deactivated, and they come
// back as soon as the row scrolls into view. The row itself stays active, so it keeps its place in the
// content's layout group, its routines and its animator, while nothing of it is drawn, hit-tested or
// animated on screen. Runs in the late step, after the scroll view has moved its content, and again
// at once through Refresh (after a jump of the content in the same frame). Allocates nothing.
// Put on the ScrollRect's own object (by content, or added by code once the rows exist).
#include "engine/core/component.h"

namespace engine {

class ScrollRectOcclusion : public Component {
 public:
  void Refresh();
  void OnLateUpdate() override;
  void OnActivate() override { Refresh(); }
};

}  // namespace engine
