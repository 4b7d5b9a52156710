#pragma once
// A text that shows itself letter by letter each time its object becomes active: no character first,
// then one more every `pause` seconds of scaled time (so it stands still while the game is paused),
// and OnTextRevealed once the whole parsed text shows. An empty text is revealed at once.
#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game {

class UiRevealingText : public engine::Component {
 public:
  float pause = 0.1f;  // seconds between two letters; authored
  engine::CallbackList OnTextRevealed;
  engine::Ref<engine::Text> guiText;

  void OnActivate() override;

 private:
  engine::Routine Reveal();
};

}  // namespace game
