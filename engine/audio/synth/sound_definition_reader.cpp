#include "engine/audio/synth/sound_definition_reader.h"

#include <fmt/format.h>

#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/audio_load_error.h"
#include "engine/audio/synth/note_pitch.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr float kMaxTempo = 1000.0f;
constexpr float kMaxBeats = 100000.0f;
constexpr float kMaxFrequencyHz = 20000.0f;
constexpr float kMaxEnvelopeSeconds = 30.0f;
constexpr int kMaxRepeat = 1000;
constexpr size_t kMaxNotes = 50000;

// What a part hands down to its notes.
struct PartDefaults {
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
    if (!document.is_object()) Fail("", "the file must hold an object with \"clips\"");
    CheckFields(document, {"clips"});
    const json& clips = Required(document, "clips");
    if (!clips.is_array() || clips.empty()) Fail("clips", "must be a non-empty array of clips");
    std::vector<SoundDefinition> sounds;
    for (size_t i = 0; i < clips.size(); ++i) {
      where_ = fmt::format("clip {}", i);
      sounds.push_back(ReadClip(clips[i]));
      for (size_t j = 0; j + 1 < sounds.size(); ++j)
        if (sounds[j].name == sounds.back().name) Fail("name", fmt::format("repeats the name of clip {}", j));
    }
    return sounds;
  }

 private:
  [[noreturn]] void Fail(std::string_view field, const std::string& problem) const {
    std::string message = fmt::format("{}: ", file_);
    if (!where_.empty()) message += where_ + ": ";
    if (!field.empty()) message += fmt::format("field \"{}\" ", field);
    throw AudioLoadError(message + problem);
  }

  void CheckFields(const json& object, std::initializer_list<std::string_view> known) const {
    for (auto& [key, value] : object.items()) {
      bool found = false;
      for (std::string_view k : known) found = found || key == k;
      if (!found) {
        std::string list;
        for (std::string_view k : known) list += fmt::format("{}\"{}\"", list.empty() ? "" : ", ", k);
        Fail(key, fmt::format("is not a known field here (known: {})", list));
      }
    }
  }

  const json& Required(const json& object, const char* field) const {
    auto it = object.find(field);
    if (it == object.end()) Fail(field, "is missing");
    return *it;
  }

  float Number(const json& value, const char* field, float min, float max, bool minIncluded = true) const {
    if (!value.is_number()) Fail(field, fmt::format("must be a number, not {}", value.dump()));
    const double v = value.get<double>();
    if (v > max || v < min || (!minIncluded && v == min))
      Fail(field, fmt::format("is {}, outside {}{}, {}]", v, minIncluded ? "[" : "(", min, max));
    return static_cast<float>(v);
  }

  float OptionalNumber(const json& object, const char* field, float fallback, float min, float max) const {
    auto it = object.find(field);
    return it == object.end() ? fallback : Number(*it, field, min, max);
  }

  float Pitch(const json& value, const char* field) const {
    if (value.is_string()) {
      auto hz = NoteFrequencyHz(value.get<std::string>());
      if (!hz) Fail(field, fmt::format("has an unknown note name {} (like \"A4\", \"C#3\" or \"Bb2\")", value.dump()));
      return *hz;
    }
    if (value.is_number()) return Number(value, field, 0.0f, kMaxFrequencyHz, false);
    Fail(field, fmt::format("must be a note name or a frequency in Hz, not {}", value.dump()));
  }

  std::optional<Instrument> OptionalInstrument(const json& object) const {
    auto it = object.find("instrument");
    if (it == object.end()) return std::nullopt;
    auto instrument = it->is_string() ? InstrumentFromName(it->get<std::string>()) : std::nullopt;
    if (!instrument)
      Fail("instrument", fmt::format("is {}; it must be \"sine\", \"square\", \"triangle\", \"saw\" or \"noise\"", it->dump()));
    return instrument;
  }

  Envelope ReadEnvelope(const json& object, Envelope inherited) const {
    auto it = object.find("envelope");
    if (it == object.end()) return inherited;
    if (!it->is_object()) Fail("envelope", "must be an object with \"attack\", \"decay\", \"sustain\", \"release\"");
    CheckFields(*it, {"attack", "decay", "sustain", "release"});
    Envelope e = inherited;
    e.attack = OptionalNumber(*it, "attack", e.attack, 0.0f, kMaxEnvelopeSeconds);
    e.decay = OptionalNumber(*it, "decay", e.decay, 0.0f, kMaxEnvelopeSeconds);
    e.sustain = OptionalNumber(*it, "sustain", e.sustain, 0.0f, 1.0f);
    e.release = OptionalNumber(*it, "release", e.release, 0.0f, kMaxEnvelopeSeconds);
    return e;
  }

  Repeat ReadRepeat(const json& object) const {
    Repeat r;
    auto it = object.find("repeat");
    if (it != object.end()) {
      if (!it->is_number_integer() || it->get<int64_t>() < 1 || it->get<int64_t>() > kMaxRepeat)
        Fail("repeat", fmt::format("must be a whole number from 1 to {}, not {}", kMaxRepeat, it->dump()));
      r.times = it->get<int>();
    }
    auto every = object.find("every");
    if (every != object.end()) r.everyBeats = Number(*every, "every", 0.0f, kMaxBeats, false);
    else if (r.times > 1) Fail("every", "is missing; a repeat needs the beats between its plays");
    return r;
  }

  SoundDefinition ReadClip(const json& clip) {
    if (!clip.is_object()) Fail("", "must be an object");
    const json& name = Required(clip, "name");
    if (!name.is_string() || name.get<std::string>().empty()) Fail("name", "must be a non-empty text");
    SoundDefinition sound;
    sound.name = name.get<std::string>();
    where_ = fmt::format("{} \"{}\"", where_, sound.name);
    CheckFields(clip, {"name", "tempo", "loop", "length", "volume", "parts"});
    sound.tempoBpm = Number(Required(clip, "tempo"), "tempo", 0.0f, kMaxTempo, false);
    if (auto loop = clip.find("loop"); loop != clip.end()) {
      if (!loop->is_boolean()) Fail("loop", fmt::format("must be true or false, not {}", loop->dump()));
      sound.loop = loop->get<bool>();
    }
    if (auto length = clip.find("length"); length != clip.end())
      sound.lengthBeats = Number(*length, "length", 0.0f, kMaxBeats, false);
    else if (sound.loop)
      Fail("length", "is missing; a looping clip needs its exact length in beats");
    sound.volume = OptionalNumber(clip, "volume", 1.0f, 0.0f, 1.0f);

    const json& parts = Required(clip, "parts");
    if (!parts.is_array() || parts.empty()) Fail("parts", "must be a non-empty array of parts");
    const std::string clipWhere = where_;
    for (size_t p = 0; p < parts.size(); ++p) {
      where_ = fmt::format("{}, part {}", clipWhere, p);
      ReadPart(parts[p], sound);
    }
    where_ = clipWhere;
    const double seconds = SoundLengthSeconds(sound);
    if (seconds > kMaxSoundSeconds)
      Fail(sound.lengthBeats ? "length" : "parts",
           fmt::format("makes the clip {:.1f} s long, more than {} s", seconds, kMaxSoundSeconds));
    return sound;
  }

  void ReadPart(const json& part, SoundDefinition& sound) {
    if (!part.is_object()) Fail("", "must be an object");
    CheckFields(part, {"instrument", "envelope", "volume", "repeat", "every", "notes"});
    PartDefaults defaults;
    defaults.instrument = OptionalInstrument(part);
    defaults.envelope = ReadEnvelope(part, kDefaultEnvelope);
    defaults.volume = OptionalNumber(part, "volume", 1.0f, 0.0f, 1.0f);
    const Repeat repeat = ReadRepeat(part);
    const json& notes = Required(part, "notes");
    if (!notes.is_array() || notes.empty()) Fail("notes", "must be a non-empty array of notes");

    const std::string partWhere = where_;
    for (int r = 0; r < repeat.times; ++r) {
      for (size_t n = 0; n < notes.size(); ++n) {
        where_ = fmt::format("{}, note {}", partWhere, n);
        ReadNote(notes[n], defaults, r * repeat.everyBeats, sound);
      }
    }
    where_ = partWhere;
  }

  void ReadNote(const json& note, const PartDefaults& defaults, float offsetBeats, SoundDefinition& sound) {
    if (!note.is_object()) Fail("", "must be an object");
    CheckFields(note, {"pitch", "start", "duration", "instrument", "envelope", "volume", "slide", "repeat", "every"});
    NoteDefinition base;
    auto instrument = OptionalInstrument(note);
    if (!instrument) instrument = defaults.instrument;
    if (!instrument) Fail("instrument", "is missing here and on the part");
    base.instrument = *instrument;
    base.envelope = ReadEnvelope(note, defaults.envelope);
    base.volume = defaults.volume * OptionalNumber(note, "volume", 1.0f, 0.0f, 1.0f);
    base.durationBeats = Number(Required(note, "duration"), "duration", 0.0f, kMaxBeats, false);
    const float start = Number(Required(note, "start"), "start", 0.0f, kMaxBeats);

    std::vector<float> pitches;
    const json& pitch = Required(note, "pitch");
    if (pitch.is_array()) {
      if (pitch.empty()) Fail("pitch", "is an empty chord");
      for (const json& p : pitch) pitches.push_back(Pitch(p, "pitch"));
    } else {
      pitches.push_back(Pitch(pitch, "pitch"));
    }
    if (auto slide = note.find("slide"); slide != note.end()) {
      if (pitches.size() > 1) Fail("slide", "needs a single \"pitch\", not a chord");
      base.slideToHz = Pitch(*slide, "slide");
    }

    const Repeat repeat = ReadRepeat(note);
    for (int k = 0; k < repeat.times; ++k) {
      base.startBeats = offsetBeats + start + k * repeat.everyBeats;
      if (sound.lengthBeats && base.startBeats >= *sound.lengthBeats)
        Fail("start", fmt::format("puts a play of this note at beat {}, past the clip's length of {} beats",
                                  base.startBeats, *sound.lengthBeats));
      for (float hz : pitches) {
        base.frequencyHz = hz;
        sound.notes.push_back(base);
      }
      if (sound.notes.size() > kMaxNotes) Fail("repeat", fmt::format("makes more than {} notes in the clip", kMaxNotes));
    }
  }

  std::string file_;
  std::string where_;
};

}  // namespace

std::vector<SoundDefinition> ReadSoundDefinitions(const json& document, std::string_view file) {
  return SoundFileReader(file).Read(document);
}

std::vector<SoundDefinition> LoadSoundDefinitionFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw AudioLoadError(fmt::format("{}: cannot be opened", path.string()));
  json document;
  try {
    document = json::parse(in);
  } catch (const json::parse_error& e) {
    throw AudioLoadError(fmt::format("{}: not valid JSON: {}", path.string(), e.what()));
  }
  return ReadSoundDefinitions(document, path.string());
}

}  // namespace engine
