#pragma once
// The game-services client: the player's sign-in and the online leaderboards.
//
// Owns: managed initialisation (which signs the player in), whether it is initialised, reporting a
// score to a named leaderboard, showing the leaderboard screen, signing out, and the login succeeded /
// login failed notifications.
// May call: the application's reachability, the clock for the date of a score.
// Must not: hold the game's best score (that lives in the obscured store) or retry a failed login on
// its own: the game starts initialisation again when the player asks.
// Notifications come from Tick, which the frame loop calls once a frame with the real frame time,
// never from inside Initialize. Main thread only.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/game_services/leaderboard_entry.h"
#include "platform/notification.h"

namespace platform {

class GameServicesClient {
 public:
  virtual ~GameServicesClient() = default;

  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  // Ignored (and logged) while not initialised; no answer is awaited.
  virtual void ReportScore(std::string_view leaderboard, int64_t score) = 0;
  // Opens the device's leaderboard screen; where the device has none, leaves a request that the
  // game's own screen takes (TakeLeaderboardRequest) and draws from TopScores.
  virtual void ShowLeaderboardUI() = 0;
  virtual bool TakeLeaderboardRequest() = 0;
  // Best first; among equal scores, the earliest first. Empty while not initialised.
  virtual std::vector<LeaderboardEntry> TopScores(std::string_view leaderboard, size_t count) = 0;
  virtual void SignOut() = 0;
  virtual void Tick(double realSeconds) = 0;

  NotificationSource<>& LoginSucceeded() { return loginSucceeded_; }
  NotificationSource<>& LoginFailed() { return loginFailed_; }

 protected:
  Notifier<> loginSucceeded_;
  Notifier<> loginFailed_;
};

}  // namespace platform
