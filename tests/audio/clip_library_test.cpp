/*
 * Each test writes small JSON sound files, and in one case a WAV, into its own temporary folder,
 * loads that folder into an AudioClipLibrary and checks what the library holds or why it refused.
 * Clip() builds the text of one valid clip and Write() puts it on disk, returning the path so that
 * a test can match the file named in an error. The tests cover lookup by name, rendering on first
 * read, duplicate names, the shared render budget and a failed load.
 */
#include "engine/audio/clip_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/synth/sound_definition_reader.h"
#include "engine/audio/synth/sound_renderer.h"
#include "engine/core/content_error.h"
#include "tests/audio/wav_bytes.h"

namespace engine {
namespace {

class ClipLibraryTest : public testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the running test's name, so tests of this fixture run side by side do not
    // delete each other's files. Clearing it first removes what an aborted run left behind, which
    // LoadFolder would otherwise pick up.
    folder_ = std::filesystem::temp_directory_path() /
              ("skelvane_clip_library_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before any
    // load reads it.
    std::ofstream(folder_ / name) << text;
    return folder_ / name;
  }
  static std::string Clip(const std::string& name) {
    return R"({"name": ")" + name +
           R"(", "tempo": 60, "parts": [{"instrument": "sine", "notes": [{"pitch": "A4", "start": 0, "duration": 0.5}]}]})";
  }

  std::filesystem::path folder_;
};

TEST_F(ClipLibraryTest, LoadsSoundFilesAndWavsOfAFolderByName) {
  Write("effects.json", R"({"clips": [)" + Clip("coin") + ", " + Clip("sword clash") + "]}");
  // 22050 differs from the library's 44100, so the rate checks below can tell a WAV kept as it is
  // from a rendered sound.
  const auto wav = test::WavBytes().Riff().Fmt({.sampleRate = 22050}).Data(test::WavBytes::Int16({1, 2, 3})).Bytes();
  std::ofstream(folder_ / "roar.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  Write("notes.txt", "not a sound");

  AudioClipLibrary library(44100);
  library.LoadFolder(folder_);
  // ElementsAre checks order as well as content: the names come sorted across files, with "roar"
  // between two clips of effects.json, and notes.txt adds nothing and raises no error.
  EXPECT_THAT(library.Names(), testing::ElementsAre("coin", "roar", "sword clash"));
  EXPECT_EQ(library.Find("coin")->SampleRate(), 44100) << "rendered at the library's rate";
  EXPECT_EQ(library.Find("roar")->SampleRate(), 22050) << "a WAV keeps its own";
  EXPECT_EQ(library.Find("missing"), nullptr);
  EXPECT_EQ(AudioClipLibrary::Current(), &library) << "content now resolves clip names through it";
}

// Sounds render when first read, on whichever thread reads first: two at once get the one rendering.
TEST_F(ClipLibraryTest, ASoundFirstReadOnTwoThreadsAtOnceHasTheSamplesItRendersTo) {
  const auto file = Write("effects.json", R"({"clips": [)" + Clip("coin") + "]}");
  AudioClipLibrary library(44100);
  library.LoadFolder(folder_);
  const AudioClipPtr clip = library.Find("coin");
  // Each thread writes only its own slot, and the slots are compared after the join, so the test
  // itself adds no race.
  const std::vector<float>* read[2] = {};
  std::thread other([&] { read[0] = &clip->Samples(); });
  read[1] = &clip->Samples();
  other.join();
  // This compares addresses, not samples: both readers must get the same buffer, not two equal
  // renderings.
  EXPECT_EQ(read[0], read[1]);
  const AudioClip expected = RenderSound(LoadSoundDefinitionFile(file).at(0), 44100);
  EXPECT_EQ(clip->Samples(), expected.Samples());
  EXPECT_EQ(clip->Frames(), expected.Frames());
}

TEST_F(ClipLibraryTest, ANameUsedTwiceIsRefusedNamingBothFiles) {
  const auto first = Write("a.json", R"({"clips": [)" + Clip("coin") + "]}");
  const auto second = Write("b.json", R"({"clips": [)" + Clip("coin") + "]}");
  AudioClipLibrary library;
  // The message starts with the second file and ends with the first, so this also pins the load
  // order, a.json before b.json.
  EXPECT_THAT([&] { library.LoadFolder(folder_); },
              testing::ThrowsMessage<ContentError>(
                  testing::StrEq(second.string() + ": clip \"coin\": already defined in " + first.string())));
}

TEST_F(ClipLibraryTest, SoundsTooCostlyToRenderTogetherAreRefusedThoughEachIsWithinItsBudget) {
  // Each clip renders 59 notes of 10 s, under one clip's budget; six of them are over the library's.
  std::string notes;
  for (int i = 0; i < 59; ++i) notes += std::string(i ? ", " : "") + R"({"pitch": "A4", "start": 0, "duration": 10})";
  for (int f = 0; f < 6; ++f)
    Write("heavy" + std::to_string(f) + ".json", R"({"clips": [{"name": "heavy)" + std::to_string(f) +
                                                     R"(", "tempo": 60, "parts": [{"instrument": "sine", "envelope": {"attack": 0, "decay": 0, "release": 0}, "notes": [)" +
                                                     notes + "]}]}]}");
  AudioClipLibrary library(1000);
  // One file is 59 x 10 = 590 s of notes. Five make 2950 s and pass, the sixth brings the total to
  // 3540 s, so the error names heavy5. The zero envelope leaves only the note durations to count.
  EXPECT_THAT([&] { library.LoadFolder(folder_); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr(
                  "heavy5.json: clip \"heavy5\": the sounds loaded up to here render 3540 s of notes")));
}

TEST_F(ClipLibraryTest, ABadFileStopsTheLoadNamingItAndKeepsNothingOfTheFolder) {
  Write("a.json", R"({"clips": [)" + Clip("coin") + "]}");
  const auto bad = Write("bad.json", R"({"clips": [{"name": "x", "tempo": -1, "parts": []}]})");
  AudioClipLibrary library;
  EXPECT_THAT([&] { library.LoadFolder(folder_); },
              testing::ThrowsMessage<ContentError>(testing::StartsWith(bad.string() + ": clip 0 \"x\": tempo: ")));
  // a.json is valid and comes before bad.json by name, yet its clip is not kept either: a folder
  // loads whole or not at all.
  EXPECT_THAT(library.Names(), testing::IsEmpty());
  EXPECT_THAT([&] { library.LoadFolder(folder_ / "absent"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("cannot list the sound folder")));
}

}  // namespace
}  // namespace engine
