#pragma once
// The platform layer: every service the game reaches outside the engine, in one bundle.
//
// Owns: the preference stores, advertising, game services, consent dialogs, privacy region, the
// mobile-services runtime, analytics, haptics, toasts, alerts, store review, links, the application,
// the device and the clock. Each is held by its interface; MakeLocalServices builds the real local
// implementations from settings, MakeTestServices the in-memory and recording ones.
// May call: the engine's log, SQLite, libsodium, the file system and the system's link opener.
// Must not: include anything of the game, draw anything (toasts, alerts and the consent dialog are
// queued for the game's interface), or run off the main thread.
// Frame loop contract: call Tick once a frame with the real (unscaled) frame time in seconds. It
// advances an injected clock and delivers the ad and sign-in notifications that have come due; it
// allocates nothing in steady state.
#include <memory>

#include "platform/ads/advertising_service.h"
#include "platform/ads/recording_advertising_service.h"
#include "platform/analytics/analytics_service.h"
#include "platform/consent/consent_dialog_service.h"
#include "platform/consent/mobile_services_runtime.h"
#include "platform/consent/privacy_region.h"
#include "platform/device/application.h"
#include "platform/device/clock.h"
#include "platform/device/device.h"
#include "platform/device/link_opener.h"
#include "platform/dialogs/alert_service.h"
#include "platform/dialogs/store_review.h"
#include "platform/dialogs/toast_service.h"
#include "platform/game_services/game_services_client.h"
#include "platform/game_services/recording_game_services_client.h"
#include "platform/haptics/haptics_service.h"
#include "platform/local_service_settings.h"
#include "platform/prefs/preference_store.h"
#include "platform/sqlite/damaged_store_handler.h"

namespace platform {

struct Services {
  // In dependency order: a member may refer to those above it, and is destroyed before them.
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Application> application;
  std::unique_ptr<Device> device;
  std::unique_ptr<ToastService> toasts;
  std::unique_ptr<AlertService> alerts;
  std::unique_ptr<LinkOpener> links;
  // What the stores on disk do with a damaged file; null when nothing is on disk.
  std::unique_ptr<DamagedStoreHandler> damagedStores;
  std::unique_ptr<PlainPreferenceStore> plainPrefs;
  std::unique_ptr<ObscuredPreferenceStore> obscuredPrefs;
  std::unique_ptr<StoreReviewService> storeReview;
  std::unique_ptr<AdvertisingService> ads;
  std::unique_ptr<GameServicesClient> gameServices;
  std::unique_ptr<ConsentDialogService> consentDialogs;
  std::unique_ptr<PrivacyRegionCheck> privacyRegion;
  std::unique_ptr<MobileServicesRuntime> mobileServices;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<HapticsService> haptics;
  // The clock itself when it follows the frame time; null for the system clock.
  ManualClock* frameDrivenClock = nullptr;

  void Tick(double realSeconds);
};

// The files MakeLocalServices keeps in the save folder besides the preference stores.
inline constexpr const char* kLeaderboardFile = "leaderboard.sqlite";
inline constexpr const char* kAdConsentFile = "ad_consent";
inline constexpr const char* kAnalyticsFile = "analytics.jsonl";
inline constexpr const char* kStoreReviewFile = "store_review.json";

Services MakeLocalServices(const LocalServiceSettings& settings);

// In-memory stores and recording services, with typed handles to each double for the test to steer.
// The handles point into `services` and live as long as it does.
struct TestServices {
  Services services;
  ManualClock* clock;
  LocalApplication* application;
  LocalDevice* device;
  ToastQueue* toasts;
  AlertQueue* alerts;
  LocalStoreReview* storeReview;
  RecordingLinkOpener* links;
  RecordingAdvertisingService* ads;
  RecordingGameServicesClient* gameServices;
  RecordingConsentDialogs* consentDialogs;
  FixedPrivacyRegion* privacyRegion;
  LocalMobileServicesRuntime* mobileServices;
  RecordingAnalytics* analytics;
  RecordingHaptics* haptics;
};

// The clock starts at kTestServicesStart and moves only with Tick or the test's own Advance.
inline constexpr const char* kTestServicesStart = "2024-01-01T00:00:00Z";
TestServices MakeTestServices();

}  // namespace platform
