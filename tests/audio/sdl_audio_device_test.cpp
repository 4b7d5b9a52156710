// The SDL output, driven through SDL's own file-writing and missing drivers, so the tests need no
// sound card: what the device pulls from the mixer is read back from the file SDL writes.
#if SKELVANE_HAS_SDL_AUDIO
#include "engine/backends/sdl_audio/sdl_audio_device.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "tests/audio/audio_test_signals.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

class SdlAudioDeviceTest : public testing::Test {
 protected:
  static std::uintmax_t FileBytes(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
  }
  static std::uintmax_t BufferBytes() { return SdlAudioDevice::kBufferFrames * 2 * sizeof(float); }

  void TearDown() override { SDL_setenv("SDL_AUDIODRIVER", "", 1); }
  std::vector<std::string> Warnings() const { return log_.Texts(LogSeverity::Warning); }

  testsupport::LogCapture log_;
  testsupport::TempFolder folder_{"sdl-audio-device"};
};

TEST_F(SdlAudioDeviceTest, PullsMixedFramesFromTheMixer) {
  const auto file = folder_.Path("device.raw");
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);

  Mixer mixer;
  AudioSourceHandle source = mixer.CreateSource();
  mixer.SetClip(source, test::LevelClip(0.25f, 4800));
  mixer.SetLoop(source, true);
  mixer.Play(source);
  {
    SdlAudioDevice device(mixer);
    ASSERT_TRUE(device.IsOpen()) << SDL_GetError();
    // Wait (at most two seconds) for a few buffers to have been written.
    for (int i = 0; i < 200 && FileBytes(file) < 8 * BufferBytes(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples(FileBytes(file) / sizeof(float));
  in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
  // SDL writes silence until the device is unpaused; from the first mixed frame on, it is all the mix.
  auto first = std::find_if(samples.begin(), samples.end(), [](float s) { return s != 0.0f; });
  ASSERT_GE(samples.end() - first, 2 * SdlAudioDevice::kBufferFrames * 2);
  EXPECT_THAT(std::vector<float>(first, samples.end()), testing::Each(testing::FloatEq(0.25f)));
  EXPECT_TRUE(mixer.IsPlaying(source));
  EXPECT_THAT(Warnings(), testing::IsEmpty());
}

TEST_F(SdlAudioDeviceTest, NoDeviceMeansMutedWithOneWarning) {
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Mixer mixer;
  {
    SdlAudioDevice device(mixer);
    EXPECT_FALSE(device.IsOpen());
  }
  const std::vector<std::string> warnings = Warnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], testing::HasSubstr("the game plays muted"));
}

}  // namespace
}  // namespace engine
#endif
