/*
 * Small JSON texts are run through the reader, and the tests check either the flat list of notes
 * that comes out or the message of the ContentError thrown. Reading unfolds clips, parts, repeats
 * and chords into single notes, each with its final start, volume and envelope, so the tests find
 * a note by its place in that list. The messages are checked closely because they are how the
 * author of a sound file finds the faulty clip, part, note and field. Note names are tested on
 * their own first, since pitches and slides both use them.
 */
#include "engine/audio/synth/sound_definition_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"
#include "engine/audio/synth/note_pitch.h"

namespace engine {
namespace {

using nlohmann::json;

// Parsing and reading both get the file name, because either step can fail and must name the file
// in its message. No file is opened: the name is only a label here.
std::vector<SoundDefinition> Read(const std::string& text) {
  return ReadSoundDefinitions(ParseJson(text, "sounds/test.json"), "sounds/test.json");
}

// Pitches are counted in semitones from A4, each a factor of 2 to the power 1/12: C4 is nine
// below, 440 * 2^(-9/12) = 261.626 Hz.
TEST(NotePitch, NamesMapToEqualTemperament) {
  EXPECT_FLOAT_EQ(*NoteFrequencyHz("A4"), 440.0f);
  EXPECT_FLOAT_EQ(*NoteFrequencyHz("A5"), 880.0f);
  EXPECT_NEAR(*NoteFrequencyHz("C4"), 261.626f, 0.001f);
  EXPECT_FLOAT_EQ(*NoteFrequencyHz("C#4"), *NoteFrequencyHz("Db4"));
  // The octave number goes with the letter, not with the sounding pitch: B#3 is a semitone above
  // B3 and so equals C4, and Cb4 falls back to B3.
  EXPECT_FLOAT_EQ(*NoteFrequencyHz("B#3"), *NoteFrequencyHz("C4"));
  EXPECT_FLOAT_EQ(*NoteFrequencyHz("Cb4"), *NoteFrequencyHz("B3"));
  EXPECT_NEAR(*NoteFrequencyHz("C-1"), 8.176f, 0.001f);
  EXPECT_NEAR(*NoteFrequencyHz("G9"), 12543.85f, 0.1f);
  // A name is one capital letter, at most one accidental and an octave, with nothing before or
  // after. A name that breaks this, or whose octave is out of range, yields no value, which the
  // reader can turn into an error of its own.
  for (const char* bad : {"", "A", "H4", "a4", "A10", "A-2", "C##4", "E#", "A4 ", "A+4", "4"})
    EXPECT_FALSE(NoteFrequencyHz(bad)) << '"' << bad << '"';
}

TEST(SoundDefinitionReader, LaysOutPartsRepeatsAndChordsWithInheritedDefaults) {
  auto sounds = Read(R"({"clips": [{
      "name": "march", "tempo": 120, "loop": true, "length": 8, "volume": 0.5,
      "parts": [
        {"instrument": "square", "envelope": {"attack": 0.01, "release": 0.2}, "volume": 0.5,
         "repeat": 2, "every": 4,
         "notes": [
           {"pitch": "A4", "start": 0, "duration": 0.5, "repeat": 2, "every": 1},
           {"pitch": ["C4", 330], "start": 3, "duration": 1, "instrument": "saw", "volume": 0.5,
            "envelope": {"sustain": 0.25}}
         ]},
        {"notes": [{"pitch": 100, "slide": "A1", "start": 7.5, "duration": 0.5, "instrument": "noise"}]}
      ]}]})");
  ASSERT_EQ(sounds.size(), 1u);
  const SoundDefinition& s = sounds[0];
  EXPECT_EQ(s.name, "march");
  EXPECT_FLOAT_EQ(s.tempoBpm, 120.0f);
  EXPECT_TRUE(s.loop);
  EXPECT_FLOAT_EQ(*s.lengthBeats, 8.0f);
  EXPECT_FLOAT_EQ(s.volume, 0.5f);
  // Eight beats at 120 beats a minute are 8 * 60 / 120 = 4 seconds. The authored length decides
  // this, not the notes.
  EXPECT_DOUBLE_EQ(SoundLengthSeconds(s), 4.0);

  // Per part play: A4 twice, then the two-note chord; the part plays twice; then the noise.
  ASSERT_EQ(s.notes.size(), 9u);
  // The second play of the part is the first moved by its "every" of 4 beats, so 0, 1, 3, 3 become
  // 4, 5, 7, 7. The notes of a chord share one start.
  std::vector<float> starts;
  for (const auto& n : s.notes) starts.push_back(n.startBeats);
  EXPECT_THAT(starts, testing::ElementsAre(0, 1, 3, 3, 4, 5, 7, 7, 7.5f));

  // The note gives no volume, so the part's 0.5 stands alone. The clip's own 0.5 is not multiplied
  // in; it stays in the clip's volume field, and whoever uses the notes has to apply it.
  const NoteDefinition& a = s.notes[0];
  EXPECT_EQ(a.instrument, Instrument::Square);
  EXPECT_FLOAT_EQ(a.frequencyHz, 440.0f);
  EXPECT_FLOAT_EQ(a.durationBeats, 0.5f);
  EXPECT_FLOAT_EQ(a.volume, 0.5f);
  EXPECT_FLOAT_EQ(a.envelope.attack, 0.01f);
  EXPECT_FLOAT_EQ(a.envelope.decay, kDefaultEnvelope.decay);
  EXPECT_FLOAT_EQ(a.envelope.sustain, kDefaultEnvelope.sustain);
  EXPECT_FLOAT_EQ(a.envelope.release, 0.2f);
  EXPECT_FALSE(a.slideToHz);

  // Index 3 is the second pitch of the chord, given in Hz beside a note name. Envelopes are merged
  // field by field, the note over the part over the default, so setting sustain on the note leaves
  // the part's attack in force.
  const NoteDefinition& chordHigh = s.notes[3];
  EXPECT_EQ(chordHigh.instrument, Instrument::Saw);
  EXPECT_FLOAT_EQ(chordHigh.frequencyHz, 330.0f);
  EXPECT_FLOAT_EQ(chordHigh.volume, 0.25f) << "part volume times note volume";
  EXPECT_FLOAT_EQ(chordHigh.envelope.attack, 0.01f) << "the rest still from the part";
  EXPECT_FLOAT_EQ(chordHigh.envelope.sustain, 0.25f);

  // The part's second play comes before this note in the list, which puts it last, at index 8. Its
  // slide target A1 is three octaves below A4: 440 / 8 = 55 Hz.
  const NoteDefinition& noise = s.notes[8];
  EXPECT_EQ(noise.instrument, Instrument::Noise);
  EXPECT_FLOAT_EQ(*noise.slideToHz, 55.0f);
  EXPECT_FLOAT_EQ(noise.envelope.release, kDefaultEnvelope.release) << "a part without envelope uses the default";
}

