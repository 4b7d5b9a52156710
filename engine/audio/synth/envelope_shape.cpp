#include "engine/audio/synth/envelope_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

EnvelopeShape::EnvelopeShape(const Envelope& envelope, int64_t heldSamples, int sampleRate) {
  const int64_t attack = std::llround(envelope.attack * sampleRate);
  const int64_t decay = std::llround(envelope.decay * sampleRate);
  const int64_t release = std::llround(envelope.release * sampleRate);
  // The held part, as authored, then cut where the note is let go.
  const Segment held[3] = {{0, attack, 0.0f, 1.0f},
                           {attack, attack + decay, 1.0f, envelope.sustain},
                           {attack + decay, std::max(heldSamples, attack + decay), envelope.sustain, envelope.sustain}};
  float levelAtRelease = envelope.sustain;
  for (size_t i = 0; i < 3; ++i) {
    Segment s = held[i];
    if (s.begin >= heldSamples || s.end == s.begin) continue;
    if (s.end > heldSamples) {
      // Cut short: end at the level reached when the note is let go.
      const float t = static_cast<float>(heldSamples - s.begin) / static_cast<float>(s.end - s.begin);
      s.to = s.from + (s.to - s.from) * t;
      s.end = heldSamples;
    }
    segments_[i] = s;
    levelAtRelease = s.to;
  }
  segments_[3] = {heldSamples, heldSamples + release, levelAtRelease, 0.0f};
  total_ = heldSamples + release;
}

void EnvelopeShape::Apply(float* samples) const {
  for (const Segment& s : segments_) {
    const int64_t length = s.end - s.begin;
    if (length <= 0) continue;
    const float slope = (s.to - s.from) / static_cast<float>(length);
    float* p = samples + s.begin;
    // A float count is exact for every clip length allowed, and lets the loop vectorise.
    float k = 0.0f;
    for (int64_t i = 0; i < length; ++i, k += 1.0f) p[i] *= s.from + slope * k;
  }
}

}  // namespace engine
