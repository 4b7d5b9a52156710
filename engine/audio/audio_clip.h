#pragma once
// A sound as the mixer plays it: interleaved float PCM in [-1, 1], one or two channels, at its own
// sample rate (the mixer resamples). Clips are immutable once made and shared by pointer, so a voice
// can keep playing a clip that the library has already let go of.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // samples holds frames × channels values, interleaved (left, right, left, ...). channels is 1 or 2,
  // sampleRate is in frames per second and positive; both are checked by the loaders, not here.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  int64_t Frames() const { return static_cast<int64_t>(samples_.size()) / channels_; }
  double LengthSeconds() const { return static_cast<double>(Frames()) / sampleRate_; }
  const std::vector<float>& Samples() const { return samples_; }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
