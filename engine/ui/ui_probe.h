#pragma once
// Reads interface elements as a tester does: whether a tap at an element's centre would reach it (and
// if not, why), and a dump of everything shown. The simulator's "ui" input lines and --ui-dump go
// through here.
// Paths are the objects' own ("Canvas/Panel/Button"). Reads the last layout after bringing it up to
// date. Main thread only.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/math/math.h"

namespace engine {

struct TapCheck {
  bool ok = false;
  std::string reason;  // why not, naming the element (and what covers it)
  Vec2 at;             // the element's centre, reference pixels
};

class UiProbe {
 public:
  // Whether a tap at the element's centre reaches it: it exists, is active, is not transparent, is
  // interactable, and the topmost target there is it or something inside it.
  static TapCheck CheckTap(World& world, std::string_view path);
  // Every shown element of the screen canvases (active, with a rectangle that is not empty, not faded
  // out by its groups or its own colour), in draw order:
  //   {"elements": [{"path", "rect": [x, y, width, height], "text", "alpha", "interactable"}, ...]}
  static nlohmann::ordered_json Dump(World& world);

  // Canvas groups' alpha above and on the object, times its graphic's own.
  static float EffectiveAlpha(const GameObject& object);
  // A control on it that is interactable, or no control and no group above forbidding it.
  static bool IsInteractable(const GameObject& object);
};

}  // namespace engine
