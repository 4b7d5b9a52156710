#pragma once
// The base of the controls a player presses (Button, Toggle, Slider): whether it is interactable (its
// own flag and every canvas group above it), and how its state shows on its target graphic:
//   ColorTint   the graphic is tinted NormalColor, PressedColor while held, DisabledColor when not
//               interactable;
//   SpriteSwap  the target image shows PressedSprite while held, DisabledSprite when not interactable
//               (an empty name keeps its own sprite); a sprite that code gives the image becomes its
//               own, shown whenever the control is neither held nor disabled;
//   None        nothing changes.
// The target graphic is `TargetGraphic`, or the graphic on the control's own object.
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/field_codecs.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

enum class Transition { None, ColorTint, SpriteSwap };

template <>
struct EnumNames<Transition> {
  static constexpr std::pair<const char*, Transition> values[] = {
      {"None", Transition::None}, {"ColorTint", Transition::ColorTint}, {"SpriteSwap", Transition::SpriteSwap}};
};

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Ref<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  std::string pressedSprite, disabledSprite;

  // Its own flag and every canvas group above it allow it.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }
  Graphic* Target() const;

  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDeactivate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void ShowState();
  bool pressed_ = false;
  std::string normalSprite_;  // the target image's own, put back when the state ends
  std::string shownSprite_;   // what this control last gave the image
};

}  // namespace engine
