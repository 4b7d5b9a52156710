/*
 * Decides when the player may be asked to rate the game and keeps the counts and dates behind that
 * in a JSON file. CanRequest is the gate: RequestReview passes it, counts the request, saves and
 * leaves a dialog for TakePendingDialog, and Answer records what the gate reads next time. Dates
 * are stored as text and parsed at each use, so an unreadable one counts as absent. A new state
 * allows nothing until CountLaunch has dated the install.
 */
#include "platform/dialogs/store_review.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "platform/device/clock.h"
#include "platform/device/link_opener.h"
#include "platform/device/utc_time.h"
#include "platform/files/durable_file.h"

namespace platform {
namespace {

constexpr double kYearSeconds = 365 * 24 * 3600.0;

// A saved instant, or none when empty or unreadable (a damaged value never blocks the prompt forever).
std::optional<UtcTime> Instant(const std::string& text) {
  if (text.empty()) return std::nullopt;
  ParseOutcome<UtcTime> parsed = ParseUtcTime(text);
  if (!parsed.Ok()) return std::nullopt;
  return parsed.Value();
}

// Negative when the clock has been set back, which fails the install check and keeps the year's
// window running.
double SecondsBetween(UtcTime from, UtcTime to) { return std::chrono::duration<double>(to - from).count(); }

}  // namespace

LocalStoreReview::LocalStoreReview(std::filesystem::path file, const Clock& clock, LinkOpener& links, StoreReviewRules rules)
    : file_(std::move(file)), clock_(clock), links_(links), rules_(std::move(rules)) {
  if (file_.empty()) return;
  std::ifstream in(file_);
  if (!in) return;  // a fresh install
  std::stringstream text;
  text << in.rdbuf();
  try {
    const nlohmann::json j = nlohmann::json::parse(text.str());
    // A missing key takes its default; a value of the wrong type throws and lands in the catch
    // below.
    state_.launches = j.value("launches", 0);
    state_.installedAt = j.value("installedAt", "");
    state_.postponedUntil = j.value("postponedUntil", "");
    state_.windowStart = j.value("windowStart", "");
    state_.enabled = j.value("enabled", true);
    state_.done = j.value("done", false);
    state_.windowCount = j.value("windowCount", 0);
  } catch (const nlohmann::json::exception& e) {
    engine::LogWarning("Store review: {} is damaged ({}); its rules start over", file_.string(), e.what());
    // Fields load one by one, so a throw halfway would otherwise leave a mix of saved and default
    // values.
    state_ = {};
  }
}

void LocalStoreReview::Save() const {
  if (file_.empty()) return;
  const nlohmann::json j = {{"launches", state_.launches},       {"installedAt", state_.installedAt},
                            {"postponedUntil", state_.postponedUntil}, {"windowStart", state_.windowStart},
                            {"enabled", state_.enabled},         {"done", state_.done},
                            {"windowCount", state_.windowCount}};
  std::string error;
  if (!WriteFileDurably(file_, j.dump() + "\n", 0644, error))
    engine::LogWarning("Store review: its rules' state is kept for this session only: {}", error);
}

void LocalStoreReview::CountLaunch() {
  if (!Instant(state_.installedAt)) state_.installedAt = FormatUtcTime(clock_.UtcNow());
  ++state_.launches;
  Save();
}

void LocalStoreReview::SetRequestsEnabled(bool enabled) {
  state_.enabled = enabled;
  Save();
}

bool LocalStoreReview::CanRequest() const {
  if (!state_.enabled || state_.done || state_.launches < rules_.minLaunches) return false;
  const UtcTime now = clock_.UtcNow();
  const std::optional<UtcTime> installed = Instant(state_.installedAt);
  if (!installed || SecondsBetween(*installed, now) < rules_.minSecondsInstalled) return false;
  if (const std::optional<UtcTime> until = Instant(state_.postponedUntil); until && now < *until) return false;
  const std::optional<UtcTime> window = Instant(state_.windowStart);
  const bool windowRunning = window && SecondsBetween(*window, now) < kYearSeconds;
  // With 3 a year, a count of 3 refuses on day 200; at exactly 365 days the window is over and the
  // old count no longer matters.
  return !windowRunning || state_.windowCount < rules_.maxRequestsPerYear;
}

bool LocalStoreReview::RequestReview(const ReviewDialogContent& content) {
  if (!CanRequest()) {
    engine::Log("Store review: request not allowed now");
    return false;
  }
  const UtcTime now = clock_.UtcNow();
  const std::optional<UtcTime> window = Instant(state_.windowStart);
  // Same test as in CanRequest: a lapsed window is replaced by one starting now, with this request
  // as its first.
  if (!window || SecondsBetween(*window, now) >= kYearSeconds) {
    state_.windowStart = FormatUtcTime(now);
    state_.windowCount = 1;
  } else {
    ++state_.windowCount;
  }
  Save();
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
  // A moved-from optional still holds a value, so without this reset the next call would return a
  // dialog again.
  pending_.reset();
  return taken;
}

void LocalStoreReview::Answer(ReviewAnswer answer) {
  switch (answer) {
    case ReviewAnswer::Rate:
      state_.done = true;
      links_.OpenLink(rules_.storeLink);
      break;
    case ReviewAnswer::Refuse:
      state_.done = true;
      break;
    case ReviewAnswer::Postpone: {
      // UtcTime counts milliseconds: 3 days is 259,200 s, so 259,200,000 ms are added.
      const auto wait = std::chrono::milliseconds(static_cast<int64_t>(rules_.postponeSeconds * 1000));
      state_.postponedUntil = FormatUtcTime(clock_.UtcNow() + wait);
      break;
    }
    case ReviewAnswer::Feedback:
      links_.OpenLink(rules_.feedbackLink);
      break;
  }
  Save();
  // Listeners run after the state is updated and saved, so CanRequest called from one already
  // reflects the answer.
  answered_.Notify(answer);
}

}  // namespace platform
