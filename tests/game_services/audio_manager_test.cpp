// The audio manager: the two volume factors in decibels and where they are saved, the music's
// cross-fade with its timings, the tick loop and its closing tick, and the one-shot channels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "game/core/game_manager.h"
#include "game/services/audio_manager.h"
#include "tests/game_support/game_test_world.h"
#include "tests/support/log_capture.h"

using game::AudioManager;
using game::BackGroundMusicType;

namespace {

constexpr float kFrame = 0.05f;  // 1/60 of full volume per frame at the default speed

// A clip of `seconds` of a square wave at `level`.
engine::AudioClipPtr MakeClip(const char* name, float seconds, float level = 0.4f) {
  std::vector<float> samples(static_cast<size_t>(seconds * 48000));
  // The sign flips every 24 samples, so a period is 48 samples, or 1 kHz at 48000 a second. The
  // samples are only ever plus or minus `level`, which makes the clip's peak known in advance.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 24) % 2 ? level : -level;
  return std::make_shared<engine::AudioClip>(name, 48000, 1, std::move(samples));
}

class Audio : public testing::Test {
 protected:
  AudioManager& MakeManager() {
    engine::GameObject& object = w.Dormant("AudioManager");
    AudioManager& audio = object.AddComponent<AudioManager>();
    // Each channel is a child object with its own source. Playing on activation is turned off so
    // that a source sounds only when told to, and the group decides which of the two volume
    // factors governs it.
    auto channel = [&](const char* name, const char* group) {
      engine::GameObject& child = w.world.CreateObject(name, &object.transform());
      engine::AudioSource& source = child.AddComponent<engine::AudioSource>();
      source.SetPlayOnActivate(false);
      source.SetOutput(group);
      return engine::Ref<engine::AudioSource>(&source);
    };
    audio.BackGroundMusicAudioSource = channel("Music", "Music");
    audio.MusicEventAudioSource = channel("Events", "Music");
    audio.SPellsFXAudioSource = channel("Spells", "SFX");
    audio.UnitsFXAudioSource = channel("Units", "SFX");
    audio.UIAudioSource = channel("UI", "SFX");
    audio.UITicksAudioSource = channel("Ticks", "SFX");
    audio.MenuMusic = menu;
    audio.LostMusic = MakeClip("lost", 2);
    audio.TriumphMusic = MakeClip("triumph", 2);
    // The order matters: Battle0, Battle1 and Battle2 pick entries 0, 1 and 2. Each entry has its
    // own pitch, so a test can tell which one was applied.
    audio.BattleMusic.push_back({battle0, engine::PositiveFloat{1}});
    audio.BattleMusic.push_back({MakeClip("battle1", 10), engine::PositiveFloat{1.25f}});
    audio.BattleMusic.push_back({MakeClip("battle2", 10), engine::PositiveFloat{1.5f}});
    audio.Tick = MakeClip("tick", 0.02f);
    audio.TickEnd = closingTick;
    audio.Error = MakeClip("error", 0.2f);
    // Activated last, so that the manager starts with its channels and clips already in place.
    object.SetActive(true);
    return audio;
  }
  float Decibels(const char* group) { return w.mixer.Attenuation(*w.mixer.FindGroup(group)); }
  engine::AudioSource& Music(AudioManager& a) { return *a.BackGroundMusicAudioSource; }
  // Frames stepped until `done`, at most `limit`.
  int FramesUntil(const std::function<bool()>& done, int limit = 1000) {
    int frames = 0;
    // The condition is checked before the first step, so one that already holds returns 0. One
    // that never holds returns `limit` without failing, so callers have to assert on the count or
    // on the state they waited for.
    while (!done() && frames < limit) {
      w.Step(1, kFrame);
      ++frames;
    }
    return frames;
  }
  float Peak(int frames) {
    // Two values per frame, for left and right. Mixing also moves playback on, so a call can serve
    // just to let a clip run out.
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    w.mixer.Mix(out.data(), frames);
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    return peak;
  }

