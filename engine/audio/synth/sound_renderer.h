#pragma once
// Turns a checked sound definition into a mono clip. Rendering is deterministic (noise included) and
// fast: a note costs one oscillator and envelope step per sample it sounds. A looping clip wraps the
// tails of its last notes round to its start, so the loop joins without a gap or a click.
#include "engine/audio/audio_clip.h"
#include "engine/audio/synth/sound_definition.h"

namespace engine {

// sampleRate in frames per second; render at the mixer's rate so the clip plays without resampling.
AudioClip RenderSound(const SoundDefinition& sound, int sampleRate);

}  // namespace engine
