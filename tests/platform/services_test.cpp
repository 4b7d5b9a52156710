/*
 * Runs the local service bundle, its in-memory test counterpart and a few single parts against a
 * simulated phone. A bundle is driven from outside: requests go to its services, then Tick moves
 * time on, and the test reads back state, log or files. The save folder carries data from one
 * local bundle to the next, so the first has to be destroyed before its files are checked and the
 * second is built. Environment variables are process-wide, so tests that change them do so through
 * a scope that restores them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <string>

#include "platform/prefs/store_factory.h"
#include "platform/services.h"
#include "platform_test_support.h"
#include "sqlite_poke.h"

namespace {

// Sets an environment variable for one scope, and puts the old value back after.
class ScopedEnv {
 public:
  // The old value is copied into a string before the change, since a later setenv or unsetenv may
  // invalidate the pointer getenv returned. A null value removes the variable, which is a
  // different case from setting it to "".
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  // An empty old_ means the variable was not set before, so it is removed again rather than left
  // behind as an empty string.
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Held as a pointer, not copied: the name must outlive the scope, as the string literals used
  // here do.
  const char* name_;
  std::optional<std::string> old_;
};

// The inner block ends the first bundle's life, so what follows sees what was written to disk and
// not what one still-open bundle remembers.
TEST(LocalServices, FollowTheSimulatorsSettings) {
  platform_test::LogCapture log;
  platform_test::TempFolder folder;
  platform::LocalServiceSettings settings;
  settings.saveFolder = folder / "save";
  settings.now = platform::ParseUtcTime("2024-05-01T12:00:00Z").Value();
  settings.offline = true;
  settings.adsMode = platform::AdsMode::Ready;
  settings.privacyRegion = platform::PrivacyRegion::Outside;
  settings.hapticsOn = false;

  {
    platform::Services s = platform::MakeLocalServices(settings);
    EXPECT_EQ(s.device->UtcNow(), *settings.now);
    // 90 frames of 1/60 s make 1.5 s, which the frame-driven clock adds to the 12:00:00 start.
    for (int i = 0; i < 90; ++i) s.Tick(1.0 / 60);
    EXPECT_EQ(platform::FormatUtcTime(s.clock->UtcNow()), "2024-05-01T12:00:01.500Z");

    EXPECT_EQ(s.application->InternetReachability(), platform::NetworkReachability::NotReachable);
    s.ads->LoadRewardedAd();
    s.gameServices->Initialize();
    // Gives the two requests above a frame in which they could complete, so the checks below don't
    // pass merely because no time went by. It also brings the clock to 12:00:01.600, the stamp
    // expected on the analytics event further down.
    s.Tick(0.1);
    EXPECT_FALSE(s.ads->IsRewardedAdReady());
    EXPECT_FALSE(s.gameServices->IsInitialized());
    EXPECT_FALSE(s.haptics->IsEnabled());
    platform::PrivacyRegion region = platform::PrivacyRegion::Undetermined;
    // No Tick stands between the call and the check, so the callback has to run inside
    // CheckRegion. Starting from Undetermined makes a callback that did not run show up as a
    // failure.
    s.privacyRegion->CheckRegion([&](platform::PrivacyRegion r) { region = r; });
    EXPECT_EQ(region, platform::PrivacyRegion::Outside);

    s.plainPrefs->SetFloat("AUDIO_MUSIC", 0.3f);
    s.obscuredPrefs->SetInt("Item_GOLD", 40);
    s.analytics->CustomEvent("gameOver", {{"score", int64_t{10}}});
  }
  for (const char* file : {platform::kPlainStoreFile, platform::kObscuredStoreFile, platform::kObscuredKeyFile,
                           platform::kAnalyticsFile})
    EXPECT_TRUE(std::filesystem::exists(settings.saveFolder / file)) << file;
  EXPECT_NE(platform_test::ReadBytes(settings.saveFolder / platform::kAnalyticsFile).find("2024-05-01T12:00:01.600Z"),
            std::string::npos);

  settings.now.reset();
  settings.offline = false;
  platform::Services again = platform::MakeLocalServices(settings);
  EXPECT_EQ(again.frameDrivenClock, nullptr) << "without --now the system clock runs";
  // The fallback 0.8 differs from the stored 0.3, so a lost entry can't pass for a kept one; the
  // same goes for 0 against 40 below.
  EXPECT_EQ(again.plainPrefs->GetFloat("AUDIO_MUSIC", 0.8f), 0.3f);
  EXPECT_EQ(again.obscuredPrefs->GetInt("Item_GOLD", 0), 40);
  again.ads->LoadRewardedAd();
  again.Tick(0.016);
  EXPECT_TRUE(again.ads->IsRewardedAdReady());
  EXPECT_EQ(log.Count(engine::LogSeverity::Warning) + log.Count(engine::LogSeverity::Error), 0);
}

TEST(LocalServices, TheVersionIsTheProjectsVersion) {
  std::ifstream cmake(std::string(SKELVANE_SOURCE_DIR) + "/CMakeLists.txt");
  std::string text((std::istreambuf_iterator<char>(cmake)), {});
  std::smatch match;
  ASSERT_TRUE(std::regex_search(text, match, std::regex(R"(project\(Skelvane VERSION ([0-9.]+))")));
  platform::LocalApplication application("com.skelvane.game", false);
  EXPECT_EQ(application.Version(), match[1].str());
  EXPECT_EQ(application.Platform(), platform::RuntimePlatform::Desktop);
}

TEST(DefaultSaveFolder, FollowsTheDataHomeThenTheHomeFolder) {
  {
    ScopedEnv data("XDG_DATA_HOME", "/data/home");
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(platform::DefaultSaveFolder(), std::filesystem::path("/data/home/skelvane"));
  }
  // The cast gives the list one element type; a bare nullptr beside string literals would not let
  // the compiler deduce it.
  for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/data"}) {
    ScopedEnv data("XDG_DATA_HOME", ignored);
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(platform::DefaultSaveFolder(), std::filesystem::path("/home/player/.local/share/skelvane"))
        << (ignored ? ignored : "(unset)");
  }
}

TEST(TestServices, HandTheTestEveryDoubleOfTheBundle) {
  platform::TestServices t = platform::MakeTestServices();
  // The bundle owns the doubles, and the plain pointers beside it point at the same objects: a
  // test raises events through t.ads that code under test receives through t.services.
  EXPECT_EQ(t.services.ads.get(), t.ads);
  EXPECT_EQ(t.services.consentDialogs.get(), t.consentDialogs);
  EXPECT_EQ(platform::FormatUtcTime(t.device->UtcNow()), "2024-01-01T00:00:00.000Z");
  t.services.Tick(2.5);
  EXPECT_EQ(platform::FormatUtcTime(t.services.clock->UtcNow()), "2024-01-01T00:00:02.500Z");

  t.services.haptics->Success();
  t.services.haptics->SetEnabled(false);
  t.services.haptics->Failure();
  // Failure came after the switch-off, so only Success is on record.
  EXPECT_EQ(t.haptics->Played(), std::vector<platform::HapticPattern>{platform::HapticPattern::Success});

  int completed = 0;
  t.services.ads->RewardedAdCompleted().Subscribe([&](const platform::RewardedAdOutcome&) { ++completed; });
  t.ads->RaiseCompleted();
  EXPECT_EQ(completed, 1);
  t.services.plainPrefs->SetInt("LifeBar", 0);
  EXPECT_EQ(t.services.plainPrefs->GetInt("LifeBar", 1), 0);
}

TEST(LoggedHaptics, LogsWhatAPhoneWouldPlayOnlyWhileOn) {
  platform_test::LogCapture log;
  platform::LoggedHaptics haptics(true);
  haptics.LightImpact();
  haptics.SetEnabled(false);
  haptics.Failure();
  EXPECT_TRUE(log.Contains(engine::LogSeverity::Log, "light impact"));
  EXPECT_FALSE(log.Contains(engine::LogSeverity::Log, "failure"));
}

TEST(LoggedHaptics, EachPatternIsLoggedOnceHoweverOftenItPlays) {
  platform_test::LogCapture log;
  platform::LoggedHaptics haptics(true);
  for (int kill = 0; kill < 300; ++kill) haptics.LightImpact();
  haptics.Success();
  haptics.Success();
  // 302 plays in all, yet two lines: repeats are dropped per pattern, not merely when they follow
  // one another closely.
  EXPECT_EQ(log.Count(engine::LogSeverity::Log), 2) << "one line for the taps, one for the success";
  EXPECT_TRUE(log.Contains(engine::LogSeverity::Log, "light impact"));
  EXPECT_TRUE(log.Contains(engine::LogSeverity::Log, "success"));
}

}  // namespace
