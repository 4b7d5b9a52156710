#pragma once
// ===== Rectangles ================================================================================
// The place of a UI element: anchors (a share of the parent's rectangle, each 0..1), a pivot (a share
// of its own), an anchored position (reference pixels from the anchors' reference point to the pivot)
// and a size delta (reference pixels added to the span between the anchors). Equal anchors give a
// fixed size; spread anchors stretch with the parent:
//   {"type": "RectTransform", "AnchorMin": [0, 1], "AnchorMax": [1, 1], "Pivot": [0.5, 1],
//    "AnchoredPosition": [0, -40], "SizeDelta": [-80, 120]}   // a 120-pixel band, 40 below the top
//
// The canvas layout (canvas_layout.h) turns these into the rectangle and writes the pivot's place into
// the object's transform (localPosition x, y), so parenting, sibling order and the animator work as for
// any object. Scale in the transform scales the rectangle about its pivot; rotation is not honoured.
//
// Owns: the authored placement and the last laid-out rectangle. Main thread only.
// =================================================================================================
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // As of the last layout: the rectangle in its own units with the pivot at (0, 0), and the same on
  // its canvas in reference pixels (for a screen canvas, the touch space).
  const Rect& LocalRect() const { return localRect_; }
  const Rect& CanvasRect() const { return canvasRect_; }
  Vec2 CanvasScale() const { return canvasScale_; }

  // Canvas reference pixels <-> this rectangle's own units (pivot at 0, 0).
  Vec2 CanvasToLocal(Vec2 canvasPoint) const;
  Vec2 LocalToCanvas(Vec2 localPoint) const;

  // Sets the size along one axis (0 x, 1 y) whatever the anchors, as a layout group does.
  void SetSize(int axis, float size);

 private:
  friend class CanvasLayout;
  Rect localRect_;
  Rect canvasRect_;
  Vec2 canvasPivot_;
  Vec2 canvasScale_{1, 1};
  Vec2 parentSize_;  // the parent's size at the last layout, for SetSize
};

}  // namespace engine
