#pragma once
// A group of UI elements that fade and stop taking touches together: its alpha multiplies the alpha of
// every image and text below its object, and while it does not block touches, hit testing passes
// through everything below it.
#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;  // 0 (invisible) to 1
  bool blocksRaycasts = true;
  bool interactable = true;
};

}  // namespace engine
