#pragma once
// The player's bar of the menus and the results: gold, level and the experience bar. While it is
// shown, a change of gold counts the text up from the old to the new total over `duration` scaled
// seconds (a change during a count restarts it from the new old value); while hidden a change is
// ignored and the next GoIn shows the current gold. GoldZiggle and LevelZiggle shake a value the
// player lacks.
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/battle/ui_panel.h"

namespace game {

class UiPlayerPanel : public UiPanel<UiPlayerPanel> {
 public:
  // Authored.
  engine::Ref<engine::Text> GoldText;
  engine::Ref<engine::Text> LevelText;
  engine::Ref<engine::Image> ExpFill;
  engine::AudioClipPtr _goldSoundFX;
  float duration = 0.5f;

  void OnGoldChange(int oldValue, int newValue);
  void GoldZiggle();
  void LevelZiggle();

  void GoIn() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Routine CountTo(int start, int target);

  engine::RoutineHandle count_;
  engine::Subscription onGoldChange_;
};

}  // namespace game
