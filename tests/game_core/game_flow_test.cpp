// The game flow: the state at program start, the order in which subscribers run and the state each
// sees, the idle guard, pause and resume, and the class-wide event lists across a manager's lifetime.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/application_settings.h"
#include "game/core/game_manager.h"
#include "tests/game_support/game_test_world.h"

using game::GameManager;
using game::GameState;

namespace {

// Read before any test (and so before any manager) has run.
GameState stateAtProgramStart = GameState::PLAY;
// The variable starts as PLAY so that the HIDLE expected later can come only from this reading: if
// SetUp never ran, the start test would fail instead of passing by luck.
class ProgramStart : public testing::Environment {
 public:
  void SetUp() override { stateAtProgramStart = GameManager::State(); }
};
// Registration happens while the program's statics are initialised, early enough for GoogleTest to
// run SetUp ahead of the first test. GoogleTest takes ownership of the environment, so it must not
// be deleted here; the constant only gives the call a place to run.
const testing::Environment* const kProgramStart = testing::AddGlobalTestEnvironment(new ProgramStart);

class GameFlow : public testing::Test {
 protected:
  // The component is added while the object is dormant and comes to life at SetActive(true). That
  // moment decides where the manager's own handlers stand among the subscribers, so tests place
  // this call with care before or after Watch.
  GameManager& MakeManager() {
    engine::GameObject& object = w.Dormant("GameManager");
    GameManager& manager = object.AddComponent<GameManager>();
    object.SetActive(true);
    return manager;
  }
  // Subscribes a probe that notes the state it sees under `label`.
  void Watch(engine::Event<>& event, const std::string& label) {
    // The state is read when the event is raised, not when the probe subscribes, so each entry
    // shows what the subscribers ahead of it had already changed. The label is captured by value
    // because the argument is gone by then.
    event.Subscribe([this, label] { seen.push_back(label + ":" + std::string(game::ToString(GameManager::State()))); });
  }

