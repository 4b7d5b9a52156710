#pragma once
// The texts the daily gift composes, by their key in the texts table (content/texts/daily_gift.json).
// kDailyGiftTexts lists them all with the arguments each is given; the menus hold the list against the
// table once the scenes have loaded (menu_texts.h).
#include <array>
#include <string_view>

#include "engine/ui/text_table.h"

namespace game {

inline constexpr std::string_view kGiftCountdown = "GiftCountdown";
inline constexpr std::string_view kGiftLocked = "GiftLocked";
inline constexpr std::string_view kGiftLockedToast = "GiftLockedToast";
inline constexpr std::string_view kGiftNotReadyToast = "GiftNotReadyToast";
inline constexpr std::string_view kNoInternetToast = "NoInternetToast";
inline constexpr std::string_view kGiftTapToOpen = "GiftTapToOpen";
inline constexpr std::string_view kGiftRewardTitle = "GiftRewardTitle";

inline constexpr std::array<engine::TextNeed, 7> kDailyGiftTexts = {{{kGiftCountdown, 4},
                                                                     {kGiftLocked, 0},
                                                                     {kGiftLockedToast, 0},
                                                                     {kGiftNotReadyToast, 0},
                                                                     {kNoInternetToast, 0},
                                                                     {kGiftTapToOpen, 0},
                                                                     {kGiftRewardTitle, 0}}};

}  // namespace game
