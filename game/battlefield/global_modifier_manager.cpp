/*
 * Counts down the shared list of running modifiers and ends each one when its time is up or the
 * battle is over.
 */
#include "game/battlefield/global_modifier_manager.h"

#include "game/core/game_manager.h"

namespace game {

void GlobalModifierManager::AddModifier(std::shared_ptr<GloablModifier> modifier) {
  // The reference is taken first because the move below empties the pointer; the list then keeps
  // the modifier alive.
  GloablModifier& added = *modifier;
  GlobalModifiers().push_back(std::move(modifier));
  added.OnAddGlobal();
}

void GlobalModifierManager::OnGameOverEvent() {
  for (const std::shared_ptr<GloablModifier>& modifier : GlobalModifiers()) modifier->OnRemoveGlobal();
  GlobalModifiers().clear();
}

void GlobalModifierManager::OnCreate() {
  Singleton::OnCreate();
  onGameOver_ = GameManager::OnGameOverEvent().Listen([this] { OnGameOverEvent(); });
}

void GlobalModifierManager::OnUpdate() {
  if (GameManager::State() != GameState::PLAY) return;
  const float dt = world().time().deltaTime;
  // Walking backwards lets the erase below shift only entries already visited, so no modifier
  // misses its countdown this frame.
  for (size_t i = GlobalModifiers().size(); i-- > 0;) {
    GloablModifier& modifier = *GlobalModifiers()[i];
    modifier.Duration -= dt;
    if (modifier.Duration > 0) continue;
    // Held while it ends: removing it from the invaders must not free it under its own call.
    std::shared_ptr<GloablModifier> ending = GlobalModifiers()[i];
    ending->OnRemoveGlobal();
    GlobalModifiers().erase(GlobalModifiers().begin() + static_cast<std::ptrdiff_t>(i));
  }
}


}  // namespace game