  gametest::GameTestWorld w;
  std::vector<std::string> seen;
};

TEST(GameFlowAtStart, StateIsHidleBeforeAnyManagerExists) { EXPECT_EQ(stateAtProgramStart, GameState::HIDLE); }

// GAME_OVER is set by the manager's own handler, which takes its place in the list when the
// manager is created. A probe subscribed earlier therefore still reads PLAY, and one subscribed
// later reads GAME_OVER. Code that needs the final state must subscribe after the manager exists.
TEST_F(GameFlow, SubscribersBeforeTheManagerSeePlayAtGameOverAndThoseAfterSeeGameOver) {
  Watch(GameManager::OnGameOverEvent(), "before");
  MakeManager();
  Watch(GameManager::OnGameOverEvent(), "after");
  Watch(GameManager::OnNewGameEvent(), "newgame");
  GameManager::RaiseNewGame();
  GameManager::RaiseGameOver();
  EXPECT_EQ(seen, (std::vector<std::string>{"newgame:PLAY", "before:PLAY", "after:GAME_OVER"}));
}

// Both probes subscribe ahead of the manager and still see the new state, so these two raises
// change the state before they run the list, unlike game over.
TEST_F(GameFlow, NewGameAndIdleSetTheStateBeforeTheirFirstSubscriber) {
  Watch(GameManager::OnNewGameEvent(), "new");
  Watch(GameManager::OnGameHidleEvent(), "idle");
  MakeManager();
  GameManager::RaiseNewGame();
  GameManager::RaiseGameHidle();
  EXPECT_EQ(seen, (std::vector<std::string>{"new:PLAY", "idle:HIDLE"}));
}

// The new game comes first to leave HIDLE, since the state is class-wide and the guard would
// otherwise swallow the first idle as well. The second idle finds HIDLE already set and runs
// nobody.
TEST_F(GameFlow, IdleTwiceInARowRunsTheIdleSubscribersOnce) {
  MakeManager();
  Watch(GameManager::OnGameHidleEvent(), "idle");
  GameManager::RaiseNewGame();
  GameManager::RaiseGameHidle();
  GameManager::RaiseGameHidle();
  EXPECT_EQ(seen, std::vector<std::string>{"idle:HIDLE"});
}

// State() hands out a reference, which lets the test put the flow into each state directly,
// without raising the events that normally lead there.
TEST_F(GameFlow, NewGameIsAcceptedInAnyState) {
  MakeManager();
  for (GameState from : {GameState::HIDLE, GameState::PLAY, GameState::GAME_OVER}) {
    GameManager::State() = from;
    GameManager::RaiseNewGame();
    EXPECT_EQ(GameManager::State(), GameState::PLAY) << game::ToString(from);
  }
}

// A new game sets 3 stars and the bound entry takes one at game over, leaving 2. A list that was
// not invoked would leave 3, and one invoked twice would leave 1.
TEST_F(GameFlow, TheManagersOwnHandlersInvokeTheirEditorBoundLists) {
  GameManager& manager = MakeManager();
  // An editor-bound entry calls an operation by name; the manager's own "LosingStage" shows each ran.
  engine::GameObject& target = manager.gameObject();
  manager.OnGameOverRaised.Add(target, "LosingStage");
  GameManager::RaiseNewGame();
  GameManager::RaiseGameOver();
  EXPECT_EQ(manager.Stars, 2);
}

// Outside a battle the request for a countdown is ignored: time runs at 1 again at once and the
// timer object stays off.
TEST_F(GameFlow, ResumeWithTheCountdownWaitsForItOnlyDuringABattle) {
  GameManager& manager = MakeManager();
  engine::GameObject& countdown = w.world.CreateObject("ResumeTimer");
  countdown.SetActive(false);
  manager.UiResumeTimer = &countdown;
  for (GameState state : {GameState::GAME_OVER, GameState::HIDLE}) {
    GameManager::State() = state;
    manager.PauseGame();
    manager.ResumeGame(true);
    EXPECT_EQ(w.world.time().timeScale, 1.0f) << game::ToString(state);
    EXPECT_FALSE(countdown.ActiveSelf());
  }
  // In PLAY the argument decides. With false the scale returns to 1 immediately; with true the
  // timer object is switched on and the scale stays at 0 until ResumeGameInstant is called.
  GameManager::State() = GameState::PLAY;
  manager.PauseGame();
  manager.ResumeGame(false);
  EXPECT_EQ(w.world.time().timeScale, 1.0f);
  // The resume above put the scale back to 1, so the game has to be paused again for the 0
  // expected below to mean that it is still waiting.
  manager.PauseGame();
  manager.ResumeGame(true);
  EXPECT_EQ(w.world.time().timeScale, 0.0f) << "the countdown resumes the game when it ends";
  EXPECT_TRUE(countdown.ActiveSelf());
  manager.ResumeGameInstant();
  EXPECT_EQ(w.world.time().timeScale, 1.0f);
}

// UiResumeTimer stays null here. The new game is needed because the countdown is consulted only in
// PLAY; without the fallback the scale would stay at 0 with nothing to end the pause.
TEST_F(GameFlow, ResumeWithoutAnAuthoredCountdownResumesAtOnceAndSaysSo) {
  GameManager& manager = MakeManager();
  GameManager::RaiseNewGame();
  manager.PauseGame();
  manager.ResumeGame(true);
  EXPECT_EQ(w.world.time().timeScale, 1.0f);
  const std::vector<std::string> errors = w.Errors();
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                          [](const std::string& e) { return e.find("UiResumeTimer") != std::string::npos; }));
}

TEST_F(GameFlow, ADestroyedManagerTakesTheEventListsWithItButNotTheState) {
  GameManager& manager = MakeManager();
  Watch(GameManager::OnNewGameEvent(), "old");
  GameManager::RaiseNewGame();
  // Destruction is completed at the end of the frame, so the lists are checked only after the
  // step.
  w.world.Destroy(manager.gameObject());
  w.Step();
  EXPECT_EQ(GameManager::OnNewGameEvent().Count(), 0u);
  EXPECT_EQ(GameManager::State(), GameState::PLAY);
  GameManager& second = MakeManager();
  EXPECT_EQ(GameManager::Instance(), &second);
  // The first new game left "old:PLAY" in the journal. The new probe then reads GAME_OVER because
  // the second manager subscribed ahead of it.
  seen.clear();
  Watch(GameManager::OnGameOverEvent(), "new");
  GameManager::RaiseGameOver();
  EXPECT_EQ(seen, std::vector<std::string>{"new:GAME_OVER"}) << "only the new manager's handler ran first";
}

// These settings are static and an earlier manager may already have set them, so both are first
// moved to other values; otherwise 60 and 0 could be leftovers.
TEST_F(GameFlow, CreationLoadsARewardedAdAndAsksFor60FramesWithoutVSync) {
  game::ApplicationSettings::SetTargetFrameRate(-1);
  game::ApplicationSettings::SetVSyncCount(1);
  MakeManager();
  EXPECT_EQ(w.test.ads->Loads(), 1);
  EXPECT_EQ(game::ApplicationSettings::TargetFrameRate(), 60);
  EXPECT_EQ(game::ApplicationSettings::VSyncCount(), 0);
}

}  // namespace
