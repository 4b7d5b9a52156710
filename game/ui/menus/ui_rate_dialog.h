#pragma once
// The store's rating dialog, drawn by the game where the device draws none: the facility's title and
// message, and the four answers (rate, not now, no thanks, send feedback), each handed back to the
// store-review facility before the dialog goes out.
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/ui/battle/ui_panel.h"
#include "platform/dialogs/store_review.h"

namespace game {

class UiRateDialog : public UiPanel<UiRateDialog> {
 public:
  // Authored.
  engine::Ref<engine::Text> Title;
  engine::Ref<engine::Text> Message;

  void Show(const platform::ReviewDialogContent& content);
  void Rate() { Answer(platform::ReviewAnswer::Rate); }
  void Refuse() { Answer(platform::ReviewAnswer::Refuse); }
  void Postpone() { Answer(platform::ReviewAnswer::Postpone); }
  void Feedback() { Answer(platform::ReviewAnswer::Feedback); }

 private:
  void Answer(platform::ReviewAnswer answer);
};

}  // namespace game
