/*
 * Walks a parsed sound file from clips to parts to notes and flattens it into one list of notes
 * per clip, checking each value as it is read. Defaults flow downwards: a part's instrument,
 * envelope and volume reach its notes, and part repeats reach them as an offset in beats. Each
 * level wraps its JsonReader with a longer description of where it is, so a failure deep inside
 * names the clip, part and note. Limits on the finished clip are checked once its notes are laid
 * out.
 */
#include "engine/audio/synth/sound_definition_reader.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/synth/note_pitch.h"
#include "engine/core/json_reader.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr float kMaxTempo = 1000.0f;
constexpr float kMaxBeats = 100000.0f;
// Below this a pitch is no longer a tone, nor a noise's rate; at 0 a slide would divide by it.
constexpr float kMinFrequencyHz = 1.0f;
constexpr float kMaxFrequencyHz = 20000.0f;
constexpr float kMaxEnvelopeSeconds = 30.0f;
constexpr int kMaxRepeat = 1000;
// Needed besides kMaxRepeat because repeats nest: 1000 plays of a part holding a note repeated
// 1000 times would make a million notes.
constexpr size_t kMaxNotes = 50000;

// What a part hands down to its notes.
struct PartDefaults {
  // Has no fallback: if it stays empty, each note must name its own instrument.
  std::optional<Instrument> instrument;
  Envelope envelope = kDefaultEnvelope;
  float volume = 1.0f;
};

struct Repeat {
  int times = 1;
  float everyBeats = 0.0f;
};

class SoundFileReader {
 public:
  explicit SoundFileReader(std::string_view file) : file_(file) {}

  std::vector<SoundDefinition> Read(const json& document) {
    const JsonReader root(document, file_);
    root.ExpectObject("an object with \"clips\"");
    root.OnlyKeys({"clips"});
    const JsonReader clips = root.Required("clips");
    if (clips.Size() == 0) clips.Fail("expected a non-empty list of clips");
    std::vector<SoundDefinition> sounds;
    for (size_t i = 0; i < clips.Size(); ++i) {
      sounds.push_back(ReadClip(clips[i].Within(fmt::format("clip {}", i))));
      // Compares the new clip with those before it, so the error falls on the later of two equal
      // names and gives the index of the earlier one.
      for (size_t j = 0; j + 1 < sounds.size(); ++j)
        if (sounds[j].name == sounds.back().name)
          clips[i].Within(fmt::format("clip {} \"{}\"", i, sounds.back().name)).FailAt("name", fmt::format("repeats the name of clip {}", j));
    }
    return sounds;
  }

 private:
  // Only numbers need the range check. The names NoteFrequencyHz accepts run from Cb-1, about 7.7
  // Hz, to B#9, about 16744 Hz, which lies inside the limits.
  static float Pitch(const JsonReader& value) {
    if (value.Json().is_string()) {
      auto hz = NoteFrequencyHz(value.Json().get<std::string>());
      if (!hz) value.Fail(fmt::format("unknown note name \"{}\" (like \"A4\", \"C#3\" or \"Bb2\")", Excerpt(value.Json().get<std::string>(), 20)));
      return *hz;
    }
    if (!value.Json().is_number()) value.Fail("expected a note name or a frequency in Hz");
    return value.Float({kMinFrequencyHz, kMaxFrequencyHz});
  }

  static std::optional<Instrument> OptionalInstrument(const JsonReader& object) {
    auto it = object.Optional("instrument");
    if (!it) return std::nullopt;
    // Choice gives an index into its list of names, so this array must keep the same order as that
    // list. A new instrument has to be added to both, and to the name table in
    // sound_definition.cpp.
    static constexpr Instrument kAll[] = {Instrument::Sine, Instrument::Square, Instrument::Triangle, Instrument::Saw, Instrument::Noise};
    return kAll[it->Choice({"sine", "square", "triangle", "saw", "noise"})];
  }

