/*
 * Each test sets up a source, mixes a few frames on its own thread and compares the samples and
 * the playback state with values worked out by hand. Nothing advances between mixes, so a test can
 * stop a voice on an exact frame, change a setting and see its effect in the next buffer. Clips of
 * one constant level turn an output sample into a plain product or sum of gains, while sines and a
 * ramp show resampling and seams. Tests that need other settings, or two mixers side by side,
 * build their own instead of using the fixture's.
 */
#include "engine/audio/mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "tests/audio/audio_test_signals.h"

namespace engine {
namespace {

using test::Channel;
using test::LevelClip;
using test::MixFrames;

class MixerTest : public testing::Test {
 protected:
  // Mixes in device-sized buffers, as the audio thread does, and returns the left channel.
  std::vector<float> Listen(int frames, int buffer = 480) {
    // The last buffer is cut to what is left, so exactly the requested frames are mixed: 1000
    // frames go as 480, 480 and 40. Tests rely on this to know where a voice stands afterwards.
    std::vector<float> left;
    for (int done = 0; done < frames; done += buffer) {
      auto out = MixFrames(mixer, std::min(buffer, frames - done));
      auto l = Channel(out, 0);
      left.insert(left.end(), l.begin(), l.end());
    }
    return left;
  }

  // Members are initialised in the order declared, so the mixer has to stay first: the group ids
  // and the source below are obtained from it. The default settings must contain both groups, as
  // the lookups are dereferenced unchecked.
  Mixer mixer;
  MixerGroupId music = *mixer.FindGroup("Music");
  MixerGroupId sfx = *mixer.FindGroup("SFX");
  AudioSourceHandle source = mixer.CreateSource(sfx);
};

// The frames heard are the clip's frames times 48000 over the clip's rate, divided by the pitch. A
// 24000 Hz clip of 0.1 s holds 2400 frames; at pitch 2 it is heard for 2400 * 2 / 2 = 2400 frames.
TEST_F(MixerTest, PitchResamplesDurationAndFrequency) {
  struct Case {
    int clipRate;
    float pitch;
    int64_t heardFrames;
    double heardHz;
  };
  // A 1000 Hz tone lasting 0.1 s, heard at the mixer's 48 kHz.
  const Case cases[] = {
      {48000, 1.0f, 4800, 1000.0},
      {48000, 2.0f, 2400, 2000.0},
      {48000, 0.5f, 9600, 500.0},
      {24000, 1.0f, 4800, 1000.0},  // a clip at another rate keeps its pitch and length
      {24000, 2.0f, 2400, 2000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "clip at " << c.clipRate << " Hz, pitch " << c.pitch);
    mixer.SetClip(source, test::SineClip(1000.0, 0.1, c.clipRate));
    mixer.SetPitch(source, c.pitch);
    mixer.Play(source);
    // 12000 frames outlast the longest case, 9600, so the voice has ended by itself before the
    // next case changes the clip.
    const auto heard = Listen(12000);
    EXPECT_NEAR(test::AudibleFrames(heard), c.heardFrames, 2);
    EXPECT_NEAR(test::ZeroCrossingHz(heard, 48000), c.heardHz, c.heardHz * 0.005);
    EXPECT_FALSE(mixer.IsPlaying(source));
  }
}

TEST_F(MixerTest, IsPlayingUntilTheLastFrameHasBeenMixed) {
  mixer.SetClip(source, LevelClip(0.5f, 100));
  EXPECT_FALSE(mixer.IsPlaying(source));
  mixer.Play(source);
  EXPECT_TRUE(mixer.IsPlaying(source)) << "playing from Play(), before any mix";
  MixFrames(mixer, 99);
  EXPECT_TRUE(mixer.IsPlaying(source));
  EXPECT_DOUBLE_EQ(mixer.PlaybackSeconds(source), 99.0 / 48000.0);
  // One frame of the clip is left, so its end falls inside this buffer. The position then returns
  // to zero instead of resting at frame 100.
  auto out = MixFrames(mixer, 10);
  EXPECT_FALSE(mixer.IsPlaying(source));
  EXPECT_DOUBLE_EQ(mixer.PlaybackSeconds(source), 0.0);
  EXPECT_THAT(Channel(out, 0), testing::ElementsAre(0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0)) << "the last frame, then nothing";
}

// The gain is 10 to the power of dB / 20, so -6.0206 dB gives 0.5. From -80 dB down the result is
// true silence, not the 0.0001 of the formula, and NaN is silent too.
TEST_F(MixerTest, GroupAttenuationScalesAmplitude) {
  struct Case {
    float decibels;
    float gain;
  };
  const Case cases[] = {
      {0.0f, 1.0f},
      {-6.0206f, 0.5f},
      {-20.0f, 0.1f},
      {-79.0f, 0.000112f},
      {-80.0f, 0.0f},
      {-100.0f, 0.0f},
      {-std::numeric_limits<float>::infinity(), 0.0f},  // a volume factor of 0
      {std::numeric_limits<float>::quiet_NaN(), 0.0f},
      {20.0f, 10.0f},
      {40.0f, 10.0f},  // boosts stop at +20 dB
  };
  // The level is low so that the largest boost, ten times, gives 0.5 and stays clear of the clamp
  // at full scale.
  mixer.SetClip(source, LevelClip(0.05f, 48000));
  mixer.SetLoop(source, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.decibels << " dB");
    mixer.SetAttenuation(sfx, c.decibels);
    // Starting again after the change makes the new gain hold from the first frame. Samples 0 and
    // 127 are the left of the first frame and the right of the last, so a ramp within the buffer
    // would show.
    mixer.Play(source);
    auto out = MixFrames(mixer, 64);
    EXPECT_NEAR(out[0], 0.05f * c.gain, 1e-6f);
    EXPECT_NEAR(out[127], 0.05f * c.gain, 1e-6f);
  }
}

TEST_F(MixerTest, SixDecibelsDownHalvesTheAmplitude) {
  mixer.SetClip(source, test::SineClip(440.0, 0.5));
  mixer.Play(source);
  const float full = test::Peak(Listen(4800));
  // -6 dB is a gain of 0.501, not exactly a half, which the tolerance of 0.005 allows for. Playing
  // again starts the clip over, so both peaks come from the same stretch of it.
  mixer.SetAttenuation(sfx, -6.0f);
  mixer.Play(source);
  EXPECT_NEAR(test::Peak(Listen(4800)) / full, 0.5f, 0.005f);
}

TEST_F(MixerTest, GroupsAttenuateOnlyTheirOwnSourcesAndMasterAttenuatesAll) {
  AudioSourceHandle song = mixer.CreateSource(music);
  mixer.SetClip(song, LevelClip(0.1f, 1000));
  mixer.SetClip(source, LevelClip(0.2f, 1000));
  mixer.Play(song);
  mixer.Play(source);
  EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.3f);

