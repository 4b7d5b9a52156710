#include "game/progression/items/register_items.h"

#include <string>

#include "engine/core/reflection.h"
#include "engine/ui/sprite_catalogue.h"
#include "game/progression/items/item_manager.h"

namespace game {
namespace {

// An icon is a sprite of the catalogue: an item without one would show an empty tile.
struct IconCodec final : engine::FieldTraits<std::string> {
  void Load(const nlohmann::json& v, void* f, engine::LoadContext& ctx) const override {
    if (v.is_string() && v.get_ref<const std::string&>().empty()) throw engine::FieldError("expected a sprite name, got \"\"");
    sprite.Load(v, f, ctx);
  }
  std::string TypeName() const override { return sprite.TypeName(); }
  engine::SpriteNameCodec sprite;
};

// Whole numbers within limits of their own.
struct IntRangeCodec final : engine::FieldTraits<int32_t> {
  IntRangeCodec(int32_t low, int32_t high, const char* why) : low(low), high(high), why(why) {}
  void Load(const nlohmann::json& v, void* f, engine::LoadContext& ctx) const override {
    FieldTraits<int32_t>::Load(v, f, ctx);
    const int32_t value = *static_cast<const int32_t*>(f);
    if (value < low || value > high)
      throw engine::FieldError(fmt::format("expected {} to {} ({}), got {}", low, high, why, value));
  }
  int32_t low, high;
  const char* why;
};

const IconCodec kIcon;
const engine::SpriteNameCodec kSpriteName;
const IntRangeCodec kAmount(1, 1'000'000'000, "the amount the item shows");
// Below -100 a cooldown potion would make spells recharge backwards, and an experience potion take
// experience away; a thousand percent is well past any potion the game means to sell.
const IntRangeCodec kPercent(-99, 1000, "a change in percent");

}  // namespace

void RegisterItemTypes(engine::TypeRegistry& registry) {
  registry.Asset<Item>("Item")
      .Field("Icon", &Item::Icon, {.required = true, .codec = &kIcon})
      .Field("Amount", &Item::Amount, {.codec = &kAmount});
  registry.Asset<PotionMultiplierItem>("PotionMultiplierItem")
      .Base<Item>()
      .Field("MultiplierType", &PotionMultiplierItem::MultiplierType, {.required = true})
      .Field("MultiplierPercent", &PotionMultiplierItem::MultiplierPercent, {.required = true, .codec = &kPercent});
  registry.Component<ItemManager>("ItemManager")
      .Field("items", &ItemManager::items)
      .Field("RetentionRewardItems", &ItemManager::RetentionRewardItems)
      .Field("ExpIcon", &ItemManager::ExpIcon, {.codec = &kSpriteName})
      .Field("GoldIcon", &ItemManager::GoldIcon, {.codec = &kSpriteName});
}

}  // namespace game
