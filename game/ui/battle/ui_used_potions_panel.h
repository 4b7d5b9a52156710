#pragma once
// The potion area of the screen that starts a battle: one slot per potion type with the potion chosen
// for it (at most one of each type is drunk), and, when a slot is pressed, the list of that type's
// potions with the amounts owned, where the player picks one or none. The choice is saved per type
// ("ActivePotionKey_{0}") and kept until changed; every opening of the area and every choice rebuild
// ItemManager's active potions from the saved choices, so a potion whose last one has been drunk
// drops out by itself. The start and back buttons of the screen hide while the list is open.
//
// The choice list has one entry more than the type has potions: entry 0 stands for no potion.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"
#include "game/progression/items/item.h"
#include "game/saved_state/potion_multiplier_type.h"

namespace game {

class UiUsedPotionSlot;
class UiChangeUsedPotionsSlot;

class UiUsedPotionsPanel : public engine::Component {
 public:
  static constexpr const char* IN = "In";

  // Authored.
  engine::Ref<engine::Animator> UsedAnimator;
  engine::Ref<engine::Animator> ChangeAnimator;
  std::string EmptyPotionSprite;
  engine::Ref<engine::GameObject> GoButton;
  engine::Ref<engine::GameObject> BackButton;

  PotionMultiplierType lastType = PotionMultiplierType::GOLD;

  void Used();
  void Change(PotionMultiplierType multiplierType);
  void Show(PotionMultiplierType multiplierType, const std::string& nameOfUsed);
  // `potion` null: no potion of lastType.
  void Use(const PotionMultiplierItem* potion);

  void OnActivate() override;

 private:
  std::vector<UiUsedPotionSlot*> usedSlots_;
  std::vector<UiChangeUsedPotionsSlot*> changeSlots_;
};

// A slot of the chosen potions: pressing it opens the list of its type.
class UiUsedPotionSlot : public engine::Component {
 public:
  // Authored.
  engine::Ref<engine::Image> PotionImage;
  engine::Ref<engine::Text> Description;
  PotionMultiplierType MultiplierType = PotionMultiplierType::GOLD;

  void OnCreate() override;
  void OnActivate() override;
};

// An entry of the choice list. Picking a potion none of which is owned is refused with the "Ziggle"
// shake and the error sound.
class UiChangeUsedPotionsSlot : public engine::Component {
 public:
  static constexpr const char* ZIGGLE = "Ziggle";

  // Authored.
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Image> Mark;
  engine::Ref<engine::Text> Amount;  // its parent object is the amount badge
  engine::Ref<engine::Animator> animator;
  std::vector<engine::AudioClipPtr> Use;

  engine::Ref<PotionMultiplierItem> Potion;

  void Picked();
  void OnCreate() override;
};

// Every graphic of `root` and below: white, or white at a third when `owned` is false.
void TintOwned(engine::GameObject& root, bool owned);

}  // namespace game
