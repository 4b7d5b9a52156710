// The audio thread's work per device buffer, and the start-up cost of rendering the game's sounds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "bench/context_main.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/mixer.h"

namespace {

engine::AudioClipPtr Tone(double hz, double seconds, int rate, int channels) {
  const auto frames = static_cast<size_t>(seconds * rate);
  std::vector<float> samples(frames * static_cast<size_t>(channels));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.1f * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i / channels) / rate));
  return std::make_shared<const engine::AudioClip>("tone", rate, channels, std::move(samples));
}

// 32 looping voices, half stereo, half at another rate, all pitched, across both groups: one 10 ms buffer.
void BM_Mix32VoicesOneBuffer(benchmark::State& state) {
  engine::Mixer mixer;
  const engine::MixerGroupId groups[] = {*mixer.FindGroup("Music"), *mixer.FindGroup("SFX")};
  for (int i = 0; i < 32; ++i) {
    auto source = mixer.CreateSource(groups[i % 2]);
    mixer.SetClip(source, Tone(110.0 * (1 + i % 7), 1.0, i % 2 ? 48000 : 44100, i % 4 < 2 ? 1 : 2));
    mixer.SetLoop(source, true);
    mixer.SetPitch(source, 0.75f + 0.02f * static_cast<float>(i));
    mixer.Play(source);
  }
  const int frames = mixer.SampleRate() / 100;
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  for (auto _ : state) {
    mixer.Mix(out.data(), frames);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * frames * 32);
  state.counters["buffer_ms"] = 10;
}
BENCHMARK(BM_Mix32VoicesOneBuffer);

// Everything in content/sounds rendered, as the game does once at start-up.
void BM_RenderGameSounds(benchmark::State& state) {
  // CMake compiles this file by its full path, so the repository is two folders up from it.
  const auto folder = std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "sounds";
  for (auto _ : state) {
    engine::AudioClipLibrary library(48000);
    library.LoadFolder(folder);
    benchmark::DoNotOptimize(library.Find("menu"));
  }
}
BENCHMARK(BM_RenderGameSounds)->Unit(benchmark::kMillisecond);

}  // namespace

SKELVANE_BENCHMARK_MAIN()
