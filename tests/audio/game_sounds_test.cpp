// The game's own sounds, as authored in content/sounds: all there, of the right kind and length, and
// neither silent nor clipping.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "engine/audio/clip_library.h"
#include "engine/audio/synth/sound_definition_reader.h"
#include "tests/audio/audio_test_signals.h"

namespace engine {
namespace {

// Built from the source directory given at compile time, so the tests find the content whatever
// directory they are started from.
const std::filesystem::path kSounds = std::filesystem::path(SKELVANE_SOURCE_DIR) / "content" / "sounds";

// Loads the game's sounds once for the whole suite and shares them between the tests, which only
// read them.
class GameSoundsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    library_ = new AudioClipLibrary(48000);
    library_->LoadFolder(kSounds);
    // Reads the definitions a second time for their loop flags, keyed by clip name. Only JSON
    // files are visited, so a sound supplied as a WAV gets no entry.
    for (const auto& entry : std::filesystem::directory_iterator(kSounds))
      if (entry.path().extension() == ".json")
        for (SoundDefinition& s : LoadSoundDefinitionFile(entry.path())) loops_[s.name] = s.loop;
  }
  static void TearDownTestSuite() {
    delete library_;
    library_ = nullptr;
  }
  static AudioClipLibrary* library_;
  static std::map<std::string, bool> loops_;
};
// A plain pointer, so the library lives only from suite set-up to tear-down and not until the
// program's statics are destroyed.
AudioClipLibrary* GameSoundsTest::library_ = nullptr;
std::map<std::string, bool> GameSoundsTest::loops_;

TEST_F(GameSoundsTest, EverySoundTheGameAsksForIsThereAtItsLength) {
  struct Expected {
    const char* name;
    bool loop;
    double minSeconds;
    double maxSeconds;
  };
  // The length ranges are deliberately wide: they leave room to retune a sound but catch one that
  // is cut short or runs on.
  const Expected expected[] = {
      {"menu", true, 15.0, 60.0},          {"battle0", true, 20.0, 40.0},      {"battle1", true, 20.0, 40.0},
      {"battle2", true, 20.0, 40.0},       {"lost", false, 1.5, 8.0},          {"triumph", false, 1.5, 8.0},
      {"tick", false, 0.005, 0.08},        {"closing tick", false, 0.02, 0.5}, {"error", false, 0.1, 0.6},
      {"sword clash", false, 0.1, 1.5},    {"death cry", false, 0.2, 2.0},     {"coin", false, 0.1, 1.0},
      {"fireball whoosh", false, 0.2, 2.0}, {"explosion", false, 0.4, 3.0},    {"thunder crack", false, 0.4, 3.0},
      {"heal chime", false, 0.3, 2.5},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    AudioClipPtr clip = library_->Find(e.name);
    ASSERT_NE(clip, nullptr);
    // at() throws for a name with no entry, so each sound listed here has to be defined in JSON.
    EXPECT_EQ(loops_.at(e.name), e.loop);
    EXPECT_GE(clip->LengthSeconds(), e.minSeconds);
    EXPECT_LE(clip->LengthSeconds(), e.maxSeconds);
  }
}

TEST_F(GameSoundsTest, EverySoundIsAudibleAndNeverClips) {
  // Goes by the library's names and not by the table above, so a newly added sound is covered
  // without any change here.
  for (const std::string& name : library_->Names()) {
    SCOPED_TRACE(name);
    const auto& samples = library_->Find(name)->Samples();
    EXPECT_GT(test::Peak(samples), 0.3f);
    // Full scale is 1.0, so a peak that reaches it counts as clipping.
    EXPECT_LT(test::Peak(samples), 0.999f);
  }
}

TEST_F(GameSoundsTest, BattleTracksGrowTenserInTempoAndLoudness) {
  // Root mean square over the whole clip, so quiet passages pull the figure down. The sum is kept
  // in double because a track has far more than a million samples.
  auto rms = [](const std::vector<float>& s) {
    double sum = 0.0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(s.size()));
  };
  auto onsetsPerSecond = [](const AudioClip& clip) {
    // Count rises of the 10 ms envelope past twice its previous value: the beats a listener feels.
    const int window = clip.SampleRate() / 100;
    const auto& s = clip.Samples();
    double previous = 0.0;
    int onsets = 0;
    // Steps through whole windows, 480 samples each at 48 kHz; an incomplete one at the end is
    // left out.
    for (size_t at = 0; at + static_cast<size_t>(window) <= s.size(); at += static_cast<size_t>(window)) {
      double energy = 0.0;
      for (int i = 0; i < window; ++i) energy += std::fabs(s[at + static_cast<size_t>(i)]);
      // After a window of 40, one of 90 counts and one of 70 does not. The second test wants a
      // mean level above 0.05, a sum of 24 for 480 samples; without it, faint sound after silence
      // would count, since anything is more than twice zero.
      if (energy > 2.0 * previous && energy > window * 0.05) ++onsets;
      // Compares with the window just before, so a note that is held counts once, at its start.
      previous = energy;
    }
    // Divided by the length so that tracks of different lengths can be compared.
    return onsets / clip.LengthSeconds();
  };
  const AudioClip& calm = *library_->Find("battle0");
  const AudioClip& tense = *library_->Find("battle1");
  const AudioClip& urgent = *library_->Find("battle2");
  EXPECT_LT(onsetsPerSecond(calm), onsetsPerSecond(tense));
  EXPECT_LT(onsetsPerSecond(tense), onsetsPerSecond(urgent));
  // Tempo must rise at each stage, but loudness is compared only between the first track and the
  // last.
  EXPECT_LT(rms(calm.Samples()), rms(urgent.Samples()));
}

}  // namespace
}  // namespace engine
