#include "platform/services.h"

#include "platform/ads/local_rewarded_ad_provider.h"
#include "platform/analytics/json_lines_analytics.h"
#include "platform/game_services/local_game_services_client.h"
#include "platform/game_services/local_leaderboard.h"
#include "platform/prefs/store_factory.h"

namespace platform {

// The clock moves first, so whatever reads it during the two later calls sees this frame's time.
// Both ads and gameServices are used without a null check, so a bundle needs them filled before
// its first Tick.
void Services::Tick(double realSeconds) {
  if (frameDrivenClock) frameDrivenClock->Advance(realSeconds);
  ads->Tick(realSeconds);
  gameServices->Tick(realSeconds);
}

namespace {

// Puts a new T in `slot` (declared as one of T's interfaces) and hands back the typed pointer.
template <typename T, typename Slot, typename... Args>
T* Emplace(std::unique_ptr<Slot>& slot, Args&&... args) {
  auto object = std::make_unique<T>(std::forward<Args>(args)...);
  // Taken before the move, which leaves `object` null. The slot owns the object, so the returned
  // pointer must not be deleted and dies with the slot's content.
  T* typed = object.get();
  slot = std::move(object);
  return typed;
}

}  // namespace

Services MakeLocalServices(const LocalServiceSettings& settings) {
  Services s;
  if (settings.now)
    s.frameDrivenClock = Emplace<ManualClock>(s.clock, *settings.now);
  else
    s.clock = std::make_unique<SystemClock>();
  auto* application = Emplace<LocalApplication>(s.application, settings.packageIdentifier, settings.offline);
  s.device = std::make_unique<LocalDevice>(*s.clock);
  s.toasts = std::make_unique<ToastQueue>();
  s.alerts = std::make_unique<AlertQueue>();
  s.links = std::make_unique<SystemLinkOpener>(settings.linkOpener);
  s.damagedStores = std::make_unique<DamagedStoreHandler>(*s.clock, *s.toasts, settings.storeNotices);
  s.plainPrefs = OpenPlainStore(settings.saveFolder, *s.damagedStores);
  s.obscuredPrefs = OpenObscuredStore(settings.saveFolder, *s.damagedStores);
  s.storeReview = std::make_unique<LocalStoreReview>(settings.saveFolder / kStoreReviewFile, *s.clock, *s.links);

  LocalAdSettings ads;
  ads.mode = settings.adsMode;
  ads.network = settings.adNetwork;
  ads.placement = settings.adPlacement;
  ads.loadSeconds = settings.adLoadSeconds;
  ads.playSeconds = settings.adPlaySeconds;
  ads.consentFile = settings.saveFolder / kAdConsentFile;
  s.ads = std::make_unique<LocalRewardedAdProvider>(std::move(ads), *application);

  s.gameServices = std::make_unique<LocalGameServicesClient>(
      std::make_unique<LocalLeaderboard>(settings.saveFolder / kLeaderboardFile, *s.damagedStores), *application,
      *s.clock, settings.loginSeconds);
  s.consentDialogs = std::make_unique<GameDrawnConsentDialogs>();
  s.privacyRegion = std::make_unique<FixedPrivacyRegion>(settings.privacyRegion);
  s.mobileServices = std::make_unique<LocalMobileServicesRuntime>();
  s.analytics = std::make_unique<JsonLinesAnalytics>(settings.saveFolder / kAnalyticsFile, *s.clock);
  s.haptics = std::make_unique<LoggedHaptics>(settings.hapticsOn);
  return s;
}

TestServices MakeTestServices() {
  TestServices t{};
  Services& s = t.services;
  t.clock = Emplace<ManualClock>(s.clock, ParseUtcTime(kTestServicesStart).Value());
  s.frameDrivenClock = t.clock;
  t.application = Emplace<LocalApplication>(s.application, "com.skelvane.test", /*offline=*/false);
  t.device = Emplace<LocalDevice>(s.device, *s.clock);
  t.toasts = Emplace<ToastQueue>(s.toasts);
  t.alerts = Emplace<AlertQueue>(s.alerts);
  t.links = Emplace<RecordingLinkOpener>(s.links);
  s.plainPrefs = MakeMemoryPlainStore();
  s.obscuredPrefs = MakeMemoryObscuredStore();
  t.storeReview = Emplace<LocalStoreReview>(s.storeReview, std::filesystem::path(), *s.clock, *s.links);
  t.ads = Emplace<RecordingAdvertisingService>(s.ads);
  t.gameServices = Emplace<RecordingGameServicesClient>(s.gameServices);
  t.consentDialogs = Emplace<RecordingConsentDialogs>(s.consentDialogs);
  t.privacyRegion = Emplace<FixedPrivacyRegion>(s.privacyRegion, PrivacyRegion::Undetermined);
  t.mobileServices = Emplace<LocalMobileServicesRuntime>(s.mobileServices);
  t.analytics = Emplace<RecordingAnalytics>(s.analytics);
  t.haptics = Emplace<RecordingHaptics>(s.haptics, true);
  return t;
}

}  // namespace platform
