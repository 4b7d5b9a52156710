#pragma once
// Mixer attenuations are in decibels, as the options screen sets them: 20·log10(gain).
#include <cmath>

namespace engine {

// At or below this a group is silent, not merely quiet (and −∞ from a volume factor of 0 lands here).
inline constexpr float kSilenceDecibels = -80.0f;
// Groups may boost a little (up to ten times the amplitude); more would only clip.
inline constexpr float kMaxDecibels = 20.0f;

// Linear amplitude gain for an attenuation. NaN counts as silence rather than poisoning the mix.
inline float DecibelsToGain(float decibels) {
  if (!(decibels > kSilenceDecibels)) return 0.0f;
  if (decibels > kMaxDecibels) decibels = kMaxDecibels;
  return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
