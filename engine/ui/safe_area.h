#pragma once
// Fits its RectTransform to the screen's safe area (clear of notches and rounded corners), whatever
// its authored anchors: put the screen's buttons under it and they stay reachable on every phone.
// Only meaningful directly under a screen canvas. Main thread only.
#include "engine/core/component.h"

namespace engine {

class SafeArea : public Component {};

}  // namespace engine
