#pragma once
// The prompt that waits for one tap anywhere: any touch on the screen, or a key or mouse button going
// down, in a frame while it is shown continues (with its clip when asked), once, and hides the
// prompt. A finger already down when the prompt comes continues on its first frame. A second GoIn
// while it waits replaces what it continues with.
#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/core/singleton.h"

namespace game {

class TapToContinue : public Singleton<TapToContinue> {
 public:
  std::function<void()> OnContinue;
  // Authored.
  engine::Ref<engine::Text> text;
  engine::AudioClipPtr _onTapClip;
  bool sound = false;

  void GoIn(std::function<void()> onContinue, std::string_view promptText, bool withSound);

  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace game
