// Mix() runs on the audio thread once a device buffer: it must never allocate. Every allocation of
// this test program is counted, so the test sees any that a mix makes.
#include <gtest/gtest.h>

#include "bench/allocation_counter/allocation_counter.h"
#include "engine/audio/mixer.h"
#include "tests/audio/audio_test_signals.h"

namespace engine {
namespace {

TEST(MixerAllocation, MixingAllocatesNothingWhileVoicesStartLoopAndEnd) {
  Mixer mixer;
  std::vector<AudioSourceHandle> sources;
  for (int i = 0; i < 32; ++i) {
    sources.push_back(mixer.CreateSource(*mixer.FindGroup(i % 2 ? "Music" : "SFX")));
    mixer.SetClip(sources.back(), test::SineClip(200.0 + 20 * i, 0.01 + 0.002 * i));
    mixer.SetLoop(sources.back(), i % 3 == 0);
    mixer.SetPitch(sources.back(), 0.5f + 0.05f * static_cast<float>(i));
    mixer.Play(sources.back());
  }
  AudioClipPtr shot = test::SineClip(880.0, 0.005);
  std::vector<float> out(480 * 2);

  const long before = test::AllocationCount();
  for (int buffer = 0; buffer < 20; ++buffer) {
    mixer.PlayOneShot(sources[static_cast<size_t>(buffer)], shot);
    mixer.SetVolume(sources[static_cast<size_t>(buffer)], 0.5f);
    mixer.Mix(out.data(), 480);
  }
  EXPECT_EQ(test::AllocationCount() - before, 0);
  EXPECT_TRUE(mixer.IsPlaying(sources[0]));
  EXPECT_FALSE(mixer.IsPlaying(sources[1]));
}

}  // namespace
}  // namespace engine
