/*
 * Drives the main menu's alert badges, rating button, leaderboard and the start of a new game.
 * Badges are hidden on creation and again in GoIn; InEvent then works out which are due, and the
 * spell book asks for the same refresh when it closes. Platform services are fetched at each use,
 * and actions that need them are skipped when there are none.
 */
#include "game/ui/menus/ui_hidle_panel.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/core/game_manager.h"
#include "game/core/game_platform.h"
#include "game/progression/quests/quests_manager.h"
#include "game/spells/spell_collection.h"
#include "game/ui/menus/ui_leaderboard_panel.h"
#include "game/ui/menus/ui_rate_dialog.h"
#include "platform/services.h"

namespace game {
namespace {

platform::Services* Services(const char* purpose) { return GamePlatform::Get(purpose); }

void Show(engine::Animator* alert, bool shown) {
  if (alert) alert->gameObject().SetActive(shown);
}

}  // namespace

void UiHidlePanel::OnCreate() {
  UiPanel<UiHidlePanel>::OnCreate();
  HideAlerts();
}

void UiHidlePanel::OnDestroy() {
  UiPanel<UiHidlePanel>::OnDestroy();
  reviewAnswered_.Reset();
}

void UiHidlePanel::HideAlerts() {
  if (engine::GameObject* rate = RateUsButton.Get()) rate->SetActive(false);
  Show(QuestAlertButtonAnimator.Get(), false);
  Show(SpellsAlertButtonAnimator.Get(), false);
  Show(SpellsAlertUpgradeButtonAnimator.Get(), false);
}

void UiHidlePanel::GoIn() {
  UiPanel<UiHidlePanel>::GoIn();
  // Clears what an earlier showing left behind; the refresh in InEvent brings back the badges that
  // are due.
  HideAlerts();
}

void UiHidlePanel::InEvent() {
  UiPanel<UiHidlePanel>::InEvent();
  RefreshAlertButtons();
}

void UiHidlePanel::OutEvent() {
  UiPanel<UiHidlePanel>::OutEvent();
  Show(QuestAlertButtonAnimator.Get(), false);
  Show(SpellsAlertButtonAnimator.Get(), false);
}

void UiHidlePanel::RefreshAlertButtons() {
  if (const SpellCollection* spells = SpellCollection::Instance()) {
    engine::Animator* buy = SpellsAlertButtonAnimator.Get();
    engine::Animator* upgrade = SpellsAlertUpgradeButtonAnimator.Get();
    // A purchase goes before an upgrade: when both are possible, the buy badge shows and the
    // upgrade badge is hidden, so the two do not compete.
    if (spells->PlayerCanUnlockSpell()) {
      Show(buy, true);
      if (buy) buy->SetTrigger(GO_IN);
      Show(upgrade, false);
    } else if (spells->PlayerCanUpgradeSpell()) {
      Show(buy, false);
      Show(upgrade, true);
      if (upgrade) upgrade->SetTrigger(GO_IN);
    }
    // Neither: both keep what they show.
  }
  // A quest reward waits: the alert comes; none: it goes out by its own animation, staying active.
  if (engine::Animator* quest = QuestAlertButtonAnimator.Get()) {
    const QuestsManager* quests = QuestsManager::Instance();
    if (quests && quests->AnyReached()) {
      Show(quest, true);
      quest->SetTrigger(GO_IN);
    } else if (quest->gameObject().ActiveSelf()) {
      quest->SetTrigger(GO_OUT);
    }
  }
  // The animator brings the rating button in; OnUpdate hides it again once a request is no longer
  // possible.
  if (platform::Services* services = Services("the rating request"); services && services->storeReview->CanRequest())
    if (engine::Animator* a = Animator()) a->SetTrigger(SHOW_RATING_BUTTON);
}

// The menu starts leaving at once, and the new game is raised secToWait seconds later: with 0.5,
// the exit animation has half a second before it.
void UiHidlePanel::PlayMode(float secToWait) {
  if (engine::Animator* a = Animator()) a->SetTrigger(GO_OUT);
  StartRoutine(NewGameAfter(secToWait));
}

engine::Routine UiHidlePanel::NewGameAfter(float seconds) {
  co_await engine::Seconds{seconds};
  GameManager::RaiseNewGame();
}

void UiHidlePanel::ClicRateButton() {
  platform::Services* services = Services("the rating request");
  if (!services) return;
  platform::StoreReviewService& review = *services->storeReview;
  review.SetRequestsEnabled(true);
  engine::Ref<UiHidlePanel> self = this;
  // Listening starts before RequestReview, so an answer given during that call is not missed. The
  // subscription is a member because the answer may come later, and OnDestroy resets it.
  reviewAnswered_ = review.Answered().Listen([self](platform::ReviewAnswer answer) {
    UiHidlePanel* menu = self.Get();
    // Any answer other than Rate leaves the button where it is.
    if (!menu || answer != platform::ReviewAnswer::Rate) return;
    if (engine::GameObject* rate = menu->RateUsButton.Get()) rate->SetActive(false);
  });
  review.RequestReview();
  // The service may leave a dialog for the game to draw itself; it is taken right after the
  // request and handed to the rate dialog.
  if (std::optional<platform::ReviewDialogContent> dialog = review.TakePendingDialog())
    if (UiRateDialog* drawn = UiRateDialog::Instance()) drawn->Show(*dialog);
}

void UiHidlePanel::ShowLeaderBoard() {
  platform::Services* services = Services("the leaderboard");
  if (!services) return;
  platform::GameServicesClient& client = *services->gameServices;
  // A press before the client is ready just starts its initialization and returns; the board needs
  // another press.
  if (!client.IsInitialized()) {
    engine::Log("GameServices not initialized. Initializing...");
    client.Initialize();
    return;
  }
  client.ShowLeaderboardUI();
  // Asked after ShowLeaderboardUI: when the client has left a request to be taken, the game opens
  // its own board.
  if (client.TakeLeaderboardRequest())
    if (UiLeaderboardPanel* board = UiLeaderboardPanel::Instance()) board->GoIn();
}

void UiHidlePanel::OnUpdate() {
  // Both checks below need the services: without them the rating button stays as it is and the
  // back key does nothing.
  platform::Services* services = Services("the rating request");
  if (engine::GameObject* rate = RateUsButton.Get(); services && rate && rate->ActiveSelf() && !services->storeReview->CanRequest())
    rate->SetActive(false);
  if (engine::Input::Current().BackKeyDown() && services) services->application->Quit();
}

}  // namespace game