  mixer.SetAttenuation(music, -80.0f);
  mixer.Play(song);
  mixer.Play(source);
  EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.2f) << "muting the music leaves the effects";

  mixer.SetAttenuation(mixer.MasterGroup(), -6.0206f);
  // Music is still at -80 dB, so the song can be heard again only by going through SFX. Group and
  // master gains multiply: (0.1 + 0.2) * 1 * 0.5 = 0.15.
  mixer.SetOutput(song, sfx);
  mixer.Play(song);
  mixer.Play(source);
  EXPECT_NEAR(MixFrames(mixer, 1)[0], 0.15f, 1e-5f) << "moved to SFX, then both halved by the master";
  EXPECT_FLOAT_EQ(mixer.Attenuation(music), -80.0f);
  EXPECT_FALSE(mixer.FindGroup("Voices"));
}

// A run with no device advances its sound unheard: each voice must be where mixing would have left it
// and end on the same frame, whatever the pitch, looping or one-shot.
TEST(MixerAdvance, LeavesEveryVoiceWhereMixingWould) {
  Mixer mixed, advanced;
  // At 44100 Hz a voice moves by a fraction of a clip frame for each output frame, even at pitch
  // 1, so the comparison covers fractional positions as well.
  const AudioClipPtr clip = test::SineClip(440.0, 0.05, 44100);
  const AudioClipPtr shot = LevelClip(0.3f, 1500);
  // A handle belongs to the mixer that made it, so each mixer is kept with its own list; equal
  // places in the two lists are sources set up alike.
  std::vector<std::pair<Mixer*, std::vector<AudioSourceHandle>>> runs;
  for (Mixer* m : {&mixed, &advanced}) {
    std::vector<AudioSourceHandle> sources;
    for (float pitch : {1.0f, 0.75f, 1.9f}) {
      AudioSourceHandle s = m->CreateSource();
      m->SetClip(s, clip);
      m->SetPitch(s, pitch);
      m->SetLoop(s, pitch == 0.75f);
      m->Play(s);
      sources.push_back(s);
    }
    m->PlayOneShot(sources[0], shot);
    runs.emplace_back(m, sources);
  }
  // The uneven sizes make voices end and wrap in the middle of a step. The fast clip lasts about
  // 1263 frames and ends within the 1024 step, which runs from frame 997 to 2021. Positions are
  // compared for equality, so even a small drift between the two ways fails.
  for (int frames : {480, 480, 37, 1024, 2000, 480, 3000}) {
    MixFrames(mixed, frames);
    advanced.Advance(frames);
    for (size_t i = 0; i < runs[0].second.size(); ++i) {
      SCOPED_TRACE("source " + std::to_string(i));
      EXPECT_EQ(mixed.IsPlaying(runs[0].second[i]), advanced.IsPlaying(runs[1].second[i]));
      EXPECT_EQ(mixed.PlaybackSeconds(runs[0].second[i]), advanced.PlaybackSeconds(runs[1].second[i]));
    }
  }
  EXPECT_TRUE(advanced.IsPlaying(runs[1].second[1])) << "the looping one plays on";
  EXPECT_FALSE(advanced.IsPlaying(runs[1].second[2])) << "the fast one has ended";
}

