#pragma once
// The game-services client on desktop and in the simulator: signing in succeeds when the application
// is online and fails when it is offline, `loginSeconds` of real time after Initialize (raised by the
// first Tick after that, even when 0); scores go to the local leaderboard with the clock's date; the
// leaderboard "screen" is the log, best scores first, since there is no native one to open.
#include <memory>
#include <string>

#include "platform/game_services/game_services_client.h"
#include "platform/game_services/local_leaderboard.h"

namespace platform {

class Application;
class Clock;

class LocalGameServicesClient final : public GameServicesClient {
 public:
  LocalGameServicesClient(std::unique_ptr<LocalLeaderboard> leaderboard, const Application& application,
                          const Clock& clock, double loginSeconds);

  void Initialize() override;
  bool IsInitialized() const override { return state_ == State::Initialized; }
  void ReportScore(std::string_view leaderboard, int64_t score) override;
  void ShowLeaderboardUI() override;
  bool TakeLeaderboardRequest() override;
  std::vector<LeaderboardEntry> TopScores(std::string_view leaderboard, size_t count) override;
  void SignOut() override;
  void Tick(double realSeconds) override;

  LocalLeaderboard& Leaderboard() { return *leaderboard_; }

 private:
  enum class State { SignedOut, SigningIn, Initialized };

  std::unique_ptr<LocalLeaderboard> leaderboard_;
  const Application& application_;
  const Clock& clock_;
  double loginSeconds_;
  double remainingSeconds_ = 0;
  State state_ = State::SignedOut;
  bool leaderboardRequested_ = false;
};

}  // namespace platform
