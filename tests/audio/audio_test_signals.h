#pragma once
// Clips and measurements shared by the audio tests: tones to play, and what a listener would hear of
// the mixer's output (duration, pitch, loudness).
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace engine::test {

inline AudioClipPtr SineClip(double hz, double seconds, int sampleRate = 48000, float amplitude = 0.5f) {
  const auto frames = static_cast<size_t>(std::llround(seconds * sampleRate));
  std::vector<float> samples(frames);
  for (size_t i = 0; i < frames; ++i)
    samples[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / sampleRate));
  return std::make_shared<const AudioClip>("sine", sampleRate, 1, std::move(samples));
}

// A constant level, so gains can be read straight off the output.
inline AudioClipPtr LevelClip(float level, int64_t frames, int sampleRate = 48000, const std::string& name = "level") {
  return std::make_shared<const AudioClip>(name, sampleRate, 1, std::vector<float>(static_cast<size_t>(frames), level));
}

// Mixes the next frames and returns them interleaved.
inline std::vector<float> MixFrames(Mixer& mixer, int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  mixer.Mix(out.data(), frames);
  return out;
}

// One channel of interleaved stereo.
inline std::vector<float> Channel(const std::vector<float>& stereo, int channel) {
  std::vector<float> out;
  for (size_t i = static_cast<size_t>(channel); i < stereo.size(); i += 2) out.push_back(stereo[i]);
  return out;
}

// Frequency in Hz from rising zero crossings between the first and last one.
inline double ZeroCrossingHz(const std::vector<float>& signal, int sampleRate) {
  int64_t first = -1, last = -1, crossings = 0;
  for (size_t i = 1; i < signal.size(); ++i) {
    if (signal[i - 1] < 0.0f && signal[i] >= 0.0f) {
      if (first < 0) first = static_cast<int64_t>(i);
      else ++crossings;
      last = static_cast<int64_t>(i);
    }
  }
  if (crossings == 0) return 0.0;
  return static_cast<double>(crossings) * sampleRate / static_cast<double>(last - first);
}

// Index past the last sample louder than the threshold: how long the sound lasted, in frames.
inline int64_t AudibleFrames(const std::vector<float>& signal, float threshold = 1e-4f) {
  for (size_t i = signal.size(); i > 0; --i)
    if (std::fabs(signal[i - 1]) > threshold) return static_cast<int64_t>(i);
  return 0;
}

inline float Peak(const std::vector<float>& signal) {
  float peak = 0.0f;
  for (float s : signal) peak = std::max(peak, std::fabs(s));
  return peak;
}

}  // namespace engine::test
