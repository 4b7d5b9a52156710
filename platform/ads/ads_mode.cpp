/*
 * Parses a mode by comparing the text with the names ToString gives, so both directions share one
 * set of names; the match is exact, and "Ready" fails.
 */
#include "platform/ads/ads_mode.h"

#include <fmt/format.h>

namespace platform {

ParseOutcome<AdsMode> ParseAdsMode(std::string_view text) {
  // A new mode must be listed here as well as in ToString, or it cannot be parsed.
  for (AdsMode mode : {AdsMode::Ready, AdsMode::NotReady, AdsMode::Skip})
    if (text == ToString(mode)) return ParseOutcome<AdsMode>::Success(mode);
  return ParseOutcome<AdsMode>::Failure(
      fmt::format("\"{}\" is not an ads mode: expected ready, not-ready or skip", text));
}

std::string_view ToString(AdsMode mode) {
  switch (mode) {
    case AdsMode::Ready: return "ready";
    case AdsMode::NotReady: return "not-ready";
    case AdsMode::Skip: return "skip";
  }
  return "ready";
}

}  // namespace platform
