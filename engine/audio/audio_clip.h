#pragma once
// A sound as the mixer plays it: interleaved float PCM in [-1, 1], one or two channels, at its own
// sample rate (the mixer resamples). Clips are immutable once made and shared by pointer, so a voice
// can keep playing a clip that the library has already let go of.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // samples holds frames × channels values, interleaved (left, right, left, ...). channels is 1 or 2,
  // sampleRate is in frames per second and positive; both are checked by the loaders, not here.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
  // A clip whose samples are made by `render` when first read, once, so that a sound nobody plays costs
  // nothing. The mixer reads a clip's length on the game thread as the clip is handed to it, so the
  // audio thread only ever sees clips already rendered.
  AudioClip(std::string name, int sampleRate, int channels, std::function<std::vector<float>()> render);
  AudioClip(AudioClip&& other) noexcept;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  AudioClip& operator=(AudioClip&&) = delete;

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  int64_t Frames() const { return static_cast<int64_t>(Samples().size()) / channels_; }
  double LengthSeconds() const { return static_cast<double>(Frames()) / sampleRate_; }
  const std::vector<float>& Samples() const;

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  mutable std::once_flag rendered_;
  mutable std::function<std::vector<float>()> render_;  // empty once the samples are made
  mutable std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
