/*
 * Gives the game manager the three authored Guard lists and looks up a Guard's rank in the
 * manager's lists, not in its own. HandOver is tried at creation, then after each scene load until
 * a manager exists.
 */
#include "game/battlefield/guard_ranks.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/game_manager.h"

namespace game {
namespace {

using Rank = std::vector<engine::Ref<engine::GameObject>>;

bool Lists(const Rank& rank, const engine::GameObject& guard) {
  return std::any_of(rank.begin(), rank.end(), [&](const auto& g) { return g.Get() == &guard; });
}

}  // namespace

int GuardRanks::RankOf(const engine::GameObject& guard) {
  GameManager* manager = GameManager::Instance();
  if (!manager) return 3;
  // List 1 is asked first, so a Guard in lists 1 and 2 has rank 1.
  if (Lists(manager->GuardsStage1, guard)) return 1;
  if (Lists(manager->GuardsStage2, guard)) return 2;
  return 3;
}

void GuardRanks::OnCreate() {
  if (HandOver()) return;
  sceneLoaded_ = world().OnSceneLoaded.Listen([this](int, const std::string&, engine::SceneLoadMode) {
    // A load that brings no manager leaves the subscription in place for the next one.
    if (HandOver()) sceneLoaded_.Reset();
  });
}

void GuardRanks::OnDestroy() { sceneLoaded_.Reset(); }

bool GuardRanks::HandOver() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return false;
  // A manager authored with its own ranks keeps them.
  if (manager->GuardsStage1.empty() && manager->GuardsStage2.empty() && manager->GuardsStage3.empty()) {
    manager->GuardsStage1 = GuardsStage1;
    manager->GuardsStage2 = GuardsStage2;
    manager->GuardsStage3 = GuardsStage3;
  }
  // Called after the lists are settled, and also when the manager kept its own.
  manager->WatchGuards();
  return true;
}

}  // namespace game
