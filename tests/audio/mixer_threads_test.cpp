// The device's audio thread mixes while the game thread plays, stops, creates and destroys sources.
// Under a thread sanitizer this shows any state the mutex fails to cover; in any build it shows that
// a source the game thread has destroyed is never mixed again.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio/mixer.h"
#include "tests/audio/audio_test_signals.h"

namespace engine {
namespace {

TEST(MixerThreads, GameThreadChangesWhileTheAudioThreadMixes) {
  Mixer mixer(MixerSettings{.oneShotVoices = 8});
  AudioClipPtr clip = test::LevelClip(0.01f, 300);
  std::atomic<bool> done{false};
  std::atomic<int> buffers{0};
  std::thread audio([&] {
    std::vector<float> out(256 * 2);
    while (!done.load()) {
      mixer.Mix(out.data(), 256);
      buffers.fetch_add(1);
    }
  });

  std::vector<AudioSourceHandle> sources;
  // Keep changing until the audio thread has mixed a good number of buffers meanwhile (bounded, in
  // case it never gets to run).
  for (int i = 0; i < 3000 || (buffers.load() < 200 && i < 2'000'000); ++i) {
    if (sources.size() < 16) {
      sources.push_back(mixer.CreateSource(*mixer.FindGroup("SFX")));
      mixer.SetClip(sources.back(), clip);
      mixer.SetLoop(sources.back(), i % 2 == 0);
    }
    AudioSourceHandle s = sources[static_cast<size_t>(i) % sources.size()];
    mixer.Play(s);
    mixer.PlayOneShot(s, clip, 0.5f);
    mixer.SetPitch(s, 0.5f + static_cast<float>(i % 7) * 0.25f);
    mixer.SetAttenuation(*mixer.FindGroup("SFX"), static_cast<float>(-(i % 20)));
    if (i % 5 == 0) {
      mixer.DestroySource(s);
      sources.erase(sources.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(i) % sources.size()));
    }
  }
  for (AudioSourceHandle s : sources) mixer.DestroySource(s);
  done.store(true);
  audio.join();

  EXPECT_GE(buffers.load(), 200);
  std::vector<float> out(256 * 2);
  mixer.Mix(out.data(), 256);
  EXPECT_FLOAT_EQ(test::Peak(out), 0.0f) << "every source was destroyed";
}

}  // namespace
}  // namespace engine
