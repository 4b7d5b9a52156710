#pragma once
// The game makes all its sounds itself: each is a short score of notes played on simple instruments,
// authored in content/sounds/*.json and rendered to a clip at load (sound_renderer.h). This is the
// score once read (sound_definition_reader.h): parts, repeats and chords already laid out as one flat
// list of notes, every value checked.
//
// The file format (see content/sounds/README.md for a worked example):
//   { "clips": [ clip, ... ] }
//   clip:  "name" (text, required), "tempo" (beats per minute, required), "loop" (bool, default false),
//          "length" (beats; required when looping, and then the loop's exact length; otherwise the clip
//          lasts until its last note has faded out), "volume" (0-1, default 1), "parts" (required).
//   part:  defaults for its notes - "instrument", "envelope", "volume" (0-1, default 1, multiplies
//          each note's) - and "repeat" (how many times the part plays in all, default 1) with "every"
//          (beats between repeats), and "notes" (required).
//   note:  "pitch" (a note name such as "A4", "C#3", "Bb2", or a frequency in Hz, or an array of these
//          for a chord), "start" and "duration" (beats), "instrument" (sine, square, triangle, saw,
//          noise), "envelope" ({"attack", "decay", "sustain", "release"}: seconds, except sustain, a
//          level 0-1; fields not given are inherited from the part, then from kDefaultEnvelope),
//          "volume" (0-1, default 1), "slide" (a pitch reached at the end of the note, gliding from
//          "pitch"), "repeat" and "every" as for parts.
//   For noise, the pitch is how many times a second the noise takes a new value: low is a rumble, high
//   a hiss.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Instrument { Sine, Square, Triangle, Saw, Noise };

// The instrument's name as authored, and back; nullopt for an unknown name.
const char* ToString(Instrument instrument);
std::optional<Instrument> InstrumentFromName(std::string_view name);

struct Envelope {
  float attack = 0.0f;   // seconds from silence to full level
  float decay = 0.0f;    // seconds from full level down to the sustain level
  float sustain = 1.0f;  // level 0-1 held until the note's duration ends
  float release = 0.0f;  // seconds from the level reached at the end of the note down to silence
};

inline constexpr Envelope kDefaultEnvelope{0.005f, 0.1f, 0.7f, 0.1f};

struct NoteDefinition {
  Instrument instrument = Instrument::Sine;
  float frequencyHz = 440.0f;
  std::optional<float> slideToHz;
  float startBeats = 0.0f;
  float durationBeats = 1.0f;  // how long the note is held; its release follows
  Envelope envelope = kDefaultEnvelope;
  float volume = 1.0f;  // the part's volume times the note's
};

struct SoundDefinition {
  std::string name;
  float tempoBpm = 120.0f;
  bool loop = false;
  std::optional<float> lengthBeats;
  float volume = 1.0f;
  std::vector<NoteDefinition> notes;  // in authored order, repeats laid out
};

// How long the rendered clip lasts, in seconds: the authored length, or else until the last release
// has ended.
double SoundLengthSeconds(const SoundDefinition& sound);

// How many seconds of notes rendering the clip takes, summed over its notes: what loading it costs,
// however the notes overlap.
double RenderedNoteSeconds(const SoundDefinition& sound);

}  // namespace engine
