#pragma once
// The game-services client for tests: Initialize is counted and the test answers it with
// AnswerLogin; reported scores are kept in order; the leaderboard screen and sign-outs are counted.
#include <string>
#include <vector>

#include "platform/game_services/game_services_client.h"

namespace platform {

class RecordingGameServicesClient final : public GameServicesClient {
 public:
  struct ReportedScore {
    std::string leaderboard;
    int64_t score;
  };

  void Initialize() override { ++initializations_; }
  bool IsInitialized() const override { return initialized_; }
  void ReportScore(std::string_view leaderboard, int64_t score) override {
    if (initialized_) reported_.push_back({std::string(leaderboard), score});
  }
  void ShowLeaderboardUI() override { ++leaderboardShows_; }
  bool TakeLeaderboardRequest() override { return false; }
  std::vector<LeaderboardEntry> TopScores(std::string_view, size_t) override { return {}; }
  void SignOut() override {
    initialized_ = false;
    ++signOuts_;
  }
  void Tick(double) override {}

  // The outcome of a sign-in, raised now.
  void AnswerLogin(bool succeeded) {
    initialized_ = succeeded;
    if (succeeded)
      loginSucceeded_.Notify();
    else
      loginFailed_.Notify();
  }

  int Initializations() const { return initializations_; }
  const std::vector<ReportedScore>& Reported() const { return reported_; }
  int LeaderboardShows() const { return leaderboardShows_; }
  int SignOuts() const { return signOuts_; }

 private:
  bool initialized_ = false;
  int initializations_ = 0;
  int leaderboardShows_ = 0;
  int signOuts_ = 0;
  std::vector<ReportedScore> reported_;
};

}  // namespace platform
