#include "engine/audio/synth/oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kMaxCyclesPerSample = 0.45;

// A step of phase per sample within [0, kMaxCyclesPerSample]: a pitch that is no number (a slide from
// nothing) holds the phase still instead of reading the wave tables outside their cycle.
float PhaseStep(double cycles) { return static_cast<float>(cycles > 0 ? std::min(cycles, kMaxCyclesPerSample) : 0.0); }

// The correction that turns a naive jump of -2 at phase 0 into a smooth step spread over one sample
// either side of it.
float PolyBlep(float phase, float step) {
  if (phase < step) {
    const float t = phase / step;
    return t + t - t * t - 1.0f;
  }
  if (phase > 1.0f - step) {
    const float t = (phase - 1.0f) / step;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// One cycle of sine, read with linear interpolation: far cheaper than std::sin per sample, and its
// error (below -100 dB) is not to be heard.
constexpr int kSineTableSize = 4096;
const std::array<float, kSineTableSize + 1>& SineTable() {
  static const auto table = [] {
    std::array<float, kSineTableSize + 1> t{};
    for (int i = 0; i <= kSineTableSize; ++i)
      t[static_cast<size_t>(i)] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSineTableSize));
    return t;
  }();
  return table;
}

float TableSine(const std::array<float, kSineTableSize + 1>& table, float phase) {
  const float x = phase * kSineTableSize;
  const auto i = static_cast<size_t>(x);
  const float t = x - static_cast<float>(i);
  return table[i] + (table[i + 1] - table[i]) * t;
}

}  // namespace

Oscillator::Oscillator(Instrument instrument, uint64_t noiseSeed) : instrument_(instrument), noise_(noiseSeed) {
  noiseTo_ = noise_.Range(-1.0f, 1.0f);
}

template <typename Wave>
void Oscillator::FillWith(float* out, int64_t count, PitchCourse pitch, Wave wave) {
  // The gliding start and the steady rest run as separate loops, the steady one with no pitch work.
  const int64_t gliding = std::min(count, pitch.glideSamples);
  double cycles = pitch.cyclesPerSample;
  float phase = static_cast<float>(phase_);
  for (int64_t k = 0; k < gliding; ++k) {
    const float step = PhaseStep(cycles);
    out[k] = wave(phase, step);
    phase += step;
    if (phase >= 1.0f) phase -= 1.0f;
    cycles *= pitch.glidePerSample;
  }
  const float step = PhaseStep(cycles);
  for (int64_t k = gliding; k < count; ++k) {
    out[k] = wave(phase, step);
    phase += step;
    if (phase >= 1.0f) phase -= 1.0f;
  }
  phase_ = phase;
}

void Oscillator::Fill(float* out, int64_t count, PitchCourse pitch) {
  switch (instrument_) {
    case Instrument::Sine: {
      const auto& table = SineTable();
      FillWith(out, count, pitch, [&](float p, float) { return TableSine(table, p); });
      break;
    }
    case Instrument::Square:
      FillWith(out, count, pitch, [](float p, float step) {
        float half = p + 0.5f;
        if (half >= 1.0f) half -= 1.0f;
        return (p < 0.5f ? 1.0f : -1.0f) + PolyBlep(p, step) - PolyBlep(half, step);
      });
      break;
    case Instrument::Saw:
      FillWith(out, count, pitch, [](float p, float step) { return 2.0f * p - 1.0f - PolyBlep(p, step); });
      break;
    case Instrument::Triangle:
      // Shifted a quarter cycle so it starts at 0 and rises, like the sine.
      FillWith(out, count, pitch, [](float p, float) {
        float q = p + 0.75f;
        if (q >= 1.0f) q -= 1.0f;
        return 4.0f * std::fabs(q - 0.5f) - 1.0f;
      });
      break;
    case Instrument::Noise: {
      // At most one new value a sample; between values the noise glides, the phase saying how far.
      double cycles = pitch.cyclesPerSample;
      for (int64_t k = 0; k < count; ++k) {
        out[k] = noiseFrom_ + (noiseTo_ - noiseFrom_) * phase_;
        phase_ += static_cast<float>(cycles > 0 ? std::min(cycles, 1.0) : 0.0);
        if (phase_ >= 1.0f) {
          phase_ -= 1.0f;
          noiseFrom_ = noiseTo_;
          noiseTo_ = noise_.Range(-1.0f, 1.0f);
        }
        if (k < pitch.glideSamples) cycles *= pitch.glidePerSample;
      }
      break;
    }
  }
}

}  // namespace engine
