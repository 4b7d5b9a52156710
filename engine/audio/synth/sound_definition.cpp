/*
 * Maps instruments to their authored names and back through one table, and measures a score's
 * length and rendering cost in seconds. Both measures divide by the tempo, so it must be above
 * zero.
 */
#include "engine/audio/synth/sound_definition.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace engine {
namespace {
constexpr std::array<std::pair<Instrument, const char*>, 5> kInstrumentNames = {{
    {Instrument::Sine, "sine"},
    {Instrument::Square, "square"},
    {Instrument::Triangle, "triangle"},
    {Instrument::Saw, "saw"},
    {Instrument::Noise, "noise"},
}};
}  // namespace

const char* ToString(Instrument instrument) {
  for (auto& [value, name] : kInstrumentNames)
    if (value == instrument) return name;
  return "sine";
}

std::optional<Instrument> InstrumentFromName(std::string_view name) {
  for (auto& [value, text] : kInstrumentNames)
    if (name == text) return value;
  return std::nullopt;
}

// An authored length wins, even over releases that run past it. Otherwise, at 120 beats per
// minute, a note at beat 2 lasting 1 beat with a 0.1 s release ends at 1.6 s.
double SoundLengthSeconds(const SoundDefinition& sound) {
  const double secondsPerBeat = 60.0 / sound.tempoBpm;
  if (sound.lengthBeats) return *sound.lengthBeats * secondsPerBeat;
  double end = 0.0;
  for (const NoteDefinition& note : sound.notes)
    end = std::max(end, (note.startBeats + note.durationBeats) * secondsPerBeat + note.envelope.release);
  return end;
}

// Ignores the authored length, and simultaneous notes each count in full.
double RenderedNoteSeconds(const SoundDefinition& sound) {
  const double secondsPerBeat = 60.0 / sound.tempoBpm;
  double total = 0.0;
  for (const NoteDefinition& note : sound.notes)
    total += note.durationBeats * secondsPerBeat + note.envelope.attack + note.envelope.decay + note.envelope.release;
  return total;
}

}  // namespace engine
