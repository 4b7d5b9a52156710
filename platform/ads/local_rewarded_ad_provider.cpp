/*
 * A state machine moves from Idle through Loading and Ready to Showing and back. LoadRewardedAd
 * and ShowRewardedAd start a step, and Tick counts remainingSeconds_ down to finish it; one
 * counter serves both loading and playing because the two states never overlap. Consent is
 * separate: it is read from its file at construction, then changed in memory and written out on
 * each answer.
 */
#include "platform/ads/local_rewarded_ad_provider.h"

#include "engine/core/log.h"
#include "platform/ads/ad_consent_file.h"
#include "platform/device/application.h"

namespace platform {

// The consent path is read from settings_, as the parameter has been moved from by then; settings_
// must therefore stay declared before consent_.
LocalRewardedAdProvider::LocalRewardedAdProvider(LocalAdSettings settings, const Application& application)
    : settings_(std::move(settings)), application_(application), consent_(ReadAdConsent(settings_.consentFile)) {}

bool LocalRewardedAdProvider::Online() const {
  return application_.InternetReachability() != NetworkReachability::NotReachable;
}

void LocalRewardedAdProvider::LoadRewardedAd() {
  // Set even when no load can start now, so Tick can start one once online. Nothing clears it
  // afterwards.
  wanted_ = true;
  if (state_ != State::Idle) return;
  if (settings_.mode == AdsMode::NotReady) {
    engine::Log("Rewarded ad: no ad available from {}", settings_.network);
    return;
  }
  if (!Online()) {
    engine::Log("Rewarded ad: offline, the load waits for a connection");
    return;
  }
  StartLoading();
}

void LocalRewardedAdProvider::StartLoading() {
  state_ = State::Loading;
  remainingSeconds_ = settings_.loadSeconds;
  if (remainingSeconds_ <= 0) state_ = State::Ready;
}

void LocalRewardedAdProvider::ShowRewardedAd() {
  if (state_ != State::Ready) {
    engine::LogWarning("Rewarded ad: show requested with no ad ready");
    return;
  }
  state_ = State::Showing;
  remainingSeconds_ = settings_.playSeconds;
}

void LocalRewardedAdProvider::GrantDataPrivacyConsent() {
  consent_ = ConsentStatus::Granted;
  WriteAdConsent(settings_.consentFile, true);
}

void LocalRewardedAdProvider::RevokeDataPrivacyConsent() {
  consent_ = ConsentStatus::Revoked;
  WriteAdConsent(settings_.consentFile, false);
}

void LocalRewardedAdProvider::Tick(double realSeconds) {
  switch (state_) {
    case State::Idle:
      if (wanted_ && settings_.mode != AdsMode::NotReady && Online()) StartLoading();
      break;
    case State::Loading:
      // Losing the connection discards the progress made: the next StartLoading counts the full
      // loadSeconds again.
      if (!Online()) {
        state_ = State::Idle;  // the load failed; it is tried again once online
        break;
      }
      remainingSeconds_ -= realSeconds;
      if (remainingSeconds_ <= 0) state_ = State::Ready;
      break;
    // A loaded ad stays ready even if the connection drops.
    case State::Ready: break;
    case State::Showing: {
      remainingSeconds_ -= realSeconds;
      // With playSeconds 5 and ticks of 2 s, the rest goes 3, 1, -1, and the third tick raises the
      // outcome.
      if (remainingSeconds_ > 0) break;
      // The next ad starts loading before anyone hears of this one, so a handler sees the new state.
      state_ = State::Idle;
      // When offline the state stays Idle, and a later tick starts the load, since wanted_ is
      // still set.
      if (Online()) StartLoading();
      RewardedAdOutcome outcome{settings_.network, settings_.placement};
      if (settings_.mode == AdsMode::Skip)
        skipped_.Notify(outcome);
      else
        completed_.Notify(outcome);
      break;
    }
  }
}

}  // namespace platform
