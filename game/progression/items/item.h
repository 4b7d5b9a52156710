#pragma once
// Items are data assets of the "Items" folder; an item's identity is its asset's name, which keys its
// saved count ("Item_{0}") and GetItemByName. Potions multiply what one battle earns (gold,
// experience, score) or the spells' cooldowns.
#include <cstdint>
#include <string>

#include "engine/core/data_asset.h"
#include "game/saved_state/potion_multiplier_type.h"

namespace engine {
class TypeRegistry;
}

namespace game {

class Item : public engine::DataAsset {
 public:
  // The sprite shown by the reward and potion screens, by name.
  std::string Icon;

  // ---- operations, in the order of their virtual slots ---------------------------------------------
  // Empty for a plain item.
  virtual std::string GetRewardDescription() const;
  // GetAmount in the score format ("1 500").
  virtual std::string AmountText() const;
  virtual int32_t GetAmount() const;

 protected:
  // The amount shown for the item; owning one still counts as one, whatever it shows.
  int32_t Amount = 1;

 private:
  friend void RegisterItemTypes(engine::TypeRegistry&);
};

class PotionMultiplierItem : public Item {
 public:
  PotionMultiplierType MultiplierType = PotionMultiplierType::GOLD;
  // The change in percent; a cooldown potion shortens cooldowns with a negative one.
  int32_t MultiplierPercent = 0;

  float multiplierPercent01() const { return static_cast<float>(MultiplierPercent) / 100.0f; }

  // "Give 50% extra gold for one game!", "Reduce spell cooldown by -20% for one game!".
  std::string GetRewardDescription() const override;
  // "+20%", "-15%", "0%".
  std::string AmountText() const override;
};

}  // namespace game
