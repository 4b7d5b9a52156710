/*
 * Turns the state of a run into one ordered JSON object. The constructor subscribes to game-state
 * changes, and its callback copies the battle's result through ReadOutcome. Summary later joins
 * that copy to the options, the clock and the player and item singletons as they stand when it is
 * called.
 */
#include "app/common/run_summary.h"

#include <cmath>
#include <functional>

#include "game/core/game_manager.h"
#include "game/core/game_state.h"
#include "game/progression/items/item_manager.h"
#include "game/progression/player/player.h"

namespace app {
namespace {

// An unset hook counts as 0, because calling an empty std::function throws.
double Tally(const std::function<double()>& hook) { return hook ? hook() : 0.0; }

// The player's level, experience and gold balance as the run leaves them: after the battle's banking.
nlohmann::ordered_json PlayerAfterBanking() {
  // Made an object at once, so with neither singleton alive it prints as {} and not null.
  nlohmann::ordered_json player = nlohmann::ordered_json::object();
  if (const game::Player* tally = game::Player::Instance()) {
    player["level"] = tally->Experience.Level;
    player["exp"] = tally->Experience.CurrExp;
  }
  if (const game::ItemManager* items = game::ItemManager::Instance()) player["gold"] = items->GetGold();
  return player;
}

}  // namespace

RunSummary::RunSummary() {
  // The callback captures this, so the object must stay at its address while subscribed.
  onState_ = game::GameManager::State().Changed.Listen([this](game::GameState state) {
    // Only the first GAME_OVER is kept; one from a later battle finds outcome_ set and changes
    // nothing.
    if (state == game::GameState::GAME_OVER && !outcome_) outcome_ = ReadOutcome();
  });
}

RunSummary::BattleOutcome RunSummary::ReadOutcome() {
  const game::GameFlowHooks& hooks = game::GameManager::Hooks();
  BattleOutcome outcome;
  outcome.success = hooks.isSuccess && hooks.isSuccess();
  if (game::GameManager* manager = game::GameManager::Instance()) outcome.stars = manager->Stars;
  outcome.score = Tally(hooks.score);
  outcome.goldsWin = Tally(hooks.goldsWin);
  outcome.experienceWin = Tally(hooks.experienceWin);
  return outcome;
}

nlohmann::ordered_json RunSummary::Summary(const RunOptions& o, const engine::Time& time, int64_t wallMs) const {
  nlohmann::ordered_json summary;
  // Survival wins if a mission is given as well.
  summary["mode"] = o.survival ? "survival" : (o.mission ? "mission" : "menu");
  // A default-made JSON value is null, so the key is present even without a mission.
  summary["mission"] = o.mission ? nlohmann::ordered_json(*o.mission) : nlohmann::ordered_json();
  // Any run that saw no GAME_OVER reads "timeout", a menu run included.
  summary["result"] = !outcome_ ? "timeout" : (outcome_->success ? "won" : "lost");
  if (outcome_) {
    summary["stars"] = outcome_->stars;
    // Truncation drops the fraction but the value stays a double: 1234.9 prints as 1234.0.
    summary["score"] = std::trunc(outcome_->score);
    summary["gold"] = std::trunc(outcome_->goldsWin);
    summary["experience"] = std::trunc(outcome_->experienceWin);
    summary["gold_won"] = std::trunc(outcome_->goldsWin);
    summary["exp_won"] = std::trunc(outcome_->experienceWin);
  } else {
    // A battle still running when the run ended reports the stars it holds.
    game::GameManager* manager = game::GameManager::Instance();
    const bool inBattle = game::GameManager::State() == game::GameState::PLAY && manager;
    summary["stars"] = inBattle ? nlohmann::ordered_json(static_cast<int>(manager->Stars)) : nlohmann::ordered_json();
  }
  // Invaders killed with loot in the battle, as the tally counts them.
  const game::Player* player = game::Player::Instance();
  summary["kills"] = player ? static_cast<int>(player->Kill) : 0;
  summary["player"] = PlayerAfterBanking();
  // Rounded to milliseconds: 12.34567 becomes 12345.67, then 12346, then 12.346.
  summary["game_time"] = std::round(time.time * 1000.0) / 1000.0;
  summary["frames"] = time.frameCount;
  summary["wall_ms"] = wallMs;
  return summary;
}

}  // namespace app