  gametest::GameTestWorld w;
  engine::AudioClipPtr menu = MakeClip("menu", 10);
  engine::AudioClipPtr battle0 = MakeClip("battle0", 10);
  engine::AudioClipPtr closingTick = MakeClip("closing tick", 0.05f);
};

TEST_F(Audio, FirstStartAppliesBothDefaultFactorsAndFadesTheMenuInFromSilence) {
  AudioManager& audio = MakeManager();
  // A factor becomes decibels as 20 times its natural logarithm; -4.46 is what 0.8 gives, 20 ×
  // -0.223.
  EXPECT_NEAR(Decibels("Music"), -4.46f, 0.01f);
  EXPECT_NEAR(Decibels("SFX"), -4.46f, 0.01f);
  w.Step(1, kFrame);
  EXPECT_EQ(Music(audio).Clip(), menu);
  EXPECT_TRUE(Music(audio).IsPlaying());
  EXPECT_LE(Music(audio).Volume(), kFrame / 3 + 1e-4f);
  // The 1 is the frame already stepped above. At 1/60 of full volume a frame the fade needs 60
  // frames, 60 × 0.05 = 3 seconds.
  const int frames = 1 + FramesUntil([&] { return Music(audio).Volume() >= 1.0f; });
  EXPECT_NEAR(frames * kFrame, 3.0f, 2 * kFrame) << "a full fade takes MusicTransitionSpeed seconds";
}

TEST_F(Audio, SavedFactorsAreAppliedAtCreationAndAFactorOfZeroIsSilence) {
  // Has to be saved before MakeManager, since the manager reads its factors when it is created.
  w.test.services.plainPrefs->SetFloat("AUDIO_MUSIC", 0.5f);
  AudioManager& audio = MakeManager();
  EXPECT_NEAR(Decibels("Music"), 20 * std::log(0.5f), 0.01f);
  audio.ChangeSFXFactor(0);
  // The logarithm of 0 is minus infinity, so silence is tested as a bound and not as an exact
  // level.
  EXPECT_LE(Decibels("SFX"), -80.0f);
  EXPECT_EQ(w.test.services.plainPrefs->GetFloat("AUDIO_SFX", -1), 0.0f);
  audio.ChangeAudioMusicFactor(1);
  EXPECT_FLOAT_EQ(Decibels("Music"), 0.0f);
  EXPECT_EQ(w.test.services.plainPrefs->GetFloat("AUDIO_MUSIC", -1), 1.0f);
}

// Audio derives from the plain testing::Test, so the parameter has to come in through the second
// base.
class SavedFactorOutOfRange : public Audio, public testing::WithParamInterface<float> {};

TEST_P(SavedFactorOutOfRange, FallsBackToTheDefaultWithAWarning) {
  testsupport::LogCapture log;
  w.test.services.plainPrefs->SetFloat("AUDIO_MUSIC", GetParam());
  MakeManager();
  const std::vector<std::string> warnings = log.Texts(engine::LogSeverity::Warning);
  EXPECT_NEAR(Decibels("Music"), -4.46f, 0.01f) << "neither muted nor overdriven";
  EXPECT_EQ(w.test.services.plainPrefs->GetFloat("AUDIO_MUSIC", -1), AudioManager::kDefaultVolumeFactor)
      << "the default is what is saved from now on";
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("\"AUDIO_MUSIC\""), std::string::npos) << warnings[0];
}

std::string FactorName(const testing::TestParamInfo<float>& info) {
  static const char* const kNames[] = {"NaN", "Two", "Negative", "Infinite"};
  // Looked up by position: index 2 is -0.5, "Negative". A value added to the list below needs its
  // name at the same place here, made of letters, digits or underscores as the framework requires.
  return kNames[info.index];
}
// NaN compares false with every number, so a check for "below 0 or above 1" alone would let it
// through.
INSTANTIATE_TEST_SUITE_P(Audio, SavedFactorOutOfRange, testing::Values(std::nanf(""), 2.0f, -0.5f, INFINITY), FactorName);

TEST_F(Audio, ANewTrackCutsTheFadeInShortAndFadesFromWhereItStood) {
  AudioManager& audio = MakeManager();
  FramesUntil([&] { return Music(audio).Volume() >= 0.5f; });
  audio.ChangeBackGroundMusic(BackGroundMusicType::Battle0);
  const int down = FramesUntil([&] { return Music(audio).Clip() == battle0; });
  // The old track falls only to 0.1 before the clip is switched: 0.4 of full volume at 3 seconds
  // for the whole is 1.2 seconds, or 24 frames. The new one rises from there, 0.9 × 3 = 2.7
  // seconds.
  EXPECT_NEAR(down * kFrame, 1.2f, 2 * kFrame) << "0.5 down to 0.1";
  EXPECT_LE(Music(audio).Volume(), 0.1f + kFrame / 3 + 1e-4f) << "one frame of rising since the switch";
  const int up = FramesUntil([&] { return Music(audio).Volume() >= 1.0f; });
  EXPECT_NEAR(up * kFrame, 2.7f, 2 * kFrame) << "0.1 up to 1";
}

TEST_F(Audio, TheSameTrackAgainIsFadedOutAndRestartedAtItsPitch) {
  AudioManager& audio = MakeManager();
  audio.ChangeBackGroundMusic(BackGroundMusicType::Battle1);
  FramesUntil([&] { return Music(audio).Volume() >= 1.0f; });
  const engine::AudioClipPtr battle1 = Music(audio).Clip();
  EXPECT_FLOAT_EQ(Music(audio).Pitch(), 1.25f);
  std::vector<engine::AudioClipPtr> clips;
  audio.ChangeBackGroundMusic(BackGroundMusicType::Battle1);
  FramesUntil([&] {
    clips.push_back(Music(audio).Clip());
    return Music(audio).Volume() <= 0.1f;
  });
  EXPECT_EQ(clips.front(), battle1);
  w.Step(1, kFrame);
  EXPECT_EQ(Music(audio).Clip(), battle1);
  EXPECT_TRUE(Music(audio).IsPlaying());
  // The clip is the same before and after, so it cannot tell a restart from a track that never
  // stopped; the position is read as well.
  EXPECT_LT(Music(audio).Time(), 0.01) << "restarted from its start";
}

