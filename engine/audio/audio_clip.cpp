/*
 * Holds a clip's samples, either given ready-made or produced by a callback on the first call to
 * Samples(), which Frames() and LengthSeconds() also go through.
 */
#include "engine/audio/audio_clip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::function<std::vector<float>()> render)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), render_(std::move(render)) {}

// Clips are moved only as they are made, before anyone reads them.
AudioClip::AudioClip(AudioClip&& other) noexcept
    : name_(std::move(other.name_)),
      sampleRate_(other.sampleRate_),
      channels_(other.channels_),
      render_(std::move(other.render_)),
      samples_(std::move(other.samples_)) {}

const std::vector<float>& AudioClip::Samples() const {
  // Concurrent first readers wait here until one has rendered. If render_ throws, the flag stays
  // unset and the next reader tries again.
  std::call_once(rendered_, [this] {
    if (!render_) return;
    samples_ = render_();
    render_ = nullptr;
  });
  return samples_;
}

}  // namespace engine
