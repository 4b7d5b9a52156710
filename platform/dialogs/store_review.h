#pragma once
// The store's "rate this app" facility, with the rules a store sets on it. A request is allowed only
// while requests are enabled, the game has been launched `minLaunches` times and installed for
// `minSecondsInstalled`, the player has neither rated nor refused, a postponement has run out, and
// fewer than `maxRequestsPerYear` requests were made in the last 365 days. A request queues the
// dialog for the game's interface to draw (desktop and browser have no store prompt); the player's
// answer comes back through Answer and is told to the Answered listeners. Rating opens the store's
// page; feedback opens the feedback address; postponing waits `postponeSeconds`.
// Owns: the rules' state: launches, install date, enabled, done, postponed until, the requests of the
// year. It is the facility's own record, kept in a JSON file of the save folder (replaced whole on each
// change) apart from the game's preference stores, as a store keeps it apart from the app's data; a
// damaged file is logged and read as a fresh install. Without a file, it lasts the session.
// May call: the clock, the link opener, the log.
// Must not: draw the dialog, or ask again once the player has rated or refused. Main thread only.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/notification.h"

namespace platform {

class Clock;
class LinkOpener;

enum class ReviewAnswer { Rate, Refuse, Postpone, Feedback };

struct StoreReviewRules {
  int minLaunches = 3;
  double minSecondsInstalled = 2 * 24 * 3600.0;
  double postponeSeconds = 3 * 24 * 3600.0;
  int maxRequestsPerYear = 3;
  std::string storeLink = "market://details?id=com.skelvane.game";
  std::string feedbackLink = "mailto:feedback@skelvane.invalid";
};

// What the dialog says; empty fields take the facility's defaults.
struct ReviewDialogContent {
  std::string title = "Enjoying Skelvane?";
  std::string message = "Would you take a moment to rate the game? It helps a lot.";
};

class StoreReviewService {
 public:
  virtual ~StoreReviewService() = default;
  // Counts a launch (the first one also dates the install).
  virtual void CountLaunch() = 0;
  virtual void SetRequestsEnabled(bool enabled) = 0;
  virtual bool CanRequest() const = 0;
  // Queues the dialog when a request is allowed now; false (nothing queued) otherwise.
  virtual bool RequestReview(const ReviewDialogContent& content = {}) = 0;
  // The dialog waiting to be drawn, taken once.
  virtual std::optional<ReviewDialogContent> TakePendingDialog() = 0;
  virtual void Answer(ReviewAnswer answer) = 0;
  NotificationSource<ReviewAnswer>& Answered() { return answered_; }

 protected:
  Notifier<ReviewAnswer> answered_;
};

class LocalStoreReview final : public StoreReviewService {
 public:
  // `file` empty: the state lasts the session only.
  LocalStoreReview(std::filesystem::path file, const Clock& clock, LinkOpener& links, StoreReviewRules rules = {});

  void CountLaunch() override;
  void SetRequestsEnabled(bool enabled) override;
  bool CanRequest() const override;
  bool RequestReview(const ReviewDialogContent& content = {}) override;
  std::optional<ReviewDialogContent> TakePendingDialog() override;
  void Answer(ReviewAnswer answer) override;

  int RequestCount() const { return requests_; }

 private:
  struct State {
    int launches = 0;
    std::string installedAt, postponedUntil, windowStart;  // ISO-8601 UTC; empty when none
    bool enabled = true, done = false;
    int windowCount = 0;
  };
  void Save() const;

  std::filesystem::path file_;
  State state_;
  const Clock& clock_;
  LinkOpener& links_;
  StoreReviewRules rules_;
  std::optional<ReviewDialogContent> pending_;
  int requests_ = 0;
};

}  // namespace platform