TEST_F(Audio, APausedGameHoldsTheFadeWhereItIs) {
  AudioManager& audio = MakeManager();
  FramesUntil([&] { return Music(audio).Volume() >= 0.3f; });
  const float held = Music(audio).Volume();
  w.world.time().timeScale = 0;
  // The fade runs on scaled time. These 20 frames are one second, which would otherwise have
  // raised the volume by a third.
  w.Step(20, kFrame);
  EXPECT_FLOAT_EQ(Music(audio).Volume(), held);
  w.world.time().timeScale = 1;
  w.Step(1, kFrame);
  EXPECT_GT(Music(audio).Volume(), held);
}

TEST_F(Audio, EachMusicTypeGetsItsTrack) {
  AudioManager& audio = MakeManager();
  std::vector<BackGroundMusicType> told;
  const engine::Subscription listening =
      AudioManager::OnMusicChanged().Listen([&](BackGroundMusicType t) { told.push_back(t); });
  audio.ChangeBackGroundMusic(BackGroundMusicType::Lost);
  FramesUntil([&] { return Music(audio).Clip() == audio.LostMusic; });
  // Asserted again because the wait above may have ended at its frame limit.
  EXPECT_EQ(Music(audio).Clip(), audio.LostMusic);
  EXPECT_FLOAT_EQ(Music(audio).Pitch(), 1.0f);
  audio.ChangeBackGroundMusic(BackGroundMusicType::Battle2);
  FramesUntil([&] { return Music(audio).Clip() == audio.BattleMusic[2].AudioClip; });
  EXPECT_FLOAT_EQ(Music(audio).Pitch(), 1.5f);
  EXPECT_EQ(told, (std::vector<BackGroundMusicType>{BackGroundMusicType::Lost, BackGroundMusicType::Battle2}));
}

TEST_F(Audio, StoppingTheTicksLetsTheLastFinishAndPlaysOneClosingTickAtMost) {
  AudioManager& audio = MakeManager();
  audio.ChangeSFXFactor(1);
  engine::AudioSource& ticks = *audio.UITicksAudioSource;
  audio.StartTicks();
  EXPECT_EQ(ticks.Clip(), audio.Tick);
  EXPECT_TRUE(ticks.Loop());
  EXPECT_TRUE(ticks.IsPlaying());
  audio.StopTicks(false);
  EXPECT_FALSE(ticks.Loop());
  EXPECT_TRUE(ticks.IsPlaying()) << "the tick under way finishes";
  // The peak is not needed here; mixing this far plays the last tick to its end.
  Peak(48000);
  EXPECT_FALSE(ticks.IsPlaying()) << "and no other starts";

  audio.StartTicks();
  audio.StopTicks(true);
  audio.StopTicks(true);
  // Two closing tick clips started together would add up sample by sample and give a higher peak
  // than one. The closing tick is 0.05 × 48000 = 2400 samples, as long as each measurement.
  const float twiceAsked = Peak(2400);
  audio.StartTicks();
  audio.StopTicks(true);
  const float once = Peak(2400);
  // Without this, two silent measurements would pass the comparison below.
  EXPECT_GT(once, 0.1f);
  EXPECT_NEAR(twiceAsked, once, 0.02f) << "a second request plays no second closing tick";
}

TEST_F(Audio, OneShotsGoToTheirOwnChannelAndEmptyClipsAreIgnored) {
  AudioManager& audio = MakeManager();
  const engine::AudioClipPtr hit = MakeClip("hit", 0.1f);
  struct Case {
    void (AudioManager::*play)(const engine::AudioClipPtr&);
    engine::Ref<engine::AudioSource> AudioManager::*channel;
  } const cases[] = {
      {&AudioManager::PlaySPellsFX, &AudioManager::SPellsFXAudioSource},
      {&AudioManager::PlayUnitsFX, &AudioManager::UnitsFXAudioSource},
      {&AudioManager::PlayUI, &AudioManager::UIAudioSource},
      {&AudioManager::PlaySoundEvent, &AudioManager::MusicEventAudioSource},
  };
  // The empty clip goes first, while the channel is still silent, so that it would be the only
  // cause of any playing.
  for (const Case& c : cases) {
    (audio.*c.play)(nullptr);
    EXPECT_FALSE((audio.*c.channel)->IsPlaying());
    (audio.*c.play)(hit);
    EXPECT_TRUE((audio.*c.channel)->IsPlaying());
    (audio.*c.channel)->Stop();
  }
  // Errors sound on the event channel, not the UI one. The loop has stopped that channel, so its
  // playing can only come from this call.
  audio.PlayError();
  EXPECT_TRUE(audio.MusicEventAudioSource->IsPlaying());
  EXPECT_FALSE(audio.UIAudioSource->IsPlaying());
}

}  // namespace
