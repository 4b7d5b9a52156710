#pragma once
// The sound of one note's instrument. Square and saw are smoothed at their jumps (polyBLEP) so high
// notes do not alias into harsh whistles; sine and triangle need no help. Noise takes a new random
// value `frequency` times a second and glides between values, so its pitch sets how dark it is.
#include <cstdint>

#include "engine/audio/synth/sound_definition.h"
#include "engine/core/random.h"

namespace engine {

// How the frequency moves over a note: cycles per sample (frequency ÷ sample rate) at the start,
// multiplied by glidePerSample for each of the first glideSamples samples, then held.
struct PitchCourse {
  double cyclesPerSample = 0.0;
  double glidePerSample = 1.0;
  int64_t glideSamples = 0;
};

class Oscillator {
 public:
  // noiseSeed makes the noise of a note the same on every render.
  Oscillator(Instrument instrument, uint64_t noiseSeed);

  // Writes the next count samples, each in [-1, 1]. Frequencies are held below half the sample rate.
  void Fill(float* out, int64_t count, PitchCourse pitch);

 private:
  template <typename Wave>
  void FillWith(float* out, int64_t count, PitchCourse pitch, Wave wave);

  Instrument instrument_;
  float phase_ = 0.0f;  // in cycles, [0, 1)
  Random noise_;
  float noiseFrom_ = 0.0f;
  float noiseTo_ = 0.0f;
};

}  // namespace engine
