#include "game/progression/items/item.h"

#include <fmt/format.h>

#include "game/core/extension.h"

namespace game {
namespace {

// Shifts only A to Z; other bytes, including those of multi-byte characters, pass through
// unchanged.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

std::string Item::GetRewardDescription() const { return {}; }
std::string Item::AmountText() const { return Extension::ToScoreFormat(GetAmount()); }
int32_t Item::GetAmount() const { return Amount; }

std::string PotionMultiplierItem::GetRewardDescription() const {
  switch (MultiplierType) {
    case PotionMultiplierType::GOLD:
    case PotionMultiplierType::EXPERIENCE:
    case PotionMultiplierType::SCORE:
      return fmt::format("Give {}% extra {} for one game!", MultiplierPercent, Lower(ToString(MultiplierType)));
    case PotionMultiplierType::COOLDOWN:
      // The percentage is the change of the cooldown (negative shortens it); the text says which way
      // in words, so the number is its size.
      if (MultiplierPercent > 0) return fmt::format("Increase spell cooldown by {}% for one game!", MultiplierPercent);
      return fmt::format("Reduce spell cooldown by {}% for one game!", -static_cast<int64_t>(MultiplierPercent));
  }
  return {};
}

std::string PotionMultiplierItem::AmountText() const {
  // Only a plus is added, since a negative number prints its own sign and zero takes none.
  return fmt::format("{}{}%", MultiplierPercent > 0 ? "+" : "", MultiplierPercent);
}

}  // namespace game
