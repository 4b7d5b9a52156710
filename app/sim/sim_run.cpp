#include "app/sim/sim_run.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>

#include "game/core/game_manager.h"
#include "game/core/game_state.h"
#include "game/progression/items/item_manager.h"
#include "game/progression/player/player.h"

namespace app {
namespace {

// What the battle's end left for the summary, read as the game-over state is entered: after the
// mission manager has judged it and before any later frame can change the stars.
struct BattleOutcome {
  bool success = false;
  int stars = 0;
  double score = 0;
  double goldsWin = 0;
  double experienceWin = 0;
};

double Tally(const std::function<double()>& hook) { return hook ? hook() : 0.0; }

BattleOutcome ReadOutcome() {
  const game::GameFlowHooks& hooks = game::GameManager::Hooks;
  BattleOutcome outcome;
  outcome.success = hooks.isSuccess && hooks.isSuccess();
  if (game::GameManager* manager = game::GameManager::Instance()) outcome.stars = manager->Stars;
  outcome.score = Tally(hooks.score);
  outcome.goldsWin = Tally(hooks.goldsWin);
  outcome.experienceWin = Tally(hooks.experienceWin);
  return outcome;
}

// The player's level, experience and gold balance as the run leaves them: after the battle's banking.
nlohmann::ordered_json PlayerAfterBanking() {
  nlohmann::ordered_json player = nlohmann::ordered_json::object();
  if (const game::Player* tally = game::Player::Instance()) {
    player["level"] = tally->Experience.Level;
    player["exp"] = tally->Experience.CurrExp;
  }
  if (const game::ItemManager* items = game::ItemManager::Instance()) player["gold"] = items->GetGold();
  return player;
}

}  // namespace

nlohmann::ordered_json SimRun::Run() {
  auto wallStart = std::chrono::steady_clock::now();
  const RunOptions& o = host_.options();
  engine::World& world = host_.world();
  std::optional<BattleOutcome> outcome;
  const engine::EventToken token = game::GameManager::State.Changed.Subscribe([&outcome](game::GameState state) {
    if (state == game::GameState::GAME_OVER && !outcome) outcome = ReadOutcome();
  });
  const auto frames = static_cast<uint64_t>(std::ceil(o.maxSeconds / o.dt - 1e-9));
  // The frame in which the battle ends runs to its end, so its late step and analytics are complete.
  for (uint64_t i = 0; i < frames && !outcome; ++i) host_.Step(static_cast<float>(o.dt));
  game::GameManager::State.Changed.Unsubscribe(token);
  auto wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart).count();
  nlohmann::ordered_json summary;
  summary["mode"] = o.survival ? "survival" : (o.mission ? "mission" : "menu");
  summary["mission"] = o.mission ? nlohmann::ordered_json(*o.mission) : nlohmann::ordered_json();
  summary["result"] = !outcome ? "timeout" : (outcome->success ? "won" : "lost");
  if (outcome) {
    summary["stars"] = outcome->stars;
    summary["score"] = std::trunc(outcome->score);
    summary["gold"] = std::trunc(outcome->goldsWin);
    summary["experience"] = std::trunc(outcome->experienceWin);
    summary["gold_won"] = std::trunc(outcome->goldsWin);
    summary["exp_won"] = std::trunc(outcome->experienceWin);
  } else {
    // A battle still running when the time ran out reports the stars it holds.
    game::GameManager* manager = game::GameManager::Instance();
    const bool inBattle = game::GameManager::State == game::GameState::PLAY && manager;
    summary["stars"] = inBattle ? nlohmann::ordered_json(static_cast<int>(manager->Stars)) : nlohmann::ordered_json();
  }
  // Invaders killed with loot in the battle, as the tally counts them.
  const game::Player* player = game::Player::Instance();
  summary["kills"] = player ? static_cast<int>(player->Kill) : 0;
  summary["player"] = PlayerAfterBanking();
  summary["game_time"] = std::round(world.time().time * 1000.0) / 1000.0;
  summary["frames"] = world.time().frameCount;
  summary["wall_ms"] = wallMs;
  return summary;
}

}  // namespace app
