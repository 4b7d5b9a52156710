#pragma once
// A rewarded-ad provider without a network, for desktop, the simulator and tests of the whole game.
// Its fill (ready, never ready, or watched-then-skipped) is a setting; loading needs the application
// to be online. Like a real ad service, it keeps trying to load while an ad is wanted and no ad is
// ready, and after an ad closes it loads the next one by itself.
// Timing is in real seconds driven by Tick: an ad becomes ready `loadSeconds` after loading starts
// (at once when 0), and its outcome is raised by the first Tick at least `playSeconds` after it was
// shown, never from inside ShowRewardedAd.
#include <filesystem>
#include <string>

#include "platform/ads/ads_mode.h"
#include "platform/ads/advertising_service.h"

namespace platform {

class Application;

struct LocalAdSettings {
  AdsMode mode = AdsMode::Ready;
  std::string network = "LocalAdNetwork";
  std::string placement = "DefaultRewarded";
  double loadSeconds = 0;
  double playSeconds = 0;
  std::filesystem::path consentFile;  // the consent's record; see ad_consent_file.h
};

class LocalRewardedAdProvider final : public AdvertisingService {
 public:
  LocalRewardedAdProvider(LocalAdSettings settings, const Application& application);

  void LoadRewardedAd() override;
  bool IsRewardedAdReady() const override { return state_ == State::Ready; }
  void ShowRewardedAd() override;

  ConsentStatus DataPrivacyConsent() const override { return consent_; }
  void GrantDataPrivacyConsent() override;
  void RevokeDataPrivacyConsent() override;

  void Tick(double realSeconds) override;

 private:
  enum class State { Idle, Loading, Ready, Showing };
  bool Online() const;
  void StartLoading();

  LocalAdSettings settings_;
  const Application& application_;
  ConsentStatus consent_;
  State state_ = State::Idle;
  bool wanted_ = false;
  double remainingSeconds_ = 0;
};

}  // namespace platform
