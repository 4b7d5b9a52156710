/*
 * Drives the battle's state and the stars held. The class-wide Raise functions announce a change
 * through events, and the manager's own handlers, subscribed in OnCreate, carry it out: they reset
 * the stars for a new game and save the result at its end. In between, each watched Guard's death
 * leads to OnGuardDie, which takes a star once a whole rank is down. Hooks answer for the King,
 * the mission and the tally, and each is tested before it is called.
 */
#include "game/core/game_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/application_settings.h"
#include "game/core/game_over_report.h"
#include "game/core/game_platform.h"
#include "game/saved_state/vell_player_prefs.h"
#include "platform/services.h"

namespace game {
namespace {

constexpr int kStarsAtStart = 3;
constexpr int kTargetFrameRate = 60;

void ChangeMusic(BackGroundMusicType type) {
  if (GameManager::Hooks().changeBackGroundMusic)
    GameManager::Hooks().changeBackGroundMusic(type);
  else
    engine::LogError("no AudioManager in the scene: the music \"{}\" is not played", ToString(type));
}

bool Lists(const std::vector<engine::Ref<engine::GameObject>>& rank, const engine::GameObject& guard) {
  return std::any_of(rank.begin(), rank.end(), [&](const auto& g) { return g.Get() == &guard; });
}

}  // namespace

// ---- class-wide -------------------------------------------------------------------------------------

void GameManager::RaiseNewGame() {
  gameOverRaised() = false;
  State() = GameState::PLAY;
  OnNewGameEvent().Raise();
}

void GameManager::RaiseGameOver() {
  // State is left alone here, unlike in the other two: GameOverHandler takes a state of GAME_OVER
  // to mean that this end was already handled, and would skip the save and the tally.
  gameOverRaised() = true;
  OnGameOverEvent().Raise();
}

void GameManager::RaiseGameHidle() {
  if (State() == GameState::HIDLE) return;
  gameOverRaised() = false;
  State() = GameState::HIDLE;
  OnGameHidleEvent().Raise();
}

int GameManager::GetStars(std::string_view levelName) { return VellPlayerPrefs::GetStars(levelName); }

void GameManager::SetStars(std::string_view levelName, int stars) { VellPlayerPrefs::SetStars(levelName, stars); }

std::optional<int> GameManager::CurrentMissionIndex() {
  return Hooks().currentMissionIndex ? Hooks().currentMissionIndex() : std::nullopt;
}

// ---- lifecycle --------------------------------------------------------------------------------------

void GameManager::OnCreate() {
  Singleton::OnCreate();
  SetTargetFrameRate();
  if (platform::Services* services = GamePlatform::Get("loading a rewarded ad")) services->ads->LoadRewardedAd();
  flow_.push_back(OnNewGameEvent().Listen([this] { NewGameHandler(); }));
  flow_.push_back(OnGameOverEvent().Listen([this] { GameOverHandler(); }));
  flow_.push_back(OnGameHidleEvent().Listen([this] { GameHidleHandler(); }));
  // The scenes that load after this one bring the Guards (and their ranks) with them.
  sceneLoaded_ = world().OnSceneLoaded.Listen([this](int, const std::string&, engine::SceneLoadMode) { WatchGuards(); });
}

void GameManager::OnFirstFrame() { WatchGuards(); }

void GameManager::WatchGuards() {
  // Ends the earlier subscriptions before making new ones, so repeated scene loads do not stack
  // handlers on the same Guard.
  guardWatches_.clear();
  if (!Hooks().watchGuardDeath) return;
  for (const auto* rank : {&GuardsStage1, &GuardsStage2, &GuardsStage3})
    for (const engine::Ref<engine::GameObject>& guard : *rank) {
      engine::GameObject* g = guard.Get();
      if (!g) continue;
      // The handler holds the reference rather than the bare pointer, so it can test whether the
      // Guard still exists when it runs.
      guardWatches_.push_back(Hooks().watchGuardDeath(*g, [this, guard] {
        if (guard) OnGuardDie(*guard);
      }));
    }
}

void GameManager::OnDestroy() {
  Singleton::OnDestroy();
  guardWatches_.clear();
  sceneLoaded_.Reset();
  // Clears the class-wide events for every listener, not just this manager's; whoever needs them
  // afterwards must subscribe again.
  OnNewGameEvent().Clear();
  OnGameOverEvent().Clear();
  OnGameHidleEvent().Clear();
}

// ---- the manager's own handlers ---------------------------------------------------------------------

void GameManager::NewGameHandler() {
  SetTargetFrameRate();
  State() = GameState::PLAY;
  // Invoked before the stars are reset, so its listeners still read the Stars of the battle
  // before.
  OnNewGameRaised.Invoke();
  rankFallen_ = {};
  SetStarsHeld(kStarsAtStart);
  ChangeMusic(BackGroundMusicType::Battle0);
}

void GameManager::GameOverHandler() {
  // Killing the King during the end-of-battle clean-up raises game over again; without this test
  // the result would be tallied twice.
  if (State() == GameState::GAME_OVER) return;
  State() = GameState::GAME_OVER;
  const std::optional<int> mission = CurrentMissionIndex();
  if (mission) {
    const std::string levelName = std::to_string(*mission);
    const bool success = Hooks().isSuccess && Hooks().isSuccess();
    // Only a won mission that beats the stored result is written: 3 stars replace 2, while 1 star
    // leaves a stored 3 as it is. Survival has no mission index and saves nothing.
    if (GetStars(levelName) < Stars && success) SetStars(levelName, Stars);
  }
  OnGameOverRaised.Invoke();

  // Read after OnGameOverRaised, so whatever its listeners change in the tally is included. An
  // empty hook leaves the field at its default.
  GameOverTally tally;
  tally.missionIndex = mission;
  if (Hooks().score) tally.score = Hooks().score();
  if (Hooks().goldsWin) tally.goldsWin = Hooks().goldsWin();
  if (Hooks().experienceWin) tally.experienceWin = Hooks().experienceWin();
  if (Hooks().playedSeconds) tally.playedSeconds = Hooks().playedSeconds();
  if (platform::Services* services = GamePlatform::Get("the \"gameOver\" analytics event"))
    services->analytics->CustomEvent(kGameOverEvent, MakeGameOverParams(tally));
}

void GameManager::GameHidleHandler() {
  SetTargetFrameRate();
  State() = GameState::HIDLE;
  OnGameHidleRaised.Invoke();
}

// ---- pause ------------------------------------------------------------------------------------------

void GameManager::PauseGame() { world().time().timeScale = 0; }

void GameManager::ResumeGame(bool showResumeTimer) {
  if (State() != GameState::PLAY || !showResumeTimer) {
    ResumeGameInstant();
    return;
  }
  engine::GameObject* countdown = UiResumeTimer.Get();
  if (!countdown) {
    // Better a battle that resumes without its countdown than one that never resumes.
    engine::LogError("{}: GameManager.UiResumeTimer is not set; resuming at once", gameObject().Path());
    ResumeGameInstant();
    return;
  }
  // Time stays stopped at this point; the battle runs again only once timeScale is set back, as
  // ResumeGameInstant does.
  countdown->SetActive(true);
}

void GameManager::ResumeGameInstant() { world().time().timeScale = 1; }

void GameManager::SetTargetFrameRate() {
  ApplicationSettings::SetVSyncCount(0);
  ApplicationSettings::SetTargetFrameRate(kTargetFrameRate);
}

// ---- stars ------------------------------------------------------------------------------------------

void GameManager::SetStarsHeld(int stars) {
  Stars = stars;
  OnStarsChanged().Raise(stars);
}

int GameManager::RankOf(const engine::GameObject& guard) const {
  if (Lists(GuardsStage1, guard)) return 1;
  if (Lists(GuardsStage2, guard)) return 2;
  // A Guard in neither of the first two lists counts as rank 3 without a look at the third.
  return 3;
}

const std::vector<engine::Ref<engine::GameObject>>& GameManager::GuardsOf(int rank) const {
  return rank == 1 ? GuardsStage1 : rank == 2 ? GuardsStage2 : GuardsStage3;
}

void GameManager::OnGuardDie(engine::GameObject& guard) {
  // Once the King is dead no rank can fall, so the Guards killed after him in the clean-up cost no
  // star.
  if (Hooks().isKingAlive && !Hooks().isKingAlive()) return;
  if (!Hooks().guardLife) return;
  const int rank = RankOf(guard);
  bool& fallen = rankFallen_[static_cast<size_t>(rank - 1)];
  if (fallen) return;
  for (const engine::Ref<engine::GameObject>& other : GuardsOf(rank))
    if (other && Hooks().guardLife(*other) > 0) return;
  // Stays set until the next new game, so a Guard of this rank that lives and dies again costs no
  // second star.
  fallen = true;
  LosingStage();
}

void GameManager::LosingStage() {
  // With one loss per rank, Stars goes 3, 2, 1, 0: the first loss brings Battle1, the later ones
  // Battle2.
  SetStarsHeld(Stars - 1);
  if (CurrentMissionIndex() && Hooks().lostStar) Hooks().lostStar(Stars);
  ChangeMusic(Stars == 2 ? BackGroundMusicType::Battle1 : BackGroundMusicType::Battle2);
}

}  // namespace game
