#pragma once
// The reward panel: one reward (title, icon, description, amount) over the dimmed screen. Once it is
// in, it plays its clip and waits for a tap anywhere; when it has gone out it runs the continuation it
// was opened with, once. Opening it again before it has gone out replaces that continuation, and the
// earlier one never runs.
#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/items/item.h"
#include "game/ui/battle/ui_panel.h"

namespace game {

class UiRewardsPanel : public UiPanel<UiRewardsPanel> {
 public:
  // Authored.
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> Description;
  engine::Ref<engine::Text> Title;
  engine::Ref<engine::Text> Amount;
  engine::AudioClipPtr _rewardClip;

  std::function<void()> OnOutAction;

  void GoIn(std::string_view title, const std::string& icon, std::string_view description,
            std::string_view amountText, std::function<void()> onOut);
  void GoIn(std::string_view title, const Item& item, std::function<void()> onOut);
  using UiPanel<UiRewardsPanel>::GoIn;

  void InEvent() override;
  void OutEvent() override;
};

}  // namespace game
