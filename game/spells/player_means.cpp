/*
 * Reads the player's level, gold and cooldown multiplier from the live managers, with a fallback
 * for each while its manager is absent.
 */
#include "game/spells/player_means.h"

#include "game/progression/items/item_manager.h"
#include "game/progression/player/player.h"
#include "game/progression/player/vell_player_level.h"
#include "game/saved_state/vell_player_prefs.h"

namespace game {

PlayerMeans PlayerMeans::Current() {
  PlayerMeans means;
  if (Player* player = Player::Instance()) {
    means.level = player->Experience.Level;
  } else {
    // Before the player's manager has come with its scene: the level as saved.
    VellPlayerLevel saved;
    saved.Load();
    means.level = saved.Level;
  }
  // Tested apart from the level, so one value may be live while the other comes from the save.
  means.gold = ItemManager::Instance() ? ItemManager::Instance()->GetGold()
                                       : VellPlayerPrefs::GetItemAmount(ItemManager::KEY_GOLD);
  return means;
}

// Without a player the neutral 1 leaves cooldowns unchanged.
float PlayerMeans::CooldownMultiplier() {
  Player* player = Player::Instance();
  return player ? static_cast<float>(player->CurrentBonus().Cooldown) : 1.0f;
}

}  // namespace game
