#include "engine/audio/voice.h"

#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// The loop for one channel layout, so the per-frame work has no layout test in it.
template <int Channels>
void MixFrames(Voice& voice, double step, bool loop, float gain, float* out, int frames) {
  const AudioClip& clip = *voice.clip;
  const int64_t length = clip.Frames();
  const float* samples = clip.Samples().data();
  float g = voice.lastGain;
  const float gainStep = (gain - voice.lastGain) / static_cast<float>(frames);
  double position = voice.position;

  for (int i = 0; i < frames; ++i) {
    const auto index = static_cast<int64_t>(position);
    const float t = static_cast<float>(position - static_cast<double>(index));
    const float* a = samples + index * Channels;
    // Past the last frame a looping clip interpolates towards its first, a finishing one towards silence.
    const float* b = index + 1 < length ? a + Channels : (loop ? samples : nullptr);
    g += gainStep;
    if constexpr (Channels == 2) {
      const float l1 = b ? b[0] : 0.0f, r1 = b ? b[1] : 0.0f;
      out[2 * i] += (a[0] + (l1 - a[0]) * t) * g;
      out[2 * i + 1] += (a[1] + (r1 - a[1]) * t) * g;
    } else {
      const float s1 = b ? b[0] : 0.0f;
      const float v = (a[0] + (s1 - a[0]) * t) * g;
      out[2 * i] += v;
      out[2 * i + 1] += v;
    }
    position += step;
    if (position >= static_cast<double>(length)) {
      if (!loop) {
        voice.playing = false;
        break;
      }
      position = std::fmod(position, static_cast<double>(length));
    }
  }
  voice.position = position;
  voice.lastGain = gain;
}

}  // namespace

void AdvanceVoice(Voice& voice, double step, bool loop, float gain, int frames) {
  // The same additions as the mixing loop, so a clip ends on the very frame it would have when mixed.
  const auto length = static_cast<double>(voice.clip->Frames());
  double position = voice.position;
  for (int i = 0; i < frames; ++i) {
    position += step;
    if (position >= length) {
      if (!loop) {
        voice.playing = false;
        break;
      }
      position = std::fmod(position, length);
    }
  }
  voice.position = position;
  voice.lastGain = gain;
}

void MixVoice(Voice& voice, double step, bool loop, float gain, float* out, int frames) {
  if (voice.clip->Channels() == 2) MixFrames<2>(voice, step, loop, gain, out, frames);
  else MixFrames<1>(voice, step, loop, gain, out, frames);
}

}  // namespace engine
