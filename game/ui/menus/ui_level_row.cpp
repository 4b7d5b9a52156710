/*
 * Turns one Level and its saved progress into the look and behaviour of a list row. SetLevel has
 * to come first, because Refresh, ShowKind and the click path need the mission it stores. Refresh
 * then copies the saved unlock flag into IsUnlocked, and the other methods go by that copy. Unlock
 * compares the old copy with a fresh one and starts the reveal when it turns true. Clic either
 * refuses or hands the mission to LevelsManager and opens the briefing.
 */
#include "game/ui/menus/ui_level_row.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/composite_format.h"
#include "engine/ui/shadow.h"
#include "game/core/game_manager.h"
#include "game/missions/levels_manager.h"
#include "game/services/audio_manager.h"
#include "game/ui/battle/ui_player_panel.h"
#include "game/ui/menus/menu_texts.h"
#include "game/ui/menus/mission_number.h"
#include "game/ui/menus/ui_levels_panel.h"
#include "game/ui/menus/ui_pre_on_game_panel.h"
#include "game/ui/menus/ui_starter.h"

namespace game {
namespace {

constexpr float kBriefingDelay = 0.2f;  // scaled seconds between the choice and the briefing
constexpr float kMissingStarAlpha = 0.333f;

void SetText(const engine::Ref<engine::Text>& text, std::string_view value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

void UiLevelRow::OnCreate() {
  // The handler holds a Ref instead of `this`, and looks the row up at each click, so a click
  // after the row is gone does nothing.
  engine::Ref<UiLevelRow> self = this;
  if (engine::Button* b = Button.Get())
    b->clicked.Subscribe([self] {
      if (UiLevelRow* row = self.Get()) row->Clic();
    });
}

std::string UiLevelRow::Objective() const {
  if (!_level) return {};
  return _level->Quest().Description();
}

// Keeps the address of `level`, not a copy: the Level must neither move nor be destroyed while the
// row uses it.
void UiLevelRow::SetLevel(const Level& level) {
  _level = &level;
  const std::string number = MissionNumber(level.name());
  SetText(Name, engine::FormatComposite(MenuText("MissionTitle"), {number}));
  SetText(Missions, Objective());
  ShowKind();
}

// An animator starts over from its defaults each time its object comes back, so the mission's kind
// is told again then.
void UiLevelRow::ShowKind() {
  engine::Animator* a = Animator.Get();
  if (!a || !_level) return;
  a->SetBool("Flip", _level->index % 2 == 0);
  a->SetBool("b_isBoss", _level->IsBossLevel);
}

// With `refreshText` false the objective is left alone; Unlock uses this because it writes the
// masked text itself. A locked mission shows no stars, whatever is saved for it.
void UiLevelRow::Refresh(bool refreshText) {
  if (!_level) return;
  IsUnlocked = LevelsManager::IsLevelUnlocked(*_level);
  const int stars = IsUnlocked ? GameManager::GetStars(MissionNumber(_level->name())) : 0;
  if (refreshText) SetText(Missions, IsUnlocked ? Objective() : MaskedText(Objective()));
  // The authored alphas must be read before the loop below overwrites them, and only once: a later
  // reading would find 0 on stars shown as missing. A null star or one without a shadow still adds
  // an entry, which keeps the indexes in step with Stars.
  if (shadowAlpha_.empty())
    for (const engine::Ref<engine::Image>& star : Stars) {
      const engine::Shadow* shadow = star ? star->gameObject().GetComponent<engine::Shadow>() : nullptr;
      shadowAlpha_.push_back(shadow ? shadow->effectColor.a : 0.0f);
    }
  for (size_t i = 0; i < Stars.size(); ++i) {
    engine::Image* star = Stars[i].Get();
    if (!star) continue;
    // With 2 stars, indexes 0 and 1 are earned (full alpha, authored shadow) and index 2 is dimmed
    // to 0.333 with its shadow at 0.
    const bool earned = static_cast<int>(i) < stars;
    star->sprite = earned ? StarUnable : StarDisable;
    star->color = {1, 1, 1, earned ? 1.0f : kMissingStarAlpha};
    if (engine::Shadow* shadow = star->gameObject().GetComponent<engine::Shadow>())
      shadow->effectColor.a = earned && i < shadowAlpha_.size() ? shadowAlpha_[i] : 0.0f;
  }
  if (engine::Button* b = Button.Get()) b->interactable = IsUnlocked;
}

// Goes by the cached flag, not the saved one, so a mission opened since the last Refresh still
// comes up with its padlock until Unlock has run.
void UiLevelRow::OnActivate() {
  ShowKind();
  if (engine::Image* lock = Lock.Get()) lock->gameObject().SetActive(!IsUnlocked);
  if (!IsUnlocked)
    if (engine::Animator* a = Animator.Get()) a->SetTrigger("Locked");
}

// Returns true only on the change from locked to unlocked. Refresh(false) updates the cached flag,
// so a second call returns false at once.
bool UiLevelRow::Unlock() {
  if (IsUnlocked) return false;
  Refresh(false);
  if (!IsUnlocked) return false;
  // IsUnlocked is already true here, so the padlock, the "Locked" trigger and the masked text are
  // put back by hand to give the animation a locked row to start from.
  if (engine::Image* lock = Lock.Get()) lock->gameObject().SetActive(true);
  if (engine::Animator* a = Animator.Get()) a->SetTrigger("Locked");
  SetText(Missions, MaskedText(Objective()));
  StartRoutine(UnlockAnimation());
  return true;
}

// Waits one second, then uncovers the objective from left to right over UnlockDuration. With 20
// characters, a duration of 1 and frames of 0.1 s, p runs 0, 2, 4 and so on up to 20. A duration
// of 0 or less uncovers everything on the second pass; an empty objective skips the loop.
engine::Routine UiLevelRow::UnlockAnimation() {
  co_await engine::Seconds{1.0f};
  if (engine::Animator* a = Animator.Get()) a->SetTrigger("Unlock");
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEvent(_unlockSound);
  const std::string objective = Objective();
  const std::string masked = MaskedText(objective);
  const float length = static_cast<float>(objective.size());
  float p = 0, t = 0;
  while (p < length) {
    p = length * std::clamp(t, 0.0f, 1.0f);
    t += UnlockDuration > 0 ? world().time().deltaTime / UnlockDuration : 1.0f;
    co_await engine::NextFrame{};
    const size_t shown = std::min(objective.size(), static_cast<size_t>(p));
    // Both strings are cut at the same offset, so the mask must be at least as long as the
    // objective: substr throws when the start is past the end.
    SetText(Missions, objective.substr(0, shown) + masked.substr(shown));
  }
  SetText(Missions, objective);
  co_await engine::NextFrame{};
}

void UiLevelRow::OnPointerClick(const engine::PointerEvent&) {
  // Without this test a tap on an unlocked row would run Clic twice, once from here and once from
  // the button.
  if (!IsUnlocked) Clic();
}

void UiLevelRow::Clic() {
  if (!IsUnlocked || !_level) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayError();
    if (engine::Animator* a = Animator.Get()) a->SetTrigger("Locked");
    return;
  }
  if (UiLevelsPanel* list = UiLevelsPanel::Instance()) list->GoOut();
  if (UiPlayerPanel* player = UiPlayerPanel::Instance()) player->GoOut();
  // Has to be set before the briefing comes in, because the briefing's GoIn reads CurrentLevel to
  // decide what to show.
  if (LevelsManager* missions = LevelsManager::Instance()) missions->SetCurrentLevel(const_cast<Level*>(_level));
  if (AudioManager* audio = AudioManager::Instance())
    if (UiStarter* starter = UiStarter::Instance()) audio->PlayUI(starter->ButtonSound());
  // A delayed call of the briefing's own: it runs while the list is already on its way out.
  if (UiPreOnGamePanel* briefing = UiPreOnGamePanel::Instance()) briefing->GoInDelayed(kBriefingDelay);
}

}  // namespace game
