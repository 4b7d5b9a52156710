/*
 * Exercises the local rewarded ad provider through its cycle of load, ready, show and outcome.
 * Calls only start a step; Tick moves time forward and raises the completed or skipped event,
 * which the fixture collects as text. Reachability comes from a shared application object that
 * tests change between ticks. The data privacy answer is kept in a file in the test's folder, so
 * separate providers in one test act like separate runs of the game.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/ads/ad_consent_file.h"
#include "platform/ads/local_rewarded_ad_provider.h"
#include "platform/device/application.h"
#include "platform_test_support.h"

using platform::AdsMode;
using platform::ConsentStatus;
using platform::LocalRewardedAdProvider;
using platform::NetworkReachability;

namespace {

class RewardedAds : public ::testing::Test {
 protected:
  // Zero seconds for loading and playing lets a few frames finish either step. Providers from one
  // test share the consent file and write into the same outcome list, so a test that makes several
  // has to clear the list between them.
  std::unique_ptr<LocalRewardedAdProvider> Make(AdsMode mode, double loadSeconds = 0, double playSeconds = 0) {
    platform::LocalAdSettings settings;
    settings.mode = mode;
    settings.loadSeconds = loadSeconds;
    settings.playSeconds = playSeconds;
    settings.network = "Net";
    settings.placement = "Place";
    settings.consentFile = folder / "ad_consent";
    auto provider = std::make_unique<LocalRewardedAdProvider>(settings, application);
    provider->RewardedAdCompleted().Subscribe([this](const platform::RewardedAdOutcome& o) {
      outcomes.push_back("completed " + std::string(o.network) + " " + std::string(o.placement));
    });
    provider->RewardedAdSkipped().Subscribe([this](const platform::RewardedAdOutcome& o) {
      outcomes.push_back("skipped " + std::string(o.network) + " " + std::string(o.placement));
    });
    return provider;
  }
  // Three frames are 0.05 seconds, enough for the steps that take zero time.
  void TickFrames(LocalRewardedAdProvider& ads, int frames) {
    for (int i = 0; i < frames; ++i) ads.Tick(1.0 / 60);
  }

  platform_test::LogCapture log;
  platform_test::TempFolder folder;
  platform::LocalApplication application{"com.skelvane.test", /*offline=*/false};
  std::vector<std::string> outcomes;
};

TEST_F(RewardedAds, EachModeAndConnectionEndsAsItShould) {
  // One row: the mode and connection to set, then the readiness and events they must lead to. An
  // empty outcome list means the show raised nothing.
  struct Case {
    AdsMode mode;
    bool offline;
    bool ready;
    std::vector<std::string> outcomes;
  };
  const std::vector<Case> cases = {
      {AdsMode::Ready, false, true, {"completed Net Place"}},
      {AdsMode::Skip, false, true, {"skipped Net Place"}},
      {AdsMode::NotReady, false, false, {}},
      {AdsMode::Ready, true, false, {}},
      {AdsMode::Skip, true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(platform::ToString(c.mode)) + (c.offline ? " offline" : " online"));
    outcomes.clear();
    // The application outlives each case, so the connection is set in both directions; otherwise
    // an offline row would affect the next one.
    application.SetInternetReachability(c.offline ? NetworkReachability::NotReachable
                                                  : NetworkReachability::ViaCarrierDataNetwork);
    auto ads = Make(c.mode);
    ads->LoadRewardedAd();
    TickFrames(*ads, 3);
    EXPECT_EQ(ads->IsRewardedAdReady(), c.ready);
    ads->ShowRewardedAd();
    // Showing has returned but no tick has run yet, so even an ad with no playing time must still
    // be silent here.
    EXPECT_TRUE(outcomes.empty()) << "an outcome must never be raised from inside the show";
    TickFrames(*ads, 3);
    EXPECT_EQ(outcomes, c.outcomes);
  }
}