TEST_F(MixerTest, LoopRepeatsSeamlesslyAndTurningItOffFinishesThePass) {
  // The frames rise from 0.0005 to 0.5, all different and none zero, so a frame dropped or doubled
  // at the seam is noticed and every frame counts as audible.
  std::vector<float> ramp(1000);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i + 1) / 2000.0f;
  mixer.SetClip(source, std::make_shared<const AudioClip>("ramp", 48000, 1, ramp));
  mixer.SetLoop(source, true);
  mixer.Play(source);

  const auto heard = Listen(3500);
  for (size_t i = 0; i + 1000 < heard.size(); ++i) ASSERT_FLOAT_EQ(heard[i], heard[i + 1000]) << "frame " << i;
  EXPECT_TRUE(mixer.IsPlaying(source));
  EXPECT_DOUBLE_EQ(mixer.PlaybackSeconds(source), 500.0 / 48000.0);

  // 3500 frames are three passes and a half, so the loop is turned off at frame 500 with 500 still
  // to come.
  mixer.SetLoop(source, false);
  const auto rest = Listen(1000);
  EXPECT_EQ(test::AudibleFrames(rest), 500) << "the pass under way is heard to its end";
  EXPECT_FALSE(mixer.IsPlaying(source));
}

TEST_F(MixerTest, OneShotsOverlapOnOneSourceAndStopEndsThemAll) {
  AudioClipPtr shot = LevelClip(0.25f, 1000);
  mixer.PlayOneShot(source, shot);
  EXPECT_TRUE(mixer.IsPlaying(source));
  Listen(400);
  mixer.PlayOneShot(source, shot);
  // The first shot has 600 of its 1000 frames left when the second starts, so they overlap for 600
  // frames and the second is alone for the next 400.
  const auto heard = Listen(1500);
  EXPECT_FLOAT_EQ(heard[0], 0.5f);
  EXPECT_FLOAT_EQ(heard[598], 0.5f);
  EXPECT_FLOAT_EQ(heard[600], 0.25f) << "the first has ended, the second goes on";
  EXPECT_EQ(test::AudibleFrames(heard), 1000);
  EXPECT_FALSE(mixer.IsPlaying(source));

  mixer.SetClip(source, LevelClip(0.1f, 1000));
  mixer.SetLoop(source, true);
  mixer.Play(source);
  mixer.PlayOneShot(source, shot);
  mixer.PlayOneShot(source, nullptr);  // ignored
  EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.35f) << "one-shots play over the source's own clip";
  mixer.Stop(source);
  EXPECT_FALSE(mixer.IsPlaying(source));
  EXPECT_FLOAT_EQ(test::Peak(MixFrames(mixer, 100)), 0.0f);
}

// The voices are one pool shared by all sources, so a shot on one source can end a shot on
// another. The first shot sounds at 0.4 * 0.5 scale * 0.5 source volume = 0.1; the third finds
// both voices taken and replaces it, leaving 0.2 + 0.4.
TEST(MixerOneShots, TakeVolumeScaleAndStealTheOldestVoiceWhenAllAreBusy) {
  Mixer mixer(MixerSettings{.oneShotVoices = 2});
  AudioSourceHandle a = mixer.CreateSource();
  AudioSourceHandle b = mixer.CreateSource();
  mixer.SetVolume(a, 0.5f);
  mixer.PlayOneShot(a, LevelClip(0.4f, 1000), 0.5f);
  EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.1f);
  mixer.PlayOneShot(b, LevelClip(0.2f, 1000));
  mixer.PlayOneShot(b, LevelClip(0.4f, 1000));
  EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.6f) << "the oldest (source a's) gave way";
  EXPECT_FALSE(mixer.IsPlaying(a));
}

