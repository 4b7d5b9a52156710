#pragma once
// ===== Daily gift: the box =========================================================================
// The present box shown when a gift is opened. Once in, it asks for a tap ("Tap to open gift"); the
// tap plays the box's opening clip, whose end calls OpenEvent: the opening sound, the box goes away
// and the continuation it came in with runs, once.
//
// May call: the tap prompt, the audio manager. Main thread only.
// ===================================================================================================
#include <functional>

#include "engine/audio/audio_clip.h"
#include "game/ui/battle/ui_panel.h"

namespace game {

class UiGiftPanel : public UiPanel<UiGiftPanel> {
 public:
  // The box's trigger that opens it.
  static constexpr const char* OPEN = "Open";

  // Authored.
  engine::AudioClipPtr _rewardClip;

  // Run once when the box has opened; forgotten then.
  std::function<void()> onOutAction;

  void GoIn(std::function<void()> onOut);
  using UiPanel<UiGiftPanel>::GoIn;
  void InEvent() override;
  // Called by the end of the opening clip.
  void OpenEvent();
};

}  // namespace game
