#pragma once
// The consent-dialog facility: whether a consent dialog is on screen, and showing one, dismissible or
// not. One dialog at a time: a dialog asked for while another is showing is refused (logged), which is
// why callers ask IsShowingAnyDialog first.
//
// Owns: the dialog on screen and the delivery of the player's answers to that dialog's notifications.
// May call: nothing but the log.
// Must not: store the answer or pass it to the advertising service (the game does both on
// completion), nor draw: the game's interface draws the dialog it finds here.
//
// The local facility keeps the dialog for the game's interface to draw and takes the player's answers
// from it (SetToggle, PressButton, Dismiss); the recording one keeps every dialog shown and lets a test
// complete it with any answer, even one the interface could not give.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/consent/consent_dialog.h"

namespace platform {

class ConsentDialogService {
 public:
  virtual ~ConsentDialogService() = default;
  virtual bool IsShowingAnyDialog() const = 0;
  virtual void Show(std::shared_ptr<ConsentDialog> dialog, bool dismissible) = 0;
};

class GameDrawnConsentDialogs final : public ConsentDialogService {
 public:
  bool IsShowingAnyDialog() const override { return current_ != nullptr; }
  void Show(std::shared_ptr<ConsentDialog> dialog, bool dismissible) override;

  // For the game's interface: the dialog to draw, or null.
  ConsentDialog* Current() const { return current_.get(); }
  bool CurrentIsDismissible() const { return dismissible_; }
  // False when no dialog shows or it has no such interactable toggle.
  bool SetToggle(std::string_view id, bool isOn);
  // Closes the dialog, then raises its completion with every toggle's value. False when no dialog
  // shows or it has no such button.
  bool PressButton(std::string_view buttonId);
  // Closes a dismissible dialog and raises its dismissal; false (and nothing happens) otherwise.
  bool Dismiss();

 private:
  std::shared_ptr<ConsentDialog> current_;
  bool dismissible_ = false;
};

class RecordingConsentDialogs final : public ConsentDialogService {
 public:
  struct Shown {
    std::shared_ptr<ConsentDialog> dialog;
    bool dismissible;
  };

  bool IsShowingAnyDialog() const override { return showing_ != nullptr; }
  void Show(std::shared_ptr<ConsentDialog> dialog, bool dismissible) override;

  // Every dialog asked for, refused ones included (a refused one never becomes the showing one).
  const std::vector<Shown>& ShownDialogs() const { return shown_; }
  // Closes the showing dialog and raises its completion with exactly these values (none is allowed).
  void Complete(std::string_view buttonId, const std::vector<ConsentToggleValue>& values);

 private:
  std::vector<Shown> shown_;
  std::shared_ptr<ConsentDialog> showing_;
};

}  // namespace platform
