#pragma once
// The advertising service for tests of the game's ad layer: the test decides whether an ad is ready
// and raises the outcome itself; every load and show is counted, and the consent lives in memory.
#include <string>

#include "platform/ads/advertising_service.h"

namespace platform {

class RecordingAdvertisingService final : public AdvertisingService {
 public:
  void LoadRewardedAd() override { ++loads_; }
  bool IsRewardedAdReady() const override { return ready_; }
  void ShowRewardedAd() override { ++shows_; }
  ConsentStatus DataPrivacyConsent() const override { return consent_; }
  void GrantDataPrivacyConsent() override { consent_ = ConsentStatus::Granted; }
  void RevokeDataPrivacyConsent() override { consent_ = ConsentStatus::Revoked; }
  // Outcomes are raised by the test, not by time.
  void Tick(double) override {}

  void SetReady(bool ready) { ready_ = ready; }
  void SetConsent(ConsentStatus consent) { consent_ = consent; }
  void RaiseCompleted(std::string_view network = "TestNetwork", std::string_view placement = "TestPlacement") {
    completed_.Notify({network, placement});
  }
  void RaiseSkipped(std::string_view network = "TestNetwork", std::string_view placement = "TestPlacement") {
    skipped_.Notify({network, placement});
  }

  int Loads() const { return loads_; }
  int Shows() const { return shows_; }

 private:
  bool ready_ = false;
  ConsentStatus consent_ = ConsentStatus::Unanswered;
  int loads_ = 0;
  int shows_ = 0;
};

}  // namespace platform
