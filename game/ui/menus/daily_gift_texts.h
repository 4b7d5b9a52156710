#pragma once
// The texts the daily gift composes, by their key in the texts table (content/texts/daily_gift.json).
// kDailyGiftTextKeys lists them all, so a test holds the shipped table to them.
#include <array>
#include <string_view>

namespace game {

inline constexpr std::string_view kGiftCountdown = "GiftCountdown";
inline constexpr std::string_view kGiftLocked = "GiftLocked";
inline constexpr std::string_view kGiftLockedToast = "GiftLockedToast";
inline constexpr std::string_view kGiftNotReadyToast = "GiftNotReadyToast";
inline constexpr std::string_view kNoInternetToast = "NoInternetToast";
inline constexpr std::string_view kGiftTapToOpen = "GiftTapToOpen";
inline constexpr std::string_view kGiftRewardTitle = "GiftRewardTitle";

inline constexpr std::array<std::string_view, 7> kDailyGiftTextKeys = {
    kGiftCountdown, kGiftLocked, kGiftLockedToast, kGiftNotReadyToast, kNoInternetToast, kGiftTapToOpen, kGiftRewardTitle};

}  // namespace game
