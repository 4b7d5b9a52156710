#pragma once
// A reward tile: an icon and an amount, covered (greyed) until it is won, with a glow.
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/items/item.h"

namespace game {

class UiRewardSlot : public engine::Component {
 public:
  static constexpr const char* GLOW = "Glow";

  // Authored.
  engine::AudioClipPtr _glowClip;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Image> Disable;
  engine::Ref<engine::Text> Text;

  engine::Animator* Animator();
  const Item* GetItem() const { return item_.Get(); }
  // Shows the item's icon and amount; an empty item shows neither.
  void SetItem(const Item* item);
  // Shows the icon and amount directly.
  void Show(const std::string& sprite, std::string_view text);
  void SetEnable(bool enabled);
  void Glow();

 private:
  engine::Ref<engine::Animator> animator_;
  engine::Ref<Item> item_;
};

}  // namespace game
