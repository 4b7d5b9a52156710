#pragma once
// The base of everything a canvas draws (Image, Text): a colour, and whether it is a touch target.
// A graphic fills its object's RectTransform; the canvas frame builder asks it for its quads in the
// canvas's draw order (parents before children, siblings in order), and the UI event system hits the
// last drawn target under a touch.
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/ui/rect.h"

namespace engine {

class UiMesh;

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;  // whether touches stop here (false: they reach what lies under it)
  // Multiplies `color` when drawn: what a control's state (pressed, disabled) lays over the authored
  // colour without changing it. Not authored.
  Color tint{1, 1, 1, 1};

  // Puts its quads for `rect` (its rectangle on the canvas) into `mesh`.
  virtual void Populate(UiMesh& mesh, const Rect& rect) = 0;
  // The size it would like when a layout asks (an image's sprite, a text's lines), reference pixels;
  // `width` is the width it will get, for text that wraps.
  virtual Vec2 PreferredSize(float width) const {
    (void)width;
    return {};
  }
};

}  // namespace engine
