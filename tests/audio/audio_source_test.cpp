/*
 * Plays audio sources, authored in templates or built in code, and judges them by the samples the
 * mixer puts out. The fixture writes two clips to a temporary folder and loads them into a clip
 * library; the sources are handed neither the mixer nor, when authored, the library. Playback
 * advances only when a test mixes, so each measurement also uses up audio and the order of the
 * calls matters. At 48 kHz the 480 frames of one measurement are 10 ms. The last test runs without
 * the fixture, because it needs there to be no mixer at all.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/clip_library.h"
#include "engine/audio/register.h"
#include "engine/core/content_error.h"
#include "engine/core/content_library.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "tests/audio/audio_test_signals.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// Sounds and templates in a throw-away content folder, a mixer, and a world to play them in.
class AudioSourceTest : public testing::Test {
 protected:
  // The clips make levels easy to read: a square wave with full sustain and no attack, decay or
  // release stays at full scale. At tempo 60 a beat is one second, so hum loops over 1 s and blip
  // lasts 10 ms, exactly one measurement. The file has to be written before the folder is loaded.
  void SetUp() override {
    RegisterAudioTypes(TypeRegistry::Global());
    Write("sounds/test.json", R"({"clips": [
        {"name": "hum", "tempo": 60, "loop": true, "length": 1,
         "parts": [{"instrument": "square", "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0},
                    "notes": [{"pitch": 20, "start": 0, "duration": 1}]}]},
        {"name": "blip", "tempo": 60,
         "parts": [{"instrument": "square", "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0},
                    "notes": [{"pitch": 20, "start": 0, "duration": 0.01}]}]}]})");
    clips_.LoadFolder(folder_.Path("sounds"));
  }

  void Write(const std::string& relative, const std::string& text) { folder_.Write(relative, text); }
  // The fields are pasted in after the type and a comma, so they must be at least one JSON member
  // with no comma at either end. Each call writes to the same path.
  void WriteSpeaker(const std::string& fields) {
    Write("content/templates/Speaker.json",
          R"({"name": "Speaker", "components": [{"type": "AudioSource", )" + fields + "}]}");
  }
  // The loudest sample of the next 10 ms.
  float Heard() { return test::Peak(test::MixFrames(mixer_, 480)); }
  // The same, once a change of level has ramped in over one buffer.
  float HeardAfterRamp() {
    // This buffer is thrown away: it holds the slide from the old level, whose peak would hide the
    // new one. The pair of calls moves playback on by 20 ms.
    test::MixFrames(mixer_, 480);
    return Heard();
  }

  testsupport::TempFolder folder_{"audio-source"};
  testsupport::LogCapture log_;
  // Declared before the library and the world and therefore destroyed after them, so the mixer
  // still exists while the world's sources are torn down.
  Mixer mixer_;
  AudioClipLibrary clips_{48000};
  World world_;
};

TEST_F(AudioSourceTest, AuthoredSourcePlaysOnActivationThroughItsGroup) {
  WriteSpeaker(R"("clip": "hum", "volume": 0.5, "pitch": 2, "loop": true, "output": "Music")");
  ContentLibrary content;
  content.Load(folder_.Path("content"));
  // Nothing here calls Play and the template has no field for it: an authored source starts on
  // activation by default.
  GameObject& speaker = world_.Instantiate(*content.Template("Speaker"));
  auto* source = speaker.GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->Clip()->Name(), "hum");
  EXPECT_FLOAT_EQ(source->Pitch(), 2.0f);
  EXPECT_EQ(source->Output(), "Music");
  EXPECT_TRUE(source->IsPlaying()) << "played on activation";

  // A full-scale clip at volume 0.5 peaks at 0.5, which shows that the authored volume reached the
  // mixer.
  EXPECT_NEAR(Heard(), 0.5f, 0.01f);
  EXPECT_NEAR(source->Time(), 0.02, 1e-6) << "pitch 2: 10 ms heard is 20 ms of clip";
  mixer_.SetAttenuation(*mixer_.FindGroup("SFX"), -80.0f);
  EXPECT_NEAR(HeardAfterRamp(), 0.5f, 0.01f) << "muting effects leaves the music";
  // As a plain gain, -80 dB is 0.0001 and would leave 0.00005 of the 0.5. The exact zero expected
  // below means this attenuation silences the group completely.
  mixer_.SetAttenuation(*mixer_.FindGroup("Music"), -80.0f);
  EXPECT_FLOAT_EQ(HeardAfterRamp(), 0.0f);
}

// Values out of range are refused, not clamped, and unknown clip and group names stop the load
// instead of leaving a silent source.
TEST_F(AudioSourceTest, BadFieldsStopTheContentLoadNamingFileObjectAndField) {
  struct Case {
    const char* fields;
    const char* message;
  };
  const Case cases[] = {
      {R"("clip": "bleep")", "AudioSource.clip: no sound named \"bleep\""},
      {R"("clip": 3)", "AudioSource.clip: expected a clip name"},
      {R"("output": "Voices")", "AudioSource.output: the mixer has no group named \"Voices\""},
      {R"("volume": 1.5)", "AudioSource.volume: expected a number from 0 to 1, got 1.5"},
      {R"("pitch": 0)", "AudioSource.pitch: expected a number from 0.0625 to 16, got 0"},
      {R"("loop": "yes")", "AudioSource.loop: expected true or false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    WriteSpeaker(c.fields);
    // A new library for each row, so nothing from the load that failed before can affect this one.
    ContentLibrary content;
    EXPECT_THAT([&] { content.Load(folder_.Path("content")); },
                testing::ThrowsMessage<ContentError>(testing::AllOf(testing::HasSubstr("templates/Speaker.json"),
                                                                    testing::HasSubstr("Speaker"),
                                                                    testing::HasSubstr(c.message))));
  }
}

TEST_F(AudioSourceTest, DeactivationStopsAndAnInactiveSourceDoesNotPlay) {
  GameObject& object = world_.CreateObject("Horn");
  AudioSource& source = object.AddComponent<AudioSource>();
  source.SetClip(clips_.Find("hum"));
  source.SetLoop(true);
  source.Play();
  EXPECT_GT(Heard(), 0.9f);

  // The clip loops, so the silence that follows comes from the deactivation and not from the clip
  // running out.
  object.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FLOAT_EQ(Heard(), 0.0f);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  // ElementsAre allows exactly one warning: the refused Play logs it, while deactivating a playing
  // source logs nothing.
  EXPECT_THAT(log_.Texts(LogSeverity::Warning), testing::ElementsAre(testing::HasSubstr("Horn cannot play while inactive")));

  // Set while the object is inactive; it counts from the next activation.
  source.SetPlayOnActivate(true);
  object.SetActive(true);
  EXPECT_TRUE(source.IsPlaying()) << "played again on activation";
}

TEST_F(AudioSourceTest, CodeChangesReachTheMixerAndOneShotsOverlap) {
  GameObject& object = world_.CreateObject("Spells");
  AudioSource& source = object.AddComponent<AudioSource>();
  EXPECT_TRUE(source.SetOutput("SFX"));
  // In code an unknown group is reported by the return value, and the source keeps the group it
  // had.
  EXPECT_FALSE(source.SetOutput("Voices"));
  EXPECT_EQ(source.Output(), "SFX");
  source.SetVolume(0.25f);
  source.PlayOneShot(clips_.Find("blip"));
  // The one-shot's own volume multiplies the source's, and the two overlap instead of replacing
  // each other: 0.25 * 1 + 0.25 * 2 = 0.75.
  source.PlayOneShot(clips_.Find("blip"), 2.0f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(Heard(), 0.75f, 0.01f);
  EXPECT_FALSE(source.IsPlaying()) << "both 10 ms one-shots have been heard";

  source.SetClip(clips_.Find("hum"));
  source.Play();
  // The source still has SFX as its output, so its main clip falls silent with that group. Only 20
  // ms of the 1 s clip pass, so it has not simply ended.
  mixer_.SetAttenuation(*mixer_.FindGroup("SFX"), -80.0f);
  EXPECT_FLOAT_EQ(HeardAfterRamp(), 0.0f);
}

TEST_F(AudioSourceTest, DestroyingTheObjectReleasesItsSource) {
  GameObject& object = world_.CreateObject("Horn");
  AudioSource& source = object.AddComponent<AudioSource>();
  source.SetClip(clips_.Find("hum"));
  source.SetLoop(true);
  source.Play();
  world_.Destroy(object);
  // Silence is expected after a full step, not at the moment Destroy returns. The references to
  // the object and source must not be used from here on.
  world_.Step(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(Heard(), 0.0f);
}

TEST(AudioSourceWithoutMixer, IsSilentAndNeverPlaying) {
  // Also checks that the mixers of earlier fixture tests have withdrawn themselves as the current
  // one.
  ASSERT_EQ(Mixer::Current(), nullptr);
  World world;
  GameObject& object = world.CreateObject("Mute");
  AudioSource& source = object.AddComponent<AudioSource>();
  // The source has a clip to play, so only the absence of a mixer keeps it from playing.
  source.SetClip(test::LevelClip(0.5f, 100));
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_DOUBLE_EQ(source.Time(), 0.0);
}

}  // namespace
}  // namespace engine
