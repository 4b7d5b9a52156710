#pragma once
// The battle-wide timed modifiers now running (the snow storms), counted down in scaled time while a
// battle is on, and all ended when the battle ends. The list belongs to the game's context and
// outlives scenes.
#include <memory>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "game/battlefield/modifier.h"
#include "game/core/singleton.h"

namespace game {

class GlobalModifierManager : public Singleton<GlobalModifierManager> {
 public:
  static inline engine::InContext<std::vector<std::shared_ptr<GloablModifier>>> GlobalModifiers;

  // Appends it, then starts it on every active invader.
  void AddModifier(std::shared_ptr<GloablModifier> modifier);
  // Ends every running modifier in list order, then forgets them all.
  void OnGameOverEvent();

  void OnCreate() override;
  void OnUpdate() override;

 private:
  engine::Subscription onGameOver_;
};

}  // namespace game
