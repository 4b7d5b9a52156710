#pragma once
// The advertising service: rewarded ads and the player's data-privacy consent for advertising.
//
// Owns: loading, readiness and showing of the rewarded ad, the "completed" and "skipped" notifications
// (each with the ad network and the placement), and the consent status with its grant and revoke,
// which the service keeps across runs.
// May call: the application's reachability (a real network is needed to load an ad).
// Must not: decide anything for the game: whether to ask for consent first, or what to do when no ad
// is ready or the device is offline, is the game's ad layer's business.
// Notifications are never raised from inside ShowRewardedAd: they come from Tick, which the frame loop
// calls once a frame with the real (unscaled) frame time, on the main thread.
#include <string_view>

#include "platform/notification.h"

namespace platform {

enum class ConsentStatus { Unanswered = 0, Granted = 1, Revoked = 2 };

struct RewardedAdOutcome {
  std::string_view network;
  std::string_view placement;
};

class AdvertisingService {
 public:
  virtual ~AdvertisingService() = default;

  virtual void LoadRewardedAd() = 0;
  virtual bool IsRewardedAdReady() const = 0;
  // Does nothing (and logs) when no ad is ready.
  virtual void ShowRewardedAd() = 0;

  virtual ConsentStatus DataPrivacyConsent() const = 0;
  virtual void GrantDataPrivacyConsent() = 0;
  virtual void RevokeDataPrivacyConsent() = 0;

  // Real seconds since the last tick.
  virtual void Tick(double realSeconds) = 0;

  NotificationSource<const RewardedAdOutcome&>& RewardedAdCompleted() { return completed_; }
  NotificationSource<const RewardedAdOutcome&>& RewardedAdSkipped() { return skipped_; }

 protected:
  Notifier<const RewardedAdOutcome&> completed_;
  Notifier<const RewardedAdOutcome&> skipped_;
};

}  // namespace platform
