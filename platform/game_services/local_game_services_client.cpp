/*
 * Plays a sign-in by counting down frame time and, once signed in, serves scores from the local
 * leaderboard. Initialize starts the countdown, Tick ends it as Initialized or back at SignedOut
 * and notifies, and reporting, showing and listing scores are refused in any state but
 * Initialized. SignOut returns to the start from either other state.
 */
#include "platform/game_services/local_game_services_client.h"

#include "engine/core/log.h"
#include "platform/device/application.h"
#include "platform/device/clock.h"

namespace platform {
namespace {
// How many rows the logged leaderboard shows.
constexpr size_t kShownScores = 10;
}  // namespace

LocalGameServicesClient::LocalGameServicesClient(std::unique_ptr<LocalLeaderboard> leaderboard,
                                                 const Application& application, const Clock& clock,
                                                 double loginSeconds)
    : leaderboard_(std::move(leaderboard)), application_(application), clock_(clock), loginSeconds_(loginSeconds) {}

void LocalGameServicesClient::Initialize() {
  // A second call neither restarts a running countdown nor signs in again.
  if (state_ != State::SignedOut) return;
  state_ = State::SigningIn;
  remainingSeconds_ = loginSeconds_;
}

void LocalGameServicesClient::Tick(double realSeconds) {
  if (state_ != State::SigningIn) return;
  // With 0.5 s to wait and ticks of 0.2 s, 0.3 and then 0.1 remain, and the third tick decides.
  remainingSeconds_ -= realSeconds;
  if (remainingSeconds_ > 0) return;
  // Checked only as the wait ends, so the connection at the start does not matter.
  if (application_.InternetReachability() == NetworkReachability::NotReachable) {
    // Set before notifying, so a listener may call Initialize again at once.
    state_ = State::SignedOut;
    engine::Log("Game services: login failed (offline)");
    loginFailed_.Notify();
    return;
  }
  state_ = State::Initialized;
  engine::Log("Game services: logged in");
  loginSucceeded_.Notify();
}

void LocalGameServicesClient::ReportScore(std::string_view leaderboard, int64_t score) {
  if (!IsInitialized()) {
    engine::Log("Game services: score {} for {} not reported, not signed in", score, leaderboard);
    return;
  }
  leaderboard_->Add(leaderboard, score, clock_.UtcNow());
}

void LocalGameServicesClient::ShowLeaderboardUI() {
  if (!IsInitialized()) {
    engine::Log("Game services: leaderboards not shown, not signed in");
    return;
  }
  // A flag, not a count: several calls before it is taken make one request.
  leaderboardRequested_ = true;
  std::vector<std::string> names = leaderboard_->Names();
  if (names.empty()) engine::Log("Game services: no score reported yet");
  for (const std::string& name : names) {
    engine::Log("Leaderboard {}:", name);
    int rank = 1;
    for (const LeaderboardEntry& entry : leaderboard_->Top(name, kShownScores))
      engine::Log("  {}. {} ({})", rank++, entry.score, entry.reportedAt);
  }
}

bool LocalGameServicesClient::TakeLeaderboardRequest() {
  const bool requested = leaderboardRequested_;
  leaderboardRequested_ = false;
  return requested;
}

std::vector<LeaderboardEntry> LocalGameServicesClient::TopScores(std::string_view leaderboard, size_t count) {
  if (!IsInitialized()) return {};
  return leaderboard_->Top(leaderboard, count);
}

void LocalGameServicesClient::SignOut() {
  if (state_ == State::SignedOut) return;
  // During sign-in this cancels the attempt: Tick then returns early and neither login
  // notification is raised.
  state_ = State::SignedOut;
  engine::Log("Game services: signed out");
}

}  // namespace platform
