/*
 * Activation looks up the text on the same object and starts a routine that raises its visible
 * character count step by step.
 */
#include "game/ui/battle/ui_revealing_text.h"

#include "engine/core/game_object.h"

namespace game {

void UiRevealingText::OnActivate() {
  guiText = gameObject().GetComponent<engine::Text>();
  StartRoutine(Reveal());
}

engine::Routine UiRevealingText::Reveal() {
  engine::Text* text = guiText.Get();
  if (!text) co_return;
  text->maxVisibleCharacters = 0;
  const int total = text->CharacterCount();
  for (int count = 0;; ++count) {
    const int visible = count % (total + 1);
    text->maxVisibleCharacters = visible;
    if (visible >= total) break;
    co_await engine::Seconds{pause};
    // The text may be gone after the wait, so the reference is checked before the raw pointer is
    // used again.
    if (!guiText) co_return;
  }
  OnTextRevealed.Invoke();
}

}  // namespace game
