/*
 * Puts the review text it is given on screen and passes the player's choice to the store-review
 * service; all four buttons share Answer as their way out.
 */
#include "game/ui/menus/ui_rate_dialog.h"

#include "game/core/game_platform.h"
#include "platform/services.h"

namespace game {

void UiRateDialog::Show(const platform::ReviewDialogContent& content) {
  if (engine::Text* t = Title.Get()) t->SetText(content.title);
  if (engine::Text* t = Message.Get()) t->SetText(content.message);
  GoIn();
}

void UiRateDialog::Answer(platform::ReviewAnswer answer) {
  GoOut();
  // Without services the dialog still closes and the answer is dropped.
  if (platform::Services* services = GamePlatform::Get("the rating answer")) services->storeReview->Answer(answer);
}

}  // namespace game
