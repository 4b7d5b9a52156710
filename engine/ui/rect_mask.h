#pragma once
// Clips everything below its object to its rectangle, for drawing and for touches: rows scrolled out
// of a list's viewport are neither seen nor tapped. Clipping is done on the CPU (ui_mesh.h), so masked
// content stays in the canvas's one draw. Masks inside masks clip to what both leave.
#include "engine/core/component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
