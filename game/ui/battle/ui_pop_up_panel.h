#pragma once
// The confirmation pop-up: a title, a message, an OK button and a cancel button that shows only when
// it has a text, over the dimming overlay. The answer reaches the caller once, after the pop-up has
// gone out. One answer waits at a time: asking again before the pop-up has closed replaces the texts
// and the callback, and the first callback is never called.
#include <functional>
#include <string_view>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/text.h"
#include "game/ui/battle/ui_panel.h"

namespace game {

class UiPopUpPanel : public UiPanel<UiPopUpPanel> {
 public:
  using Answer = std::function<void(bool)>;

  // Authored.
  engine::Ref<engine::Text> Title;
  engine::Ref<engine::Text> Message;
  engine::Ref<engine::Text> OkButtonText;
  engine::Ref<engine::Text> CancelButtonText;
  // Colour gradients (top, bottom) of the title and OK text for an alert and for a warning.
  engine::Color AlertColorTop{1, 1, 1, 1}, AlertColorBottom{1, 1, 1, 1};
  engine::Color NormalColorTop{1, 1, 1, 1}, NormalColorBottom{1, 1, 1, 1};

  Answer callBack;  // empty when no answer is pending
  bool result = false;

  void Alert(std::string_view message, std::string_view title, std::string_view okButtonText,
             std::string_view cancelButtonText, Answer answer);
  void Warn(std::string_view message, std::string_view title, std::string_view okButtonText,
            std::string_view cancelButtonText, Answer answer);
  void SetContent(std::string_view message, std::string_view title, std::string_view okButtonText,
                  std::string_view cancelButtonText, Answer answer);
  // The buttons: OK passes true, cancel false.
  void Ok(bool answer);

  void OutEvent() override;

 private:
  void Colour(engine::Color top, engine::Color bottom);
};

}  // namespace game
