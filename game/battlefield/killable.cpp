#include "game/battlefield/killable.h"

#include <algorithm>
#include <cmath>

#include "game/battlefield/battlefield.h"
#include "game/battlefield/coins_effect_manager.h"
#include "game/battlefield/global_modifier_manager.h"
#include "game/battlefield/modifier.h"
#include "game/core/extension.h"
#include "game/core/game_manager.h"
#include "game/services/audio_manager.h"

namespace game {
namespace {

// Guards watching one invader at the same time (their reaches overlap it); a crowd beyond this only
// costs the list one regrowth.
constexpr size_t kWatchersReserved = 8;

int GoldsWon() {
  return GameManager::Hooks().goldsWin ? static_cast<int>(std::trunc(GameManager::Hooks().goldsWin())) : 0;
}

}  // namespace

void Killable::OnCreate() {
  OnDieEvent.Clear();
  OnDieEvent.Reserve(kWatchersReserved);
}

void Killable::Heal(int heal) { currentLife = std::min(currentLife + heal, Life); }

bool Killable::TakeDamage(int damage, DammageSource source) {
  if (GameManager::State() == GameState::PLAY && (!IsKillable || !IsAlive)) return false;
  // A modifier may remove itself (or another) from the list while it is asked.
  for (size_t i = 0; i < Modifiers.size(); ++i) damage = Modifiers[i]->TakeDammage(damage);
  if (damage <= 0) return false;
  lastDammageSource = source;
  currentLife -= damage;
  return true;
}

bool Killable::Kill(DammageSource source) {
  if (GameManager::State() == GameState::PLAY) return TakeDamage(currentLife, source);
  lastDammageSource = source;
  currentLife = 0;
  return true;
}

void Killable::ForceKill() {
  IsAlive = false;
  Die();
}

void Killable::OnLateUpdate() {
  if (IsAlive && currentLife <= 0) Die();
}

void Killable::Die() {
  Modifiers.clear();
  DropLoot();
  currentLife = 0;
  if (lastDammageSource == DammageSource::Unit && !DieSoundsFX.empty())
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUnitsFX(*Extension::Random(DieSoundsFX));
  OnDieEvent.Raise(*this);
  Battlefield::OnDied().Raise(*this);
  IsAlive = false;
}

void Killable::Respawned() {
  IsAlive = true;
  currentLife = Life;
  IsKillable = true;
  Modifiers.clear();
  for (const std::shared_ptr<GloablModifier>& global : GlobalModifierManager::GlobalModifiers()) AddModifier(global);
}

void Killable::AddModifier(std::shared_ptr<Modifier> modifier) {
  Modifier& added = *modifier;
  Modifiers.push_back(std::move(modifier));
  added.OnAdd(*this);
}

void Killable::RemoveModifier(const std::shared_ptr<Modifier>& modifier) {
  auto found = std::find(Modifiers.begin(), Modifiers.end(), modifier);
  if (found != Modifiers.end()) Modifiers.erase(found);
  modifier->OnRemove(*this);
}

void Killable::DropLoot() {
  // Asked of the raised game over as well as the state: the clean-up that fells everything at the end
  // may run before the game manager has set GAME_OVER.
  if (!HasLoot || GameManager::State() != GameState::PLAY || GameManager::GameOverRaised()) return;
  const int before = GoldsWon();
  if (Battlefield::Hooks().addScore) Battlefield::Hooks().addScore(Loot);
  const int after = GoldsWon();
  const engine::Transform& t = transform();
  const float height = t.localScale.y;
  if (CoinsEffectManager* coins = CoinsEffectManager::Instance())
    coins->Spawn(after - before, t.Position() + t.Up() * height, height);
}

}  // namespace game
