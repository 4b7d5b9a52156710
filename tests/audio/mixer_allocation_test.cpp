// Mix() runs on the audio thread once a device buffer: it must never allocate. Every allocation of
// this test program is counted, so the test sees any that a mix makes.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/audio/mixer.h"
#include "tests/audio/audio_test_signals.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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

  const long before = allocations.load();
  for (int buffer = 0; buffer < 20; ++buffer) {
    mixer.PlayOneShot(sources[static_cast<size_t>(buffer)], shot);
    mixer.SetVolume(sources[static_cast<size_t>(buffer)], 0.5f);
    mixer.Mix(out.data(), 480);
  }
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_TRUE(mixer.IsPlaying(sources[0]));
  EXPECT_FALSE(mixer.IsPlaying(sources[1]));
}

}  // namespace
}  // namespace engine