// At 60 beats a minute a beat is one second. The first note ends at 0 + 3 + 0.1 = 3.1 s and the
// second at 1 + 1 + 2.5 = 4.5 s, so the note released first still decides the length. The end has
// to be worked out for every note, release included.
TEST(SoundDefinitionReader, AClipWithoutLengthLastsUntilItsLastReleaseEnds) {
  auto sounds = Read(R"({"clips": [
      {"name": "a", "tempo": 60, "parts": [{"instrument": "sine", "notes": [
        {"pitch": "A4", "start": 0, "duration": 3, "envelope": {"release": 0.1}},
        {"pitch": "A4", "start": 1, "duration": 1, "envelope": {"release": 2.5}}]}]},
      {"name": "b", "tempo": 120, "length": 1, "parts": [{"instrument": "sine", "notes": [
        {"pitch": "A4", "start": 0, "duration": 4}]}]}]})");
  EXPECT_DOUBLE_EQ(SoundLengthSeconds(sounds[0]), 4.5);
  // The note is held for 4 beats, but the authored length of one beat at 120 beats a minute gives
  // half a second.
  EXPECT_DOUBLE_EQ(SoundLengthSeconds(sounds[1]), 0.5) << "an authored length cuts the clip";
  EXPECT_FALSE(sounds[0].loop);
}

// One faulty text and the message it must cause; the label tells the cases apart when one fails.
// The tests compare the message differently: for notes it follows a common prefix, for clips and
// parts it may stand anywhere in the text.
struct BadSound {
  const char* label;
  std::string json;
  const char* message;
};