  // Inherits field by field: if a part sets release to 0.5 and its note gives only an attack, the
  // note keeps the 0.5 release.
  static Envelope ReadEnvelope(const JsonReader& object, Envelope inherited) {
    auto it = object.Optional("envelope");
    if (!it) return inherited;
    it->ExpectObject("an object with \"attack\", \"decay\", \"sustain\", \"release\"");
    it->OnlyKeys({"attack", "decay", "sustain", "release"});
    Envelope e = inherited;
    e.attack = it->OptionalFloat("attack", e.attack, {0.0f, kMaxEnvelopeSeconds});
    e.decay = it->OptionalFloat("decay", e.decay, {0.0f, kMaxEnvelopeSeconds});
    e.sustain = it->OptionalFloat("sustain", e.sustain, {0.0f, 1.0f});
    e.release = it->OptionalFloat("release", e.release, {0.0f, kMaxEnvelopeSeconds});
    return e;
  }

  static Repeat ReadRepeat(const JsonReader& object) {
    Repeat r;
    if (auto it = object.Optional("repeat")) r.times = it->Int(1, kMaxRepeat);
    // Checked even when there is no repeat; only its absence is allowed then, as a single play has
    // no gap to measure.
    if (auto every = object.Optional("every")) r.everyBeats = every->Float(NumberRange::Above(0.0f, kMaxBeats));
    else if (r.times > 1) object.FailAt("every", "missing; a repeat needs the beats between its plays");
    return r;
  }

  SoundDefinition ReadClip(const JsonReader& at) {
    at.ExpectObject();
    SoundDefinition sound;
    // The name is read before the other keys are checked so that every later error can quote it.
    sound.name = at.Required("name").Text();
    const JsonReader clip = at.Within(fmt::format("{} \"{}\"", at.Object(), Excerpt(sound.name, 40)));
    clip.OnlyKeys({"name", "tempo", "loop", "length", "volume", "parts"});
    // Tempo and length must be known before the parts are read: ReadNote derives its longest
    // duration from the tempo and tests each start against the length.
    sound.tempoBpm = clip.Required("tempo").Float(NumberRange::Above(0.0f, kMaxTempo));
    sound.loop = clip.OptionalBool("loop", false);
    if (auto length = clip.Optional("length")) sound.lengthBeats = length->Float(NumberRange::Above(0.0f, kMaxBeats));
    else if (sound.loop) clip.FailAt("length", "missing; a looping clip needs its exact length in beats");
    sound.volume = clip.OptionalFloat("volume", 1.0f, {0.0f, 1.0f});

    const JsonReader parts = clip.Required("parts");
    if (parts.Size() == 0) parts.Fail("expected a non-empty list of parts");
    for (size_t p = 0; p < parts.Size(); ++p)
      ReadPart(parts[p].Within(fmt::format("{}, part {}", clip.Object(), p)), sound);
    const double seconds = SoundLengthSeconds(sound);
    if (seconds > kMaxSoundSeconds)
      clip.FailAt(sound.lengthBeats ? "length" : "parts",
                  fmt::format("makes the clip {:.1f} s long, more than {} s", seconds, kMaxSoundSeconds));
    // A separate limit because overlapping notes add work without adding length: 1000 one-second
    // notes on the same beat make a clip of little more than a second but over 1000 s of
    // rendering.
    const double work = RenderedNoteSeconds(sound);
    if (work > kMaxNoteSecondsPerSound)
      clip.FailAt("parts", fmt::format("its notes sound for {:.0f} s in all, more than the {:.0f} s one clip may render",
                                       work, kMaxNoteSecondsPerSound));
    return sound;
  }

  void ReadPart(const JsonReader& part, SoundDefinition& sound) {
    part.ExpectObject();
    part.OnlyKeys({"instrument", "envelope", "volume", "repeat", "every", "notes"});
    PartDefaults defaults;
    defaults.instrument = OptionalInstrument(part);
    defaults.envelope = ReadEnvelope(part, kDefaultEnvelope);
    defaults.volume = part.OptionalFloat("volume", 1.0f, {0.0f, 1.0f});
    const Repeat repeat = ReadRepeat(part);
    const JsonReader notes = part.Required("notes");
    if (notes.Size() == 0) notes.Fail("expected a non-empty list of notes");
    // Lays out the whole part once per repeat, reading its notes afresh each time with a later
    // offset, so play r starts r * everyBeats beats in.
    for (int r = 0; r < repeat.times; ++r)
      for (size_t n = 0; n < notes.Size(); ++n)
        ReadNote(notes[n].Within(fmt::format("{}, note {}", part.Object(), n)), defaults, r * repeat.everyBeats, sound);
  }

