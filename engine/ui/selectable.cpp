#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // Starts at the control's own object, so a canvas group there counts too.
  for (const Transform* t = &transform(); t; t = t->Parent())
    if (const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>(); g && !g->interactable) return false;
  return true;
}

Graphic* Selectable::Target() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return gameObject().GetComponent<Graphic>();
}

void Selectable::OnCreate() {
  if (const auto* image = dynamic_cast<const Image*>(Target())) normalSprite_ = shownSprite_ = image->sprite;
  ShowState();
}

// Interactable can change any time (a canvas group above switched by an animation), so the state is
// shown after the frame's scripts and animation have had their say.
void Selectable::OnLateUpdate() { ShowState(); }

void Selectable::OnDeactivate() {
  pressed_ = false;
  ShowState();
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ShowState();
}

// Not gated on being interactable, so a control disabled while held is still released.
void Selectable::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  ShowState();
}

void Selectable::ShowState() {
  Graphic* target = Target();
  if (!target) return;
  const bool enabled = IsInteractable();
  if (transition == Transition::ColorTint) {
    target->tint = !enabled ? disabledColor : pressed_ ? pressedColor : normalColor;
  } else if (transition == Transition::SpriteSwap) {
    if (auto* image = dynamic_cast<Image*>(target)) {
      // A sprite that someone else gave the image since (a row showing its state) is its new own.
      if (image->sprite != shownSprite_) normalSprite_ = image->sprite;
      const std::string& wanted = !enabled && !disabledSprite.empty() ? disabledSprite
                                  : enabled && pressed_ && !pressedSprite.empty() ? pressedSprite
                                                                                  : normalSprite_;
      if (image->sprite != wanted) image->sprite = wanted;
      shownSprite_ = wanted;
    }
  }
}

}  // namespace engine
