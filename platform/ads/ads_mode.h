#pragma once
// How the local ad provider behaves, as the simulator's "--ads ready|not-ready|skip" sets it:
// ads load and are watched to the end, never load, or load and are skipped by the player.
#include <string_view>

#include "platform/parse_outcome.h"

namespace platform {

enum class AdsMode { Ready, NotReady, Skip };

ParseOutcome<AdsMode> ParseAdsMode(std::string_view text);
std::string_view ToString(AdsMode mode);

}  // namespace platform