  void ReadNote(const JsonReader& note, const PartDefaults& defaults, float offsetBeats, SoundDefinition& sound) {
    note.ExpectObject();
    note.OnlyKeys({"pitch", "start", "duration", "instrument", "envelope", "volume", "slide", "repeat", "every"});
    NoteDefinition base;
    auto instrument = OptionalInstrument(note);
    if (!instrument) instrument = defaults.instrument;
    if (!instrument) note.FailAt("instrument", "missing here and on the part");
    base.instrument = *instrument;
    base.envelope = ReadEnvelope(note, defaults.envelope);
    // Volumes multiply: a part at 0.5 and a note at 0.5 give 0.25.
    base.volume = defaults.volume * note.OptionalFloat("volume", 1.0f, {0.0f, 1.0f});
    // A note is held no longer than the longest clip lasts (the renderer cuts it at its own clip's end).
    const double maxBeats = kMaxSoundSeconds * sound.tempoBpm / 60.0;
    // At 120 beats per minute the bound is 120 * 120 / 60 = 240 beats.
    base.durationBeats = note.Required("duration").Float(NumberRange::Above(0.0f, maxBeats));
    const float start = note.Required("start").Float({0.0f, kMaxBeats});

    std::vector<float> pitches;
    const JsonReader pitch = note.Required("pitch");
    if (pitch.Json().is_array()) {
      if (pitch.Size() == 0) pitch.Fail("an empty chord");
      // A chord cannot hold another chord, as Pitch takes only a name or a number.
      for (size_t i = 0; i < pitch.Size(); ++i) pitches.push_back(Pitch(pitch[i]));
    } else {
      pitches.push_back(Pitch(pitch));
    }
    if (auto slide = note.Optional("slide")) {
      if (pitches.size() > 1) slide->Fail("needs a single \"pitch\", not a chord");
      base.slideToHz = Pitch(*slide);
    }

    const Repeat repeat = ReadRepeat(note);
    for (int k = 0; k < repeat.times; ++k) {
      // With a part offset of 8, a start of 1 and a repeat every 2 beats, the third play (k = 2)
      // falls on beat 13.
      base.startBeats = offsetBeats + start + k * repeat.everyBeats;
      // Tests each play, not just the first, so a repeat that runs off the end is caught. A start
      // exactly at the length is refused too, since the clip has ended by then.
      if (sound.lengthBeats && base.startBeats >= *sound.lengthBeats)
        note.FailAt("start", fmt::format("puts a play of this note at beat {}, past the clip's length of {} beats",
                                         base.startBeats, *sound.lengthBeats));
      // A chord becomes separate notes that differ only in frequency, each counting towards the
      // note limit and the rendering cost.
      for (float hz : pitches) {
        base.frequencyHz = hz;
        sound.notes.push_back(base);
      }
      // Tested after each play rather than at the end, so an oversized score stops growing at most
      // one chord past the limit.
      if (sound.notes.size() > kMaxNotes) note.FailAt("repeat", fmt::format("makes more than {} notes in the clip", kMaxNotes));
    }
  }

  std::string file_;
};

}  // namespace

std::vector<SoundDefinition> ReadSoundDefinitions(const json& document, std::string_view file) {
  return SoundFileReader(file).Read(document);
}

// The path serves as the file name for both steps, so syntax errors and content errors name the
// file alike.
std::vector<SoundDefinition> LoadSoundDefinitionFile(const std::filesystem::path& path) {
  return ReadSoundDefinitions(ReadJsonFile(path, path.string()), path.string());
}

}  // namespace engine
