#pragma once
// ===== Game core: the game flow ===================================================================
// GameManager holds the one class-wide game state (PLAY in a battle, GAME_OVER on the results screen,
// HIDLE in the menus), the three game-flow events through which a battle starts, ends and returns to
// the menus, the stars of the running battle with the rule by which a rank of Guards costs one, and
// pause and resume of game time.
//
// Owns: State, the three class-wide events (each paired with an editor-bound callback list that the
// manager's own handlers invoke), Stars, and the "gameOver" analytics event.
// May call: the saved state (best stars per mission), the audio manager (battle music), the platform's
// ads (a rewarded ad is loaded at start) and analytics, the application's frame pacing, and, through
// GameFlowHooks, the parts of the game that judge and tally a battle.
// Must not: decide when a battle is won or lost (others raise the game-over event), or keep anything
// of a battle past the next new game.
//
// Event order: subscribers are called in the order they subscribed. RaiseGameOver sets no state of
// its own, so a subscriber that subscribed before the manager still sees PLAY, and one after it sees
// GAME_OVER; what must hold whatever the order (a death at game over credits no loot) asks
// GameOverRaised instead. New game and idle set the state before any subscriber runs. Destroying the manager empties
// the three event lists (every subscriber lives in the same scene and subscribes again when it is
// recreated); State (with its Changed notification), OnStarsChanged and Hooks belong to the game's context and stay.
// Main thread only.
// ===================================================================================================
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/callback_list.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "game/core/game_flow_hooks.h"
#include "game/core/game_state.h"
#include "game/core/singleton.h"
#include "platform/obscured/obscured_value.h"

namespace game {

class GameManager : public Singleton<GameManager> {
 public:
  using OnNewGame = engine::Event<>::Callback;
  using OnGameOver = engine::Event<>::Callback;
  using OnGameHidle = engine::Event<>::Callback;

  // ---- class-wide ----------------------------------------------------------------------------------
  // HIDLE in a fresh context; its Changed notification tells every change of value.
  static inline engine::InContext<GameStateCell> State{GameState::HIDLE};
  static inline engine::InContext<engine::Event<>> OnNewGameEvent;
  static inline engine::InContext<engine::Event<>> OnGameOverEvent;
  static inline engine::InContext<engine::Event<>> OnGameHidleEvent;
  // Told the stars held whenever the manager sets them: 3 at each new game, one less per fallen rank.
  static inline engine::InContext<engine::Event<int>> OnStarsChanged;
  // The manager's calls towards the parts that judge and tally a battle (see game_flow_hooks.h).
  static inline engine::InContext<GameFlowHooks> Hooks;
  // True from the moment a game over is raised (before any of its subscribers runs) until the next new
  // game or idle. Public so that a reset of the whole game can clear it.
  static inline engine::InContext<bool> gameOverRaised{false};
  static bool GameOverRaised() { return gameOverRaised(); }

  // State = PLAY, then every new-game subscriber in order. Accepted in any state.
  static void RaiseNewGame();
  // Every game-over subscriber in order; the manager's own handler ignores a second one per battle.
  static void RaiseGameOver();
  // Nothing when already HIDLE; otherwise State = HIDLE, then every idle subscriber in order.
  static void RaiseGameHidle();

  // The saved best star count of a mission, under the mission's name (its index in decimal).
  static int GetStars(std::string_view levelName);
  static void SetStars(std::string_view levelName, int stars);

  // ---- authored ------------------------------------------------------------------------------------
  engine::CallbackList OnNewGameRaised;
  engine::CallbackList OnGameOverRaised;
  engine::CallbackList OnGameHidleRaised;
  // The battle HUD's resume countdown, shown by ResumeGame(true) during a battle.
  engine::Ref<engine::GameObject> UiResumeTimer;
  // The Guards of the first, second and third rank.
  std::vector<engine::Ref<engine::GameObject>> GuardsStage1;
  std::vector<engine::Ref<engine::GameObject>> GuardsStage2;
  std::vector<engine::Ref<engine::GameObject>> GuardsStage3;

  // ---- the running battle --------------------------------------------------------------------------
  platform::ObscuredInt Stars{3};

  // Time scale 0.
  void PauseGame();
  // Time scale 1 at once outside a battle or without the countdown; otherwise the countdown object is
  // shown and it calls ResumeGameInstant when it ends.
  void ResumeGame(bool showResumeTimer);
  void ResumeGameInstant();
  // Called by a Guard's die event (its life already 0): a rank with no Guard left alive costs a star,
  // unless the King has already fallen. A rank costs its star once per battle, however many of its
  // Guards report afterwards.
  void OnGuardDie(engine::GameObject& guard);
  // Subscribes OnGuardDie to the die event of every Guard of the three ranks, replacing the earlier
  // watches. A Guard empties its die-event list when it is created, so this runs once the Guards
  // exist: at the manager's first frame, after every scene load (when all of that scene's objects
  // have been created), and when GuardRanks hands the ranks over.
  void WatchGuards();
  // One star less, the star display told (missions only) and the music tenser.
  void LosingStage();
  // Vertical synchronisation off, 60 frames per second.
  void SetTargetFrameRate();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void NewGameHandler();
  void GameOverHandler();
  void GameHidleHandler();
  void SetStarsHeld(int stars);
  // The rank (1 to 3) a Guard stands in: the first of ranks 1 and 2 that lists it, otherwise 3.
  int RankOf(const engine::GameObject& guard) const;
  const std::vector<engine::Ref<engine::GameObject>>& GuardsOf(int rank) const;
  static std::optional<int> CurrentMissionIndex();

  // Ranks 1 to 3 that have cost their star in this battle. Damage lands at once and deaths follow in
  // the late step, so Guards of one rank struck down in the same frame each die seeing no Guard of
  // their rank alive; without this, one fallen rank would cost a star per Guard.
  std::array<bool, 3> rankFallen_{};
  std::vector<engine::Subscription> guardWatches_;
  engine::Subscription sceneLoaded_;
  std::vector<engine::Subscription> flow_;
};

}  // namespace game
