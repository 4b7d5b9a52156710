#include "platform/dialogs/store_review.h"

#include <chrono>

#include "engine/core/log.h"
#include "platform/device/clock.h"
#include "platform/device/link_opener.h"
#include "platform/device/utc_time.h"
#include "platform/prefs/preference_store.h"

namespace platform {
namespace {

constexpr const char* kLaunches = "StoreReview_Launches";
constexpr const char* kInstalledAt = "StoreReview_InstalledAt";
constexpr const char* kEnabled = "StoreReview_Enabled";
constexpr const char* kDone = "StoreReview_Done";  // rated or refused: never asked again
constexpr const char* kPostponedUntil = "StoreReview_PostponedUntil";
constexpr const char* kWindowStart = "StoreReview_WindowStart";  // the year the request count covers
constexpr const char* kWindowCount = "StoreReview_WindowCount";
constexpr double kYearSeconds = 365 * 24 * 3600.0;

// A saved instant, or none when missing or unreadable (a damaged value never blocks the prompt forever).
std::optional<UtcTime> SavedTime(PlainPreferenceStore& prefs, const char* key) {
  const std::string text = prefs.GetString(key, "");
  if (text.empty()) return std::nullopt;
  ParseOutcome<UtcTime> parsed = ParseUtcTime(text);
  if (!parsed.Ok()) return std::nullopt;
  return parsed.Value();
}

double SecondsBetween(UtcTime from, UtcTime to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace

LocalStoreReview::LocalStoreReview(PlainPreferenceStore& prefs, const Clock& clock, LinkOpener& links, StoreReviewRules rules)
    : prefs_(prefs), clock_(clock), links_(links), rules_(std::move(rules)) {}

void LocalStoreReview::CountLaunch() {
  if (!SavedTime(prefs_, kInstalledAt)) prefs_.SetString(kInstalledAt, FormatUtcTime(clock_.UtcNow()));
  prefs_.SetInt(kLaunches, prefs_.GetInt(kLaunches, 0) + 1);
}

void LocalStoreReview::SetRequestsEnabled(bool enabled) { prefs_.SetInt(kEnabled, enabled ? 1 : 0); }

bool LocalStoreReview::CanRequest() const {
  PlainPreferenceStore& prefs = prefs_;
  if (prefs.GetInt(kEnabled, 1) == 0 || prefs.GetInt(kDone, 0) != 0) return false;
  if (prefs.GetInt(kLaunches, 0) < rules_.minLaunches) return false;
  const UtcTime now = clock_.UtcNow();
  const std::optional<UtcTime> installed = SavedTime(prefs, kInstalledAt);
  if (!installed || SecondsBetween(*installed, now) < rules_.minSecondsInstalled) return false;
  if (const std::optional<UtcTime> until = SavedTime(prefs, kPostponedUntil); until && now < *until) return false;
  const std::optional<UtcTime> window = SavedTime(prefs, kWindowStart);
  const bool windowRunning = window && SecondsBetween(*window, now) < kYearSeconds;
  return !windowRunning || prefs.GetInt(kWindowCount, 0) < rules_.maxRequestsPerYear;
}

bool LocalStoreReview::RequestReview(const ReviewDialogContent& content) {
  if (!CanRequest()) {
    engine::Log("Store review: request not allowed now");
    return false;
  }
  const UtcTime now = clock_.UtcNow();
  const std::optional<UtcTime> window = SavedTime(prefs_, kWindowStart);
  if (!window || SecondsBetween(*window, now) >= kYearSeconds) {
    prefs_.SetString(kWindowStart, FormatUtcTime(now));
    prefs_.SetInt(kWindowCount, 1);
  } else {
    prefs_.SetInt(kWindowCount, prefs_.GetInt(kWindowCount, 0) + 1);
  }
  ++requests_;
  ReviewDialogContent shown = content;
  const ReviewDialogContent defaults;
  if (shown.title.empty()) shown.title = defaults.title;
  if (shown.message.empty()) shown.message = defaults.message;
  pending_ = std::move(shown);
  engine::Log("Store review requested");
  return true;
}

std::optional<ReviewDialogContent> LocalStoreReview::TakePendingDialog() {
  std::optional<ReviewDialogContent> taken = std::move(pending_);
  pending_.reset();
  return taken;
}

void LocalStoreReview::Answer(ReviewAnswer answer) {
  switch (answer) {
    case ReviewAnswer::Rate:
      prefs_.SetInt(kDone, 1);
      links_.OpenLink(rules_.storeLink);
      break;
    case ReviewAnswer::Refuse:
      prefs_.SetInt(kDone, 1);
      break;
    case ReviewAnswer::Postpone: {
      const auto wait = std::chrono::milliseconds(static_cast<int64_t>(rules_.postponeSeconds * 1000));
      prefs_.SetString(kPostponedUntil, FormatUtcTime(clock_.UtcNow() + wait));
      break;
    }
    case ReviewAnswer::Feedback:
      links_.OpenLink(rules_.feedbackLink);
      break;
  }
  answered_.Notify(answer);
}

}  // namespace platform
