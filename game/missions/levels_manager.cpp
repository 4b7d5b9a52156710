/*
 * Runs a mission from the new-game event to game over. The event prepares the quest and clears the
 * result, then each late update in PLAY advances the quest until it reports failure or success.
 * Both endings set IsSuccess, play haptics and music, and raise game over last; a success also
 * saves its unlock and any first reward. Without a current mission the late update does nothing,
 * which leaves survival to end by other means.
 */
#include "game/missions/levels_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/battlefield/battlefield.h"
#include "game/core/game_manager.h"
#include "game/core/game_platform.h"
#include "game/progression/items/item_manager.h"
#include "game/progression/player/player.h"
#include "game/saved_state/vell_player_prefs.h"
#include "game/services/audio_manager.h"
#include "platform/services.h"

namespace game {
namespace {

void ChangeMusic(BackGroundMusicType type) {
  if (AudioManager* audio = AudioManager::Instance()) audio->ChangeBackGroundMusic(type);
}

platform::HapticsService* Haptics(const char* purpose) {
  platform::Services* services = GamePlatform::Get(purpose);
  return services ? services->haptics.get() : nullptr;
}

}  // namespace

// ---- creation ---------------------------------------------------------------------------------------

void LevelsManager::OnCreate() {
  Singleton::OnCreate();
  if (Levels.empty()) {
    engine::LogError("{}: LevelsManager.Levels lists no mission", gameObject().Path());
  } else {
    // Picks the lowest number, not the first entry: missions listed as 3, 1, 2 unlock "1".
    auto first = std::min_element(Levels.begin(), Levels.end(),
                                  [](const Level& a, const Level& b) { return a.index < b.index; });
    // Every time: the first mission is always playable.
    VellPlayerPrefs::SetLevelUnlocked(first->name(), true);
  }
  onNewGame_ = GameManager::OnNewGameEvent().Listen([this] { NewGame(); });
}

// The result points into Levels, as does currentLevel, so adding or removing missions while either
// is held can leave it dangling.
Level* LevelsManager::FindLevel(int index) {
  auto found = std::find_if(Levels.begin(), Levels.end(), [index](const Level& l) { return l.index == index; });
  return found == Levels.end() ? nullptr : &*found;
}

bool LevelsManager::IsLevelUnlocked(const Level& level) { return VellPlayerPrefs::GetLevelUnlocked(level.name()); }
bool LevelsManager::IsSurvivalUnlocked() {
  // Reads the flag for "6", which Success writes when mission 5 is won.
  return VellPlayerPrefs::GetLevelUnlocked(std::to_string(kMissionOpeningSurvival + 1));
}

// Success calls this only while the mission's rewarded flag is unset, and the flag is set here, so
// replaying a mission worth 100 gold adds nothing more.
void LevelsManager::GrantFirstCompletion(const Level& level) {
  if (Player* player = Player::Instance()) {
    // Shown by the results screen beside what the battle itself won.
    player->RewardGoldsWin += level.Gold;
    player->RewardExperienceWin += level.Exp;
    player->AddExperience(level.Exp);
  }
  ItemManager* items = ItemManager::Instance();
  if (items) items->ChangeGold(level.Gold);
  ItemReward = true;
  VellPlayerPrefs::SetLevelRewarded(level.name(), true);
  if (!items) return;
  for (const engine::Ref<Item>& item : level.Rewards)
    if (const Item* reward = item.Get()) items->AddItem(*reward);
}

// ---- a battle ---------------------------------------------------------------------------------------

void LevelsManager::NewGame() {
  // Init comes before the progress event, so listeners are told of the quest only after it has
  // been prepared for this battle.
  if (currentLevel) currentLevel->Quest().Init();
  IsSuccess = false;
  ItemReward = false;
  if (currentLevel) OnQuestProgress().Raise(*currentLevel);
}

void LevelsManager::OnLateUpdate() {
  if (!currentLevel || GameManager::State() != GameState::PLAY) return;
  Quest& quest = currentLevel->Quest();
  quest.Update(world().time().deltaTime);
  OnQuestProgress().Raise(*currentLevel);
  // Failure is tested first: a quest that reports both in the same frame is lost.
  if (quest.IsFailled())
    Failed();
  else if (quest.IsSuccess())
    Success();
}

void LevelsManager::Failed() {
  IsSuccess = false;
  if (platform::HapticsService* haptics = Haptics("the haptics of a lost mission")) haptics->Failure();
  ChangeMusic(BackGroundMusicType::Lost);
  GameManager::RaiseGameOver();
}

void LevelsManager::Success() {
  IsSuccess = true;
  Level* level = currentLevel;
  if (level) {
    // Whether or not such a mission exists: unlocking the one after mission 5 opens survival.
    VellPlayerPrefs::SetLevelUnlocked(std::to_string(level->index + 1), true);
    if (!VellPlayerPrefs::IsLevelRewarded(level->name())) GrantFirstCompletion(*level);
  }
  if (platform::HapticsService* haptics = Haptics("the haptics of a won mission")) haptics->Success();
  ChangeMusic(BackGroundMusicType::Triumph);
  // Raised last, so a handler of game over already finds IsSuccess, ItemReward and the saved flags
  // in their final state.
  GameManager::RaiseGameOver();
}

}  // namespace game
