/*
 * Waits for a tap and then runs a stored continuation once. GoIn stores it and activates the
 * object; OnUpdate hides the object again before continuing.
 */
#include "game/ui/battle/tap_to_continue.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "game/services/audio_manager.h"

namespace game {

void TapToContinue::OnCreate() {
  Singleton<TapToContinue>::OnCreate();
  gameObject().SetActive(false);
}

void TapToContinue::GoIn(std::function<void()> onContinue, std::string_view promptText, bool withSound) {
  OnContinue = std::move(onContinue);
  sound = withSound;
  gameObject().SetActive(true);
  if (engine::Text* t = text.Get()) t->SetText(promptText);
}

void TapToContinue::OnUpdate() {
  const engine::Input& input = engine::Input::Current();
  bool tapped = input.TouchCount() > 0 || input.AnyKeyDown();
  for (int b = 0; b < engine::kMouseButtonCount; ++b)
    tapped = tapped || input.GetMouseButtonDown(static_cast<engine::MouseButton>(b));
  if (!tapped) return;
  if (sound)
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUI(_onTapClip);
  // Taken out first: the continuation may open another prompt.
  std::function<void()> next = std::move(OnContinue);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  OnContinue = nullptr;
  // Hidden before the call: if the continuation opens a new prompt with GoIn, hiding afterwards
  // would close that one.
  gameObject().SetActive(false);
  if (next) next();
}

}  // namespace game
