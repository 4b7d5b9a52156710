#pragma once
// The texts the menus compose at run time, by their key in the texts table (content/texts/menus.json).
// Every key the menus ask for is listed in kMenuTextKeys, which the content's check holds against the
// loaded table, so a missing text is a load error and never a bracketed key on screen.
#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 6> kMenuTextKeys = {
    "VersionPrefix", "MissionTitle", "SurviveTitle", "SurviveDescription", "SurvivalLockedToast", "LeaderboardEmpty"};

std::string MenuText(std::string_view key);

}  // namespace game
