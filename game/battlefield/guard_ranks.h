#pragma once
// The Guards of each rank, as the battlefield's scene knows them. The game manager lives in another
// scene and content cannot refer across scenes, so this marker hands the ranks to it. The scenes load
// one after another in either order: the ranks are handed over at creation if the manager is there,
// otherwise after the scene load that brings it, and the manager then watches the Guards' deaths.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/subscription.h"

namespace game {

class GuardRanks : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> GuardsStage1;
  std::vector<engine::Ref<engine::GameObject>> GuardsStage2;
  std::vector<engine::Ref<engine::GameObject>> GuardsStage3;

  // The rank (1 to 3) of a Guard as the game flow judges it, whichever scene holds the lists: the
  // first of ranks 1 and 2 that lists it, otherwise 3.
  static int RankOf(const engine::GameObject& guard);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  // True once a manager has the ranks.
  bool HandOver();

  engine::Subscription sceneLoaded_;
};

}  // namespace game
