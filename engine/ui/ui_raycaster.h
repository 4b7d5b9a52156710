#pragma once
// Finds the topmost touch target under a point of the screen: screen canvases from the highest sort
// order down, and in each the last graphic drawn there that takes touches, inside every mask above it,
// not under a canvas group that lets touches through, and accepted by its hit filters. World canvases
// take no touches. Reads the rectangles of the last layout.
#include <vector>

#include "engine/core/world.h"
#include "engine/math/math.h"

namespace engine {

class Canvas;
class Graphic;

class UiRaycaster {
 public:
  // Null when the point hits no UI (it then belongs to the battlefield alone).
  Graphic* Raycast(const World& world, Vec2 screenPoint);

 private:
  void Walk(GameObject& object, Vec2 point, bool blocks, Graphic*& hit) const;
  std::vector<Canvas*> canvases_;
};

}  // namespace engine
