#include "engine/audio/synth/sound_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/synth/envelope_shape.h"
#include "engine/audio/synth/oscillator.h"

namespace engine {
namespace {

uint64_t NoiseSeed(const std::string& name, size_t noteIndex) {
  uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
  return hash ^ (noteIndex * 0x9E3779B97F4A7C15ull);
}

// Renders one note into scratch, then adds it to out at its start (wrapping round a loop's end).
void RenderNote(const NoteDefinition& note, double secondsPerBeat, int sampleRate, uint64_t seed, bool loop,
                std::vector<float>& scratch, std::vector<float>& out) {
  const auto length = static_cast<int64_t>(out.size());
  const int64_t start = std::llround(note.startBeats * secondsPerBeat * sampleRate);
  if (!loop && start >= length) return;
  // Past the end of a clip that plays once nothing is heard: a note held beyond it is rendered only
  // up to there, however long it was authored.
  const int64_t authored = std::max<int64_t>(1, std::llround(note.durationBeats * secondsPerBeat * sampleRate));
  const int64_t held = loop ? authored : std::min(authored, std::max<int64_t>(1, length - start));
  const EnvelopeShape envelope(note.envelope, held, sampleRate);
  const int64_t total = envelope.TotalSamples();
  scratch.resize(static_cast<size_t>(total));

  // A slide glides evenly in pitch (a constant ratio per sample) over the held part, then stays.
  PitchCourse pitch;
  pitch.cyclesPerSample = note.frequencyHz / sampleRate;
  if (note.slideToHz && note.frequencyHz > 0 && *note.slideToHz > 0) {
    pitch.glidePerSample = std::pow(*note.slideToHz / note.frequencyHz, 1.0 / static_cast<double>(held));
    pitch.glideSamples = held;
  }
  Oscillator(note.instrument, seed).Fill(scratch.data(), total, pitch);
  envelope.Apply(scratch.data());

  int64_t k = 0;
  int64_t at = start;
  while (k < total && at < length) {
    const int64_t run = std::min(total - k, length - at);
    for (int64_t i = 0; i < run; ++i) out[static_cast<size_t>(at + i)] += scratch[static_cast<size_t>(k + i)] * note.volume;
    k += run;
    at += run;
    if (at == length && loop) at = 0;
  }
}

}  // namespace

AudioClip RenderSound(const SoundDefinition& sound, int sampleRate) {
  const double secondsPerBeat = 60.0 / sound.tempoBpm;
  const auto frames = std::max<int64_t>(1, std::llround(SoundLengthSeconds(sound) * sampleRate));
  std::vector<float> samples(static_cast<size_t>(frames), 0.0f);
  std::vector<float> scratch;
  for (size_t i = 0; i < sound.notes.size(); ++i)
    RenderNote(sound.notes[i], secondsPerBeat, sampleRate, NoiseSeed(sound.name, i), sound.loop, scratch, samples);
  for (float& s : samples) s = std::clamp(s * sound.volume, -1.0f, 1.0f);
  return AudioClip(sound.name, sampleRate, 1, std::move(samples));
}

}  // namespace engine