// One clip, one part, whose notes are given; the first note is good, so errors point at note 1.
std::string OneNote(const std::string& note, const std::string& clipExtra = "", const std::string& partExtra = "") {
  // The extras are pasted in as they are, so each must begin with its own comma, as in , "loop":
  // true. The clip's go before its parts and the part's before its notes. The note need not be an
  // object, which lets a case pass a bare 3.
  return R"({"clips": [{"name": "zap", "tempo": 120)" + clipExtra + R"(, "parts": [{"instrument": "sine")" + partExtra +
         R"(, "notes": [{"pitch": "A4", "start": 0, "duration": 1}, )" + note + "]}]}]}";
}

TEST(SoundDefinitionReader, BadFieldsAreNamedWithFileClipPartAndNote) {
  // The prefix is the same for every case, so a fault reported for the wrong note, or for the clip
  // as a whole, fails even when its wording is right.
  const std::string at = "sounds/test.json: clip 0 \"zap\", part 0, note 1: ";
  const std::string good = R"({"pitch": "A4", "start": 0, "duration": 1})";
  // Two cases sit on an edge. A pitch of 1e-46 is too small for a float and would become 0, so the
  // range must be checked on the number as written, which the message repeats. In the loop case
  // the plays start at beats 2, 3 and 4, and a start equal to the length of 4 already counts as
  // past the end.
  const BadSound cases[] = {
      {"unknown note name", OneNote(R"({"pitch": "H4", "start": 0, "duration": 1})"),
       "pitch: unknown note name \"H4\""},
      {"pitch of zero Hz", OneNote(R"({"pitch": 0, "start": 0, "duration": 1})"), "pitch: expected a number from 1 to 20000, got 0"},
      {"pitch not text or number", OneNote(R"({"pitch": true, "start": 0, "duration": 1})"),
       "pitch: expected a note name or a frequency in Hz"},
      {"empty chord", OneNote(R"({"pitch": [], "start": 0, "duration": 1})"), "pitch: an empty chord"},
      {"bad note in chord", OneNote(R"({"pitch": ["C4", "X4"], "start": 0, "duration": 1})"),
       "pitch[1]: unknown note name \"X4\""},
      {"missing pitch", OneNote(R"({"start": 0, "duration": 1})"), "pitch: missing"},
      {"missing start", OneNote(R"({"pitch": "A4", "duration": 1})"), "start: missing"},
      {"negative start", OneNote(R"({"pitch": "A4", "start": -1, "duration": 1})"), "start: expected a number from 0 to 100000, got -1"},
      {"zero duration", OneNote(R"({"pitch": "A4", "start": 0, "duration": 0})"), "duration: expected a number above 0 and of at most 240, got 0"},
      // Held for 100,000 s, it once asked for a terabyte of samples: no note outlasts the longest clip.
      {"note longer than any clip", OneNote(R"({"pitch": "A4", "start": 0, "duration": 100000})"),
       "duration: expected a number above 0 and of at most 240, got 100000"},
      {"duration as text", OneNote(R"({"pitch": "A4", "start": 0, "duration": "1"})"),
       "duration: expected a number above 0 and of at most 240, got a text (\"1\")"},
      {"unknown instrument", OneNote(R"({"pitch": "A4", "start": 0, "duration": 1, "instrument": "organ"})"),
       "instrument: unknown value \"organ\""},
      {"sustain above 1", OneNote(R"({"pitch": "A4", "start": 0, "duration": 1, "envelope": {"sustain": 2}})"),
       "envelope.sustain: expected a number from 0 to 1, got 2"},
      {"negative release", OneNote(R"({"pitch": "A4", "start": 0, "duration": 1, "envelope": {"release": -0.1}})"),
       "envelope.release: expected a number from 0 to 30, got -0.1"},
      {"misspelt envelope field", OneNote(R"({"pitch": "A4", "start": 0, "duration": 1, "envelope": {"atack": 0.1}})"),
       "envelope.atack: unknown key"},
      {"misspelt note field", OneNote(R"({"pitch": "A4", "start": 0, "duration": 1, "volum": 0.5})"),
       "volum: unknown key"},
      {"volume above 1", OneNote(R"({"pitch": "A4", "start": 0, "duration": 1, "volume": 1.5})"), "volume: expected a number from 0 to 1, got 1.5"},
      {"slide on a chord", OneNote(R"({"pitch": ["A4", "C5"], "start": 0, "duration": 1, "slide": "A3"})"),
       "slide: needs a single \"pitch\""},
      {"bad slide", OneNote(R"({"pitch": "A4", "start": 0, "duration": 1, "slide": "Z"})"),
       "slide: unknown note name"},
      {"repeat without every", OneNote(R"({"pitch": "A4", "start": 0, "duration": 1, "repeat": 3})"),
       "every: missing"},
      {"fractional repeat", OneNote(R"({"pitch": "A4", "start": 0, "duration": 1, "repeat": 1.5, "every": 1})"),
       "repeat: expected a whole number from 1 to 1000"},
      {"pitch rounding to 0 Hz", OneNote(R"({"pitch": 1e-46, "slide": 440, "start": 0, "duration": 1})"),
       "pitch: expected a number from 1 to 20000, got 1e-46"},
      // At 120 beats a minute the longest clip lasts 240 beats: no note is held longer.
      {"note held 100000 s", OneNote(R"({"pitch": "A4", "start": 0, "duration": 200000})"),
       "duration: expected a number above 0 and of at most 240, got 200000"},
      {"note not an object", OneNote("3"), "expected an object, got a whole number (3)"},
      {"note past a loop's end", OneNote(R"({"pitch": "A4", "start": 2, "duration": 1, "repeat": 3, "every": 1})",
                                         R"(, "loop": true, "length": 4)"),
       "start: puts a play of this note at beat 4, past the clip's length of 4 beats"},
  };
  for (const BadSound& c : cases) {
    SCOPED_TRACE(c.label);
    // The matcher calls the code itself, hence the lambda. Both the exception type and the start
    // of the message must fit; the rest of the message is left open, so hints can be added after
    // it.
    EXPECT_THAT([&] { Read(c.json); }, testing::ThrowsMessage<ContentError>(testing::StartsWith(at + c.message)));
  }
}

