/*
 * Follows one battle from reset to payout. The new-game event clears the running sums and
 * recomputes the multipliers, each kill in play adds its multiplied loot, and the game-over event
 * turns the sums into saved score, experience and gold. OnCreate has to come first: it loads the
 * level and best score that the payout builds on, and makes both subscriptions.
 */
#include "game/progression/player/player.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "game/core/game_manager.h"
#include "game/progression/items/item_manager.h"
#include "game/saved_state/vell_player_prefs.h"

namespace game {
namespace {

// Rounded down for banking; a tally beyond the int range banks the most there is.
int32_t Floored(float value) {
  // Floats this large lie 128 apart, so the next one up is 2^31, which an int32_t cannot hold and
  // whose cast would be undefined.
  constexpr float kMost = 2147483520.0f;  // the largest float below 2^31
  // Written as a negation so that NaN, which is not greater than anything, also banks 0.
  if (!(value > 0)) return 0;
  return value >= kMost ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(std::floor(value));
}

}  // namespace

void Player::OnCreate() {
  Singleton::OnCreate();
  BestScore = static_cast<float>(VellPlayerPrefs::GetBestScore());
  Experience = VellPlayerLevel{};
  Experience.Load();
  onNewGame_ = GameManager::OnNewGameEvent().Listen([this] { NewGame(); });
  onGameOver_ = GameManager::OnGameOverEvent().Listen([this] { GameOver(); });
}

// ---- the kill credit --------------------------------------------------------------------------------

void Player::AddScore(const Loot& loot) {
  if (GameManager::State() != GameState::PLAY) return;
  // Fractions are kept until banking: ten kills of 3 gold at 1.15 add up to 34.5 and bank 34,
  // where rounding each kill would give 30.
  const Bonus bonus = CurrentBonus();
  LootCredit credit;
  credit.score = bonus.Score * static_cast<float>(loot.Score);
  credit.gold = bonus.Gold * static_cast<float>(loot.Golds);
  credit.experience = bonus.Exp * static_cast<float>(loot.ExperiencePoints);
  Kill += 1;
  Score += credit.score;
  GoldsWin += credit.gold;
  ExperienceWin += credit.experience;
  OnLootCredited().Raise(credit);
}

void Player::AddExperience(int exp) {
  engine::Log("{} experience points added", exp);
  if (Experience.IsMax()) return;
  Experience.GainExp(exp);
  Experience.Save();
}

// ---- the multipliers --------------------------------------------------------------------------------

Player::Bonus Player::CurrentBonus() {
  if (!currentBonus) currentBonus = InitBonus();
  return *currentBonus;
}

Player::Bonus Player::InitBonus() const {
  Bonus bonus = Bonus::Default();
  const ItemManager* items = ItemManager::Instance();
  if (!items) return bonus;
  for (const engine::Ref<Item>& chosen : items->CurrentActiveItems) {
    const auto* potion = dynamic_cast<const PotionMultiplierItem*>(chosen.Get());
    if (!potion) continue;
    // Changes add to the starting 1: a 50 percent gold potion gives 1.5, and a second of 20
    // percent would give 1.7, not 1.8.
    const float change = potion->multiplierPercent01();
    switch (potion->MultiplierType) {
      case PotionMultiplierType::GOLD: bonus.Gold += change; break;
      case PotionMultiplierType::EXPERIENCE: bonus.Exp += change; break;
      case PotionMultiplierType::SCORE: bonus.Score += change; break;
      case PotionMultiplierType::COOLDOWN: bonus.Cooldown += change; break;
    }
  }
  return bonus;
}

// ---- the game flow ----------------------------------------------------------------------------------

void Player::NewGame() {
  // Replaces whatever an earlier CurrentBonus call cached.
  currentBonus = InitBonus();
  Score = 0;
  ExperienceWin = 0;
  GoldsWin = 0;
  RewardExperienceWin = 0;
  RewardGoldsWin = 0;
  Kill = 0;
  banked_ = false;
}

void Player::GameOver() {
  if (banked_) return;
  banked_ = true;
  if (BestScore < Score) {
    // Memory keeps the fraction and the save does not: 120.7 stays 120.7 until the next load,
    // which reads 120.
    BestScore = static_cast<float>(Score);
    VellPlayerPrefs::SetBestScore(Floored(Score));
  }
  if (!Experience.IsMax()) {
    Experience.GainExp(Floored(ExperienceWin));
    Experience.Save();
  }
  if (ItemManager* items = ItemManager::Instance())
    items->ChangeGold(Floored(GoldsWin));
  else
    engine::LogError("no ItemManager in the scene: {} gold won is not banked", Floored(GoldsWin));
}

}  // namespace game
