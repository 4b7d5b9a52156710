/*
 * Two keepers of the single showing dialog. Each empties its slot before raising a notification,
 * while a local shared pointer keeps the dialog alive until its handlers return. One answers from
 * the dialog's own toggles and buttons, the other relays whatever values it is given.
 */
#include "platform/consent/consent_dialog_service.h"

#include <utility>

#include "engine/core/log.h"

namespace platform {

void GameDrawnConsentDialogs::Show(std::shared_ptr<ConsentDialog> dialog, bool dismissible) {
  if (current_) {
    engine::LogWarning("Consent dialog \"{}\" not shown: \"{}\" is already showing", dialog->Title(),
                       current_->Title());
    return;
  }
  current_ = std::move(dialog);
  // Set only once a dialog is accepted, so a refused request leaves the showing dialog's setting
  // alone.
  dismissible_ = dismissible;
}

bool GameDrawnConsentDialogs::SetToggle(std::string_view id, bool isOn) {
  return current_ && current_->SetToggle(id, isOn);
}

bool GameDrawnConsentDialogs::PressButton(std::string_view buttonId) {
  if (!current_ || !current_->HasButton(buttonId)) return false;
  // Closed first: a completion handler may show the next dialog at once.
  std::shared_ptr<ConsentDialog> dialog = std::exchange(current_, nullptr);
  dialog->RaiseCompleted(buttonId, dialog->ToggleValues());
  return true;
}

bool GameDrawnConsentDialogs::Dismiss() {
  if (!current_ || !dismissible_) return false;
  std::shared_ptr<ConsentDialog> dialog = std::exchange(current_, nullptr);
  dialog->RaiseDismissed();
  return true;
}

void RecordingConsentDialogs::Show(std::shared_ptr<ConsentDialog> dialog, bool dismissible) {
  // The log takes its copy first, because the next line may move the pointer away.
  shown_.push_back({dialog, dismissible});
  if (!showing_) showing_ = std::move(dialog);
}

void RecordingConsentDialogs::Complete(std::string_view buttonId, const std::vector<ConsentToggleValue>& values) {
  if (!showing_) return;
  std::shared_ptr<ConsentDialog> dialog = std::exchange(showing_, nullptr);
  dialog->RaiseCompleted(buttonId, values);
}

}  // namespace platform