// The path in a message goes only as deep as the fault, and a clip's name joins its index once it
// could be read: a clip without a name is just clip 0.
TEST(SoundDefinitionReader, BadClipsAndPartsAreNamedAtTheirLevel) {
  // Several texts hold two faults and so fix the order of the checks: an unknown top field is
  // reported before an empty clip list, and a bad name or tempo before empty parts. For the
  // lengths, 400 beats at 120 a minute are 200 s; a note ending at beat 301 gives 150.5 s, and its
  // release brings that to the 150.6 s in the message.
  const BadSound cases[] = {
      {"not an object", "[]", "sounds/test.json: expected an object with \"clips\", got a list"},
      {"no clips", "{}", "sounds/test.json: <root>: clips: missing"},
      {"empty clips", R"({"clips": []})", "sounds/test.json: <root>: clips: expected a non-empty list"},
      {"unknown top field", R"({"clips": [], "sounds": 1})", "sounds/test.json: <root>: sounds: unknown key"},
      {"clip without name", R"({"clips": [{"tempo": 120, "parts": []}]})", "sounds/test.json: clip 0: name: missing"},
      {"missing tempo", R"({"clips": [{"name": "z", "parts": []}]})", "sounds/test.json: clip 0 \"z\": tempo: missing"},
      {"zero tempo", R"({"clips": [{"name": "z", "tempo": 0, "parts": []}]})", "clip 0 \"z\": tempo: expected a number above 0"},
      {"loop as text", OneNote(R"({"pitch": "A4", "start": 0, "duration": 1})", R"(, "loop": "yes")"),
       "clip 0 \"zap\": loop: expected true or false"},
      {"loop without length", OneNote(R"({"pitch": "A4", "start": 0, "duration": 1})", R"(, "loop": true)"),
       "clip 0 \"zap\": length: missing; a looping clip needs its exact length"},
      {"no parts", R"({"clips": [{"name": "z", "tempo": 120, "parts": []}]})", "clip 0 \"z\": parts: expected a non-empty"},
      {"part without notes", R"({"clips": [{"name": "z", "tempo": 120, "parts": [{"instrument": "saw"}]}]})",
       "clip 0 \"z\", part 0: notes: missing"},
      {"no instrument anywhere",
       R"({"clips": [{"name": "z", "tempo": 120, "parts": [{"notes": [{"pitch": "A4", "start": 0, "duration": 1}]}]}]})",
       "clip 0 \"z\", part 0, note 0: instrument: missing here and on the part"},
      {"bad part field", OneNote(R"({"pitch": "A4", "start": 0, "duration": 1})", "", R"(, "instrumnet": "saw")"),
       "clip 0 \"zap\", part 0: instrumnet: unknown key"},
      {"too long", OneNote(R"({"pitch": "A4", "start": 0, "duration": 1})", R"(, "length": 400)"),
       "clip 0 \"zap\": length: makes the clip 200.0 s long, more than 120 s"},
      {"too long by notes", OneNote(R"({"pitch": "A4", "start": 300, "duration": 1})"),
       "clip 0 \"zap\": parts: makes the clip 150.6 s long"},
      {"repeated name",
       R"({"clips": [{"name": "z", "tempo": 60, "parts": [{"instrument": "saw", "notes": [{"pitch": 1, "start": 0, "duration": 1}]}]},
                     {"name": "z", "tempo": 60, "parts": [{"instrument": "saw", "notes": [{"pitch": 1, "start": 0, "duration": 1}]}]}]})",
       "clip 1 \"z\": name: repeats the name of clip 0"},
  };
  for (const BadSound& c : cases) {
    SCOPED_TRACE(c.label);
    // Some of the expected texts leave out the file name, so they are looked for anywhere in the
    // message.
    EXPECT_THAT([&] { Read(c.json); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(c.message)));
  }
}

