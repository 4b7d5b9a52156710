#pragma once
// A note's attack-decay-sustain-release envelope laid out in samples: linear rise, linear fall to the
// sustain level while the note is held, then a linear release from wherever it had got to. A note
// shorter than its attack and decay is released early, without a jump.
#include <array>
#include <cstdint>

#include "engine/audio/synth/sound_definition.h"

namespace engine {

class EnvelopeShape {
 public:
  EnvelopeShape(const Envelope& envelope, int64_t heldSamples, int sampleRate);

  // The note sounds for this many samples: held, then released.
  int64_t TotalSamples() const { return total_; }
  // Multiplies samples[0, TotalSamples()) by the envelope.
  void Apply(float* samples) const;

 private:
  // A straight piece of the envelope: level goes from `from` towards `to` over [begin, end).
  struct Segment {
    int64_t begin = 0;
    int64_t end = 0;
    float from = 0.0f;
    float to = 0.0f;
  };
  std::array<Segment, 4> segments_{};
  int64_t total_ = 0;
};

}  // namespace engine
