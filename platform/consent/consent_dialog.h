#pragma once
// A data-privacy consent dialog as the game builds it: a title, then texts, toggles and buttons in the
// order they were added, and its notifications (completed with the pressed button's id and every
// toggle's value, dismissed, a toggle changed). The dialog facility shows it and the game's interface
// draws it and passes the player's answers back through the facility.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/math.h"
#include "platform/notification.h"

namespace platform {

// A piece of a text: plain when `link` is empty, else a link labelled `text` that opens `link`.
struct ConsentTextRun {
  std::string text;
  std::string link;
};
using ConsentText = std::vector<ConsentTextRun>;

struct ConsentToggle {
  std::string id;
  std::string title;
  ConsentText descriptionWhenOn;
  ConsentText descriptionWhenOff;  // empty: the same description whatever the state
  bool isOn = false;
  bool interactable = true;
};

struct ConsentButton {
  std::string id;
  std::string title;
  engine::Color titleColor;
  engine::Color backgroundColor;
};

struct ConsentToggleValue {
  std::string id;
  bool isOn;
};

class ConsentDialog {
 public:
  using Element = std::variant<ConsentText, ConsentToggle, ConsentButton>;

  explicit ConsentDialog(std::string title) : title_(std::move(title)) {}

  void AppendText(ConsentText text) { elements_.emplace_back(std::move(text)); }
  void AppendToggle(ConsentToggle toggle) { elements_.emplace_back(std::move(toggle)); }
  void AppendButton(ConsentButton button) { elements_.emplace_back(std::move(button)); }

  const std::string& Title() const { return title_; }
  const std::vector<Element>& Elements() const { return elements_; }
  const ConsentToggle* FindToggle(std::string_view id) const;
  bool HasButton(std::string_view id) const;
  // The description a toggle shows in its current state.
  const ConsentText& Description(const ConsentToggle& toggle) const;
  std::vector<ConsentToggleValue> ToggleValues() const;

  NotificationSource<std::string_view, const std::vector<ConsentToggleValue>&>& Completed() { return completed_; }
  NotificationSource<>& Dismissed() { return dismissed_; }
  NotificationSource<std::string_view, bool>& ToggleStateUpdated() { return toggleStateUpdated_; }

  // The facility's side, as the player answers.
  // False when there is no such interactable toggle; raises ToggleStateUpdated when the state changes.
  bool SetToggle(std::string_view id, bool isOn);
  void RaiseCompleted(std::string_view buttonId, const std::vector<ConsentToggleValue>& values) {
    completed_.Notify(buttonId, values);
  }
  void RaiseDismissed() { dismissed_.Notify(); }

 private:
  std::string title_;
  std::vector<Element> elements_;
  Notifier<std::string_view, const std::vector<ConsentToggleValue>&> completed_;
  Notifier<> dismissed_;
  Notifier<std::string_view, bool> toggleStateUpdated_;
};

}  // namespace platform
