#pragma once
// Narrows where a graphic takes touches. A HitFilter beside a graphic is asked about each touch that
// falls in the graphic's rectangle; one that says no lets the touch through to what lies beneath.
// `HoleHitFilter` is the one content uses: an overlay that blocks the whole screen except the
// rectangle of `Hole` (a tutorial pointing at one button).
//   {"type": "HoleHitFilter", "Hole": "Canvas/Menu/PlayButton"}
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {

class RectTransform;

class HitFilter : public Component {
 public:
  // `canvasPoint` is in reference pixels on the canvas.
  virtual bool IsHit(Vec2 canvasPoint) const = 0;
};

class HoleHitFilter : public HitFilter {
 public:
  Ref<RectTransform> hole;  // none: no hole

  bool IsHit(Vec2 canvasPoint) const override;
};

}  // namespace engine