TEST_F(RewardedAds, LoadingAndWatchingTakeTheirTimeAndTheNextAdLoadsByItself) {
  auto ads = Make(AdsMode::Ready, /*loadSeconds=*/1.0, /*playSeconds=*/2.0);
  ads->LoadRewardedAd();
  ads->Tick(0.5);
  EXPECT_FALSE(ads->IsRewardedAdReady());
  // 0.5 + 0.6 = 1.1 seconds, past the 1.0 second load.
  ads->Tick(0.6);
  ASSERT_TRUE(ads->IsRewardedAdReady());

  ads->ShowRewardedAd();
  // Showing uses up the loaded ad at once, before it has finished playing.
  EXPECT_FALSE(ads->IsRewardedAdReady());
  ads->Tick(1.9);
  EXPECT_TRUE(outcomes.empty());
  // 1.9 + 0.2 = 2.1 seconds, past the 2.0 second playing time.
  ads->Tick(0.2);
  EXPECT_EQ(outcomes, std::vector<std::string>{"completed Net Place"});

  // No second load was asked for; 1.1 seconds after the close covers the 1.0 second load the
  // provider began itself.
  ads->Tick(1.1);
  EXPECT_TRUE(ads->IsRewardedAdReady()) << "the next ad loads after one closes";
  // A ready ad just waits: five more seconds without a show must not play it.
  ads->Tick(5);
  EXPECT_EQ(outcomes.size(), 1u) << "one show, one outcome";
}

TEST_F(RewardedAds, ALoadWaitingForAConnectionGoesThroughOnceOnline) {
  application.SetInternetReachability(NetworkReachability::NotReachable);
  auto ads = Make(AdsMode::Ready, /*loadSeconds=*/0.5);
  ads->LoadRewardedAd();
  // A full second offline is twice the load time, yet the load makes no progress without a
  // connection.
  ads->Tick(1);
  EXPECT_FALSE(ads->IsRewardedAdReady());

  application.SetInternetReachability(NetworkReachability::ViaLocalAreaNetwork);
  ads->Tick(0.25);
  application.SetInternetReachability(NetworkReachability::NotReachable);  // lost mid-load
  // If offline time counted, 0.25 + 0.5 would pass the half second needed and the ad would be
  // ready.
  ads->Tick(0.5);
  EXPECT_FALSE(ads->IsRewardedAdReady());

  application.SetInternetReachability(NetworkReachability::ViaLocalAreaNetwork);
  ads->Tick(0.1);
  // These two ticks give 0.6 seconds online, enough even if the load started over. No new
  // LoadRewardedAd is needed after the loss.
  ads->Tick(0.5);
  EXPECT_TRUE(ads->IsRewardedAdReady());
}

TEST_F(RewardedAds, ShowingWithNoAdReadyDoesNothingButWarn) {
  auto ads = Make(AdsMode::Ready);
  ads->ShowRewardedAd();  // never loaded
  TickFrames(*ads, 5);
  EXPECT_TRUE(outcomes.empty());
  EXPECT_TRUE(log.Contains(engine::LogSeverity::Warning, "no ad ready"));
}

TEST_F(RewardedAds, ConsentIsKeptAcrossRunsAndAStrangeRecordAsksAgain) {
  // Each provider here is a temporary that is gone at the end of its statement, so an answer can
  // reach the next one only through the file.
  EXPECT_EQ(Make(AdsMode::Ready)->DataPrivacyConsent(), ConsentStatus::Unanswered);
  Make(AdsMode::Ready)->GrantDataPrivacyConsent();
  EXPECT_EQ(Make(AdsMode::Ready)->DataPrivacyConsent(), ConsentStatus::Granted);
  Make(AdsMode::Ready)->RevokeDataPrivacyConsent();
  EXPECT_EQ(Make(AdsMode::Ready)->DataPrivacyConsent(), ConsentStatus::Revoked);

  platform::WriteAdConsent(folder / "ad_consent", true);
  EXPECT_EQ(platform::ReadAdConsent(folder / "ad_consent"), ConsentStatus::Granted);
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the next provider reads it.
  std::ofstream(folder / "ad_consent") << "maybe";
  // A record that is neither answer counts as unanswered, so the player is asked again, and a
  // warning is logged.
  EXPECT_EQ(Make(AdsMode::Ready)->DataPrivacyConsent(), ConsentStatus::Unanswered);
  EXPECT_TRUE(log.Contains(engine::LogSeverity::Warning, "consent"));
}

}  // namespace
