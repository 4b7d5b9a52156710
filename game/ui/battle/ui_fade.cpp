#include "game/ui/battle/ui_fade.h"

namespace game {

void UiFade::FadeIn(engine::Transform& under, float speed) {
  if (engine::Animator* a = Animator.Get()) a->speed = speed;
  // The index is taken before the move: with the overlay before `under`, removing it shifts `under`
  // down by one, so the overlay lands directly before it.
  transform().SetSiblingIndex(under.SiblingIndex() - 1);
  if (engine::Animator* a = Animator.Get()) a->SetTrigger("FadeIn");
}

void UiFade::FadeOut(float speed) {
  if (engine::Animator* a = Animator.Get()) {
    a->speed = speed;
    a->SetTrigger("FadeOut");
  }
}

}  // namespace game