TEST_F(MixerTest, VolumeChangesRampOverOneBufferInsteadOfJumping) {
  mixer.SetClip(source, LevelClip(0.8f, 48000));
  mixer.Play(source);
  // One buffer at full volume comes first, so that the change meets a voice already sounding.
  Listen(480);
  mixer.SetVolume(source, 0.5f);
  const auto heard = Listen(960);
  // The ramp goes down by 0.4 / 480 a frame, starting with the first frame, and so reaches 0.4
  // exactly on frame 479.
  EXPECT_NEAR(heard[0], 0.8f - 0.4f / 480.0f, 1e-5f);
  for (size_t i = 1; i < 480; ++i) ASSERT_LT(heard[i], heard[i - 1]);
  EXPECT_NEAR(heard[479], 0.4f, 1e-5f);
  EXPECT_FLOAT_EQ(heard[959], 0.4f);
}

TEST_F(MixerTest, StereoClipsKeepTheirSidesAndMonoFillsBoth) {
  mixer.SetClip(source, std::make_shared<const AudioClip>("pair", 48000, 2, std::vector<float>{0.25f, -0.5f, 0.25f, -0.5f}));
  mixer.Play(source);
  AudioSourceHandle mono = mixer.CreateSource();
  mixer.PlayOneShot(mono, LevelClip(0.125f, 2));
  // The mono 0.125 is added to both sides: 0.25 + 0.125 on the left and -0.5 + 0.125 on the right.
  auto out = MixFrames(mixer, 1);
  EXPECT_FLOAT_EQ(out[0], 0.375f);
  EXPECT_FLOAT_EQ(out[1], -0.375f);
}

TEST_F(MixerTest, LoudSumsAreClampedToFullScale) {
  AudioSourceHandle other = mixer.CreateSource();
  mixer.PlayOneShot(source, LevelClip(0.8f, 10));
  mixer.PlayOneShot(other, LevelClip(0.8f, 10));
  mixer.PlayOneShot(other, LevelClip(-0.9f, 10));
  // The clamp applies to the finished sum, 0.8 + 0.8 - 0.9 = 0.7. Clamping after each voice would
  // give 1.0 - 0.9 = 0.1.
  EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.7f);
  mixer.PlayOneShot(source, LevelClip(0.8f, 10));
  mixer.PlayOneShot(other, LevelClip(0.8f, 10));
  EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 1.0f);
}

TEST_F(MixerTest, ChangingTheClipStopsItButNotTheOneShots) {
  mixer.SetClip(source, LevelClip(0.1f, 1000));
  mixer.Play(source);
  mixer.PlayOneShot(source, LevelClip(0.2f, 1000));
  // A one-shot keeps the clip it was started with, so only the source's own voice stops here, and
  // the new clip is silent until played.
  mixer.SetClip(source, LevelClip(0.3f, 1000));
  EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.2f);
  mixer.Play(source);
  EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.5f);
  EXPECT_EQ(mixer.Clip(source)->Frames(), 1000);
}

TEST_F(MixerTest, ADestroyedSourceIsGoneAndItsHandleControlsNothing) {
  mixer.SetClip(source, LevelClip(0.5f, 1000));
  mixer.Play(source);
  mixer.PlayOneShot(source, LevelClip(0.5f, 1000));
  mixer.DestroySource(source);
  EXPECT_FALSE(mixer.IsAlive(source));
  EXPECT_FALSE(mixer.IsPlaying(source));
  EXPECT_FLOAT_EQ(test::Peak(MixFrames(mixer, 10)), 0.0f);

  AudioSourceHandle reused = mixer.CreateSource();
  EXPECT_EQ(reused.index, source.index);
  EXPECT_NE(reused, source);
  mixer.SetClip(reused, LevelClip(0.5f, 1000));
  // The slot is in use again, so a stale handle must be told apart by more than its index. If
  // these two calls reached the new source, it would be playing already, or be silent once played.
  mixer.Play(source);
  mixer.SetVolume(source, 0.0f);
  EXPECT_FALSE(mixer.IsPlaying(reused));
  mixer.Play(reused);
  EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.5f);
  EXPECT_EQ(mixer.Clip(source), nullptr);
}

TEST(MixerSettingsCheck, RefusesBadGroupsAndRates) {
  EXPECT_THROW(Mixer(MixerSettings{.groups = {"Music", "Music"}}), std::invalid_argument);
  EXPECT_THROW(Mixer(MixerSettings{.groups = {"Master"}}), std::invalid_argument);
  EXPECT_THROW(Mixer(MixerSettings{.groups = {""}}), std::invalid_argument);
  EXPECT_THROW(Mixer(MixerSettings{.sampleRate = 0}), std::invalid_argument);
  EXPECT_THROW(Mixer(MixerSettings{.oneShotVoices = 0}), std::invalid_argument);
  // The third named group has index 3, so one index comes before the named groups.
  Mixer voices(MixerSettings{.groups = {"Music", "SFX", "Voices"}});
  EXPECT_EQ(voices.FindGroup("Voices")->index, 3);
}

}  // namespace
}  // namespace engine
