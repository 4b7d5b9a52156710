#pragma once
// One clip being played: where it is and how loud it was at the end of the last mix. Internal to the
// mixer, which owns every voice and calls MixVoice from its Mix.
#include "engine/audio/audio_clip.h"

namespace engine {

struct Voice {
  // Kept after the voice ends, so the audio thread never drops the last reference (and so never frees
  // memory); the game thread releases it when the voice is reused or its source is destroyed.
  AudioClipPtr clip;
  double position = 0.0;  // in the clip's frames, fractional between samples
  float volumeScale = 1.0f;
  float lastGain = 0.0f;  // gain reached at the end of the previous mix; changes ramp from it
  bool playing = false;

  // Starts clip from its first frame at the given gain, with no ramp in.
  void Start(float gain) {
    position = 0.0;
    lastGain = gain;
    playing = true;
  }
};

// Adds frames of the voice into out (interleaved stereo), resampled by step clip frames per output
// frame with linear interpolation, the gain ramping linearly from voice.lastGain to gain. A voice that
// is not looping stops at its clip's end (playing = false). Allocates nothing.
void MixVoice(Voice& voice, double step, bool loop, float gain, float* out, int frames);

// Moves the voice on by frames exactly as MixVoice would, to the same position and the same end,
// without rendering anything: for sound that nobody hears.
void AdvanceVoice(Voice& voice, double step, bool loop, float gain, int frames);

}  // namespace engine
