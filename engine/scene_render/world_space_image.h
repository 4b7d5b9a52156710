#pragma once
// Shows the Image (engine/ui/image.h) of its own object in the world rather than on the screen: a
// rectangle of `Size` metres centred on the object, always facing the camera. A Filled image is drawn
// in part, from its left edge across its fill amount, over `BackColor` (a life bar); a Simple one is
// drawn whole (an alert marker over a head).
//   {"type": "Image", "Type": "Filled", "Color": "#40D040", "FillAmount": 1},
//   {"type": "WorldSpaceImage", "Size": [1.1, 0.16], "BackColor": [0, 0, 0, 0.6]}
//
// Owns: the size and the backing. The Image keeps the colour, kind and fill. Must not: draw; the frame
// builder reads both. Main thread only.
#include <span>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/image.h"

namespace engine {

class WorldSpaceImage : public Component {
 public:
  Vec2 size{1.0f, 0.15f};       // metres, both above 0
  Color backColor{0, 0, 0, 0};  // behind the unfilled part; transparent draws nothing there

  // The Image beside it; null (and an error logged once, on creation) when content forgot it.
  const Image* image() const { return image_.Get(); }

  static std::span<WorldSpaceImage* const> Active();

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  Ref<Image> image_;
};

}  // namespace engine
