/*
 * Alert and Warn differ only in the gradient they paint before passing the same arguments to
 * SetContent, which opens the panel, fills it and stores the callback. Ok starts the closing and
 * records the answer, and OutEvent later hands that answer to the callback. callBack and result
 * carry the state between these steps.
 */
#include "game/ui/battle/ui_pop_up_panel.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "game/ui/battle/ui_fade.h"

namespace game {
namespace {

// True for an empty text as well, since all_of holds on an empty range. The unsigned char
// parameter keeps isspace defined for bytes above 127.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

void UiPopUpPanel::Colour(engine::Color top, engine::Color bottom) {
  for (engine::Text* t : {Title.Get(), OkButtonText.Get()}) {
    if (!t) continue;
    t->useGradient = true;
    t->gradientTop = top;
    t->gradientBottom = bottom;
  }
}

void UiPopUpPanel::Alert(std::string_view message, std::string_view title, std::string_view okButtonText,
                         std::string_view cancelButtonText, Answer answer) {
  Colour(AlertColorTop, AlertColorBottom);
  SetContent(message, title, okButtonText, cancelButtonText, std::move(answer));
}

void UiPopUpPanel::Warn(std::string_view message, std::string_view title, std::string_view okButtonText,
                        std::string_view cancelButtonText, Answer answer) {
  Colour(NormalColorTop, NormalColorBottom);
  SetContent(message, title, okButtonText, cancelButtonText, std::move(answer));
}

void UiPopUpPanel::SetContent(std::string_view message, std::string_view title, std::string_view okButtonText,
                              std::string_view cancelButtonText, Answer answer) {
  GoIn();
  if (UiFade* fade = UiFade::Instance()) fade->FadeIn(transform(), 2);
  if (engine::Text* t = Title.Get()) t->SetText(title);
  if (engine::Text* t = Message.Get()) t->SetText(message);
  if (engine::Text* t = OkButtonText.Get()) t->SetText(okButtonText);
  if (engine::Text* t = CancelButtonText.Get()) {
    t->SetText(cancelButtonText);
    // The button is the parent of its text, so the whole button is hidden, not just the words. It
    // is switched on again when a later call brings a text.
    if (engine::Transform* button = t->transform().Parent()) button->gameObject().SetActive(!IsBlank(cancelButtonText));
  }
  callBack = std::move(answer);
}

void UiPopUpPanel::Ok(bool answer) {
  GoOut();
  if (UiFade* fade = UiFade::Instance()) fade->FadeOut(1);
  result = answer;
}

void UiPopUpPanel::OutEvent() {
  UiPanel<UiPopUpPanel>::OutEvent();
  // The member is emptied before the call, so a callback that opens the pop-up again can store a
  // new answer without having it wiped on return.
  Answer answer = std::move(callBack);
  callBack = nullptr;
  if (answer) answer(result);
}

}  // namespace game