TEST(SoundDefinitionReader, ClipsTooCostlyToRenderAreRefused) {
  // 49,000 notes, each within every limit, once spun for minutes at start-up.
  const std::string many = R"({"clips": [{"name": "many", "tempo": 1000, "parts": [{"instrument": "noise", "repeat": 1000, "every": 0.01,
      "notes": [{"pitch": 9000, "start": 0, "duration": 1600, "repeat": 49, "every": 0.01}]}]}]})";
  // The limit is on the notes' sounding time added up, since the clip itself is short enough. A
  // beat here is 0.06 s, so each note lasts 96 s and the last one starts within the first second,
  // under the 120 s allowed; but 49,000 notes of 96 s come to about 4.7 million seconds to render.
  EXPECT_THAT([&] { Read(many); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(
                                       "sounds/test.json: clip 0 \"many\": parts: its notes sound for")));
}

TEST(SoundDefinitionReader, NestingDeepEnoughToOverflowTheStackIsRefusedAsTheFileIsRead) {
  // Every bracket is closed, so the text is valid JSON and only its depth can be the reason to
  // refuse it. Code that calls itself once a level would need 60,000 nested calls to walk it.
  const std::string deep = R"({"clips": [{"name": "x", "tempo": 60, "parts": )" + std::string(60000, '[') +
                           std::string(60000, ']') + "}]}";
  // The message shortens the long path with dots, so its start and its end are checked separately.
  // The refusal has to arrive as an ordinary ContentError, because a stack overflow could not be
  // caught.
  EXPECT_THAT([&] { Read(deep); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                       testing::StartsWith("sounds/test.json: <root>: clips[0].parts[0][0]"),
                                       testing::EndsWith("...: nested more than 64 levels deep"))));
}

TEST(SoundDefinitionReader, AFileThatIsNotJsonIsNamed) {
  const auto path = std::filesystem::temp_directory_path() / "skelvane_bad_sound.json";
  // The stream is a temporary, destroyed at the end of this statement, so the text is written out
  // and the file closed before it is loaded below.
  std::ofstream(path) << R"({"clips": [ {"name": "x",, }])";
  // This goes through the loader that opens the file itself, so the message must begin with the
  // full path it was given. A failed EXPECT lets the test go on, so the file is removed either
  // way.
  EXPECT_THAT([&] { LoadSoundDefinitionFile(path); },
              testing::ThrowsMessage<ContentError>(testing::StartsWith(path.string() + ": not valid JSON")));
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
